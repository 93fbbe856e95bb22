#pragma once
// How a transfer of the network layer failed, with the number that the Windows network stack gives
// the same failure: callers and stored rows of the terminal tell failures apart by these numbers
// (12002 time-out, 12007 name not resolved, ...).

#include <QString>

enum class TErroTransporte {
    Nenhum,
    EnderecoInvalido, // 12005: the address cannot be used
    NomeNaoResolvido, // 12007: the server's name was not resolved
    ConexaoRecusada, // 12029: no connection to the server
    TempoEsgotado, // 12002: the server did not answer in time
    Seguranca, // 12175: TLS failed (the server's certificate was not trusted, ...)
    ConexaoInterrompida, // 12030: the connection ended before the answer
    CredenciaisRecusadas, // 12042: credentials would have travelled unencrypted; nothing was sent
    EnderecoNaoSeguro, // 12005: a server that must be reached by https has another address; nothing was sent
    Outro // 12004: any other failure
};

// The Windows-style number of a failure; 0 for `Nenhum`.
int CodigoErroTransporte(TErroTransporte erro);
// The operator's text of a failure, without the number.
QString DescricaoErroTransporte(TErroTransporte erro);
// "(number) description", followed by ": " and the detail when there is one.
QString TextoErroTransporte(TErroTransporte erro, const QString& detalhe = QString());
