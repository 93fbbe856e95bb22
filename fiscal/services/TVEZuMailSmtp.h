#pragma once
// The mail component of the program: a TVEZuMail that sends its message through the SMTP transport.
// SSL asks for TLS from the start, otherwise the connection must switch to TLS with STARTTLS; a
// connection in the clear is used only when the installation asks for a local relay
// (Instalacao.ini [EMAIL] RelayLocal=S) and the host is this machine, and then without a login.
// The CA bundle that the server's chain must reach is [EMAIL] PacoteCa (the system's by default).

#include "fiscal/services/TVEZuMail.h"

#include <QList>
#include <QStringList>

struct TAnexoSmtp;

class TVEZuMailSmtp final : public TVEZuMail {
public:
    TVEZuMailSmtp();
    ~TVEZuMailSmtp() override;

    // The design values: a relay of this machine, without TLS, three attempts, UTF-8.
    QString Host = QStringLiteral("127.0.0.1");
    QString Port = QStringLiteral("25");
    QString Username;
    QString Password; // a secret, never logged
    QString From;
    QString FromName;
    bool SetSSL = false;
    bool SetTLS = false;
    bool IsHTML = false;
    int Attempts = 3;

    void Clear() override;
    void AddAddress(const QString& endereco) override;
    void SetSubject(const QString& assunto) override;
    void SetBody(const QString& corpo) override;
    void SetAltBody(const QString& corpo) override;
    void ClearAttachments() override;
    void AddAttachment(const QByteArray& dados, const QString& nome) override;
    void AddAttachmentFile(const QString& arquivo) override;
    void AddCC(const QString& endereco) override;
    void AddBCC(const QString& endereco) override;
    void AddReplyTo(const QString& endereco) override;
    // Raises EVEZuException with the transport's text when the message did not go.
    void Send() override;

    const QStringList& Para() const { return para_; }
    const QString& Assunto() const { return assunto_; }

private:
    QStringList para_, copia_, oculta_, responder_;
    QString assunto_, corpo_, alternativo_;
    QList<TAnexoSmtp> anexos_;
};
