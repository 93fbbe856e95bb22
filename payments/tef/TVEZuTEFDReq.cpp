/*
 * Builds a payment request field by field: a setter keeps the value in its member and at once
 * writes the matching numbered line into Conteudo, so no final assembling pass is needed. Plain
 * texts go through Texto, while the amount, dates and times are first converted in the shared
 * informacao_. Call Clear before reusing an object, since a setter touches only its own line and
 * would leave the other lines of the previous request in place.
 */
#include "payments/tef/TVEZuTEFDReq.h"

#include "core/RotinasTexto.h"

void TVEZuTEFDReq::Clear()
{
    Conteudo.Clear();
    header_.clear();
    id_ = 0;
    documentoVinculado_.clear();
    valorTotal_ = 0.0;
    moeda_ = 0;
    cmc7_.clear();
    tipoPessoa_ = QLatin1Char('F');
    documentoPessoa_.clear();
    dataCheque_ = {};
    rede_.clear();
    nsu_.clear();
    autorizacao_.clear();
    dataHoraComprovante_ = {};
    finalizacao_.clear();
    for (QString* texto : { &banco_, &agencia_, &agenciaDC_, &conta_, &contaDC_, &cheque_, &chequeDC_ })
        texto->clear();
}

void TVEZuTEFDReq::Texto(int campo, QString& destino, const QString& valor)
{
    destino = valor;
    Conteudo.GravaInformacao(campo, 0, valor);
}

void TVEZuTEFDReq::SetHeader(const QString& valor)
{
    Texto(0, header_, valor);
}

void TVEZuTEFDReq::SetID(int valor)
{
    id_ = valor;
    informacao_.SetAsInteger(valor);
    Conteudo.GravaInformacao(1, 0, informacao_);
}

void TVEZuTEFDReq::SetDocumentoVinculado(const QString& valor)
{
    // The property keeps the text as given and only the line is reduced: "12-34" is returned as
    // "12-34" but written as "1234".
    documentoVinculado_ = valor;
    Conteudo.GravaInformacao(2, 0, SoNumeros(valor));
}

void TVEZuTEFDReq::SetValorTotal(double valor)
{
    valorTotal_ = valor;
    informacao_.SetAsFloat(valor);
    Conteudo.GravaInformacao(3, 0, informacao_);
}

void TVEZuTEFDReq::SetMoeda(int valor)
{
    moeda_ = valor;
    Conteudo.GravaInformacao(4, 0, QString::number(valor));
}

void TVEZuTEFDReq::SetCMC7(const QString& valor)
{
    Texto(5, cmc7_, valor);
}

void TVEZuTEFDReq::SetTipoPessoa(QChar valor)
{
    tipoPessoa_ = valor;
    Conteudo.GravaInformacao(6, 0, QString(valor));
}

void TVEZuTEFDReq::SetDocumentoPessoa(const QString& valor)
{
    Texto(7, documentoPessoa_, valor);
}

void TVEZuTEFDReq::SetDataCheque(const QDateTime& valor)
{
    dataCheque_ = valor;
    informacao_.SetAsDate(valor.date());
    Conteudo.GravaInformacao(8, 0, informacao_);
}

void TVEZuTEFDReq::SetRede(const QString& valor)
{
    Texto(10, rede_, valor);
}

void TVEZuTEFDReq::SetNSU(const QString& valor)
{
    // Trimmed before Texto, so the member and the line hold the same text.
    Texto(12, nsu_, valor.trimmed());
}

void TVEZuTEFDReq::SetCodigoAutorizacaoTransacao(const QString& valor)
{
    Texto(13, autorizacao_, valor.trimmed());
}

void TVEZuTEFDReq::SetDataHoraTransacaoComprovante(const QDateTime& valor)
{
    dataHoraComprovante_ = valor;
    informacao_.SetAsDate(valor.date());
    // Must be written before SetAsTime, which reuses informacao_ and replaces the date.
    Conteudo.GravaInformacao(22, 0, informacao_);
    informacao_.SetAsTime(valor.time());
    Conteudo.GravaInformacao(23, 0, informacao_);
}

void TVEZuTEFDReq::SetFinalizacao(const QString& valor)
{
    Texto(27, finalizacao_, valor);
}
