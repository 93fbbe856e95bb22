// The base fiscal component: the configuration mirrored into the SSL adapter, the schema lookup,
// the saving of XML files, the mail hook and the log and exception path.

#include "fiscal/model/TiposServicos.h"
#include "fiscal/services/TCertificadosConf.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/security/EVEZuDFeException.h"
#include "tests/fiscal/services/CorreioGravadorTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Le(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

TEST(TVEZuDFe, ConfigurationReachesTheSslAdapter)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    TDFeSSL& ssl = componente.SSL;
    EXPECT_EQ(ssl.NameSpaceURI, QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    EXPECT_EQ(ssl.TimeOut, 5000);
    EXPECT_EQ(ssl.SSLType, TSSLType::LT_TLSv1_2);

    TConfiguracoesNFe& conf = componente.Configuracoes();
    conf.Certificados().SetArquivoPFX(QStringLiteral("Certificados/loja.pfx"));
    conf.Certificados().SetDadosPFX(QByteArrayLiteral("pkcs12"));
    conf.Certificados().SetNumeroSerie(QStringLiteral("ab 12"));
    conf.Certificados().SetURLPFX(QStringLiteral("https://cert.test/a1"));
    conf.WebServices().SetProxyHost(QStringLiteral("proxy"));
    conf.WebServices().SetProxyPort(QStringLiteral("3128"));
    conf.WebServices().SetProxyUser(QStringLiteral("usuario"));
    conf.WebServices().SetProxyPass(QStringLiteral("senha-proxy"));
    conf.WebServices().SetTimeOut(20000);
    conf.WebServices().SetTimeOutPorThread(true);
    conf.WebServices().SetSSLType(TSSLType::LT_TLSv1_3);
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    EXPECT_EQ(ssl.ArquivoPFX(), QStringLiteral("Certificados/loja.pfx"));
    EXPECT_EQ(ssl.DadosPFX(), QByteArrayLiteral("pkcs12"));
    EXPECT_EQ(ssl.NumeroSerie(), QStringLiteral("AB12"));
    EXPECT_EQ(ssl.URLPFX(), QStringLiteral("https://cert.test/a1"));
    EXPECT_EQ(ssl.ProxyHost, QStringLiteral("proxy"));
    EXPECT_EQ(ssl.ProxyPort, QStringLiteral("3128"));
    EXPECT_EQ(ssl.ProxyUser, QStringLiteral("usuario"));
    EXPECT_EQ(ssl.ProxyPass, QStringLiteral("senha-proxy"));
    EXPECT_EQ(ssl.TimeOut, 20000);
    EXPECT_TRUE(ssl.TimeOutPorThread);
    EXPECT_EQ(ssl.SSLType, TSSLType::LT_TLSv1_3);
    EXPECT_EQ(ssl.SSLCryptLib, TSSLCryptLib::cryOpenSSL);
    EXPECT_EQ(ssl.SSLHttpLib, TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(ssl.SSLXmlSignLib, TSSLXmlSignLib::xsLibXml2);

    // The password reaches the adapter: the certificate opens with it.
    conf.Certificados().SetDadosPFX(QByteArray());
    conf.Certificados().SetNumeroSerie(QString());
    conf.Certificados().SetArquivoPFX(CertificadosTeste().A1Pfx);
    conf.Certificados().SetSenha(CertificadosTeste().SenhaA1.toUtf8());
    EXPECT_EQ(ssl.CertCNPJ(), CertificadosTeste().CnpjA1);
    conf.Certificados().SetSenha(QByteArrayLiteral("errada"));
    EXPECT_THROW(ssl.CertCNPJ(), EVEZuDFeException);
}

TEST(TVEZuDFe, SchemaLookupByVersion)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    componente.Configuracoes().Arquivos().SetPathSchemas(home.Caminho() + QStringLiteral("vazia"));
    double versao = 4.00;
    try {
        componente.LocalizarSchema(QStringLiteral("consStatServ"), versao);
        ADD_FAILURE();
    } catch (const EVEZuDFeException& erro) {
        EXPECT_EQ(erro.Mensagem(),
            QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \r\n") + home.Caminho()
                + QStringLiteral("vazia/"));
    }

    struct TCaso {
        QStringList arquivos;
        double versao;
        const char* esperado;
        double versaoEsperada;
    };
    const TCaso casos[] = {
        { { "consStatServ_v3.10.xsd", "consStatServ_v4.00.xsd" }, 4.00, "consStatServ_v4.00.xsd", 4.00 },
        { { "consStatServ_v3.10.xsd" }, 4.00, "consStatServ_v3.10.xsd", 3.10 },
        { { "consStatServ_v5.00.xsd" }, 4.00, "", 0 },
        // The file's own letter case is returned.
        { { "ConsStatServ_v4.00.xsd" }, 4.00, "ConsStatServ_v4.00.xsd", 4.00 },
        { { "ConsStatServ_v3.10.xsd" }, 4.00, "ConsStatServ_v3.10.xsd", 3.10 },
        { { "consStatServ.xsd" }, 0, "consStatServ.xsd", 0 },
    };
    int n = 0;
    for (const TCaso& caso : casos) {
        const QString pasta = home.Caminho() + QStringLiteral("xsd%1/").arg(++n);
        for (const QString& arquivo : caso.arquivos)
            home.EscreveArquivo(pasta.mid(home.Caminho().size()) + arquivo, "<xs:schema/>");
        componente.Configuracoes().Arquivos().SetPathSchemas(pasta);
        versao = caso.versao;
        const QString achado = componente.LocalizarSchema(QStringLiteral("consStatServ"), versao);
        EXPECT_EQ(achado, *caso.esperado ? pasta + QString::fromUtf8(caso.esperado) : QString()) << n;
        EXPECT_DOUBLE_EQ(versao, caso.versaoEsperada) << n;
    }
    EXPECT_EQ(componente.ExtrairVersaoSchema(QStringLiteral("envEvento_v1.00.xsd")), QStringLiteral("1.00"));
    EXPECT_EQ(componente.ExtrairVersaoSchema(QStringLiteral("envEvento.xsd")), QString());
    EXPECT_EQ(componente.FormatarVersao(3.1), QStringLiteral("3.10"));
    EXPECT_EQ(componente.FormatarVersao(0), QString());
    EXPECT_DOUBLE_EQ(componente.StrToVersao(QStringLiteral("2,0")), 2.0);
    EXPECT_DOUBLE_EQ(componente.StrToVersao(QStringLiteral("v2")), 0);

    componente.Configuracoes().Arquivos().SetPathSchemas(PastaReferencia() + QStringLiteral("schemas/nfe-pl009/"));
    EXPECT_TRUE(
        componente.GerarNomeArqSchema(TLayOut::LayNfeAutorizacao, 4.00).endsWith(QLatin1String("/nfe_v4.00.xsd")));
    EXPECT_EQ(componente.GerarNomeArqSchema(TLayOut::LayURLConsultaNFCe, 4.00), QString());
    EXPECT_EQ(componente.LerVersaoDeParams(TLayOut::LayNFeEvento), QStringLiteral("1.00"));
}

TEST(TVEZuDFe, SavedFilesAreUtf8AndPrivate)
{
    TPastaTesteTerminal home;
    TVEZuNFe componente;
    componente.Configuracoes().Arquivos().SetPathSalvar(home.Caminho() + QStringLiteral("Docs"));

    const QString declarado = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><a>ção</a>");
    ASSERT_TRUE(componente.Gravar(QStringLiteral("20260101120000-env.xml"), declarado));
    const QString arquivo = home.Caminho() + QStringLiteral("Docs/20260101120000-env.xml");
    EXPECT_EQ(Le(arquivo), declarado.toUtf8());
    EXPECT_EQ(QFile::permissions(arquivo) & 0x0077, QFileDevice::Permissions());

    ASSERT_TRUE(
        componente.Gravar(QStringLiteral("texto.xml"), QStringLiteral("<a>ção<-><-></a>"), home.Caminho() + "Outra"));
    EXPECT_EQ(Le(home.Caminho() + QStringLiteral("Outra/texto.xml")),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>") + QStringLiteral("ção").toUtf8() + "</a>");
    ASSERT_TRUE(componente.Gravar(
        home.Caminho() + QStringLiteral("Propria/ansi.xml"), QByteArray("<a>\xE7\xE3o</a>"), QString(), false));
    EXPECT_EQ(Le(home.Caminho() + QStringLiteral("Propria/ansi.xml")),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>") + QStringLiteral("ção").toUtf8() + "</a>");

    // A file written again holds the new text alone, shorter or longer than the old.
    for (const QString& texto : { QStringLiteral("<b>1</b>"), QStringLiteral("<c>longer than both</c>") }) {
        ASSERT_TRUE(componente.Gravar(QStringLiteral("20260101120000-env.xml"), texto));
        EXPECT_EQ(Le(arquivo), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto.toUtf8());
    }
    EXPECT_EQ(QFile::permissions(arquivo) & 0x0077, QFileDevice::Permissions());

    // The CSC administration carries the store's CSC: neither its request nor its answer is saved.
    for (const char* nome : { "20260101120000-ped-csc.xml", "20260101120000-csc.xml", "20260101120000-ped-csc-soap.xml",
             "20260101120000-csc-soap.xml" }) {
        EXPECT_TRUE(componente.Gravar(QString::fromUtf8(nome), QStringLiteral("<codigoCsc>123</codigoCsc>")));
        EXPECT_FALSE(QFile::exists(home.Caminho() + QStringLiteral("Docs/") + nome)) << nome;
    }

    try {
        componente.Gravar(QStringLiteral("pasta/"), QStringLiteral("<a/>"));
        ADD_FAILURE();
    } catch (const EVEZuDFeException& erro) {
        EXPECT_EQ(erro.Mensagem(), QStringLiteral("Erro ao salvar.\r\nNome de arquivo não informado"));
    }
    // A log handler that takes the error: the caller gets false.
    QStringList linhas;
    componente.OnGerarLog = [&linhas](const QString& linha, bool& tratado) {
        linhas << linha;
        tratado = true;
    };
    EXPECT_FALSE(componente.Gravar(QString(), QStringLiteral("<a/>")));
    EXPECT_EQ(linhas, QStringList { QStringLiteral("ERRO: Erro ao salvar.\r\nNome de arquivo não informado") });
}

TEST(TVEZuDFe, LogAndExceptions)
{
    TVEZuDFe componente;
    bool tratado = true;
    componente.FazerLog(QStringLiteral("sem manipulador"), tratado);
    EXPECT_FALSE(tratado);
    try {
        const std::runtime_error causa("falha interna");
        componente.GerarException(QStringLiteral("Falhou"), &causa);
        ADD_FAILURE();
    } catch (const EVEZuDFeException& erro) {
        EXPECT_EQ(erro.Mensagem(), QStringLiteral("Falhou\r\nfalha interna"));
    }
    QStringList linhas;
    componente.OnGerarLog = [&linhas](const QString& linha, bool&) { linhas << linha; };
    EXPECT_THROW(componente.GerarException(QStringLiteral("De novo")), EVEZuDFeException);
    componente.FazerLog(QString(), tratado);
    EXPECT_EQ(linhas, QStringList { QStringLiteral("ERRO: De novo") });
}

TEST(TVEZuDFe, MailThroughTheLinkedSender)
{
    TVEZuNFe componente;
    try {
        componente.EnviarEmail(QStringLiteral("cliente@loja.test"), QStringLiteral("NFC-e"));
        ADD_FAILURE();
    } catch (const EVEZuDFeException& erro) {
        EXPECT_EQ(erro.Mensagem(), QStringLiteral("Componente VEZuMail não associado"));
    }
    auto correio = std::make_shared<TCorreioGravador>();
    componente.MAIL = correio;
    const QByteArray xml("<nfeProc/>");
    componente.EnviarEmail(QStringLiteral("cliente@loja.test"), QStringLiteral("NFC-e 123"),
        { QStringLiteral("<b>Obrigado</b>"), QStringLiteral("pela compra") }, { QStringLiteral("copia@loja.test") },
        { QStringLiteral("/tmp/danfe.pdf") }, &xml, QStringLiteral("123-nfe.xml"), { QStringLiteral("sac@loja.test") },
        { QStringLiteral("arquivo@loja.test") });
    EXPECT_EQ(correio->feito,
        QStringList({ "Clear", "Para:cliente@loja.test", "Assunto:NFC-e 123", "Corpo:<b>Obrigado</b>\r\npela compra",
            "Alternativo:Obrigado\r\npela compra", "LimpaAnexos", "Anexo:123-nfe.xml=<nfeProc/>",
            "Arquivo:/tmp/danfe.pdf", "CC:copia@loja.test", "CCO:arquivo@loja.test", "Responder:sac@loja.test",
            "Envia" }));
    // The link drops with the sender.
    correio.reset();
    EXPECT_THROW(componente.EnviarEmail(QStringLiteral("x@loja.test"), QStringLiteral("y")), EVEZuDFeException);
}
