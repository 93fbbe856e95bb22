// The enveloped signature made by our layer against xmlsec1's command line, and the verification of
// documents signed by other software.

#include "platform/security/AssinaturaXml.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/TDFeSSL.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <gtest/gtest.h>

namespace {

const char* const kNsNFe = "http://www.portalfiscal.inf.br/nfe:infNFe";

class AssinaturaXmlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const TCertificadosTeste& c = CertificadosTeste();
        QFile pfx(c.A1Pfx);
        ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
        a1 = TCertificadoA1::DePKCS12(pfx.readAll(), c.SenhaA1.toUtf8());
        nfce = SemAssinatura(Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml")));
        ASSERT_FALSE(nfce.isEmpty());
    }

    QString AssinaNFe(const QString& xml)
    {
        return AssinarXml(
            xml, TParametrosAssinatura(QStringLiteral("NFe"), QStringLiteral("infNFe")), *a1, ModeloVazio);
    }

    // xmlsec1 --verify of a text, trusting the test CA.
    int VerificaComXmlSec(const QString& xml, const char* idAttr = kNsNFe)
    {
        const QString arquivo = pasta.filePath(QStringLiteral("verificar.xml"));
        GravaTexto(arquivo, xml);
        return RodaFerramenta(QStringLiteral("xmlsec1"),
            { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTeste().CaCert,
                QStringLiteral("--id-attr:Id"), QString::fromLatin1(idAttr), arquivo })
            .Codigo;
    }

    QTemporaryDir pasta;
    std::unique_ptr<TCertificadoA1> a1;
    QString nfce;
};

TEST_F(AssinaturaXmlTest, EqualsXmlSecCommandLineForTheSameTemplateAndKey)
{
    const QString chave = QStringLiteral("#NFe29181033657677000156650010001654399001654399");
    QString modelo = nfce;
    modelo.replace(QStringLiteral("</NFe>"), ModeloVazio(chave) + QStringLiteral("</NFe>"));
    const QString arquivo = pasta.filePath(QStringLiteral("modelo.xml"));
    GravaTexto(arquivo, modelo);
    const TCertificadosTeste& c = CertificadosTeste();
    const TResultadoFerramenta cli = RodaFerramenta(QStringLiteral("xmlsec1"),
        { QStringLiteral("--sign"), QStringLiteral("--privkey-pem"), c.A1Key + ',' + c.A1Cert,
            QStringLiteral("--id-attr:Id"), QString::fromLatin1(kNsNFe), arquivo });
    ASSERT_EQ(cli.Codigo, 0) << cli.Erros.constData();

    const QString nosso = AssinaNFe(nfce);
    EXPECT_EQ(nosso, SemQuebrasBase64(QString::fromUtf8(cli.Saida)));
    EXPECT_TRUE(nosso.contains(QString::fromLatin1(a1->DERBase64())));
    EXPECT_FALSE(nosso.section(QStringLiteral("<SignatureValue>"), 1, 1)
                     .section(QStringLiteral("</X509Certificate>"), 0, 0)
                     .contains('\n'));
}

TEST_F(AssinaturaXmlTest, OurSignatureVerifiesWithXmlSecAndWithOurselves)
{
    const QString assinado = AssinaNFe(nfce);
    EXPECT_EQ(VerificaComXmlSec(assinado), 0);
    QString mensagem;
    EXPECT_TRUE(VerificarAssinaturaXml(assinado, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
    GravaTexto(PastaArtefatos() + QStringLiteral("nfce_assinada_teste.xml"), assinado);

    // Signed outside the document element: the Signature still follows infNFe and infNFeSupl.
    EXPECT_TRUE(assinado.contains(QStringLiteral("</infNFeSupl><Signature xmlns=")));
}

TEST_F(AssinaturaXmlTest, OneChangedCharacterIsRejectedByBoth)
{
    const QString assinado = AssinaNFe(nfce);
    QString alterado = assinado;
    alterado.replace(QStringLiteral("<vNF>150.00</vNF>"), QStringLiteral("<vNF>150.01</vNF>"));
    ASSERT_NE(alterado, assinado);
    EXPECT_NE(VerificaComXmlSec(alterado), 0);
    QString mensagem;
    EXPECT_FALSE(VerificarAssinaturaXml(alterado, mensagem, QStringLiteral("infNFe")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("DigestValue"))) << mensagem.toStdString();

    // The signature value itself altered: the digest still matches, the signature does not.
    QString outraAssinatura = assinado;
    const qsizetype i = outraAssinatura.indexOf(QStringLiteral("<SignatureValue>")) + 20;
    outraAssinatura[i] = outraAssinatura.at(i) == 'A' ? 'B' : 'A';
    EXPECT_FALSE(VerificarAssinaturaXml(outraAssinatura, mensagem, QStringLiteral("infNFe")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("SignatureValue"))) << mensagem.toStdString();
}

TEST_F(AssinaturaXmlTest, VerifiesDocumentsSignedByOtherSoftware)
{
    struct TCaso {
        const char* arquivo;
        const char* elemento;
    };
    for (const TCaso& caso : { TCaso { "nfce/nfce_ba_homolog_tpEmis9_signed.xml", "infNFe" },
             TCaso { "nfce/nfce_ba_homolog_tpEmis9_signed_sem_infNFeSupl.xml", "infNFe" },
             TCaso { "nfe/nfe55_layout4_signed.xml", "infNFe" },
             TCaso { "requests/nfeDadosMsg_envEvento_cancelamento_110111_signed.xml", "infEvento" },
             TCaso { "cfe/cfe-sat-0.08_venda_autorizada_sat-teste.xml", "infCFe" } }) {
        QString mensagem;
        EXPECT_TRUE(VerificarAssinaturaXml(
            Amostra(QString::fromLatin1(caso.arquivo)), mensagem, QString::fromLatin1(caso.elemento)))
            << caso.arquivo << ": " << mensagem.toStdString();
    }
}

TEST_F(AssinaturaXmlTest, RefusesSignaturesThatPointElsewhere)
{
    const QString assinado = AssinaNFe(nfce);
    QString mensagem;
    // A second element with the signed Id: the reference is ambiguous.
    QString duplicado = assinado;
    duplicado.replace(QStringLiteral("<infAdic>"),
        QStringLiteral("<infAdic Id=\"NFe29181033657677000156650010001654399001654399\">"));
    EXPECT_FALSE(VerificarAssinaturaXml(duplicado, mensagem, QStringLiteral("infNFe")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("se repete")));
    // The signed element renamed: the reference no longer names it.
    QString outroId = assinado;
    outroId.replace(QStringLiteral("infNFe Id=\"NFe2918"), QStringLiteral("infNFe Id=\"NFe3918"));
    EXPECT_FALSE(VerificarAssinaturaXml(outroId, mensagem, QStringLiteral("infNFe")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("não se refere")));
    EXPECT_FALSE(VerificarAssinaturaXml(nfce, mensagem, QStringLiteral("infNFe")));
    EXPECT_FALSE(VerificarAssinaturaXml(QStringLiteral("<NFe"), mensagem, QStringLiteral("infNFe")));
}

TEST_F(AssinaturaXmlTest, SigningAgainReplacesTheOldSignatureAndKeepsTheDeclarationChoice)
{
    const QString assinado = AssinaNFe(nfce);
    const QString denovo = AssinaNFe(assinado);
    EXPECT_EQ(denovo, assinado); // PKCS#1 v1.5 is deterministic
    EXPECT_EQ(denovo.count(QStringLiteral("<Signature ")), 1);

    QString semDeclaracao = nfce;
    semDeclaracao.remove(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const QString assinadoSem = AssinaNFe(semDeclaracao);
    EXPECT_TRUE(assinadoSem.startsWith(QStringLiteral("<NFe xmlns=")));
    QString mensagem;
    EXPECT_TRUE(VerificarAssinaturaXml(assinadoSem, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
}

TEST_F(AssinaturaXmlTest, SignsEachEventOfABatchInTurn)
{
    const QString evento
        = QStringLiteral("<evento versao=\"1.00\"><infEvento Id=\"ID%1\"><cOrgao>35</cOrgao></infEvento></evento>");
    const QString lote
        = QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>")
        + evento.arg(1) + evento.arg(2) + QStringLiteral("</envEvento>");
    const TParametrosAssinatura p(QStringLiteral("evento"), QStringLiteral("infEvento"));
    const QString um = AssinarXml(lote, p, *a1, ModeloVazio);
    const QString dois = AssinarXml(um, p, *a1, ModeloVazio);
    EXPECT_EQ(dois.count(QStringLiteral("<Signature ")), 2);
    EXPECT_TRUE(dois.contains(QStringLiteral("URI=\"#ID1\"")));
    EXPECT_TRUE(dois.contains(QStringLiteral("URI=\"#ID2\"")));
}

TEST_F(AssinaturaXmlTest, SigningFailuresRaise)
{
    const TParametrosAssinatura p(QStringLiteral("NFe"), QStringLiteral("infNFe"));
    EXPECT_THROW(AssinarXml(QStringLiteral("<NFe><ide/></NFe>"), p, *a1, ModeloVazio), EVEZuDFeException);
    EXPECT_THROW(AssinarXml(QStringLiteral("<NFe><infNFe/></NFe>"), p, *a1, ModeloVazio), EVEZuDFeException);
    EXPECT_THROW(AssinarXml(QStringLiteral("<NFe><infNFe Id=\"a\">"), p, *a1, ModeloVazio), EVEZuDFeException);
    EXPECT_THROW(AssinarXml(nfce, p, *a1, TModeloAssinatura()), EVEZuDFeException);
}

TEST_F(AssinaturaXmlTest, AdapterLetsTheHostSignWhenItAsks)
{
    TDFeSSL ssl;
    QStringList recebido;
    ssl.AntesDeAssinar
        = [&](QString& xml, const QString& doc, const QString& inf, const QString&, const QString&, const QString&) {
              recebido << doc << inf;
              xml += QStringLiteral("<!-- assinado -->");
          };
    EXPECT_EQ(ssl.Assinar(QStringLiteral("<a/>"), QStringLiteral("NFe"), QStringLiteral("infNFe")),
        QStringLiteral("<a/><!-- assinado -->"));
    EXPECT_EQ(recebido, (QStringList { QStringLiteral("NFe"), QStringLiteral("infNFe") }));
}

} // namespace
