#pragma once
// The four requests of the MF-e payment validator (VFP-e), each written as one Integrador envelope
// of the "VFP-e" component whose constructor carries the validator's access key.

#include "fiscal/model/TCurrency.h"

#include <QByteArray>
#include <QString>

class TEnviarPagamento {
public:
    TEnviarPagamento() { Clear(); }
    int Identificador = 0;
    QString ChaveAcessoValidador, ChaveRequisicao, Estabelecimento, SerialPOS, CNPJ;
    TCurrency IcmsBase, ValorTotalVenda;
    bool HabilitarMultiplosPagamentos = true;
    bool HabilitarControleAntiFraude = false;
    QString CodigoMoeda = "BRL";
    bool EmitirCupomNFCE = false;
    QString OrigemPagamento;
    // The validator's default key, a setting: with it the total goes as "10,5"; with any other key
    // as "10.50". Empty (no default key configured) matches no key.
    QString ChaveValidadorPadrao;

    void Clear();
    QByteArray AsXMLString() const;
    // Reads a flat request text (the Booleans, currency and origin are not read).
    void SetAsXMLString(const QString& texto);
};

class TStatusPagamento {
public:
    int Identificador = 0;
    QString ChaveAcessoValidador, CodigoAutorizacao, Bin, DonoCartao, DataExpiracao, InstituicaoFinanceira;
    int Parcelas = 0;
    QString CodigoPagamento;
    TCurrency ValorPagamento;
    int IDFila = 0;
    QString Tipo;
    int UltimosQuatroDigitos = 0;

    void Clear() { *this = TStatusPagamento(); }
    QByteArray AsXMLString() const;
};

class TVerificarStatusValidador {
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    int IDFila = 0;
    QString CNPJ;

    void Clear() { *this = TVerificarStatusValidador(); }
    QByteArray AsXMLString() const;
};

class TRespostaFiscal {
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    int IDFila = 0;
    QString ChaveAcesso, Nsu, NumerodeAprovacao, Bandeira, Adquirente, CNPJ, ImpressaoFiscal, NumeroDocumento;

    void Clear() { *this = TRespostaFiscal(); }
    QByteArray AsXMLString() const;
};
