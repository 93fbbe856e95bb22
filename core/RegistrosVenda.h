#pragma once
// Global records of the sale in progress: discounts, comandas, receipts and cash movements.

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

// The comanda document imported into the sale.
struct TDocumentoAtual {
    int Documento = 0;
    int Comanda = 0;
    double Sinal = 0.0;
    int Mesa = 0;
    int Coo = 0;
    int Ecf = 0;
    int Cer = 0;
    QString TipoDoc;
    QString cnpj_cpf;
};
extern TDocumentoAtual DocumentoAtual;

// A cash movement.
struct TMovimentoCaixa {
    int ID = 0;
    int cod_func = 0;
    QDateTime Data;
    double Valor = 0.0;
    int FormaPag = 0;
    QString Status;
};
extern TMovimentoCaixa MovimentoCaixa;

// One payment.
struct TPagamento {
    double Valor = 0.0;
    int FormaPag = 0;
    QString NSU;
};
extern TPagamento Pagamento;

// The sale's discount totals.
struct TTotaisDesconto {
    double TotalDesconto = 0.0;
    double TotalDescontoPromocao = 0.0;
    double TotalDescontoFidelidade = 0.0;
    double TotalDescontoFidelidadePromocao = 0.0;
    double TotalDescontoFidelidadeOutros = 0.0;
    double TotalDescontoComanda = 0.0;
    QString TipoDesconto;
    QString MensagemPromocao;
};
extern TTotaisDesconto TotaisDesconto;

// The copies of the TEF receipts of the sale.
struct TViasTef {
    int IdCupom = 0;
    bool ImprimirTEF = false;
    bool ImprimiuNoDanfe = false;
    bool MultiploTef = false;
    int IndexVia = 0;
    int CodViaCliente = 0;
    int QtdeViaCliente = 0;
    int CodViaEstabelecimento = 0;
    int QtdeViaEstabelecimento = 0;
    int InicioViaEstabelecimento = 0;
    QString LinhaTef1;
    QString LinhaTef2;
    QString LinhaTef3;
    QString LinhaTef4;
};
extern TViasTef ViasTef;

// Order-ticket printing.
struct TImpressaoSenha {
    bool ImprimirSenha = false;
    bool ImprimirResumo = false;
    QString Impressora_Senha;
    bool GerarSenha = false;
    int Senha = 0;
};
extern TImpressaoSenha ImpressaoSenha;

// The promotion message of the receipt.
struct TPromocao {
    bool Ativo = false;
    int Frequencia = 0;
    double Valor = 0.0;
    QDateTime DataInicial;
    QDateTime DataFinal;
    QString TituloPromocao;
    QString TextoPromocao;
    int Concorrentes = 0;
    bool ImprimeCupom = false;
    bool MostraMensagem = false;
};
extern TPromocao Promocao;

// Five flags marking which discounts were already applied to the sale: flag 1 the promotion
// discount, flag 2 the prepaid discount; they are numbered from 1.
struct TDescontosAplicados {
    std::array<bool, 5> Flags {};
    bool& operator[](int numero) { return Flags.at(numero - 1); }
    bool operator[](int numero) const { return Flags.at(numero - 1); }
};
extern TDescontosAplicados DescontosAplicados;

// The comanda numbers imported into the sale.
extern QList<int> ComandasVenda;

// Clears TotaisDesconto but TotalDescontoFidelidade, TotalDescontoComanda and MensagemPromocao.
void LimpaTotaisDesconto();
// Clears the five flags of DescontosAplicados.
void LimpaDescontosAplicados();
