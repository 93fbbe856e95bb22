#pragma once
// The records inside a TEF answer: a bank-correspondent item (a bill paid at the till), an
// instalment, the card data that the fiscal document names, and their lists. Every list holds its
// items by value, so that a copy of a list is a deep copy.

#include <QDateTime>
#include <QString>

#include <vector>

class TVEZuTEFRespCB {
public:
    double Acrescimo = 0.0;
    QDateTime DataPagamento;
    QDateTime DataVencimento;
    double Desconto = 0.0;
    QString Documento;
    QString NSUCancelamento;
    QString NSUTransacaoCB;
    int TipoDocumento = 0;
    double ValorOriginal = 0.0;
    double ValorPago = 0.0;

    // Every field but NSUCancelamento, which is neither cleared nor copied.
    void Clear();
    void Assign(const TVEZuTEFRespCB& origem);
};

class TVEZuTEFRespParcela {
public:
    QDateTime Vencimento;
    double Valor = 0.0;
    QString NSUParcela;

    void Clear() { *this = TVEZuTEFRespParcela(); }
    void Assign(const TVEZuTEFRespParcela& origem) { *this = origem; }
};

class TVEZuTEFRespNFCeSAT {
public:
    QString CodCredenciadora;
    QString Autorizacao;
    QString Bandeira;
    QString CNPJCredenciadora;
    QString DonoCartao;
    QString DataExpiracao;
    QString UltimosQuatroDigitos;

    void Clear() { *this = TVEZuTEFRespNFCeSAT(); }
    void Assign(const TVEZuTEFRespNFCeSAT& origem) { *this = origem; }
};

// A list of records, each added, inserted, read and replaced by position.
template <typename T> class TVEZuTEFLista {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }
    T& Add(const T& item = T())
    {
        itens_.push_back(item);
        return itens_.back();
    }
    void Insert(int indice, const T& item) { itens_.insert(itens_.begin() + indice, item); }
    T& Item(int indice) { return itens_.at(static_cast<size_t>(indice)); }
    const T& Item(int indice) const { return itens_.at(static_cast<size_t>(indice)); }
    void SetItem(int indice, const T& item) { itens_.at(static_cast<size_t>(indice)) = item; }
    // Clear, then one copy of each item made by its own Assign.
    void Assign(const TVEZuTEFLista& origem)
    {
        if (&origem == this)
            return;
        itens_.clear();
        for (const T& item : origem.itens_)
            Add().Assign(item);
    }

private:
    std::vector<T> itens_;
};

class TVEZuTEFRespListaCB : public TVEZuTEFLista<TVEZuTEFRespCB> {
public:
    double TotalTitulos = 0.0;
    double TotalTitulosNaoPago = 0.0;

    void Assign(const TVEZuTEFRespListaCB& origem)
    {
        TVEZuTEFLista<TVEZuTEFRespCB>::Assign(origem);
        TotalTitulos = origem.TotalTitulos;
        TotalTitulosNaoPago = origem.TotalTitulosNaoPago;
    }
};

using TVEZuTEFRespParcelas = TVEZuTEFLista<TVEZuTEFRespParcela>;
