#pragma once
// The card payment run through the TEF manager: what was asked (operation, document number,
// amount, which manager) and one TItemTEF per card answer that the manager approved. One instance
// for the whole run, SessaoVenda.TEF; every operation clears it before it starts.

#include "payments/tef/TItemTEF.h"
#include "payments/tef/TProdutoTEF.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TConjuntoDados;

class TTef {
public:
    TTef();
    ~TTef();
    TTef(const TTef&) = delete;
    TTef& operator=(const TTef&) = delete;

    int Funcao = 0;
    int Numero = 0; // document number sent as 001-000
    QString Operador;
    int Coo = 0;
    std::vector<std::unique_ptr<TItemTEF>> Itens; // approved card answers, in arrival order
    std::vector<std::unique_ptr<TProdutoTEF>> Produtos;
    double Desconto = 0.0; // sum of the items' Desconto
    double Valor = 0.0; // amount to pay through TEF
    double ValorAprovado = 0.0; // sum of the approved items' Valor
    bool TransacaoAprovada = false;
    int Documento = 0;
    QString SeparadorDecimal; // decimal separator of the selected manager
    bool SuprimeBco = false;
    bool AutoAtendimento = false;
    bool ColetaPadrao = false;
    bool ImprimirTef = false;
    QString CupomTEF;
    QString Rede;
    QString TipoTransacao;
    QString CNPJ;
    QString InfoRede; // answer field that names the network
    QString PathTEF; // folder of the selected manager
    QString GerTEF; // its program
    QString Tipo; // "CRT", "CARTDIGI", "DOTZ", "CEL", "ADM", "CHQ"
    double Dinheiro = 0.0; // amount settled in cash after some cards were approved
    QString Forma; // payment-means code of that cash amount
    bool CupomTef2V = false;
    std::function<void(TTef*, int)> OnFase;

    int AddItem();
    int AddProd();
    int AddProd(int codigo, const QString& descricao, double total, double qtde);
    // The product list from the rows of a dataset (fields COD_PROD, DESCRICAO, VLR_TOTAL, VLR_QTDE).
    void CarregaProdutos(TConjuntoDados& dataSet);
    // Product lines as text: "[description;000000;quantity;0.00]" for each product.
    QString LinhaProd() const;
    void Clear();
    void ClearProd();
    int First();
    int Last();
    int Next();
    int Prior();
    void SetFase(int fase);
    int Fase() const { return fase_; }
    void SetItemCount(int quantidade) { itemCount_ = quantidade; }
    int ItemCount() const { return itemCount_; }
    int ItemIndex() const { return itemIndex_; }
    // The item at the index; nullptr out of range.
    TItemTEF* Item(int indice) const;

private:
    int itemCount_ = 0;
    int itemIndex_ = -1;
    int prodIndex_ = -1;
    int prodCount_ = 0;
    int fase_ = 0;
};

// Splits the receipt of the sale's TEF transaction of that index (SessaoVenda.TEF) into the two
// copies (blank lines left out); nothing for an index that does not exist.
void SeparaViasTef(int indice, QStringList& cliente, QStringList& estabelecimento);

// The sale's TEF data, SessaoVenda.TEF, made on first use. The object made here belongs to this
// module; the record only points to it (a test may point it to an object of its own).
TTef& GaranteTefVenda();
// Frees the object made by GaranteTefVenda and clears the record (the end of the sales screen).
void LiberaTefVenda();
