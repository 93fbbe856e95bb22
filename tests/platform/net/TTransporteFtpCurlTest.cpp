/*
 * Uploads a file with EnviaFtp to a fake FTP server and judges each run by the result and by the
 * commands and files the server recorded. The fixture writes one binary file to a temporary
 * folder, Envio describes a valid upload of it, and the tests change the server or single fields
 * of that description. Where the server's TLS is absent or not trusted, the checks are that the
 * login stops before the password and that nothing is stored.
 */
#include "platform/net/TTransporteFtp.h"

#include "tests/fakes/ftp/TServidorFtpTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TransporteFtp : public ::testing::Test {
protected:
    TransporteFtp()
    {
        local = pasta.path() + "/danfe.pdf";
        // QFile buffers its writes; its destructor, at the end of this constructor, flushes and
        // closes the file before a test reads it.
        QFile arquivo(local);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(conteudo);
    }

    TEnvioFtp Envio(const TServidorFtpTeste& servidor, const QString& senha = "ftp-secreta") const
    {
        TEnvioFtp envio;
        envio.Tls.PacoteCa = CertificadosTeste().CaCert;
        envio.Host = servidor.Host();
        envio.Usuario = "norva";
        envio.Senha = senha;
        envio.Remoto = "public_html/norvanfe/12345678000195/danfe 1.pdf";
        envio.Local = local;
        envio.TempoLimiteConexao = 5000;
        envio.TempoLimiteLeitura = 5000;
        return envio;
    }

    // Finds the first command that starts with the given text. It gives -1 for none, so the tests
    // check presence with >= 0 and absence with == -1.
    static int Posicao(const QStringList& comandos, const QString& inicio)
    {
        for (int i = 0; i < comandos.size(); ++i) {
            if (comandos[i].startsWith(inicio))
                return i;
        }
        return -1;
    }

    QTemporaryDir pasta;
    QString local;
    // Bytes that a text-mode transfer would change.
    const QByteArray conteudo = QByteArray("%PDF-1.4\r\nlinha\nfim\r\n\x00\xff\x1a", 24).repeated(500);
};

TEST_F(TransporteFtp, TlsAntesDaSenhaENosDadosPassivoBinarioComPastasCriadas)
{
    TServidorFtpTeste servidor(TModoFtp::Tls);
    const TRespostaFtp resposta = EnviaFtp(Envio(servidor));
    ASSERT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();

    EXPECT_TRUE(servidor.ControleTls());
    EXPECT_TRUE(servidor.DadosTls());
    EXPECT_EQ(servidor.Gravados(), QStringList { "public_html/norvanfe/12345678000195/danfe 1.pdf" });
    EXPECT_EQ(servidor.Arquivo("public_html/norvanfe/12345678000195/danfe 1.pdf"), conteudo);
    const QStringList comandos = servidor.Comandos();
    EXPECT_LT(Posicao(comandos, "AUTH TLS"), Posicao(comandos, "PASS"));
    EXPECT_GE(Posicao(comandos, "PROT P"), 0);
    EXPECT_GE(Posicao(comandos, "TYPE I"), 0);
    EXPECT_GE(Posicao(comandos, "EPSV"), 0);
    // PORT and EPRT would have the server connect back to the client; in passive mode the client
    // opens the data connection itself.
    EXPECT_EQ(Posicao(comandos, "PORT"), -1);
    EXPECT_EQ(Posicao(comandos, "EPRT"), -1);
    EXPECT_GE(Posicao(comandos, "MKD public_html"), 0);
    // The folder is made by its own name, not by its full path, and STOR below names just the
    // file, so the client has to be inside the right folder by then.
    EXPECT_GE(Posicao(comandos, "MKD 12345678000195"), 0);
    EXPECT_GE(Posicao(comandos, "STOR danfe 1.pdf"), 0);
}

// A server that does not offer TLS never gets the password nor the file in the clear.
TEST_F(TransporteFtp, ServidorSemTlsNaoRecebeASenha)
{
    TServidorFtpTeste servidor;
    const TRespostaFtp resposta = EnviaFtp(Envio(servidor));
    EXPECT_EQ(resposta.Erro, TErroTransporte::Seguranca) << resposta.TextoErro.toStdString();
    EXPECT_GE(Posicao(servidor.Comandos(), "AUTH TLS"), 0);
    EXPECT_EQ(Posicao(servidor.Comandos(), "USER"), -1);
    EXPECT_EQ(Posicao(servidor.Comandos(), "PASS"), -1);
    EXPECT_TRUE(servidor.Gravados().isEmpty());
}

TEST_F(TransporteFtp, ServidorTlsNaoConfiavelNaoRecebeASenha)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    // The user and password are the ones Envio sends, so the certificate, which the CA in CaCert
    // does not vouch for, is what stops the login.
    TServidorFtpTeste servidor(
        TModoFtp::Tls, "norva", "ftp-secreta", certificados.OutroServidorCert, certificados.OutroServidorKey);
    const TRespostaFtp resposta = EnviaFtp(Envio(servidor));
    EXPECT_EQ(resposta.Erro, TErroTransporte::Seguranca) << resposta.TextoErro.toStdString();
    EXPECT_EQ(Posicao(servidor.Comandos(), "PASS"), -1);
    EXPECT_TRUE(servidor.Gravados().isEmpty());
}

TEST_F(TransporteFtp, FalhasComOTextoDoMotivo)
{
    TServidorFtpTeste servidor(TModoFtp::Tls);
    const TRespostaFtp senhaErrada = EnviaFtp(Envio(servidor, "outra"));
    EXPECT_TRUE(senhaErrada.Falhou());
    EXPECT_TRUE(senhaErrada.TextoErro.startsWith("(12004) ")) << senhaErrada.TextoErro.toStdString();
    EXPECT_EQ(Posicao(servidor.Comandos(), "STOR"), -1);

    servidor.RecusaGravacao(true);
    const TRespostaFtp recusada = EnviaFtp(Envio(servidor));
    EXPECT_TRUE(recusada.Falhou());
    EXPECT_TRUE(servidor.Gravados().isEmpty());

    // Comandos still holds the commands of the uploads above, so the count is taken here and
    // compared after the next attempt.
    const int comandos = static_cast<int>(servidor.Comandos().size());
    TEnvioFtp semArquivo = Envio(servidor);
    semArquivo.Local = pasta.path() + "/nao-existe.pdf";
    EXPECT_TRUE(EnviaFtp(semArquivo).Falhou());
    EXPECT_EQ(servidor.Comandos().size(), comandos); // never connected

    int porta = 0;
    {
        // This server lives just long enough to give a port number; once it is destroyed nobody
        // listens there and the connection is refused.
        TServidorFtpTeste fechado(TModoFtp::Tls);
        porta = fechado.Porta();
    }
    TEnvioFtp ninguem = Envio(servidor);
    ninguem.Host = "127.0.0.1:" + QString::number(porta);
    EXPECT_EQ(EnviaFtp(ninguem).Erro, TErroTransporte::ConexaoRecusada);
}

} // namespace
