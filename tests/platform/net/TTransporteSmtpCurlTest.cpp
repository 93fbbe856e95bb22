/*
 * Sends messages with EnviaSmtp to a fake SMTP server and compares the result with the commands
 * and messages the server recorded. Envio builds a complete, valid message for a given server, and
 * the tests vary the server's mode, its certificate or single fields of the message. They cover
 * delivery under TLS, refusal to go on without trusted TLS, the exception for a relay on the same
 * machine, rejected messages and line breaks hidden in outside text.
 */
#include "platform/net/TTransporteSmtp.h"

#include "tests/fakes/smtp/TServidorSmtpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// Bytes that mail transport could damage: a NUL, a byte above 127, a lone \n, and lines that start
// with a dot. A line with just a dot is how SMTP marks the end of a message, so an attachment sent
// raw would be cut there.
const QByteArray kPdf = QByteArray("%PDF-1.4\r\n\x00\xff\x1a\n.\r\n.linha\r\n", 26).repeated(300);

// By default it asks for STARTTLS and trusts the test CA. The sender's name and the subject have
// accents, so their headers need encoding.
TEnvioSmtp Envio(const TServidorSmtpTeste& servidor, TSegurancaSmtp seguranca = TSegurancaSmtp::StartTls)
{
    TEnvioSmtp envio;
    envio.Host = QStringLiteral("127.0.0.1");
    envio.Porta = servidor.Porta();
    envio.Seguranca = seguranca;
    envio.Usuario = QStringLiteral("nfe@loja.test");
    envio.Senha = QStringLiteral("smtp-secreta");
    envio.De = QStringLiteral("nfe@loja.test");
    envio.NomeDe = QStringLiteral("Mercado São João");
    envio.Para = QStringList { QStringLiteral("cliente@exemplo.test") };
    envio.Assunto = QStringLiteral("Nota fiscal eletrônica do consumidor");
    envio.Corpo = QStringLiteral("Em anexo a nota fiscal eletronica do consumidor\r\nEmpresa.: Mercado Demo");
    // The tests rely on this order: the XML is attachment 0 and the PDF is attachment 1. No type
    // is given with either.
    envio.Anexos
        = { { QStringLiteral("3526-nfe.xml"), QByteArray("<nfeProc/>") }, { QStringLiteral("3526-nfe.pdf"), kPdf } };
    envio.TempoLimiteConexao = 5000;
    envio.TempoLimiteLeitura = 5000;
    envio.Tls.PacoteCa = CertificadosTeste().CaCert;
    return envio;
}

// SMTP commands may be written in any case, so the comparison ignores it. Just the start is
// compared, because arguments follow the command.
bool Contem(const QStringList& comandos, const QString& inicio)
{
    for (const QString& comando : comandos) {
        if (comando.startsWith(inicio, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// STARTTLS and TLS from the start carry the message, logged in, with its attachments intact.
TEST(TransporteSmtp, MensagemComAnexosSobTlsComLogin)
{
    // Each pair joins the server's mode with the matching client setting; both ways have to
    // deliver the same message.
    for (const auto& [modo, seguranca] : { std::pair { TModoSmtp::StartTls, TSegurancaSmtp::StartTls },
             std::pair { TModoSmtp::TlsImplicito, TSegurancaSmtp::TlsImplicito } }) {
        TServidorSmtpTeste servidor(modo);
        const TRespostaSmtp resposta = EnviaSmtp(Envio(servidor, seguranca));
        ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
        ASSERT_EQ(servidor.Mensagens().size(), 1);
        const TMensagemSmtpRecebida mensagem = servidor.Mensagens().first();
        EXPECT_TRUE(mensagem.Tls);
        EXPECT_EQ(mensagem.Usuario, "nfe@loja.test");
        EXPECT_EQ(mensagem.De, "nfe@loja.test");
        EXPECT_EQ(mensagem.Para, QStringList { "cliente@exemplo.test" });
        EXPECT_EQ(mensagem.Cabecalho("Subject"), "Nota fiscal eletrônica do consumidor");
        EXPECT_EQ(mensagem.Cabecalho("From"), "Mercado São João <nfe@loja.test>");
        EXPECT_TRUE(mensagem.Texto().contains("Empresa.: Mercado Demo"));
        EXPECT_EQ(mensagem.NomesAnexos(), (QStringList { "3526-nfe.xml", "3526-nfe.pdf" }));
        EXPECT_EQ(mensagem.Anexos().value(1).Dados, kPdf);
        // Envio names no type for the attachment, so the sender has to work it out by itself.
        EXPECT_EQ(mensagem.Anexos().value(1).Tipo, "application/pdf");
    }
}

// A server without TLS, or with a certificate nobody trusts, gets neither the login nor the message.
TEST(TransporteSmtp, SemTlsConfiavelNadaSai)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    // Nome goes to SCOPED_TRACE, so a failure inside the loop tells which case it came from.
    struct TCaso {
        const char* Nome;
        TModoSmtp Modo;
        QString Certificado, Chave;
    };
    for (const TCaso& caso : { TCaso { "sem STARTTLS", TModoSmtp::Simples, {}, {} },
             TCaso { "CA desconhecida", TModoSmtp::StartTls, certificados.OutroServidorCert,
                 certificados.OutroServidorKey } }) {
        SCOPED_TRACE(caso.Nome);
        TServidorSmtpTeste servidor(caso.Modo, "nfe@loja.test", "smtp-secreta", caso.Certificado, caso.Chave);
        const TRespostaSmtp resposta = EnviaSmtp(Envio(servidor));
        EXPECT_EQ(resposta.Erro, TErroTransporte::Seguranca) << resposta.TextoErro.toStdString();
        // AUTH would carry the login and MAIL would open the message, so the absence of both shows
        // that the session ended before either.
        EXPECT_FALSE(Contem(servidor.Comandos(), "AUTH"));
        EXPECT_FALSE(Contem(servidor.Comandos(), "MAIL"));
        EXPECT_FALSE(servidor.Comandos().join('\n').contains("smtp-secreta"));
        EXPECT_TRUE(servidor.Mensagens().isEmpty());
        // The caller gets this text, so the password must stay out of it as well.
        EXPECT_FALSE(resposta.TextoErro.contains("smtp-secreta"));
    }
}

// Only a relay of this machine is spoken to in the clear, and never with the login.
TEST(TransporteSmtp, RelayLocalSemLoginESoNestaMaquina)
{
    TServidorSmtpTeste servidor(TModoSmtp::Simples);
    // Envio still fills in the user and the password, so the missing AUTH below is the work of
    // RelayLocal and not of empty fields.
    const TRespostaSmtp resposta = EnviaSmtp(Envio(servidor, TSegurancaSmtp::RelayLocal));
    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    EXPECT_FALSE(servidor.Mensagens().first().Tls);
    EXPECT_FALSE(Contem(servidor.Comandos(), "AUTH"));

    TEnvioSmtp distante = Envio(servidor, TSegurancaSmtp::RelayLocal);
    // The server's port is kept and just the host changes. A host outside this machine is turned
    // down instead of being sent the message in the clear.
    distante.Host = QStringLiteral("smtp.exemplo.test");
    EXPECT_EQ(EnviaSmtp(distante).Erro, TErroTransporte::CredenciaisRecusadas);

    for (const char* local : { "localhost", "127.0.0.1", "127.1.2.3", "::1", "[::1]" })
        EXPECT_TRUE(HostLocal(local)) << local;
    for (const char* outro : { "10.0.0.1", "smtp.exemplo.test", "128.0.0.1", "" })
        EXPECT_FALSE(HostLocal(outro)) << outro;
}

TEST(TransporteSmtp, RecusaDoServidorEFalhaComOCodigo)
{
    TServidorSmtpTeste servidor;
    servidor.RecusaMensagens(true);
    const TRespostaSmtp recusada = EnviaSmtp(Envio(servidor));
    EXPECT_TRUE(recusada.Falhou());
    // The server's own reply code has to reach the error text, so that the user can tell why the
    // message was refused.
    EXPECT_TRUE(recusada.TextoErro.contains("554")) << recusada.TextoErro.toStdString();

    TEnvioSmtp senhaErrada = Envio(servidor);
    senhaErrada.Senha = QStringLiteral("errada");
    EXPECT_TRUE(EnviaSmtp(senhaErrada).Falhou());
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
}

// Line breaks in outside text cannot add headers or recipients.
TEST(TransporteSmtp, QuebrasDeLinhaNaoCriamCabecalhos)
{
    TServidorSmtpTeste servidor;
    TEnvioSmtp envio = Envio(servidor);
    // If the breaks were kept, the text after them would become a header line of its own, here and
    // in the recipient below.
    envio.Assunto = QStringLiteral("NFC-e\r\nBcc: intruso@exemplo.test");
    envio.Para = QStringList { QStringLiteral("cliente@exemplo.test\r\nBcc: outro@exemplo.test") };
    const TRespostaSmtp resposta = EnviaSmtp(envio);
    // The message is still delivered: the breaks are made harmless instead of making the send
    // fail.
    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TMensagemSmtpRecebida mensagem = servidor.Mensagens().first();
    EXPECT_EQ(mensagem.Para.size(), 1);
    EXPECT_TRUE(mensagem.Cabecalho("Bcc").isEmpty());
    // Just the start of the subject is fixed here, not what becomes of the text after the break.
    EXPECT_TRUE(mensagem.Cabecalho("Subject").startsWith("NFC-e"));
}

} // namespace
