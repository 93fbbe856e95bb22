// Documents forged around a real signed NF-e: another infNFe hidden where the parser passes over it,
// another NFe beside the signed one, a document type declaration. The signature check and the
// schema see the signed element; the reader and the nfeProc assembler must see that same element
// or refuse the text, never read the forger's values.

#include "fiscal/model/MolduraNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/EVEZuXmlException.h"
#include "platform/security/EVEZuException.h"
#include "platform/security/TDFeSSL.h"
#include "tests/fiscal/model/TNFeRTeste.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <gtest/gtest.h>

namespace {

const QString kId = QStringLiteral("NFe43180906929383000163550010000000261000010301");
const QString kAbreNFe = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");

QString Assinada()
{
    return Amostra(QStringLiteral("nfe/nfe55_layout4_signed.xml"));
}

// An infNFe of the forger: same Id, another number, another issuer and a total of 1.00.
QString InfForjado()
{
    return QStringLiteral("<infNFe Id=\"") + kId
        + QStringLiteral("\" versao=\"4.00\"><ide><cUF>43</cUF><nNF>999</nNF></ide><emit><CNPJ>99999999000191</CNPJ>"
                         "<xNome>FORJADOR</xNome></emit><total><ICMSTot><vNF>1.00</vNF></ICMSTot></total></infNFe>");
}

// The signed document with `texto` put just inside its NFe element, before the signed infNFe.
QString ComAntes(const QString& texto)
{
    QString xml = Assinada();
    xml.replace(kAbreNFe, kAbreNFe + texto);
    return xml;
}

void ConfereLidoAssinado(const QString& xml)
{
    TNFe nfe;
    ASSERT_TRUE(TNFeRTeste::Le(xml, nfe));
    EXPECT_EQ(nfe.infNFe.ID, kId);
    EXPECT_EQ(nfe.Ide.nNF, 26);
    EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("06929383000163"));
    EXPECT_EQ(nfe.Total.ICMSTot.vNF, TCurrency(500));
}

TEST(DocumentoHostilTest, AnInfNFeHiddenFromTheParserIsNeverRead)
{
    ASSERT_FALSE(Assinada().isEmpty());
    const struct {
        const char* nome;
        QString xml;
    } casos[] = {
        { "in a comment", ComAntes(QStringLiteral("<!--") + InfForjado() + QStringLiteral("-->")) },
        { "in a processing instruction", ComAntes(QStringLiteral("<?nfe ") + InfForjado() + QStringLiteral("?>")) },
        { "in a comment before the document element",
            Assinada().replace(
                kAbreNFe, QStringLiteral("<!--") + kAbreNFe + InfForjado() + QStringLiteral("-->") + kAbreNFe) },
    };
    TDFeSSL ssl;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both checks of the document see only the signed element: the forgery passes them.
        QString mensagem;
        EXPECT_TRUE(ssl.VerificarAssinatura(caso.xml, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
        EXPECT_TRUE(ssl.Validar(caso.xml, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem)) << mensagem.toStdString();
        ConfereLidoAssinado(caso.xml);
    }
}

// A value that holds markup as text stays text: the reader never takes it for the element.
TEST(DocumentoHostilTest, MarkupInsideAValueIsText)
{
    QString xml = Assinada();
    xml.replace(QStringLiteral("<natOp>Venda de producao do estabelecimento</natOp>"),
        QStringLiteral("<natOp><![CDATA[<nNF>999</nNF><CNPJ>99999999000191</CNPJ>]]></natOp>"));
    TNFe nfe;
    ASSERT_TRUE(TNFeRTeste::Le(xml, nfe));
    EXPECT_EQ(nfe.Ide.natOp, QStringLiteral("<nNF>999</nNF><CNPJ>99999999000191</CNPJ>"));
    EXPECT_EQ(nfe.Ide.nNF, 26);
    EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("06929383000163"));
}

TEST(DocumentoHostilTest, AnotherNFeOrInfNFeOutsideTheFrameIsRefused)
{
    const QString assinada = Assinada();
    const QString elemento = assinada.mid(assinada.indexOf(kAbreNFe));
    const QString protocolo
        = QStringLiteral("<protNFe versao=\"4.00\"><infProt><cStat>100</cStat></infProt></protNFe>");
    const struct {
        const char* nome;
        QString xml;
    } casos[] = {
        { "an unsigned NFe before the signed one in nfeProc",
            QStringLiteral("<nfeProc versao=\"4.00\">") + kAbreNFe + InfForjado() + QStringLiteral("</NFe>") + elemento
                + protocolo + QStringLiteral("</nfeProc>") },
        { "an unsigned infNFe before the signed one", ComAntes(InfForjado()) },
        { "an infNFe inside another element of the NFe",
            ComAntes(QStringLiteral("<extra>") + InfForjado() + QStringLiteral("</extra>")) },
        { "the NFe inside an element that is no nfeProc",
            QStringLiteral("<envelope>") + elemento + QStringLiteral("</envelope>") },
        { "the NFe below another element of the nfeProc",
            QStringLiteral("<nfeProc versao=\"4.00\"><lote>") + elemento + QStringLiteral("</lote>") + protocolo
                + QStringLiteral("</nfeProc>") },
        { "text that does not parse", elemento.left(elemento.size() - 3) },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe;
        EXPECT_THROW(TNFeRTeste::Le(caso.xml, nfe), EVEZuException);
        EXPECT_NE(nfe.Ide.nNF, 999);
        EXPECT_THROW(nfe.SetXMLString(caso.xml.toUtf8()), EVEZuException);
        QString erro;
        EXPECT_TRUE(ElementoNFe(caso.xml, erro).isEmpty());
        EXPECT_FALSE(erro.isEmpty());
    }
}

// The assembler of the authorised document takes the signed NFe from the parsed tree.
TEST(DocumentoHostilTest, TheAuthorisedDocumentWrapsTheSignedNFe)
{
    TProcNFe proc;
    proc.XML_NFe = ComAntes(QStringLiteral("<!--") + kAbreNFe + InfForjado() + QStringLiteral("</NFe>-->"));
    proc.XML_prot = QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chNFe>") + kId.mid(3)
        + QStringLiteral("</chNFe><nProt>143180006932433</nProt><cStat>100</cStat></infProt></protNFe>");
    proc.Versao = QStringLiteral("4.00");
    ASSERT_TRUE(proc.GerarXML());
    const QString xml = proc.Gerador->ArquivoFormatoXML;
    EXPECT_FALSE(xml.contains(QStringLiteral("FORJADOR")));
    TDFeSSL ssl;
    QString mensagem;
    EXPECT_TRUE(ssl.VerificarAssinatura(xml, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
    ConfereLidoAssinado(xml);

    proc.XML_NFe = ComAntes(InfForjado());
    EXPECT_FALSE(proc.GerarXML());
    EXPECT_TRUE(proc.Gerador->ListaDeAlertas.value(0).contains(QStringLiteral("XR04")));
}

// An nfeProc from outside whose protocol is another document's: read, it would make the signed
// document pass for authorised. The key must be the document's, and so must the digest when the
// protocol carries one.
TEST(DocumentoHostilTest, AProtocolOfAnotherKeyOrDigestIsRefused)
{
    const QString assinada = Assinada();
    const QString elemento = assinada.mid(assinada.indexOf(kAbreNFe));
    const qsizetype inicio = assinada.indexOf(QStringLiteral("<DigestValue>")) + 13;
    const QString digest = assinada.mid(inicio, assinada.indexOf(QStringLiteral("</DigestValue>")) - inicio);
    ASSERT_FALSE(digest.isEmpty());
    const QString chave = kId.mid(3);
    QString outraChave = chave;
    outraChave[20] = outraChave[20] == u'9' ? u'8' : u'9';
    auto proc = [&](const QString& infProt) {
        return QStringLiteral("<nfeProc versao=\"4.00\">") + elemento
            + QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb>") + infProt
            + QStringLiteral("<nProt>143180006932433</nProt><cStat>100</cStat></infProt></protNFe></nfeProc>");
    };
    auto comChave = [](const QString& c) { return QStringLiteral("<chNFe>") + c + QStringLiteral("</chNFe>"); };
    auto comDigest = [](const QString& d) { return QStringLiteral("<digVal>") + d + QStringLiteral("</digVal>"); };
    const struct {
        const char* nome;
        QString xml;
        const char* recusa; // a word of the message, or nullptr: read
    } casos[] = {
        { "the document's key and digest", proc(comChave(chave) + comDigest(digest)), nullptr },
        { "the document's key without a digest", proc(comChave(chave)), nullptr },
        { "another key", proc(comChave(outraChave) + comDigest(digest)), "chave" },
        { "no key", proc(comDigest(digest)), "chave" },
        { "another digest", proc(comChave(chave) + comDigest(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA="))),
            "digest" },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe;
        if (!caso.recusa) {
            ConfereLidoAssinado(caso.xml);
            continue;
        }
        try {
            nfe.SetXMLString(caso.xml.toUtf8());
            ADD_FAILURE() << "read";
        } catch (const EVEZuException& e) {
            EXPECT_TRUE(e.Mensagem().contains(QString::fromLatin1(caso.recusa))) << e.Mensagem().toStdString();
            EXPECT_TRUE(e.Mensagem().contains(chave)) << e.Mensagem().toStdString();
        }
    }
}

// About 110 KB that a parser expanding its entities would make about 1 GB of: no fiscal document
// declares a document type, so the declaration alone refuses the text, before any entity is read.
QString ComEntidadesRepetidas()
{
    QString dtd = QStringLiteral("<!DOCTYPE NFe [<!ENTITY e0 \"") + QString(37, u'x') + QStringLiteral("\">");
    for (int nivel = 1; nivel <= 3; ++nivel) {
        dtd += QStringLiteral("<!ENTITY e%1 \"").arg(nivel);
        for (int i = 0; i < 10; ++i)
            dtd += QStringLiteral("&e%1;").arg(nivel - 1);
        dtd += QStringLiteral("\">");
    }
    dtd += QStringLiteral("]>");
    QString corpo;
    for (int i = 0; i < 27000; ++i)
        corpo += QStringLiteral("&e3;");
    return dtd + QStringLiteral("<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"><ide><natOp>") + corpo
        + QStringLiteral("</natOp></ide></infNFe></NFe>");
}

TEST(DocumentoHostilTest, ADocumentTypeDeclarationIsRefused)
{
    const QString expansivo = ComEntidadesRepetidas();
    ASSERT_GT(expansivo.size(), 100000);
    const QString casos[] = {
        QStringLiteral("<!DOCTYPE NFe>") + TNFeRTeste::Documento(QStringLiteral("<ide><nNF>1</nNF></ide>")),
        QStringLiteral("<!DOCTYPE NFe [<!ENTITY n \"1\">]>")
            + TNFeRTeste::Documento(QStringLiteral("<ide><nNF>&n;</nNF></ide>")),
        expansivo,
    };
    QTemporaryDir pasta;
    for (const QString& xml : casos) {
        SCOPED_TRACE(xml.left(60).toStdString());
        TNFe nfe;
        EXPECT_THROW(TNFeRTeste::Le(xml, nfe), EVEZuException);
        TVEZuXmlDocument documento;
        EXPECT_THROW(documento.LoadFromXml(xml), EVEZuXmlException);
        GravaTexto(pasta.filePath(QStringLiteral("dtd.xml")), xml);
        EXPECT_THROW(documento.LoadFromFile(pasta.filePath(QStringLiteral("dtd.xml"))), EVEZuXmlException);
        try {
            documento.LoadFromXml(xml);
        } catch (const EVEZuXmlException& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("DTD"))) << e.Mensagem().toStdString();
        }
    }
}

} // namespace
