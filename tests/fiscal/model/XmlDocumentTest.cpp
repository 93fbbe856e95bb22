// The XML document object: navigation by name with and without prefix, editing, loading and
// saving, and the typed value routines of the answer readers.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TSignature.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNamespace.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/model/TVEZuXmlRotinas.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Takes the document object through parsing, lookup, editing, saving and typed conversion, with
// small XML literals whose exact text and whitespace the expectations depend on. Every test builds
// its own documents, so nothing but this constant is shared. Nodes are reached by raw pointers
// from the document's root and belong to that tree, so the root is fetched again after a reload.
// Tree operations report failure with EVEZuXmlException and conversions with EConvertError. The
// number given to ObterConteudoTag selects the conversion, and the value returned is then read as
// the matching type.
const QString kCadastro = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<ns2:retConsCad xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
    "<ns2:infCons><cStat>111</cStat><ns2:cStat>999</ns2:cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo>"
    "<ns2:infCad><CNPJ> </CNPJ><CPF>12345678909</CPF><xNome>José da Conceição</xNome></ns2:infCad>"
    "<ns2:infCad><CNPJ>11222333000181</CNPJ></ns2:infCad></ns2:infCons></ns2:retConsCad>");

TEST(XmlDocumentTest, NavigatesByNameWithOrWithoutPrefix)
{
    TVEZuXmlDocument documento;
    documento.LoadFromXml(kCadastro);
    TVEZuXmlNode* raiz = documento.Root();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->Name(), QStringLiteral("ns2:retConsCad"));
    EXPECT_EQ(raiz->LocalName(), QStringLiteral("retConsCad"));
    // Find compares the name as written, prefix included, so infCons does not match ns2:infCons
    // and the result is null. FindAnyNs compares the local part only.
    EXPECT_EQ(raiz->Childrens().Find(QStringLiteral("infCons")), nullptr);
    TVEZuXmlNode* info = raiz->Childrens().FindAnyNs(QStringLiteral("infCons"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Childrens().Find(QStringLiteral("cStat"))->Content(), QStringLiteral("111"));
    // infCons holds cStat with 111 and ns2:cStat with 999: the exact name finds one of them, the
    // local name finds both.
    EXPECT_EQ(info->Childrens().FindAll(QStringLiteral("ns2:cStat")).size(), 1u);
    EXPECT_EQ(info->Childrens().FindAllAnyNs(QStringLiteral("cStat")).size(), 2u);
    EXPECT_EQ(info->Childrens().FindAllAnyNs(QStringLiteral("infCad")).size(), 2u);
    EXPECT_EQ(info->Childrens().Find(QStringLiteral("xMotivo"))->Content(),
        QStringLiteral("Consulta cadastro com uma ocorrência"));
    EXPECT_EQ(ObterConteudoAtributo(raiz->Attributes().GetItem(QStringLiteral("versao"))), QStringLiteral("2.00"));
    EXPECT_EQ(raiz->Attributes().GetItem(QStringLiteral("ausente")), nullptr);
    EXPECT_EQ(raiz->Namespaces().Count(), 1);
    EXPECT_EQ(raiz->Namespaces().GetItem(0)->Prefixo(), QStringLiteral("ns2"));

    const auto cadastros = info->Childrens().FindAllAnyNs(QStringLiteral("infCad"));
    // The first infCad has a CNPJ holding just a blank, which counts as absent, so the CPF is
    // returned. The second has a CNPJ and no CPF.
    EXPECT_EQ(ObterCNPJCPF(cadastros[0]), QStringLiteral("12345678909"));
    EXPECT_EQ(ObterCNPJCPF(cadastros[1]), QStringLiteral("11222333000181"));
    EXPECT_EQ(ObterConteudoTag(cadastros[0]->Childrens().Find(QStringLiteral("xNome")), 0).toString(),
        QStringLiteral("José da Conceição"));
}

TEST(XmlDocumentTest, TextBetweenElementsIsAChildAndEnumeratorsCycle)
{
    TVEZuXmlDocument documento;
    documento.LoadFromXml(QStringLiteral("<r>\n <a>1</a>\n <b/><!-- c --></r>"));
    TVEZuXmlNode* r = documento.Root();
    // Whitespace is kept as text, so the five children are text, a, text, b and the comment, at
    // indexes 0 to 4. Code that walks by index must check NodeType first.
    EXPECT_EQ(r->Childrens().Count(), 5);
    EXPECT_EQ(r->Childrens().GetItem(0)->NodeType(), TVEZuXmlNodeType::ntText);
    EXPECT_EQ(r->Childrens().GetItem(1)->NodeType(), TVEZuXmlNodeType::ntElement);
    EXPECT_EQ(r->Childrens().GetItem(4)->NodeType(), TVEZuXmlNodeType::ntComment);

    TVEZuXmlDocument dois;
    dois.LoadFromXml(QStringLiteral("<r><a/><b/></r>"));
    TVEZuXmlNode* filho = nullptr;
    // The argument is both cursor and result: null starts at the first child, and the end returns
    // false and resets it to null. The sequence here is a, b, end, then a again.
    EXPECT_TRUE(dois.Root()->GetNextChild(filho));
    EXPECT_EQ(filho->Name(), QStringLiteral("a"));
    EXPECT_TRUE(dois.Root()->GetNextChild(filho));
    EXPECT_FALSE(dois.Root()->GetNextChild(filho));
    EXPECT_EQ(filho, nullptr);
    EXPECT_TRUE(dois.Root()->GetNextChild(filho));
    EXPECT_EQ(filho->Name(), QStringLiteral("a"));

    auto enumerador = dois.Root()->Childrens().GetEnumerator();
    QStringList nomes;
    // The enumerator starts before the first child, so MoveNext has to succeed before Current is
    // read.
    while (enumerador->MoveNext())
        nomes << enumerador->Current()->Name();
    EXPECT_EQ(nomes, (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
}

TEST(XmlDocumentTest, RemovingAndReloadingKeepTheTreeConsistent)
{
    TVEZuXmlDocument documento;
    documento.LoadFromXml(QStringLiteral("<r><a/><b/><c/></r>"));
    TVEZuXmlNode* r = documento.Root();
    // Removal closes the gap: b moves from index 1 to 0 and c from 2 to 1.
    r->Childrens().Remove(r->Childrens().GetItem(0));
    EXPECT_EQ(r->Childrens().Count(), 2);
    EXPECT_EQ(r->Childrens().GetItem(0)->Name(), QStringLiteral("b"));
    EXPECT_EQ(r->Childrens().GetItem(1)->Name(), QStringLiteral("c"));
    EXPECT_EQ(r->OuterXml(), QStringLiteral("<r><b/><c/></r>"));

    TVEZuXmlDocument outro;
    outro.LoadFromXml(QStringLiteral("<x/>"));
    // A node that belongs to another document is refused; the list removes its own children only.
    EXPECT_THROW(r->Childrens().Remove(outro.Root()), EVEZuXmlException);
    r->Attributes().Count();

    EXPECT_THROW(documento.LoadFromXml(QStringLiteral("<quebrado>")), EVEZuXmlException);
    EXPECT_EQ(documento.Root()->Name(), QStringLiteral("r")); // the previous tree stays
    // A load that succeeds replaces the whole tree. r pointed into the old one and must not be
    // used from here on.
    documento.LoadFromXml(QStringLiteral("<novo><z>1</z></novo>"));
    EXPECT_EQ(documento.Root()->Name(), QStringLiteral("novo"));
    EXPECT_EQ(documento.Root()->InnerXml(), QStringLiteral("<z>1</z>"));
    documento.Clear();
    EXPECT_EQ(documento.Root(), nullptr);
}

TEST(XmlDocumentTest, BuildsEditsAndSavesDocuments)
{
    TVEZuXmlDocument documento(QStringLiteral("consStatServ"), QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    TVEZuXmlNode* raiz = documento.Root();
    raiz->SetAttribute(QStringLiteral("versao"), QStringLiteral("4.00"));
    // Setting an attribute that exists replaces its value, so there is still one versao, now 4.01.
    raiz->SetAttribute(QStringLiteral("versao"), QStringLiteral("4.01"));
    EXPECT_EQ(raiz->Attributes().Count(), 1);
    raiz->AddChild(QStringLiteral("tpAmb"))->SetContent(QStringLiteral("2"));
    TVEZuXmlNode* texto = raiz->AddChild(QStringLiteral("xServ"));
    texto->SetContent(QStringLiteral("STATUS & <ok>"));
    // SetContent on an element adds to the text already there: the result is "STATUS & <ok> ação",
    // not just the second piece.
    texto->SetContent(QStringLiteral(" ação"));
    EXPECT_EQ(texto->Childrens().Count(), 1); // adjacent text merged into one node
    // Content wrapped in CDATA markers becomes a CDATA section instead of escaped text. It is
    // saved with its markers and read back below as a<b.
    raiz->AddChild(QStringLiteral("dados"))->SetContent(QStringLiteral("<![CDATA[a<b]]>"));
    // The fragment may have several top-level nodes, but only its elements are taken over: "texto
    // solto" is missing from the expected output.
    raiz->ImportXml(QStringLiteral("<cUF>35</cUF>texto solto<extra a=\"1\"><x/></extra>"));
    // A malformed fragment raises and leaves nothing behind, since the expected text below has no
    // a element.
    EXPECT_THROW(raiz->ImportXml(QStringLiteral("<a>")), EVEZuXmlException);
    raiz->Attributes().GetItem(QStringLiteral("versao"))->SetName(QStringLiteral("ver"));
    // On an attribute SetContent replaces the value, unlike on an element. The quotes are held raw
    // and become &quot; only when written.
    raiz->Attributes().GetItem(QStringLiteral("ver"))->SetContent(QStringLiteral("\"x\""));

    documento.SaveOptions = { 32 };
    const QString esperado = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "ver=\"&quot;x&quot;\">"
        "<tpAmb>2</tpAmb><xServ>STATUS &amp; &lt;ok&gt; ação</xServ><dados><![CDATA[a<b]]></dados><cUF>35</cUF>"
        "<extra a=\"1\"><x/></extra></consStatServ>\n");
    EXPECT_EQ(documento.Xml(), esperado);

    QTemporaryDir pasta;
    documento.SaveToFile(pasta.filePath(QStringLiteral("d.xml")));
    // The saved file must be readable and writable by its owner and by nobody else; an extra group
    // or other bit breaks the equality. The mask leaves just the permission bits to compare.
    EXPECT_EQ(std::filesystem::status(pasta.filePath(QStringLiteral("d.xml")).toStdString()).permissions()
            & std::filesystem::perms::mask,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    TVEZuXmlDocument lido;
    lido.LoadFromFile(pasta.filePath(QStringLiteral("d.xml")));
    EXPECT_EQ(lido.Root()->Childrens().Find(QStringLiteral("xServ"))->Content(), QStringLiteral("STATUS & <ok> ação"));
    EXPECT_EQ(lido.Root()->Childrens().Find(QStringLiteral("dados"))->Content(), QStringLiteral("a<b"));
    EXPECT_THROW(lido.LoadFromFile(pasta.filePath(QStringLiteral("nao.xml"))), EVEZuXmlException);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    documento.SaveToStream(buffer);
    // Writing leaves the buffer's position at the end, where a reader would find no data, so it is
    // rewound before loading.
    buffer.seek(0);
    lido.LoadFromStream(buffer);
    EXPECT_EQ(lido.Root()->Name(), QStringLiteral("consStatServ"));

    EXPECT_THROW(raiz->SetName(QString()), EVEZuXmlException);
    EXPECT_THROW(raiz->SetNamespace(QStringLiteral("  ")), EVEZuXmlException);
    EXPECT_THROW(raiz->Attributes().GetItem(0)->SetName(QString()), EVEZuXmlException);
}

TEST(XmlDocumentTest, NamespaceDeclarationsCanChange)
{
    TVEZuXmlDocument documento;
    documento.LoadFromXml(QStringLiteral("<r><a/></r>"));
    TVEZuXmlNode* a = documento.Root()->Childrens().GetItem(0);
    // Add takes the URI first and the prefix second. It also moves the node into the new
    // namespace, so a becomes p:a.
    TVEZuXmlNamespace* ns = a->Namespaces().Add(QStringLiteral("urn:x"), QStringLiteral("p"));
    EXPECT_EQ(a->Name(), QStringLiteral("p:a"));
    // The node's name follows its declaration: changing the prefix here turns p:a into q:a without
    // touching the node.
    ns->SetPrefixo(QStringLiteral("q"));
    ns->SetContent(QStringLiteral("urn:y"));
    EXPECT_EQ(a->OuterXml(), QStringLiteral("<q:a xmlns:q=\"urn:y\"/>"));
    // Removing the declaration the node uses also takes the prefix off its name; otherwise q:a
    // would be written with an undeclared prefix.
    a->Namespaces().Remove(ns);
    EXPECT_EQ(a->OuterXml(), QStringLiteral("<a/>"));
    TVEZuXmlNamespace* n = nullptr;
    EXPECT_FALSE(a->GetNextNamespace(n));
}

TEST(XmlDocumentTest, TypedValuesOfNodes)
{
    TVEZuXmlDocument documento;
    documento.LoadFromXml(QStringLiteral(
        "<r><i>12a3</i><n>-5</n><g>99999999999</g><d>1.234,56</d><p>12345</p><dt>2024-05-01T10:20:30.123-03:00</dt>"
        "<dz>0000-00-00</dz><h>10:20:30</h><hc>102030</hc><br>01/05/2024</br><us>05/01/2024</us><b>TRUE</b><vazio/></"
        "r>"));
    const TVEZuXmlNode* r = documento.Root();
    auto no = [&](const char* nome) { return r->Childrens().Find(QString::fromLatin1(nome)); };
    EXPECT_EQ(ObterConteudoTag(no("i"), 1).toInt(), 0); // not an integer: its digits are not glued together
    EXPECT_EQ(ObterConteudoTag(no("n"), 1).toInt(), -5);
    EXPECT_EQ(ObterConteudoTag(no("vazio"), 1).toInt(), 0);
    // 99999999999 is above the 32-bit limit of 2147483647, so type 1 raises instead of wrapping
    // round. Type 2 reads the same text as a 64-bit value.
    EXPECT_THROW(ObterConteudoTag(no("g"), 1), EConvertError);
    EXPECT_EQ(ObterConteudoTag(no("g"), 2).toLongLong(), 99999999999LL);
    // The dot is taken as a thousands separator and the comma as the decimal one: "1.234,56" gives
    // 1234.56.
    EXPECT_DOUBLE_EQ(ObterConteudoTag(no("d"), 6).toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(ObterConteudoTag(no("vazio"), 6).toDouble(), 0);
    const QDateTime momento(QDate(2024, 5, 1), QTime(10, 20, 30));
    // Milliseconds and offset are dropped, not applied: "10:20:30.123-03:00" stays 10:20:30 as
    // local time.
    EXPECT_EQ(ObterConteudoTag(no("dt"), 4).toDateTime(), momento);
    EXPECT_EQ(ObterConteudoTag(no("dt"), 3).toDateTime(), momento);
    // A zero date, like an empty element, gives an invalid date without an error. Text that is no
    // date at all, such as "12a3" below, raises.
    EXPECT_FALSE(ObterConteudoTag(no("dz"), 3).toDateTime().isValid());
    EXPECT_FALSE(ObterConteudoTag(no("vazio"), 4).toDateTime().isValid());
    EXPECT_EQ(ObterConteudoTag(no("h"), 14).toTime(), QTime(10, 20, 30));
    EXPECT_EQ(ObterConteudoTag(no("hc"), 16).toTime(), QTime(10, 20, 30));
    // Type 17 reads the day first and type 22 the month first, so "01/05/2024" and "05/01/2024"
    // both mean 1 May.
    EXPECT_EQ(ObterConteudoTag(no("br"), 17).toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(ObterConteudoTag(no("us"), 22).toDateTime().date(), QDate(2024, 5, 1));
    EXPECT_TRUE(ObterConteudoTag(no("b"), 19).toBool());
    EXPECT_FALSE(ObterConteudoTag(no("vazio"), 19).toBool());
    EXPECT_THROW(ObterConteudoTag(no("n"), 23), EConvertError);
    // A null node reads as empty text, so the result of a Find that matched nothing can be passed
    // on without a check.
    EXPECT_EQ(ObterConteudoTag(nullptr, 0).toString(), QString());
    EXPECT_THROW(ObterConteudoTag(no("i"), 4), EConvertError);

    TVEZuXmlNode* p = r->Childrens().Find(QStringLiteral("p"));
    // With this flag the digits carry implied decimals, as many as the type says: 12345 is 123.45
    // with two places (type 6) and 0.0000012345 with ten (type 13).
    p->FloatIsIntString = true;
    EXPECT_DOUBLE_EQ(ObterConteudoTag(p, 6).toDouble(), 123.45);
    EXPECT_DOUBLE_EQ(ObterConteudoTag(p, 13).toDouble(), 0.0000012345);
    EXPECT_EQ(no("n")->AsInteger(), -5);
    // AsInteger is stricter than ObterConteudoTag, which returned 0 for the same "12a3".
    EXPECT_THROW(no("i")->AsInteger(), EConvertError);
    EXPECT_DOUBLE_EQ(no("d")->AsDouble(), 1.23456 * 1000);
    EXPECT_EQ(no("br")->AsDate(QStringLiteral("DD/MM/YYYY")), QDate(2024, 5, 1));
    EXPECT_EQ(no("h")->AsTime(QStringLiteral("hh:nn:ss")), QTime(10, 20, 30));

    bool ok = true;
    EXPECT_EQ(StrToVEZuTipoAmbiente(ok, QStringLiteral("2")), TVEZuTipoAmbiente::taHomologacao);
    EXPECT_TRUE(ok);
    // An unknown value comes back as taProducao with ok set to false. Callers must test ok before
    // using the result, or bad text would pass for production.
    EXPECT_EQ(StrToVEZuTipoAmbiente(ok, QStringLiteral("3")), TVEZuTipoAmbiente::taProducao);
    EXPECT_FALSE(ok);
}

TEST(XmlDocumentTest, ReadsSignatureValues)
{
    TVEZuXmlDocument documento;
    documento.LoadFromXml(Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml")));
    TSignature assinatura;
    LerSignature(documento.Root()->Childrens().FindAnyNs(QStringLiteral("Signature")), assinatura);
    EXPECT_EQ(assinatura.URI, QStringLiteral("#NFe29181033657677000156650010001654399001654399"));
    EXPECT_EQ(assinatura.DigestValue, QStringLiteral("m9ZrQTKMxv7A1Blnf/nmNGVX+N8="));
    EXPECT_TRUE(assinatura.SignatureValue.startsWith(QStringLiteral("NCVDuApMC7Bj")));
    EXPECT_TRUE(assinatura.X509Certificate.startsWith(QStringLiteral("MIIH8TCCBdmg")));

    TVEZuXmlDocument semChave;
    // This signature uses the ds prefix and has no KeyInfo, so the reader has to match local names
    // and cope with a missing certificate.
    semChave.LoadFromXml(
        QStringLiteral("<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo>"
                       "<ds:Reference URI=\"#x\"><ds:DigestValue>d</ds:DigestValue></ds:Reference></ds:SignedInfo>"
                       "<ds:SignatureValue>s</ds:SignatureValue></ds:Signature>"));
    TSignature parcial;
    // The old value shows that reading clears a field the XML does not supply, so a reused
    // TSignature never keeps the certificate of an earlier document.
    parcial.X509Certificate = QStringLiteral("antigo");
    LerSignature(semChave.Root(), parcial);
    EXPECT_EQ(parcial.URI + parcial.DigestValue + parcial.SignatureValue, QStringLiteral("#xds"));
    EXPECT_TRUE(parcial.X509Certificate.isEmpty());
    // A null node, as a lookup gives for an unsigned document, must be accepted without a crash.
    LerSignature(nullptr, parcial);
}

} // namespace
