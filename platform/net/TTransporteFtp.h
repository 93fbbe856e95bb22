#pragma once
// The FTP transport of the program: one synchronous upload of a file for its caller, in passive
// mode and binary, always over TLS with the server verified: a server that does not offer TLS
// never gets the password. While the transfer runs the pending window events are processed. Tests
// may put a transport of their own in its place.

#include "platform/net/ErroTransporte.h"
#include "platform/net/TOpcoesTls.h"

#include <QString>

struct TEnvioFtp {
    // The server: a name or address with an optional ":port"; TLS is asked for with AUTH TLS, or
    // from the start with "ftps://".
    QString Host;
    QString Usuario;
    QString Senha; // a secret, never logged
    // The file's name on the server, relative to the folder of the login ("/" starts at the root).
    // Missing folders of the path are created.
    QString Remoto;
    QString Local; // the file sent
    int TempoLimiteConexao = 60000; // ms to connect; 0: no limit of our own
    int TempoLimiteLeitura = 60000; // ms without any byte sent or received; 0: no limit
    TOpcoesTls Tls;
};

struct TRespostaFtp {
    // Why the upload failed; `Nenhum` when the server took the whole file.
    TErroTransporte Erro = TErroTransporte::Nenhum;
    // TextoErroTransporte(): "(number) description: detail".
    QString TextoErro;

    bool Falhou() const { return Erro != TErroTransporte::Nenhum; }
};

class TTransporteFtp {
public:
    virtual ~TTransporteFtp() = default;
    virtual TRespostaFtp Envia(const TEnvioFtp& envio) = 0;
};

// The transport in use: libcurl unless a test replaced it.
TTransporteFtp& TransporteFtp();
// Replaces the transport (nullptr puts libcurl back); the caller keeps ownership.
void DefineTransporteFtp(TTransporteFtp* transporte);

// TransporteFtp().Envia(envio).
TRespostaFtp EnviaFtp(const TEnvioFtp& envio);
