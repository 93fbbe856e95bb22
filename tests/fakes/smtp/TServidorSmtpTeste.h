#pragma once
// A loopback SMTP server for tests, on a free port of 127.0.0.1, running on a thread of its own from
// construction to destruction. It serves one session at a time, offers AUTH PLAIN and LOGIN with the
// account it was given (only under TLS when it offers TLS), takes each message after DATA and
// records it with the envelope. Every command line is recorded before it is answered.
//
// TModoSmtp::StartTls offers STARTTLS with the loopback server certificate of CertificadosTeste()
// (or the one given); TModoSmtp::TlsImplicito speaks TLS from the first byte; TModoSmtp::Simples
// never encrypts.

#include "tests/fakes/smtp/TMensagemSmtpRecebida.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

enum class TModoSmtp { Simples, StartTls, TlsImplicito };

class TServidorSmtpTeste {
public:
    explicit TServidorSmtpTeste(TModoSmtp modo = TModoSmtp::StartTls,
        const QString& usuario = QStringLiteral("nfe@loja.test"), const QString& senha = QStringLiteral("smtp-secreta"),
        const QString& certificado = QString(), const QString& chave = QString());
    ~TServidorSmtpTeste();
    TServidorSmtpTeste(const TServidorSmtpTeste&) = delete;
    TServidorSmtpTeste& operator=(const TServidorSmtpTeste&) = delete;

    int Porta() const;

    // Every message is answered 554 at the end of DATA and not kept.
    void RecusaMensagens(bool recusa);

    // The command lines received, in order (the AUTH exchange as it came).
    QStringList Comandos() const;
    // The messages taken, in order.
    QList<TMensagemSmtpRecebida> Mensagens() const;

private:
    struct TEstado;
    std::unique_ptr<TEstado> estado_;
};
