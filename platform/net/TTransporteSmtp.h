#pragma once
// The mail transport of the program: one synchronous sending of a message for its caller. The
// connection is encrypted with the server verified, by TLS from the start or by STARTTLS, and a
// server that does not offer TLS gets neither the password nor the message. Only a relay on this
// machine, when the settings ask for it, is spoken to in the clear, and then without credentials.
// While the transfer runs the pending window events are processed. Tests may put a transport of
// their own in its place.

#include "platform/net/ErroTransporte.h"
#include "platform/net/TOpcoesTls.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// How the connection is protected.
enum class TSegurancaSmtp {
    StartTls, // plain connection switched to TLS with STARTTLS before anything else
    TlsImplicito, // TLS from the first byte ("smtps", usually port 465)
    RelayLocal // no TLS and no login: only to a server on this machine
};

struct TAnexoSmtp {
    QString Nome; // the file name the recipient sees
    QByteArray Dados;
};

struct TEnvioSmtp {
    QString Host;
    int Porta = 0; // 0: 465 with TLS from the start, 587 otherwise
    TSegurancaSmtp Seguranca = TSegurancaSmtp::StartTls;
    QString Usuario; // empty: no login
    QString Senha; // a secret, never logged
    QString De; // the sender's address
    QString NomeDe; // the sender's display name
    QStringList Para;
    QStringList Copia;
    QStringList CopiaOculta;
    QStringList ResponderPara;
    QString Assunto;
    QString Corpo; // the text of the message
    bool Html = false; // `Corpo` is HTML; `CorpoAlternativo` is then its plain text
    QString CorpoAlternativo;
    QList<TAnexoSmtp> Anexos;
    int TempoLimiteConexao = 30000; // ms to connect; 0: no limit of our own
    int TempoLimiteLeitura = 60000; // ms without any byte sent or received; 0: no limit
    TOpcoesTls Tls;
};

struct TRespostaSmtp {
    // Why the message did not go; `Nenhum` when the server took it.
    TErroTransporte Erro = TErroTransporte::Nenhum;
    // TextoErroTransporte(): "(number) description: detail".
    QString TextoErro;

    bool Falhou() const { return Erro != TErroTransporte::Nenhum; }
};

class TTransporteSmtp {
public:
    virtual ~TTransporteSmtp() = default;
    virtual TRespostaSmtp Envia(const TEnvioSmtp& envio) = 0;
};

// The transport in use: libcurl unless a test replaced it.
TTransporteSmtp& TransporteSmtp();
// Replaces the transport (nullptr puts libcurl back); the caller keeps ownership.
void DefineTransporteSmtp(TTransporteSmtp* transporte);

// TransporteSmtp().Envia(envio).
TRespostaSmtp EnviaSmtp(const TEnvioSmtp& envio);

// Whether `host` names this machine (localhost, 127.0.0.0/8, ::1).
bool HostLocal(const QString& host);
