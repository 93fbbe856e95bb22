// Signature helpers and the technical responsible's hash.

#include "fiscal/services/RotinasAssinatura.h"
#include "platform/security/EVEZuDFeException.h"
#include "tests/support/CertificadosTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(RotinasAssinatura, HashCsrtOfTheTechnicalNote)
{
    // The worked example of the technical note on the technical responsible (NT 2018.005).
    EXPECT_EQ(CalcularHashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                  QStringLiteral("41180678393592000146558900000006041028190697")),
        u"aWv6LeEM4X6u4+qBI2OYZ8grigw=");
    // Empty input has no special case. The result is the base64 of a 20-byte SHA-1 digest, so its
    // length does not depend on the input: 20 bytes make seven groups of four characters, 28 with
    // the padding.
    EXPECT_EQ(CalcularHashCSRT(QString(), QString()).size(), 28);
}

// The check is a text search and not an XML reading: it accepts "<SignatureValue>" and even
// "<<signature", and the text need not be well formed.
TEST(RotinasAssinatura, SignedTest)
{
    EXPECT_TRUE(XmlEstaAssinado(QStringLiteral("<NFe><SIGNATURE xmlns=\"x\"/></NFe>")));
    EXPECT_FALSE(XmlEstaAssinado(QStringLiteral("<NFe/>")));
    // The mark anywhere, in any case, right after a "<"; a prefixed name or a cut mark is none.
    const std::pair<const char*, bool> casos[] = { { "<<signature", true }, { "x<SignatureValue>", true },
        { "<a>signature</a>", false }, { "<ds:Signature>", false }, { "<NFe/><signatur", false },
        { "<NFe/><sIgNaTuRe", true }, { "", false }, { "<\xc5\xbfignature>", true } }; // the long s folds to "s"
    // The rows are UTF-8 bytes: in the last one two bytes make a single character, which a Latin-1
    // conversion would split in two.
    for (const auto& [texto, assinado] : casos)
        EXPECT_EQ(XmlEstaAssinado(QString::fromUtf8(texto)), assinado) << texto;
}

// First compares the template's text for several arguments, then lets xmlsec1 sign a document that
// carries it. The second part needs the xmlsec1 program on the search path.
TEST(RotinasAssinatura, SignatureTemplateIsFilledByXmlsec)
{
    // The Id is passed without "#", which the template adds in the Reference. The true asks for
    // the X509Data place inside KeyInfo; with false, as below, KeyInfo stays empty.
    const QString modelo = SignatureElement(QStringLiteral("NFe43180906929383000163550010000000261000010301"), true);
    EXPECT_TRUE(modelo.startsWith(u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"));
    EXPECT_TRUE(modelo.contains(u"<Reference URI=\"#NFe43180906929383000163550010000000261000010301\">"));
    EXPECT_TRUE(modelo.contains(u"<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"));
    EXPECT_TRUE(
        modelo.endsWith(u"<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));
    // No blanks between the elements: canonicalization keeps them, so blanks inside SignedInfo
    // would become part of what is signed.
    EXPECT_FALSE(modelo.contains(u"> <"));

    // An empty Id gives URI="", which refers to the whole document. The two attribute texts are
    // inserted as they come, so each must bring its own leading space.
    const QString sha256 = SignatureElement(
        QString(), false, QStringLiteral(" Id=\"S1\""), QStringLiteral(" Id=\"V1\""), TSSLDgst::dgstSHA256);
    EXPECT_TRUE(sha256.startsWith(u"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"S1\">"));
    EXPECT_TRUE(sha256.contains(u"<Reference URI=\"\">"));
    EXPECT_TRUE(sha256.contains(u"xmldsig-more#rsa-sha256"));
    EXPECT_TRUE(sha256.contains(u"xmlenc#sha256"));
    EXPECT_TRUE(sha256.contains(u"<SignatureValue Id=\"V1\"></SignatureValue><KeyInfo></KeyInfo>"));
    EXPECT_TRUE(SignatureElement(QString(), false, {}, {}, TSSLDgst::dgstSHA512).contains(u"xmlenc#sha512"));

    // xmlsec1 signs a document carrying the template with the test certificate, and verifies it.
    const auto& certificados = CertificadosTeste();
    QTemporaryDir pasta;
    const QString documento = pasta.filePath(QStringLiteral("nfe.xml"));
    QFile arquivo(documento);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The Id of infNFe must equal the one given to the template, or the Reference points to
    // nothing. infNFe inherits the namespace declared on NFe, which the --id-attr option below
    // names.
    arquivo.write(("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe "
                   "Id=\"NFe43180906929383000163550010000000261000010301\" "
                   "versao=\"4.00\"><ide><cUF>43</cUF></ide></infNFe>"
        + modelo + "</NFe>")
                      .toUtf8());
    // Closing writes out what is still buffered; xmlsec1 opens the file by its path and would
    // otherwise find it incomplete.
    arquivo.close();
    const QString assinado = pasta.filePath(QStringLiteral("assinado.xml"));
    QProcess xmlsec;
    // Without a DTD nothing tells xmlsec1 that Id is an identifier, so --id-attr declares it for
    // infNFe; otherwise "#NFe..." could not be resolved. The certificate follows the key after a
    // comma, which makes it available for the X509Certificate element.
    xmlsec.start(QStringLiteral("xmlsec1"),
        { QStringLiteral("--sign"), QStringLiteral("--privkey-pem"), certificados.A1Key + u',' + certificados.A1Cert,
            QStringLiteral("--id-attr:Id"), QStringLiteral("http://www.portalfiscal.inf.br/nfe:infNFe"),
            QStringLiteral("--output"), assinado, documento });
    // The exit code and the signed file mean something only once the process has ended; it gets at
    // most 20 seconds.
    ASSERT_TRUE(xmlsec.waitForFinished(20000));
    ASSERT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();
    QFile resultado(assinado);
    ASSERT_TRUE(resultado.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(resultado.readAll());
    EXPECT_TRUE(XmlEstaAssinado(texto));
    // The template leaves both elements empty, so finding neither empty form shows that xmlsec1
    // filled them in.
    EXPECT_FALSE(texto.contains(u"<DigestValue></DigestValue>"));
    EXPECT_FALSE(texto.contains(u"<SignatureValue></SignatureValue>"));
}

TEST(RotinasAssinatura, IdOfTheElementToSign)
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><enviNFe Id=\"lote\"><NFe><infNFe versao=\"4.00\" "
                                       "Id=\"NFe123\"></infNFe></NFe></enviNFe>");
    // Id comes after versao here, so the attribute's position does not matter, and the "lote" of
    // the outer element is not taken for that of infNFe.
    EXPECT_EQ(EncontrarURI(xml, QStringLiteral("infNFe")), u"NFe123");
    // Without an element name the first Id of the text counts, here that of enviNFe.
    EXPECT_EQ(EncontrarURI(xml), u"lote");
    // A missing element or attribute gives an empty text; only an attribute that is there but
    // badly quoted raises an exception, as in the next cases.
    EXPECT_EQ(EncontrarURI(xml, QStringLiteral("infEvento")), QString());
    EXPECT_EQ(EncontrarURI(QStringLiteral("<a b=\"1\"/>"), {}, QStringLiteral("c")), QString());
    EXPECT_THROW(EncontrarURI(QStringLiteral("<infNFe Id=NFe1>"), QStringLiteral("infNFe")), EVEZuDFeException);
    // A try block instead of EXPECT_THROW, because the message is compared too: it has to tell a
    // missing closing quote from a missing opening one. ADD_FAILURE catches the case in which
    // nothing is thrown.
    try {
        EncontrarURI(QStringLiteral("<infNFe Id=\"NFe1>"), QStringLiteral("infNFe"));
        ADD_FAILURE();
    } catch (const EVEZuDFeException& e) {
        EXPECT_EQ(e.Mensagem(), u"Não encontrei inicio do URI: aspas final");
    }
}

// An element with its own namespace is cut out as it stands, behind the XML declaration of the
// source if there is one. Otherwise its opening tag is written anew with the name asked for and
// the namespace; in the second case versao="4" is not carried over and "</NFE>" becomes "</NFe>".
TEST(RotinasAssinatura, DocumentElementCutOut)
{
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
    const QString comNs = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><NFe xmlns=\"") + ns
        + QStringLiteral("\"><infNFe/></NFe><protNFe/></nfeProc>");
    EXPECT_EQ(ExtrairElementoDocumento(comNs, QStringLiteral("NFe"), ns),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"") + ns
            + QStringLiteral("\"><infNFe/></NFe>"));
    // Without its own namespace declaration the element gets one; letter case of the tag is ignored.
    EXPECT_EQ(
        ExtrairElementoDocumento(QStringLiteral("<x><nfe versao=\"4\"><a>1</a></NFE></x>"), QStringLiteral("NFe"), ns),
        QStringLiteral("<NFe xmlns=\"") + ns + QStringLiteral("\"><a>1</a></NFe>"));
    // The whole tag name has to match: NFeX only begins with NFe, so nothing is found and the
    // result is empty.
    EXPECT_EQ(ExtrairElementoDocumento(QStringLiteral("<x><NFeX/></x>"), QStringLiteral("NFe"), ns), QString());
}
