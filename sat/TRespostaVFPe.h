#pragma once
// The Integrador's answers to the VFP-e requests and the header every Integrador answer carries.
// Element names are matched without regard to case; the first occurrence anywhere counts.

#include "fiscal/model/TCurrency.h"

#include <QString>

class TIntegradorResposta {
public:
    int Identificador = 0;
    QString Codigo, Valor;
    void Clear() { *this = TIntegradorResposta(); }
    // Identificador/valor and IntegradorResposta/Codigo and Valor of the "Integrador" element.
    void LerResposta(const QString& texto);
};

class TRespostaPagamento {
public:
    TIntegradorResposta IntegradorResposta;
    int IDPagamento = 0;
    QString Mensagem, StatusPagamento, Retorno;
    const QString& XML() const { return xml_; }
    void SetXML(const QString& texto);

private:
    QString xml_;
};

class TRespostaStatusPagamento {
public:
    TIntegradorResposta IntegradorResposta;
    QString Retorno;
    const QString& XML() const { return xml_; }
    // A text with neither "retorno" nor "Integrador" is taken whole as Retorno.
    void SetXML(const QString& texto);

private:
    QString xml_;
};

class TRespostaVerificarStatusValidador {
public:
    TIntegradorResposta IntegradorResposta;
    QString CodigoAutorizacao, Bin, DonoCartao, DataExpiracao, InstituicaoFinanceira;
    int Parcelas = 0, UltimosQuatroDigitos = 0;
    QString CodigoPagamento;
    TCurrency ValorPagamento;
    int IDFila = 0;
    QString Tipo, Retorno;
    const QString& XML() const { return xml_; }
    void SetXML(const QString& texto);

private:
    QString xml_;
};

class TRetornoRespostaFiscal {
public:
    TIntegradorResposta IntegradorResposta;
    QString IdRespostaFiscal;
    const QString& XML() const { return xml_; }
    void SetXML(const QString& texto);

private:
    QString xml_;
};

// The text of the first element of that name (any case) in the text; empty when there is none.
QString TextoElementoIntegrador(const QString& texto, const QString& nome);
