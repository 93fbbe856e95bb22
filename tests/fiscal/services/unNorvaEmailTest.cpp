/*
 * Sends a file by e-mail through EnviaEmailAnexo to a fake SMTP server and checks what the server
 * received or which error came back. The fixture prepares the attachment and the certificate
 * setting; each test then starts its server, passes the server's port to ConfiguraEmail and sends.
 * The mail settings outlive a single call, so the fixture clears them at the end. Failures arrive
 * as EVEZuException, which a helper turns into text.
 */
#include "fiscal/services/unNorvaEmail.h"

#include "fiscal/services/TVEZuMailSmtp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/EVEZuException.h"
#include "tests/fakes/smtp/TServidorSmtpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

class NorvaEmail : public ::testing::Test {
protected:
    NorvaEmail()
    {
        GravaValorInstalacao("EMAIL", "PacoteCa", CertificadosTeste().CaCert);
        // The space after \x04 ends the hex escape; a hex digit in its place would be read as part
        // of it. The delivery test compares the received attachment with these same bytes.
        pasta.EscreveArquivo("export/XML_2026_11.zip", "PK\x03\x04 arquivo do mes");
        arquivo = pasta.Caminho() + "export/XML_2026_11.zip";
    }
    // ConfiguraEmail keeps its values outside the fixture, so they are blanked here to keep them
    // from reaching the next test.
    ~NorvaEmail() override { ConfiguraEmail({}, {}, {}, {}, {}, false, false, false); }

    // Returns the message of an EVEZuException, or an empty string when the action does not throw.
    // Exceptions of other types pass through and fail the test.
    static QString Erro(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const EVEZuException& erro) {
            return erro.Mensagem();
        }
        return QString();
    }

    TPastaTesteTerminal pasta;
    QString arquivo;
};

TEST_F(NorvaEmail, SemServidorRecusaAntesDeConectar)
{
    // The server is running and its port is configured, so the empty command list shows that the
    // missing host alone stopped the send.
    TServidorSmtpTeste servidor;
    ConfiguraEmail(
        "", "nfe@loja.test", "Mercado Demo", "smtp-secreta", QString::number(servidor.Porta()), true, false, false);
    EXPECT_EQ(
        Erro([&] { EnviaEmailAnexo("contador@exemplo.test", "XML", "Segue", arquivo); }), "Servidor não configurado!");
    EXPECT_TRUE(servidor.Comandos().isEmpty());
}

// The user is the sender's address and the third setting its display name.
TEST_F(NorvaEmail, EnviaOArquivoComORemetenteConfigurado)
{
    TServidorSmtpTeste servidor(TModoSmtp::StartTls);
    ConfiguraEmail("127.0.0.1", "nfe@loja.test", "Mercado Demo", "smtp-secreta", QString::number(servidor.Porta()),
        true, false, false);
    EXPECT_TRUE(EnviaEmailAnexo("contador@exemplo.test", "XML de novembro", "Segue o arquivo do mês", arquivo));
    // ASSERT ends the test here when nothing arrived, because first() needs a non-empty list.
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    const TMensagemSmtpRecebida mensagem = servidor.Mensagens().first();
    EXPECT_EQ(mensagem.De, "nfe@loja.test");
    EXPECT_EQ(mensagem.Cabecalho("From"), "Mercado Demo <nfe@loja.test>");
    EXPECT_EQ(mensagem.Para, QStringList { "contador@exemplo.test" });
    EXPECT_EQ(mensagem.NomesAnexos(), QStringList { "XML_2026_11.zip" });
    EXPECT_EQ(mensagem.Anexos().first().Dados, QByteArray("PK\x03\x04 arquivo do mes"));
    EXPECT_TRUE(mensagem.Tls);
}

// Neither SSL nor TLS asked: STARTTLS is still required, unless the installation asks for a relay
// of this machine.
TEST_F(NorvaEmail, SemTlsSoComRelayLocalDaInstalacao)
{
    TServidorSmtpTeste servidor(TModoSmtp::Simples);
    ConfiguraEmail("127.0.0.1", "nfe@loja.test", "Mercado Demo", "smtp-secreta", QString::number(servidor.Porta()),
        false, false, false);
    const QString erro = Erro([&] { EnviaEmailAnexo("contador@exemplo.test", "XML", "Segue", arquivo); });
    EXPECT_FALSE(erro.isEmpty());
    // The password must not leak into the error text, nor may a login be tried on the unencrypted
    // connection.
    EXPECT_FALSE(erro.contains("smtp-secreta"));
    EXPECT_TRUE(servidor.Mensagens().isEmpty());
    EXPECT_FALSE(servidor.Comandos().join('\n').contains("AUTH"));

    // Written after ConfiguraEmail and not followed by another call to it: the next send must pick
    // the setting up by itself. The relay then gets the message without a login.
    GravaValorInstalacao("EMAIL", "RelayLocal", "S");
    EXPECT_TRUE(EnviaEmailAnexo("contador@exemplo.test", "XML", "Segue", arquivo));
    ASSERT_EQ(servidor.Mensagens().size(), 1);
    EXPECT_FALSE(servidor.Comandos().join('\n').contains("AUTH"));
}

TEST_F(NorvaEmail, FalhaDoEnvioSobeComOTexto)
{
    TServidorSmtpTeste servidor;
    // The server's reply code, 554, has to survive into the exception text.
    servidor.RecusaMensagens(true);
    ConfiguraEmail("127.0.0.1", "nfe@loja.test", "Mercado Demo", "smtp-secreta", QString::number(servidor.Porta()),
        true, false, false);
    EXPECT_TRUE(Erro([&] { EnviaEmailAnexo("contador@exemplo.test", "XML", "Segue", arquivo); }).contains("554"));
    // The server still refuses messages, yet the error is about the attachment: a missing file is
    // reported ahead of the server's refusal.
    EXPECT_TRUE(Erro([&] {
        EnviaEmailAnexo("contador@exemplo.test", "XML", "Segue", arquivo + ".sumiu");
    }).startsWith("Anexo"));
}

} // namespace
