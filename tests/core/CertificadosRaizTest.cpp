// The root certificates of the tax authority in AM and CE: downloaded, checked against the digests
// of the installation and kept in the program's own CA bundle, which openssl then trusts to verify a
// server's chain; a wrong digest or a certificate that is no CA stays out, and the machine's trust
// store is never touched.

#include "core/CertificadosRaiz.h"

#include "platform/net/TRequisicaoHttp.h"
#include "platform/net/TRespostaHttp.h"
#include "platform/net/TTransporteHttp.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/TDFeSSL.h"
#include "tests/fakes/http/TServidorHttpTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

QByteArray Le(const QString& arquivo)
{
    QFile leitura(arquivo);
    EXPECT_TRUE(leitura.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    return leitura.readAll();
}

// The certificate in DER, as the .cer files are published.
QByteArray Der(const QString& pem)
{
    QProcess openssl;
    openssl.start("openssl", { "x509", "-in", pem, "-outform", "DER" });
    EXPECT_TRUE(openssl.waitForFinished(10000));
    return openssl.readAllStandardOutput();
}

class CertificadosRaiz : public ::testing::Test {
protected:
    void SetUp() override { GravaValorInstalacao("CERTIFICADOS", "Endereco", servidor.Endereco() + "/cert"); }
    // Publishes the file; with `confere` its digest is the one the installation expects.
    void Publica(const QString& caminho, const QByteArray& dados, bool confere = true)
    {
        TRespostaFalsa resposta;
        resposta.Corpo = dados;
        resposta.TipoConteudo = "application/pkix-cert";
        servidor.Responde("GET", "/cert/" + caminho, resposta);
        const QByteArray digest = QCryptographicHash::hash(confere ? dados : "outro", QCryptographicHash::Sha256);
        GravaValorInstalacao("CERTIFICADOS", caminho, QString::fromLatin1(digest.toHex().toUpper()));
    }
    int Verifica(const QString& certificado)
    {
        QProcess openssl;
        openssl.start("openssl", { "verify", "-CAfile", PacoteCaSefaz(), certificado });
        EXPECT_TRUE(openssl.waitForFinished(10000));
        return openssl.exitCode();
    }

    TPastaTesteTerminal home;
    TServidorHttpTeste servidor;
};

TEST_F(CertificadosRaiz, ConferidosEntramNoPacoteDoPrograma)
{
    const TCertificadosTeste& c = CertificadosTeste();
    Publica("CE/Raiz-icp-brasil_v10.cer", Der(c.CaCert));
    Publica("CE/ac_soluti_ssl_ev.cer", Le(c.OutraCaCert)); // PEM is read too
    const TResultadoCertificados resultado = AtualizaCertificadosRaiz("CE");
    EXPECT_TRUE(resultado.Baixados);
    EXPECT_EQ(resultado.Instalados, 2);
    EXPECT_TRUE(resultado.Recusados.isEmpty());
    EXPECT_EQ(Verifica(c.ServidorCert), 0);
    EXPECT_EQ(Verifica(c.OutroServidorCert), 0);
    // The tax authority's connections trust that bundle: a server of the new CA is now reached.
    EXPECT_EQ(TDFeSSL().PacoteCA, PacoteCaSefaz());
    TServidorHttpTeste sefaz(TModoServidor::Https, c.OutroServidorCert, c.OutroServidorKey);
    TRespostaFalsa ok;
    ok.Corpo = "ok";
    sefaz.Responde("GET", "/status", ok);
    TRequisicaoHttp requisicao;
    requisicao.Url = sefaz.Endereco() + "/status";
    requisicao.Tls.PacoteCa = TDFeSSL().PacoteCA;
    const TRespostaHttp resposta = ExecutaHttp(requisicao);
    EXPECT_FALSE(resposta.Falhou()) << resposta.TextoErro.toStdString();
    EXPECT_EQ(resposta.Corpo, "ok");
    // Again: nothing twice.
    const QByteArray pacote = Le(PacoteCaSefaz());
    EXPECT_EQ(AtualizaCertificadosRaiz("CE").Instalados, 0);
    EXPECT_EQ(Le(PacoteCaSefaz()), pacote);
    EXPECT_EQ(pacote.count("BEGIN CERTIFICATE"), 2);
}

TEST_F(CertificadosRaiz, DigestErradoOuCertificadoQueNaoEAutoridadeFicamFora)
{
    const TCertificadosTeste& c = CertificadosTeste();
    Publica("CE/Raiz-icp-brasil_v10.cer", Der(c.CaCert), false);
    Publica("CE/ac_soluti_ssl_ev.cer", Der(c.ServidorCert)); // a server's certificate, not a CA
    const TResultadoCertificados resultado = AtualizaCertificadosRaiz("CE");
    EXPECT_TRUE(resultado.Baixados);
    EXPECT_EQ(resultado.Instalados, 0);
    EXPECT_EQ(resultado.Recusados, QStringList({ "CE/ac_soluti_ssl_ev.cer", "CE/Raiz-icp-brasil_v10.cer" }));
    EXPECT_FALSE(QFile::exists(PacoteCaSefaz()));
}

TEST_F(CertificadosRaiz, DownloadQueFalhaEncerra)
{
    TRespostaFalsa ausente;
    ausente.Status = 404;
    servidor.Responde("GET", "*", ausente);
    const TResultadoCertificados resultado = AtualizaCertificadosRaiz("AM");
    EXPECT_FALSE(resultado.Baixados);
    EXPECT_EQ(resultado.Erro, "AM/Autoridade_Certificadora_do_SERPRO_Final_SSL.cer: status 404");
    EXPECT_EQ(servidor.QuantidadeRecebida(), 1);
    EXPECT_TRUE(CertificadosRaizDoEstado("MG").isEmpty());
    EXPECT_EQ(CertificadosRaizDoEstado("AM").size(), 3);
}

TEST_F(CertificadosRaiz, SemPacoteDoProgramaNadaSeBaixa)
{
    GravaValorInstalacao("SEFAZ", "PacoteCA", "");
    const TResultadoCertificados resultado = AtualizaCertificadosRaiz("CE");
    EXPECT_FALSE(resultado.Baixados);
    EXPECT_EQ(resultado.Erro, QString::fromUtf8("Pacote de certificados não configurado"));
    EXPECT_EQ(servidor.QuantidadeRecebida(), 0);
}

} // namespace
