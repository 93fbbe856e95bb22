// The direct road of the signature (the text read once, the digest over our own canonical bytes)
// judged by the tools nobody here wrote: libxml2's Canonical XML of the element, libxml2 and xmlsec's
// signed text for the same document, and xmlsec1 --verify.

#include "platform/security/AssinaturaDireta.h"
#include "platform/security/AssinaturaXml.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/TCertificadoA1.h"
#include "platform/security/TLeitorXmlSimples.h"
#include "tests/platform/security/CanonicoLibxmlTeste.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/support/CertificadosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// The namespace is declared on NFe, not on infNFe, so the canonical form of infNFe must write out
// an xmlns that it only inherits.
const QString kInicio = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
const QString kId = QStringLiteral("NFe35240111222333000181650020000001231000001239");

// An NFe with the given content inside infNFe (whose start tag may be replaced).
QString Documento(const QString& conteudo, const QString& abertura = QString())
{
    // A start tag passed in abertura must hold "%1", where the Id goes. The content is joined on
    // afterwards, so a percent sign in it is left alone.
    const QString inicio
        = abertura.isEmpty() ? QStringLiteral("<infNFe versao=\"4.00\" Id=\"%1\">").arg(kId) : abertura.arg(kId);
    return kInicio + inicio + conteudo + QStringLiteral("</infNFe><infNFeSupl><qrCode>https://q.example/?p=1|2")
        + QStringLiteral("</qrCode></infNFeSupl></NFe>");
}

QString MuitosItens(int quantos)
{
    QString itens;
    // One arg() call fills every "%1": item 2 gets nItem 2, cProd 2 and the text "ITEM &amp; CIA
    // 2", which the test of altered documents looks for.
    for (int i = 1; i <= quantos; ++i)
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%1</cProd><xProd>ITEM &amp; CIA %1</xProd>"
                                "<vProd>1.00</vProd></prod><infAdProd/></det>")
                     .arg(i);
    return itens;
}

// Loads the test certificate before each test and gives the tests two independent judges: the
// general road of AssinarXml and the xmlsec1 program.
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
        // Nothing may come before an XML declaration, so a text that has one gets the lower case
        // name instead of the blank.
        const QString fora = xml.startsWith(QLatin1String("<?xml"))
            ? QString(xml).replace(QStringLiteral("\"UTF-8\"?>"), QStringLiteral("\"utf-8\"?>"))
            : QStringLiteral(" ") + xml;
        return AssinarXml(fora, Parametros(), *a1, ModeloVazio);
    }

    // Gives an empty text when xmlsec1 accepts the signature, and its error output otherwise. The
    // document is written to a file called nome, so a repeated name overwrites the earlier file.
    QString ErroXmlSec(const QString& xml, const QString& nome)
    {
        const QString pasta = PastaArtefatos() + QStringLiteral("assinatura_direta/");
        QDir().mkpath(pasta);
        const QString arquivo = pasta + nome + QStringLiteral(".xml");
        GravaTexto(arquivo, xml);
        // Without a DTD, xmlsec1 does not know that Id is an ID attribute; --id-attr says so, and
        // only then can it find the element that the signature refers to.
        const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmlsec1"),
            { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), CertificadosTeste().CaCert,
                QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), arquivo });
        return r.Codigo == 0 ? QString() : QString::fromUtf8(r.Erros);
    }

    std::unique_ptr<TCertificadoA1> a1;
};

// nome labels a failure and also names the file handed to xmlsec1, so it must be unique and fit
// for a file name.
struct TCasoDireto {
    const char* nome;
    QString xml;
};

// Texts the direct road must accept, chosen where canonical form differs from what was typed. For
// example, <a/> becomes <a></a>, the CDATA text a<b&c>d becomes a&lt;b&amp;c&gt;d, the attributes
// nItem, b, a come out as a, b, nItem, and an xmlns that repeats the inherited one is dropped.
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
        // The reader is given the text from the root element on, so a declaration is cut off just
        // after its "?>".
        QByteArray corpo = caso.xml.toUtf8();
        if (corpo.startsWith("<?"))
            corpo = corpo.mid(corpo.indexOf("?>") + 2);
        ASSERT_TRUE(leitor.Le(corpo));
        int info = 0;
        // The search has no limit of its own: each case must contain an infNFe, which Documento
        // provides.
        while (leitor.Nome(info) != "infNFe")
            ++info;
        // These are the bytes that get digested, so a single byte of difference from libxml2 would
        // make other verifiers reject the signature.
        EXPECT_EQ(leitor.Canonico(info), CanonicoLibxml(caso.xml, "infNFe"));
        QString erro;
        xmlDoc* documento = LeDocumentoXml(caso.xml, erro);
        ASSERT_TRUE(documento) << qPrintable(erro);
        EXPECT_EQ(QByteArray::fromStdString(leitor.Serializado()), TextoDocumentoXml(documento, false).toUtf8());
        // The tree belongs to the caller, so it is freed here, after its last use.
        xmlFreeDoc(documento);

        QString direto;
        ASSERT_TRUE(AssinaXmlDireto(caso.xml, Parametros(), *a1, ModeloVazio, direto));
        // The whole signed text must be equal, signature included, so that the result does not
        // depend on which road a document took.
        EXPECT_EQ(direto, AssinaPeloCaminhoGeral(caso.xml));
        EXPECT_EQ(ErroXmlSec(direto, QString::fromLatin1(caso.nome)), QString());
        EXPECT_TRUE(VerificaXmlDireto(direto, QStringLiteral("infNFe"), QString()));
        QString mensagem;
        EXPECT_TRUE(VerificarAssinaturaXml(direto, mensagem, QStringLiteral("infNFe"))) << qPrintable(mensagem);
    }
}

TEST_F(AssinaturaDiretaTest, LeavesEveryOtherTextToTheGeneralRoad)
{
    const QString plano = Documento(QStringLiteral("<ide><cUF>35</cUF></ide>"));
    // Each entry breaks one condition of the direct road. A raw line end CR LF is refused although
    // the reference &#13; is accepted above, since XML parsers turn the raw one into LF. The
    // DOCTYPE entry swaps &nbsp; for &#160;, so the DOCTYPE alone is the reason. The comment entry
    // must stay first, because fora.first() is signed again below.
    const QStringList fora {
        Documento(QStringLiteral("<ide><!-- nota --><cUF>35</cUF></ide>")),
        Documento(QStringLiteral("<ide><?pi x?><cUF>35</cUF></ide>")),
        Documento(QStringLiteral("<ide><cUF>3\r\n5</cUF></ide>")),
        Documento(QStringLiteral("<ide xmlns:x=\"urn:x\"><x:cUF>35</x:cUF></ide>")),
        Documento(QStringLiteral("<ide><cUF>&nbsp;</cUF></ide>"))
            .replace(QStringLiteral("&nbsp;"), QStringLiteral("&#160;"))
            .prepend(QStringLiteral("<!DOCTYPE NFe>")),
        Documento(QStringLiteral("<ide><cUF a=\"1\" a=\"2\">35</cUF></ide>")),
        Documento(QStringLiteral("<ide><cUF>35</cUF>")),
        AssinarXml(plano, Parametros(), *a1, ModeloVazio), // signed already
        QString(plano)
            .replace(QStringLiteral("Id=\"%1\"").arg(kId), QStringLiteral("Id=\"%1\" x=\"%1\"").arg(kId))
            .replace(QStringLiteral("<cUF>"), QStringLiteral("<cUF Id=\"%1\">").arg(kId)), // the Id repeats
    };
    for (const QString& xml : fora) {
        SCOPED_TRACE(qPrintable(xml.left(160)));
        QString direto;
        // False means "not for this road", not "bad document": some of these texts are well formed
        // and the general road can sign them.
        EXPECT_FALSE(AssinaXmlDireto(xml, Parametros(), *a1, ModeloVazio, direto));
    }
    QString direto;
    // The direct road must also refuse a template whose algorithm names were changed, even for a
    // document it would otherwise sign.
    const auto outroModelo = [](const QString& uri) {
        return ModeloVazio(uri).replace(QStringLiteral("sha1\"/>"), QStringLiteral("sha256\"/>"));
    };
    EXPECT_FALSE(AssinaXmlDireto(plano, Parametros(), *a1, outroModelo, direto));
    // An Id asked for on the Signature element is another reason to refuse, with the same plain
    // document.
    TParametrosAssinatura comId = Parametros();
    comId.IdSignature = QStringLiteral("assinatura");
    EXPECT_FALSE(AssinaXmlDireto(plano, comId, *a1, ModeloVazio, direto));

    // A comment keeps the general road, whose result xmlsec1 verifies as before.
    const QString comentado = AssinarXml(fora.first(), Parametros(), *a1, ModeloVazio);
    EXPECT_EQ(ErroXmlSec(comentado, QStringLiteral("comentario")), QString());
}

// libxml2's canonical form refuses a namespace that is not an absolute URI: the direct reader
// leaves such a text to the general road rather than digest bytes libxml2 would never give.
TEST_F(AssinaturaDiretaTest, ANamespaceThatIsNotAnAbsoluteUriIsForTheGeneralRoad)
{
    // An open bracket in the host, a bad percent escape, two schemes with forbidden characters and
    // a relative name: the reader and libxml2 must agree on refusing each.
    for (const char* ns : { "http://www.[o", "http://%ww.po", "htt;://www", "http(://www", "nfe" }) {
        SCOPED_TRACE(ns);
        const QString xml = QStringLiteral("<a xmlns=\"%1\"><b>1</b></a>").arg(QLatin1String(ns));
        TLeitorXmlSimples leitor;
        EXPECT_FALSE(leitor.Le(xml.toUtf8()));
        EXPECT_TRUE(CanonicoLibxml(xml, "a").isEmpty());
    }
    // The counterpart: "urn:x" is absolute without being a web address, so the reader must take
    // it.
    TLeitorXmlSimples leitor;
    EXPECT_TRUE(leitor.Le(QByteArrayLiteral("<a xmlns=\"urn:x\"><b>1</b></a>")));
}

TEST_F(AssinaturaDiretaTest, AnAlteredDocumentFailsBothRoadsWithTheReason)
{
    const QString assinado = AssinarXml(Documento(MuitosItens(3)), Parametros(), *a1, ModeloVazio);
    ASSERT_TRUE(VerificaXmlDireto(assinado, QStringLiteral("infNFe"), QString()));
    // Changes the content of item 2 and leaves the signature as it was, so the stored digest no
    // longer fits.
    const QString conteudo = QString(assinado).replace(QStringLiteral("CIA 2"), QStringLiteral("CIA 9"));
    // Here the content and its digest stay right and only the signature value is wrong: "AAAA" is
    // valid base64 for three zero bytes, put in front of the real ones.
    const QString valor
        = QString(assinado).replace(QStringLiteral("<SignatureValue>"), QStringLiteral("<SignatureValue>AAAA"));
    QString mensagem;
    EXPECT_FALSE(VerificaXmlDireto(conteudo, QStringLiteral("infNFe"), QString()));
    EXPECT_FALSE(VerificarAssinaturaXml(conteudo, mensagem, QStringLiteral("infNFe")));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("DigestValue não confere"))) << qPrintable(mensagem);
    // With the digest still matching, this failure has to come from checking the signature value
    // itself.
    EXPECT_FALSE(VerificaXmlDireto(valor, QStringLiteral("infNFe"), QString()));
    EXPECT_FALSE(VerificarAssinaturaXml(valor, mensagem, QStringLiteral("infNFe")));
    EXPECT_FALSE(mensagem.isEmpty());
}

} // namespace
