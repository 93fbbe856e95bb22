// The A1 certificate read from PKCS#12 files (current and legacy encryption), its CNPJ, and the
// adapter's certificate sources, CNPJ check and transport hand-off.

#include "platform/security/EVEZuDFeException.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/TDFeSSL.h"
#include "platform/security/TTransporteHTTPS.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include "platform/os/ConfigInstalacao.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <thread>

namespace {

QByteArray LeBytes(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// A PKCS#12 made here from a new key with the given subject (no otherName).
QString CriaPfx(const QTemporaryDir& pasta, const QString& nome, const QString& assunto, const QStringList& extra = {})
{
    const QString dir = pasta.path();
    RodaFerramenta(QStringLiteral("openssl"),
        { QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
            QStringLiteral("-nodes"), QStringLiteral("-keyout"), nome + QStringLiteral(".key"), QStringLiteral("-out"),
            nome + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("30"), QStringLiteral("-subj"),
            assunto },
        dir);
    QStringList args { QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"),
        nome + QStringLiteral(".crt"), QStringLiteral("-out"), nome + QStringLiteral(".pfx"),
        QStringLiteral("-passout"), QStringLiteral("pass:x") };
    args << (extra.isEmpty() ? QStringList { QStringLiteral("-inkey"), nome + QStringLiteral(".key") } : extra);
    RodaFerramenta(QStringLiteral("openssl"), args, dir);
    return dir + '/' + nome + QStringLiteral(".pfx");
}

QString SerieOpenssl(const QString& certificado)
{
    const QString saida = QString::fromLatin1(RodaFerramenta(QStringLiteral("openssl"),
        { QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-serial"), QStringLiteral("-in"),
            certificado })
                                                  .Saida);
    return saida.trimmed().section('=', 1);
}

TEST(CertificadoA1Test, ReadsCurrentAndLegacyFilesWithTheirCnpj)
{
    const TCertificadosTeste& c = CertificadosTeste();
    for (const QString& arquivo : { c.A1Pfx, c.A1PfxLegado }) {
        const auto a1 = TCertificadoA1::DePKCS12(LeBytes(arquivo), c.SenhaA1.toUtf8());
        EXPECT_EQ(a1->CNPJ(), c.CnpjA1) << arquivo.toStdString();
        EXPECT_EQ(a1->RazaoSocial(), c.RazaoA1);
        EXPECT_EQ(a1->NumeroSerie(), SerieOpenssl(c.A1Cert));
        EXPECT_GT(a1->DataVenc(), QDateTime::currentDateTime().addYears(5));
        EXPECT_LT(a1->DataInicio(), QDateTime::currentDateTime().addSecs(60));
        EXPECT_TRUE(a1->SubjectName().contains(c.RazaoA1));
        EXPECT_TRUE(a1->IssuerName().contains(QStringLiteral("Norva Teste CA")));
        EXPECT_TRUE(a1->ChavePrivadaPEM().startsWith("-----BEGIN PRIVATE KEY-----"));
        EXPECT_TRUE(a1->CadeiaPEM().startsWith("-----BEGIN CERTIFICATE-----"));
        EXPECT_EQ(QByteArray::fromBase64(a1->DERBase64()).size() > 500, true);
    }
}

// The key's text for the HTTPS client is the unencrypted PKCS#8 PEM that openssl writes of the key
// file, every time it is asked for (the encoder is kept between the calls).
TEST(CertificadoA1Test, PrivateKeyTextIsOpensslsPkcs8EveryTime)
{
    const TCertificadosTeste& c = CertificadosTeste();
    const auto a1 = TCertificadoA1::DePKCS12(LeBytes(c.A1Pfx), c.SenhaA1.toUtf8());
    const QByteArray esperado
        = RodaFerramenta(QStringLiteral("openssl"), { QStringLiteral("pkey"), QStringLiteral("-in"), c.A1Key }).Saida;
    ASSERT_TRUE(esperado.startsWith("-----BEGIN PRIVATE KEY-----"));
    for (int vez = 0; vez < 3; ++vez)
        EXPECT_EQ(a1->ChavePrivadaPEM(), esperado) << vez;
}

// Work done while the key signs on its thread: the signature is the one made without it (PKCS#1
// v1.5 gives one signature per digest), the work runs once on the caller's thread, and its failure
// comes out only after the signature, leaving the certificate ready for the next.
TEST(CertificadoA1Test, WorkDoneWhileTheKeySignsLeavesTheSignatureAsItIs)
{
    const TCertificadosTeste& c = CertificadosTeste();
    const auto a1 = TCertificadoA1::DePKCS12(LeBytes(c.A1Pfx), c.SenhaA1.toUtf8());
    const QByteArray resumo = QCryptographicHash::hash("documento", QCryptographicHash::Sha1);
    const QByteArray esperada = a1->AssinaResumoSha1(resumo);
    ASSERT_EQ(esperada.size(), 256);
    for (int i = 0; i < 3; ++i) {
        int vezes = 0;
        std::thread::id onde;
        EXPECT_EQ(a1->AssinaResumoSha1(resumo,
                      [&] {
                          ++vezes;
                          onde = std::this_thread::get_id();
                      }),
            esperada);
        EXPECT_EQ(vezes, 1);
        EXPECT_EQ(onde, std::this_thread::get_id());
    }
    EXPECT_THROW(
        a1->AssinaResumoSha1(resumo, [] { throw EVEZuDFeException(QStringLiteral("falhou")); }), EVEZuDFeException);
    EXPECT_EQ(a1->AssinaResumoSha1(resumo, [] {}), esperada);
    EXPECT_TRUE(a1->AssinaResumoSha1(QByteArray("curto"), [] {}).isEmpty());

    // A digest still to be computed is computed once, with the work alongside done once as well;
    // either one's failure comes out after the signature.
    int calculos = 0;
    int trabalhos = 0;
    const auto calcula = [&] {
        ++calculos;
        return resumo;
    };
    EXPECT_EQ(a1->AssinaResumoSha1(calcula, [&] { ++trabalhos; }), esperada);
    EXPECT_EQ(a1->AssinaResumoSha1(calcula, {}), esperada);
    EXPECT_EQ(calculos, 2);
    EXPECT_EQ(trabalhos, 1);
    EXPECT_THROW(a1->AssinaResumoSha1([]() -> QByteArray { throw EVEZuDFeException(QStringLiteral("sem resumo")); },
                     [&] { ++trabalhos; }),
        EVEZuDFeException);
    EXPECT_EQ(trabalhos, 2);
}

TEST(CertificadoA1Test, CnpjFromTheCommonNameWhenThereIsNoOtherName)
{
    QTemporaryDir pasta;
    const auto comCn = TCertificadoA1::DePKCS12(
        LeBytes(CriaPfx(pasta, QStringLiteral("cn"), QStringLiteral("/CN=LOJA X:11222333000262"))), "x");
    EXPECT_EQ(comCn->CNPJ(), QStringLiteral("11222333000262"));
    EXPECT_EQ(comCn->RazaoSocial(), QStringLiteral("LOJA X"));
    const auto semCnpj
        = TCertificadoA1::DePKCS12(LeBytes(CriaPfx(pasta, QStringLiteral("sem"), QStringLiteral("/CN=FULANO"))), "x");
    EXPECT_TRUE(semCnpj->CNPJ().isEmpty());
}

TEST(CertificadoA1Test, FailuresSayWhatIsWrong)
{
    const TCertificadosTeste& c = CertificadosTeste();
    try {
        TCertificadoA1::DePKCS12(LeBytes(c.A1PfxLegado), "errada");
        FAIL();
    } catch (const EVEZuDFeException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Senha do certificado digital inválida"));
        EXPECT_FALSE(e.Mensagem().contains(QStringLiteral("errada")));
    }
    EXPECT_THROW(TCertificadoA1::DePKCS12("não é um pfx", "x"), EVEZuDFeException);

    QTemporaryDir pasta;
    const QString semChave
        = CriaPfx(pasta, QStringLiteral("nokey"), QStringLiteral("/CN=X"), { QStringLiteral("-nokeys") });
    try {
        TCertificadoA1::DePKCS12(LeBytes(semChave), "x");
        FAIL();
    } catch (const EVEZuDFeExceptionNoPrivateKey& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Certificado não permite Exportar Chave Privada."));
    }
}

TEST(CertificadoA1Test, AdapterFindsTheCertificateByFileBytesOrSerialNumber)
{
    const TCertificadosTeste& c = CertificadosTeste();
    TDFeSSL porArquivo;
    EXPECT_TRUE(porArquivo.CertCNPJ().isEmpty()); // nothing set: no certificate, no error
    EXPECT_THROW(porArquivo.CarregarCertificado(), EVEZuDFeException);
    porArquivo.SetArquivoPFX(c.A1PfxLegado);
    porArquivo.SetSenha(c.SenhaA1.toUtf8());
    EXPECT_EQ(porArquivo.CertCNPJ(), c.CnpjA1);
    EXPECT_TRUE(porArquivo.CertificadoLido());
    porArquivo.SetSenha("outra");
    EXPECT_FALSE(porArquivo.CertificadoLido());
    EXPECT_THROW(porArquivo.CertCNPJ(), EVEZuDFeException);

    TDFeSSL porDados;
    porDados.SetDadosPFX(LeBytes(c.A1Pfx));
    porDados.SetSenha(c.SenhaA1.toUtf8());
    EXPECT_EQ(porDados.CertRazaoSocial(), c.RazaoA1);

    QTemporaryDir pasta;
    CriaPfx(pasta, QStringLiteral("outro"), QStringLiteral("/CN=OUTRO:33657677000156"));
    QFile::copy(c.A1Pfx, pasta.filePath(QStringLiteral("loja.pfx")));
    TDFeSSL porSerie;
    porSerie.SetPastaCertificados(pasta.path());
    porSerie.SetSenha(c.SenhaA1.toUtf8());
    QString serie = SerieOpenssl(c.A1Cert).toLower();
    serie.insert(2, ' ');
    porSerie.SetNumeroSerie(serie);
    EXPECT_EQ(porSerie.CertCNPJ(), c.CnpjA1);
    porSerie.SetNumeroSerie(QStringLiteral("ABCDEF"));
    EXPECT_THROW(porSerie.CarregarCertificado(), EVEZuDFeException);
}

TEST(CertificadoA1Test, DocumentCnpjAgainstTheCertificate)
{
    TDFeSSL ssl;
    ssl.SetArquivoPFX(CertificadosTeste().A1Pfx);
    ssl.SetSenha(CertificadosTeste().SenhaA1.toUtf8());
    struct TCaso {
        const char* cnpj;
        const char* erro; // empty: passes
    };
    for (const TCaso& caso : { TCaso { "11222333000181", "" }, TCaso { "11.222.333/0002-62", "" },
             TCaso { "123.456.789-09", "" }, TCaso { "", "" },
             TCaso { "33657677000156", "O CNPJ do Documento é diferente do CNPJ do Certificado Digital" },
             TCaso { "11222333000182", "Erro CNPJ Documento: " } }) {
        try {
            ssl.ValidarCNPJCertificado(QString::fromUtf8(caso.cnpj));
            EXPECT_STREQ(caso.erro, "") << caso.cnpj;
        } catch (const EVEZuDFeException& e) {
            EXPECT_TRUE(*caso.erro && e.Mensagem().startsWith(QString::fromUtf8(caso.erro)))
                << caso.cnpj << ": " << e.Mensagem().toStdString();
        }
    }
}

class TTransporteGravador : public TTransporteHTTPS {
public:
    TRespostaHTTPS Enviar(const TRequisicaoHTTPS& r) override
    {
        recebida = r;
        comCertificado = r.Certificado != nullptr;
        return resposta;
    }
    TRequisicaoHTTPS recebida;
    TRespostaHTTPS resposta;
    bool comCertificado = false;
};

TEST(CertificadoA1Test, EnvelopesGoThroughTheRegisteredTransport)
{
    TDFeSSL semTransporte;
    QString envelope = QStringLiteral("<soap12:Envelope/>");
    semTransporte.Transporte.reset();
    EXPECT_THROW(semTransporte.Enviar(envelope, QStringLiteral("https://x"), QStringLiteral("a")), EVEZuDFeException);

    auto transporte = std::make_shared<TTransporteGravador>();
    RegistraTransporteHTTPS(transporte);
    TDFeSSL ssl;
    RegistraTransporteHTTPS(nullptr);
    ssl.SetArquivoPFX(CertificadosTeste().A1Pfx);
    ssl.SetSenha(CertificadosTeste().SenhaA1.toUtf8());
    ssl.TimeOut = 9000;
    transporte->resposta.Corpo = "<retorno>ção</retorno>";
    transporte->resposta.HTTPResultCode = 200;
    EXPECT_EQ(ssl.Enviar(envelope, QStringLiteral("https://sefaz/ws"), QStringLiteral("urn:acao")),
        QStringLiteral("<retorno>ção</retorno>"));
    EXPECT_EQ(transporte->recebida.Dados, envelope.toUtf8());
    EXPECT_EQ(transporte->recebida.URL, QStringLiteral("https://sefaz/ws"));
    EXPECT_EQ(transporte->recebida.TimeOut, 9000);
    EXPECT_TRUE(transporte->comCertificado);
    EXPECT_EQ(ssl.HTTPResultCode(), 200);

    // The CA bundle of the tax authorities' chains goes with every envelope, and TLS 1.2 by default.
    EXPECT_EQ(transporte->recebida.PacoteCA, ssl.PacoteCA);
    EXPECT_EQ(transporte->recebida.SSLType, TSSLType::LT_TLSv1_2);

    transporte->resposta = TRespostaHTTPS { QByteArray(), 503, 0, QStringLiteral("HTTP 503") };
    EXPECT_THROW(ssl.Enviar(envelope, QStringLiteral("https://sefaz/ws"), QString()), EVEZuDFeException);
    EXPECT_EQ(ssl.HTTPResultCode(), 503);
}

TEST(CertificadoA1Test, CaBundleOfTheInstallation)
{
    TPastaTesteTerminal home;
    EXPECT_EQ(TDFeSSL().PacoteCA, home.Caminho() + QStringLiteral("Certificados/ICP-Brasil.pem"));
    ASSERT_TRUE(GravaValorInstalacao(
        QStringLiteral("SEFAZ"), QStringLiteral("PacoteCA"), QStringLiteral("/etc/norva/sefaz.pem")));
    EXPECT_EQ(TDFeSSL().PacoteCA, QStringLiteral("/etc/norva/sefaz.pem"));
    ASSERT_TRUE(GravaValorInstalacao(
        QStringLiteral("SEFAZ"), QStringLiteral("PacoteCA"), QStringLiteral("C:\\NorvaNFC\\ca.pem")));
    EXPECT_EQ(TDFeSSL().PacoteCA, home.Caminho() + QStringLiteral("NorvaNFC/ca.pem"));
}

} // namespace
