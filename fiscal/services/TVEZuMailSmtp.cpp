/*
 * Gathers one mail message piece by piece and, on Send, copies it together with the connection
 * settings into a TEnvioSmtp for the SMTP transport. Send leaves the message in place, so Clear
 * must come before the next one or the old recipients and attachments go along with it. Failures
 * reach the caller as EVEZuException.
 */
#include "fiscal/services/TVEZuMailSmtp.h"

#include "platform/net/TTransporteSmtp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/EVEZuException.h"

#include <QFile>
#include <QFileInfo>

// Defined here because the header only forward-declares TAnexoSmtp, and a QList needs the full
// type to destroy its elements.
TVEZuMailSmtp::TVEZuMailSmtp() = default;
TVEZuMailSmtp::~TVEZuMailSmtp() = default;

// Empties the message only: host, login, sender, IsHTML and Attempts keep their values for the
// next one.
void TVEZuMailSmtp::Clear()
{
    para_.clear();
    copia_.clear();
    oculta_.clear();
    responder_.clear();
    assunto_.clear();
    corpo_.clear();
    alternativo_.clear();
    anexos_.clear();
}

void TVEZuMailSmtp::AddAddress(const QString& endereco)
{
    para_ << endereco;
}

void TVEZuMailSmtp::SetSubject(const QString& assunto)
{
    assunto_ = assunto;
}

void TVEZuMailSmtp::SetBody(const QString& corpo)
{
    corpo_ = corpo;
}

void TVEZuMailSmtp::SetAltBody(const QString& corpo)
{
    alternativo_ = corpo;
}

void TVEZuMailSmtp::ClearAttachments()
{
    anexos_.clear();
}

void TVEZuMailSmtp::AddAttachment(const QByteArray& dados, const QString& nome)
{
    anexos_ << TAnexoSmtp { nome, dados };
}

// The file is read at once, so changing or deleting it before Send has no effect. Only the name
// without its folder goes along: "/tmp/nota.xml" is attached as "nota.xml".
void TVEZuMailSmtp::AddAttachmentFile(const QString& arquivo)
{
    QFile leitura(arquivo);
    if (!leitura.open(QIODevice::ReadOnly))
        throw EVEZuException(QStringLiteral("Anexo não encontrado: ") + arquivo);
    anexos_ << TAnexoSmtp { QFileInfo(arquivo).fileName(), leitura.readAll() };
}

void TVEZuMailSmtp::AddCC(const QString& endereco)
{
    copia_ << endereco;
}

void TVEZuMailSmtp::AddBCC(const QString& endereco)
{
    oculta_ << endereco;
}

void TVEZuMailSmtp::AddReplyTo(const QString& endereco)
{
    responder_ << endereco;
}

void TVEZuMailSmtp::Send()
{
    TEnvioSmtp envio;
    envio.Host = Host.trimmed();
    envio.Porta = Port.trimmed().toInt();
    // SetSSL wins over SetTLS. The installation's relay setting is consulted only when both are
    // off, and any value but "S" (spaces and case ignored) ends in STARTTLS.
    if (SetSSL)
        envio.Seguranca = TSegurancaSmtp::TlsImplicito;
    else if (!SetTLS
        && ValorInstalacao(QStringLiteral("EMAIL"), QStringLiteral("RelayLocal")).trimmed().toUpper()
            == QLatin1String("S"))
        envio.Seguranca = TSegurancaSmtp::RelayLocal;
    else
        envio.Seguranca = TSegurancaSmtp::StartTls;
    envio.Usuario = Username;
    envio.Senha = Password;
    envio.De = From;
    envio.NomeDe = FromName;
    envio.Para = para_;
    envio.Copia = copia_;
    envio.CopiaOculta = oculta_;
    envio.ResponderPara = responder_;
    envio.Assunto = assunto_;
    envio.Html = IsHTML;
    envio.Corpo = corpo_;
    envio.CorpoAlternativo = alternativo_.isEmpty() ? corpo_ : alternativo_;
    envio.Anexos = anexos_;
    envio.TempoLimiteConexao = 15000;
    envio.Tls.PacoteCa = ValorInstalacao(QStringLiteral("EMAIL"), QStringLiteral("PacoteCa")).trimmed();

    TRespostaSmtp resposta;
    // Attempts of 0 or below still gives one try.
    for (int tentativa = 0; tentativa < qMax(1, Attempts); ++tentativa) {
        resposta = EnviaSmtp(envio);
        // Only a connection that did not happen, or broke, is worth another attempt: a refusal by
        // the server or by our own TLS rules would come back the same.
        if (resposta.Erro != TErroTransporte::ConexaoRecusada && resposta.Erro != TErroTransporte::ConexaoInterrompida)
            break;
    }
    // Only the last answer counts: a broken connection followed by a successful attempt raises
    // nothing.
    if (resposta.Falhou())
        throw EVEZuException(resposta.TextoErro);
}
