// The direct road of the signature (the text read once, the digest over our own canonical bytes)
// judged by the tools nobody here wrote: libxml2's Canonical XML of the element, libxml2 and xmlsec's
// signed text for the same document, and xmlsec1 --verify.

#include "platform/security/AssinaturaDireta.h"
#include "platform/security/AssinaturaXml.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/TLeitorXmlSimples.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <gtest/gtest.h>

namespace {

QString Modelo(const QString& uri)
{
    return QStringLiteral(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"%1\"><Transforms><Transform "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue></Reference></SignedInfo>"
        "<SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>"
        "</Signature>")
        .arg(uri);
}

const QString kInicio = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
const QString kId = QStringLiteral("NFe35240111222333000181650020000001231000001239");

// An NFe with the given content inside infNFe (whose start tag may be replaced).
QString Documento(const QString& conteudo, const QString& abertura = QString())
{
    const QString inicio
        = abertura.isEmpty() ? QStringLiteral("<infNFe versao=\"4.00\" Id=\"%1\">").arg(kId) : abertura.arg(kId);
    return kInicio + inicio + conteudo + QStringLiteral("</infNFe><infNFeSupl><qrCode>https://q.example/?p=1|2")
        + QStringLiteral("</qrCode></infNFeSupl></NFe>");
}

QString MuitosItens(int quantos)
{
    QString itens;
    for (int i = 1; i <= quantos; ++i)
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%1</cProd><xProd>ITEM &amp; CIA %1</xProd>"
                                "<vProd>1.00</vProd></prod><infAdProd/></det>")
                     .arg(i);
    return itens;
}

// Libxml2's Canonical XML 1.0 of the element named `nome` as the apex of the node-set.
QByteArray CanonicoLibxml(const QString& xml, const char* nome)
{
    QString erro;
    xmlDoc* documento = LeDocumentoXml(xml, erro);
    if (!documento)
        return QByteArray();
    xmlXPathContextPtr contexto = xmlXPathNewContext(documento);
    const QByteArray expressao = QByteArrayLiteral("(//. | //@* | //namespace::*)[ancestor-or-self::*[local-name()='")
        + nome + QByteArrayLiteral("']]");
    xmlXPathObjectPtr nos = xmlXPathEvalExpression(BAD_CAST expressao.constData(), contexto);
    xmlChar* saida = nullptr;
    const int tamanho = nos ? xmlC14NDocDumpMemory(documento, nos->nodesetval, XML_C14N_1_0, nullptr, 0, &saida) : -1;
    const QByteArray canonico = tamanho >= 0 ? QByteArray(reinterpret_cast<const char*>(saida), tamanho) : QByteArray();
    xmlFree(saida);
    xmlXPathFreeObject(nos);
    xmlXPathFreeContext(contexto);
    xmlFreeDoc(documento);
    return canonico;
}

class AssinaturaDiretaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const TCertificadosTeste& c = CertificadosTeste();
        QFile pfx(c.A1Pfx);
        ASSERT_TRUE(pfx.open(QIODevice::ReadOnly));
        a1 = TCertificadoA1::DePKCS12(pfx.readAll(), c.SenhaA1.toUtf8());
    }

    TParametrosAssinatura Parametros() const
    {
        return TParametrosAssinatura(QStringLiteral("NFe"), QStringLiteral("infNFe"));
    }

    // A blank before the root element (or the encoding's name in lower case) keeps the text off the
    // direct road: libxml2 and xmlsec sign it.
    QString AssinaPeloCaminhoGeral(const QString& xml)
    {
        const QString fora = xml.startsWith(QLatin1String("<?xml"))
            ? QString(xml).replace(QStringLiteral("\"UTF-8\"?>"), QStringLiteral("\"utf-8\"?>"))
            : QStringLiteral(" ") + xml;
        return AssinarXml(fora, Parametros(), *a1, Modelo);
    }

    QString ErroXmlSec(const QString& xml, const QString& nome)
    {
        const QString pasta = PastaArtefatos() + QStringLiteral("assinatura_direta/");
        QDir().mkpath(pasta);
        const QString arquivo = pasta + nome + QStringLiteral(".xml");
        GravaTexto(arquivo, xml);
        const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmlsec1"),
            { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTeste().CaCert,
                QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo });
        return r.Codigo == 0 ? QString() : QString::fromUtf8(r.Erros);
    }

    std::unique_ptr<TCertificadoA1> a1;
};

struct TCasoDireto {
    const char* nome;
    QString xml;
};

std::vector<TCasoDireto> CasosDiretos()
{
    return {
        { "plain", Documento(QStringLiteral("<ide><cUF>35</cUF></ide>")) },
        { "accents",
            Documento(QString::fromUtf8("<emit><xNome>AÇÚCAR & CAFÉ São João ºª ©</xNome></emit>")
                          .replace(QStringLiteral("& "), QStringLiteral("&amp; "))) },
        { "entities",
            Documento(QStringLiteral("<x>a&amp;b &lt;c&gt; d&quot;e&#39;f &apos;g&#233;h&#xE7; i&#13;j k>l</x>")) },
        { "attributes",
            Documento(QStringLiteral("<det nItem='1' b=\"x&quot;y'z&gt;&amp;&#9;&lt;\" a=\"é\"><v>1</v></det>"),
                QStringLiteral("<infNFe Id=\"%1\" versao=\"4.00\">")) },
        { "empty_and_blanks",
            Documento(
                QStringLiteral("<a/><b></b>\n  <c>\t</c><d xmlns=\"http://www.portalfiscal.inf.br/nfe\">1</d>")) },
        { "cdata", Documento(QStringLiteral("<obs><![CDATA[a<b&c>d]]></obs>")) },
        { "declaration",
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                + Documento(QStringLiteral("<ide><cUF>35</cUF></ide>")) },
        { "many_items", Documento(MuitosItens(300)) },
    };
}

TEST_F(AssinaturaDiretaTest, SignsLikeXmlSecAndItsDigestIsLibxmlsCanonicalForm)
{
    for (const TCasoDireto& caso : CasosDiretos()) {
        SCOPED_TRACE(caso.nome);
        TLeitorXmlSimples leitor;
        QByteArray corpo = caso.xml.toUtf8();
        if (corpo.startsWith("<?"))
            corpo = corpo.mid(corpo.indexOf("?>") + 2);
        ASSERT_TRUE(leitor.Le(corpo));
        int info = 0;
        while (leitor.Nome(info) != "infNFe")
            ++info;
        EXPECT_EQ(leitor.Canonico(info), CanonicoLibxml(caso.xml, "infNFe"));
        QString erro;
        xmlDoc* documento = LeDocumentoXml(caso.xml, erro);
        ASSERT_TRUE(documento) << qPrintable(erro);
        EXPECT_EQ(QByteArray::fromStdString(leitor.Serializado()), TextoDocumentoXml(documento, false).toUtf8());
        xmlFreeDoc(documento);

        QString direto;
        ASSERT_TRUE(AssinaXmlDireto(caso.xml, Parametros(), *a1, Modelo, direto));
        EXPECT_EQ(direto, AssinaPeloCaminhoGeral(caso.xml));
        EXPECT_EQ(ErroXmlSec(direto, QString::fromLatin1(caso.nome)), QString());
        EXPECT_TRUE(VerificaXmlDireto(direto, QStringLiteral("infNFe"), QString()));
        QString mensagem;
        EXPECT_TRUE(VerificarAssinaturaXml(direto, mensagem, QStringLiteral("infNFe"))) << qPrintable(mensagem);
    }
}

} // namespace
