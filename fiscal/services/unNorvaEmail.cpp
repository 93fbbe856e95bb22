/*
 * Sends a file by e-mail using one set of settings shared by the whole process. ConfiguraEmail
 * replaces the whole set and must run before EnviaEmailAnexo, which builds a new mail object from
 * it for each message.
 */
#include "fiscal/services/unNorvaEmail.h"

#include "fiscal/services/TVEZuMailSmtp.h"
#include "platform/security/EVEZuException.h"

#include <exception>

namespace {

// ConfiguraEmail fills this by position, so the field order must match its list; swapped flags
// would still compile.
struct TConfigNorvaEmail {
    QString Host;
    QString Usuario;
    QString NomeRemetente;
    QString Senha; // a secret, never logged
    QString Porta;
    bool TLS = false;
    bool SSL = false;
    bool Html = false;
};

TConfigNorvaEmail& Config()
{
    static TConfigNorvaEmail config;
    return config;
}

} // namespace

void ConfiguraEmail(const QString& Host, const QString& Usuario, const QString& NomeRemetente, const QString& Senha,
    const QString& Porta, bool TLS, bool SSL, bool Html)
{
    Config() = TConfigNorvaEmail { Host, Usuario, NomeRemetente, Senha, Porta, TLS, SSL, Html };
}

bool EnviaEmailAnexo(const QString& Para, const QString& Assunto, const QString& Corpo, const QString& Arquivo)
{
    const TConfigNorvaEmail& config = Config();
    // Blanks alone count as no host, but the host is handed on untrimmed.
    if (config.Host.trimmed().isEmpty())
        throw EVEZuException(QStringLiteral("Servidor não configurado!"));
    TVEZuMailSmtp mail;
    mail.From = config.Usuario;
    mail.FromName = config.NomeRemetente;
    mail.Host = config.Host;
    mail.Username = config.Usuario;
    mail.Password = config.Senha;
    mail.Port = config.Porta;
    mail.SetSSL = config.SSL;
    mail.SetTLS = config.TLS;
    mail.IsHTML = config.Html;
    mail.AddAddress(Para);
    mail.SetSubject(Assunto);
    mail.SetBody(Corpo);
    // Attaching sits inside the try too, so a failure there also reaches the caller as
    // EVEZuException.
    try {
        mail.AddAttachmentFile(Arquivo);
        mail.Send();
    } catch (const std::exception& erro) {
        throw EVEZuException(QString::fromUtf8(erro.what()));
    }
    return true;
}
