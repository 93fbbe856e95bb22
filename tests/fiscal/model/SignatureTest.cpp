// The signature block: the Signature element written from its values, byte for byte as the signed
// samples carry it, and as the template over which the signing layer signs.

#include "fiscal/model/TGerador.h"
#include "fiscal/model/TGeradorOpcoes.h"
#include "fiscal/model/TLeitor.h"
#include "fiscal/model/TSignature.h"
#include "platform/security/TDFeSSL.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"
#include "tests/platform/security/FerramentasXmlTeste.h"
#include "tests/support/CertificadosTeste.h"

#include <gtest/gtest.h>

namespace {

// Checks the signature block as a writer: rebuilt from the values of signed samples, written from
// empty or hand-set values, and fed from a document signed on the spot. ElementoAssinatura cuts
// the expected element out of the XML, while LeValores fills a TSignature from the same text.
// GerarXML then writes into the block's own Gerador, and the tests read the text from
// ArquivoFormatoXML and the complaints from ListaDeAlertas. Comparisons are on exact text, because
// a changed byte inside the signed part would break the signature.
QString ElementoAssinatura(const QString& xml)
{
    const qsizetype inicio = xml.indexOf(QStringLiteral("<Signature xmlns="));
    const qsizetype fim = xml.indexOf(QStringLiteral("</Signature>"), inicio);
    // The 12 is the length of the closing tag, so the cut includes it. If either tag is missing
    // the result is an empty string.
    return inicio < 0 || fim < 0 ? QString() : xml.mid(inicio, fim + 12 - inicio);
}

// What the document object does after signing: the values read back with the tag reader.
void LeValores(const QString& xml, TSignature& assinatura)
{
    TLeitor leitor;
    leitor.Arquivo = xml;
    // No group is extracted first, so the whole document also serves as the group to read from.
    leitor.Grupo = xml;
    assinatura.URI = leitor.rAtributo(QStringLiteral("Reference URI="));
    assinatura.DigestValue = leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("DigestValue")).toString();
    assinatura.SignatureValue = leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("SignatureValue")).toString();
    assinatura.X509Certificate = leitor.rCampo(TnfTipoCampo::tcStr, QStringLiteral("X509Certificate")).toString();
}

TEST(SignatureTest, ReproducesTheSignatureOfTheSamples)
{
    for (const char* arquivo : { "nfce/nfce_ba_homolog_tpEmis9_signed.xml",
             "nfce/nfce_ba_homolog_tpEmis9_signed_sem_infNFeSupl.xml", "nfe/nfe55_layout4_signed.xml" }) {
        const QString xml = Amostra(QString::fromLatin1(arquivo));
        TSignature assinatura;
        LeValores(xml, assinatura);
        EXPECT_TRUE(assinatura.URI.startsWith(QStringLiteral("#NFe"))) << arquivo;
        // Twenty digest bytes make 28 Base64 characters, so a line break or indentation left
        // inside the value would show here.
        EXPECT_EQ(assinatura.DigestValue.size(), 28) << arquivo;
        // The result is not checked, since the certificate alert expected below makes it false.
        assinatura.GerarXML();
        // One sample breaks its Base64 values into indented lines; the block writes them on one.
        const QString esperado = ElementoAssinatura(xml).remove(QRegularExpression(QStringLiteral("\\s*\n\\s*")));
        EXPECT_EQ(assinatura.Gerador->ArquivoFormatoXML, esperado) << arquivo;
        // Real certificates are longer than the block's 999 characters: the only alert.
        EXPECT_EQ(assinatura.Gerador->ListaDeAlertas.size(), 1);
        // value(0) gives an empty string on an empty list, so a failed size check above does not
        // turn into an out-of-range access.
        EXPECT_TRUE(assinatura.Gerador->ListaDeAlertas.value(0).contains(QStringLiteral("X509Certificate")));
    }
}

TEST(SignatureTest, EmptyValuesAreWrittenInFull)
{
    TSignature assinatura;
    assinatura.URI = QStringLiteral("#NFe123");
    // Empty values raise no alert, so the call still succeeds.
    EXPECT_TRUE(assinatura.GerarXML());
    const QString xml = assinatura.Gerador->ArquivoFormatoXML;
    EXPECT_TRUE(xml.contains(QStringLiteral("<Reference URI=\"#NFe123\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<DigestValue></DigestValue>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<SignatureValue></SignatureValue>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<X509Certificate></X509Certificate>")));
    // With only the URI set, the block must equal the signing template character for character;
    // otherwise the two layers would drift apart.
    EXPECT_EQ(xml, ModeloAssinaturaFiscal(QStringLiteral("#NFe123")));

    assinatura.Clear();
    EXPECT_TRUE(assinatura.GerarXML());
    // After Clear the URI attribute is still written, only empty.
    EXPECT_TRUE(assinatura.Gerador->ArquivoFormatoXML.contains(QStringLiteral("<Reference URI=\"\">")));
}

TEST(SignatureTest, ValuesAreWrittenAsTheyStand)
{
    TSignature assinatura;
    // The characters +, / and = must come out unescaped.
    assinatura.DigestValue = QStringLiteral("ab+/cd==");
    // One character over the limit of 999, the smallest length that raises the alert.
    assinatura.X509Certificate = QString(1000, 'A');
    EXPECT_FALSE(assinatura.GerarXML());
    EXPECT_TRUE(assinatura.Gerador->ArquivoFormatoXML.contains(QStringLiteral("<DigestValue>ab+/cd==</DigestValue>")));
    // The alert does not shorten the value: all 1000 characters are written.
    EXPECT_TRUE(assinatura.Gerador->ArquivoFormatoXML.contains(QString(1000, 'A')));
    // Fatal on purpose, because first() below needs a non-empty list.
    ASSERT_EQ(assinatura.Gerador->ListaDeAlertas.size(), 1);
    EXPECT_TRUE(
        assinatura.Gerador->ListaDeAlertas.first().contains(QStringLiteral("Tamanho maior que o máximo permitido")));

    // The next block is judged on its own values.
    assinatura.X509Certificate = QStringLiteral("MIIB");
    // The alert from the previous call must not carry over, or this would still be false.
    EXPECT_TRUE(assinatura.GerarXML());
}

TEST(SignatureTest, AssignCopiesTheValuesOnly)
{
    TSignature origem;
    origem.URI = QStringLiteral("#a");
    origem.DigestValue = QStringLiteral("d");
    origem.SignatureValue = QStringLiteral("s");
    origem.X509Certificate = QStringLiteral("x");
    TSignature destino;
    // Set only on the target, so it would be lost if Assign also took over the source's writer or
    // options.
    destino.Gerador->Opcoes->IdentarXML = true;
    TGerador* writer = destino.Gerador.get();
    destino.Assign(origem);
    // Four different values joined in a fixed order: a missing or swapped field changes the text.
    EXPECT_EQ(
        destino.URI + destino.DigestValue + destino.SignatureValue + destino.X509Certificate, QStringLiteral("#adsx"));
    EXPECT_EQ(destino.Gerador.get(), writer);
    EXPECT_TRUE(destino.Gerador->Opcoes->IdentarXML);
    EXPECT_TRUE(destino.GerarXML());
    // The kept option really acts on the output: a line break and three spaces before the first
    // child.
    EXPECT_TRUE(destino.Gerador->ArquivoFormatoXML.startsWith(
        QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\r\n   <SignedInfo>")));
}

TEST(SignatureTest, SigningLayerSignsOverThisBlockAndItsRewriteStaysValid)
{
    const TCertificadosTeste& c = CertificadosTeste();
    TDFeSSL ssl;
    ssl.SetArquivoPFX(c.A1Pfx);
    ssl.SetSenha(c.SenhaA1.toUtf8());
    // Kept apart from the signed text, because the block is inserted into it again further down.
    const QString original = SemAssinatura(Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml")));
    const QString assinado = ssl.Assinar(original, QStringLiteral("NFe"), QStringLiteral("infNFe"));

    TSignature assinatura;
    LeValores(assinado, assinatura);
    EXPECT_EQ(assinatura.URI, QStringLiteral("#NFe29181033657677000156650010001654399001654399"));
    EXPECT_EQ(assinatura.X509Certificate, ssl.CertCertificado());
    assinatura.GerarXML();
    EXPECT_EQ(assinatura.Gerador->ArquivoFormatoXML, ElementoAssinatura(assinado));

    // The document written again (as after the QR supplement) with the block written by us.
    QString reescrito = original;
    // The block goes in as the last child of NFe, where the signature stood.
    reescrito.replace(QStringLiteral("</NFe>"), assinatura.Gerador->ArquivoFormatoXML + QStringLiteral("</NFe>"));
    QString mensagem;
    EXPECT_TRUE(ssl.VerificarAssinatura(reescrito, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
    QTemporaryDir pasta;
    GravaTexto(pasta.filePath(QStringLiteral("r.xml")), reescrito);
    // A second opinion from an independent tool. Without --id-attr, xmlsec1 would not know that Id
    // on infNFe is an identifier and could not resolve the reference.
    EXPECT_EQ(
        RodaFerramenta(QStringLiteral("xmlsec1"),
            { QStringLiteral("--verify"), QStringLiteral("--trusted-pem"), c.CaCert, QStringLiteral("--id-attr:Id"),
                QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"), pasta.filePath(QStringLiteral("r.xml")) })
            .Codigo,
        0);
    EXPECT_TRUE(ssl.Validar(reescrito, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem)) << mensagem.toStdString();
}

} // namespace
