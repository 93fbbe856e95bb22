#include "fiscal/model/MolduraNFe.h"

#include "platform/security/DocumentoXml.h"
#include "platform/security/EVEZuException.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>

#include <QList>

#include <memory>

namespace {

struct TLiberaDocumento {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using TDocumento = std::unique_ptr<xmlDoc, TLiberaDocumento>;

bool Nome(const xmlNode* no, const char* nome)
{
    return no && no->type == XML_ELEMENT_NODE && xmlStrEqual(no->name, BAD_CAST nome);
}

// The elements of a local name anywhere below `no` (siblings included), in document order.
void Procura(xmlNode* no, const char* nome, QList<xmlNode*>& achados)
{
    for (xmlNode* n = no; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) {
            if (Nome(n, nome))
                achados.append(n);
            Procura(n->children, nome, achados);
        }
}

// Drops every comment and processing instruction below `no` (siblings included).
void Limpa(xmlNode* no)
{
    for (xmlNode* n = no; n;) {
        xmlNode* seguinte = n->next;
        if (n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE) {
            Limpa(n->children);
        }
        n = seguinte;
    }
}

// The document parsed and its NFe element, or null with the reason in `erro`. A text with no
// infNFe at all passes, so that the reader reports its missing Id as it always did.
TDocumento Moldura(const QString& xml, xmlNode*& nfe, QString& erro)
{
    nfe = nullptr;
    TDocumento documento(LeDocumentoXml(xml, erro));
    if (!documento) {
        erro = QStringLiteral("XML inválido: ") + erro;
        return nullptr;
    }
    xmlNode* raiz = xmlDocGetRootElement(documento.get());
    QList<xmlNode*> documentos;
    QList<xmlNode*> informacoes;
    Procura(raiz, "NFe", documentos);
    Procura(raiz, "infNFe", informacoes);
    if (documentos.size() > 1 || informacoes.size() > 1) {
        erro = QStringLiteral("XML com mais de um elemento NFe ou infNFe não é aceito");
        return nullptr;
    }
    const bool raizValida = Nome(raiz, "NFe") || (Nome(raiz, "nfeProc") && documentos.size() == 1);
    const bool emNFe = documentos.isEmpty() || documentos.first()->parent == raiz || documentos.first() == raiz;
    const bool infDaNFe
        = informacoes.isEmpty() || (!documentos.isEmpty() && informacoes.first()->parent == documentos.first());
    if (!raizValida || !emNFe || !infDaNFe) {
        erro = QStringLiteral("XML fora do formato de NF-e: o elemento infNFe deve estar em NFe, e NFe ser o "
                              "documento ou estar em nfeProc");
        return nullptr;
    }
    Limpa(documento->children);
    nfe = documentos.isEmpty() ? raiz : documentos.first();
    return documento;
}

} // namespace

QString TextoLeituraNFe(const QString& xml)
{
    if (xml.trimmed().isEmpty())
        return QString();
    xmlNode* nfe = nullptr;
    QString erro;
    TDocumento documento = Moldura(xml, nfe, erro);
    if (!documento)
        throw EVEZuException(erro);
    // The canonical form writes character sections as escaped text.
    xmlChar* texto = nullptr;
    const int tamanho = xmlC14NDocDumpMemory(documento.get(), nullptr, XML_C14N_1_0, nullptr, 0, &texto);
    if (tamanho < 0) {
        xmlFree(texto);
        throw EVEZuException(QStringLiteral("XML inválido: não foi possível ler o documento"));
    }
    const QString resultado = QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    return resultado;
}

QString ElementoNFe(const QString& xml, QString& erro)
{
    xmlNode* nfe = nullptr;
    TDocumento documento = Moldura(xml, nfe, erro);
    if (!documento)
        return QString();
    if (!Nome(nfe, "NFe")) {
        erro = QStringLiteral("Elemento NFe não encontrado no XML");
        return QString();
    }
    return TextoNoXml(documento.get(), nfe);
}
