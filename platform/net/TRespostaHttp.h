#pragma once
// The answer to one HTTP request, or how the request failed before any answer.

#include "platform/net/ErroTransporte.h"
#include "platform/net/TRequisicaoHttp.h"

#include <QByteArray>
#include <QString>

struct TRespostaHttp {
    // The status line, the headers and the body of the last answer (after redirections).
    int Status = 0; // 0: no answer
    QString TextoStatus; // the reason phrase, such as "Not Found"
    TCabecalhosHttp Cabecalhos;
    QByteArray Corpo;

    // Why the transfer failed; `Nenhum` when an answer arrived whole, whatever its status.
    TErroTransporte Erro = TErroTransporte::Nenhum;
    // TextoErroTransporte(): "(number) description: detail".
    QString TextoErro;

    bool Falhou() const { return Erro != TErroTransporte::Nenhum; }
    int CodigoErro() const { return CodigoErroTransporte(Erro); }
    // The value of the first header of that name (compared without letter case); empty when absent.
    QByteArray Cabecalho(const QByteArray& nome) const;
    // The body as text in the charset that the answer declares (UTF-8 unless it names Latin-1).
    QString CorpoTexto() const;
};
