// An element of a request or an answer (the lot, each NF-e of it, the answer of a service) taken
// as a document of its own: its text is the element copied into a document of its own and written,
// whether it is written where it stands (its namespaces all its own) or copied.

#include "platform/security/DocumentoXml.h"
#include "tests/support/CaminhosTeste.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <QFile>

#include <memory>

namespace {

struct TLiberaDocumento {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using TDocumento = std::unique_ptr<xmlDoc, TLiberaDocumento>;

// The first element named `nome`, in document order.
const xmlNode* Primeiro(const xmlNode* no, const char* nome)
{
    for (; no; no = no->next) {
        if (no->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrEqual(no->name, BAD_CAST nome))
            return no;
        if (const xmlNode* achado = Primeiro(no->children, nome))
            return achado;
    }
    return nullptr;
}

// The element copied into a new document as its root, and written.
QString Copiado(const xmlNode* no)
{
    TDocumento doc(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* copia = xmlDocCopyNode(const_cast<xmlNode*>(no), doc.get(), 1);
    xmlDocSetRootElement(doc.get(), copia);
    return TextoNoXml(doc.get(), copia);
}

QString NfeAssinada()
{
    QFile arquivo(PastaReferencia() + QStringLiteral("samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    QString texto = QString::fromUtf8(arquivo.readAll());
    return texto.mid(texto.indexOf(QLatin1String("<NFe")));
}

struct TCasoAvulso {
    const char* Nome;
    QString Texto; // a SOAP request
    const char* Elemento;
};

TEST(ElementoAvulso, IsTheElementCopiedIntoADocumentOfItsOwnWhereverItsNamespacesAreDeclared)
{
    const QString nfe = NfeAssinada();
    ASSERT_FALSE(nfe.isEmpty());
    const QString envelope = QStringLiteral(
        "<soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:x=\"urn:x\">"
        "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\">%1"
        "</nfeDadosMsg></soap12:Body></soap12:Envelope>");
    const QString lote = QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                        "<idLote>1</idLote><indSinc>1</indSinc>%1</enviNFe>")
                             .arg(nfe);
    const QString nfeSemNamespace = QString(nfe).replace(
        QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"), QStringLiteral("<NFe>"));
    const TCasoAvulso casos[] = {
        { "the batch as the terminal sends it", envelope.arg(lote), "enviNFe" },
        { "its signed NF-e", envelope.arg(lote), "NFe" },
        { "an NF-e in the batch's namespace", envelope.arg(QString(lote).replace(nfe, nfeSemNamespace)), "NFe" },
        { "a batch in the namespace of the message",
            envelope.arg(QStringLiteral("<enviNFe versao=\"4.00\"><idLote>1</idLote></enviNFe>")), "enviNFe" },
        { "an attribute in a namespace of the envelope",
            envelope.arg(QString(lote).replace(QStringLiteral("<idLote>"), QStringLiteral("<idLote x:a=\"1\">"))),
            "enviNFe" },
        { "an attribute in the xml namespace",
            envelope.arg(QString(lote).replace(QStringLiteral("<idLote>"), QStringLiteral("<idLote xml:lang=\"pt\">"))),
            "enviNFe" },
    };
    for (const TCasoAvulso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QString erro;
        TDocumento doc(LeDocumentoXml(caso.Texto, erro));
        ASSERT_TRUE(doc) << erro.toStdString();
        const xmlNode* elemento = Primeiro(xmlDocGetRootElement(doc.get()), caso.Elemento);
        ASSERT_TRUE(elemento);
        const QString avulso = TextoElementoAvulso(elemento);
        EXPECT_EQ(avulso, Copiado(elemento));
        // The text stands alone: it declares its namespace, and read again it is written the same.
        EXPECT_TRUE(avulso.startsWith(QStringLiteral("<%1 xmlns=").arg(QLatin1String(caso.Elemento))))
            << avulso.left(120).toStdString();
        TDocumento lido(LeDocumentoXml(avulso, erro));
        ASSERT_TRUE(lido) << erro.toStdString();
        EXPECT_EQ(TextoNoXml(lido.get(), xmlDocGetRootElement(lido.get())), avulso);
    }
}

} // namespace
