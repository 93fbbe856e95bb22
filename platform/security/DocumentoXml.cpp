/*
 * Reads XML into libxml2 trees and writes trees or single elements back as text. The three readers
 * differ only in the source they hand to LeDocumentoXmlCom, which gives each reading its own
 * parser, error collector and DTD refusal. On the way out, TextoNoXml does the unformatted dump
 * that the other writers rely on, and TextoElementoAvulso first makes sure that the element
 * carries its namespaces.
 */
#include "platform/security/DocumentoXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

void IgnoraErroGenerico(void*, const char*, ...) { }

// Prefers the collected messages, then libxml2's last error, then a fixed text, so a failed
// reading always has a reason to show.
QString UltimoErro(const TColetorErrosXml& coletor)
{
    if (!coletor.Linhas().isEmpty())
        return coletor.Texto();
    const xmlError* erro = xmlGetLastError();
    if (erro && erro->message)
        return QString::fromUtf8(erro->message).trimmed();
    return QStringLiteral("XML inválido");
}

} // namespace

void TColetorErrosXml::Coleta(void* coletor, xmlError* erro)
{
    if (!coletor || !erro)
        return;
    QString texto = QString::fromUtf8(erro->message ? erro->message : "").trimmed();
    if (erro->line > 0)
        texto = QStringLiteral("Linha %1: ").arg(erro->line) + texto;
    static_cast<TColetorErrosXml*>(coletor)->Adiciona(texto);
}

// The handlers in force are saved before being replaced and the destructor puts them back, so
// nested collectors must end in the reverse order of their creation.
TColetorErrosXml::TColetorErrosXml()
    : errosAnteriores_(reinterpret_cast<void*>(xmlStructuredError))
    , contextoAnterior_(xmlStructuredErrorContext)
    , genericoAnterior_(reinterpret_cast<void*>(xmlGenericError))
    , contextoGenericoAnterior_(xmlGenericErrorContext)
{
    xmlSetStructuredErrorFunc(this, TColetorErrosXml::Coleta);
    xmlSetGenericErrorFunc(nullptr, IgnoraErroGenerico);
}

TColetorErrosXml::~TColetorErrosXml()
{
    xmlSetStructuredErrorFunc(contextoAnterior_, reinterpret_cast<xmlStructuredErrorFunc>(errosAnteriores_));
    xmlSetGenericErrorFunc(contextoGenericoAnterior_, reinterpret_cast<xmlGenericErrorFunc>(genericoAnterior_));
}

int OpcoesLeituraXml()
{
    // Entity substitution has to be asked for with XML_PARSE_NOENT, which is left out here; adding
    // it would change how every reader treats entities.
    return XML_PARSE_NONET;
}

// libxml2 tells of a document type declaration before it reads the declarations inside it: the
// reading stops there, so that no entity of it is ever declared, let alone expanded.
void RecusaDtd(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    // By default libxml2 passes the parser context itself as the SAX user data, which is why the
    // cast holds.
    auto* leitura = static_cast<xmlParserCtxtPtr>(contexto);
    *static_cast<bool*>(leitura->_private) = true;
    xmlStopParser(leitura);
}

QString MotivoDocumentoComDtd()
{
    return QStringLiteral("Documento XML com declaração de tipo (DTD) não é aceito");
}

namespace {

// Reads with a parser of its own that refuses a document type declaration.
xmlDoc* LeDocumentoXmlCom(const std::function<xmlDoc*(xmlParserCtxtPtr)>& leitura, QString& erro)
{
    TColetorErrosXml coletor;
    // Clears what an earlier reading left, since UltimoErro falls back on this last error.
    xmlResetLastError();
    xmlParserCtxtPtr contexto = xmlNewParserCtxt();
    if (!contexto) {
        erro = QStringLiteral("Memória insuficiente para ler o XML");
        return nullptr;
    }
    bool temDtd = false;
    contexto->_private = &temDtd;
    // The handler table belongs to this parser alone, so other parsers in the process keep their
    // own DTD handling.
    contexto->sax->internalSubset = RecusaDtd;
    xmlDoc* documento = leitura(contexto);
    xmlFreeParserCtxt(contexto);
    // Tested before the null check so that the caller gets the DTD reason and not the parser's
    // message about an interrupted reading. xmlFreeDoc accepts null.
    if (temDtd) {
        xmlFreeDoc(documento);
        erro = MotivoDocumentoComDtd();
        return nullptr;
    }
    if (!documento)
        erro = UltimoErro(coletor);
    return documento;
}

} // namespace

xmlDoc* LeDocumentoXml(const QString& xml, QString& erro)
{
    const QByteArray utf8 = xml.toUtf8();
    return LeDocumentoXmlCom(
        [&utf8](xmlParserCtxtPtr contexto) {
            return xmlCtxtReadMemory(
                contexto, utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8", OpcoesLeituraXml());
        },
        erro);
}

xmlDoc* LeDocumentoXmlBytes(const QByteArray& bytes, QString& erro)
{
    return LeDocumentoXmlCom(
        [&bytes](xmlParserCtxtPtr contexto) {
            return xmlCtxtReadMemory(
                contexto, bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, OpcoesLeituraXml());
        },
        erro);
}

xmlDoc* LeArquivoDocumentoXml(const QString& arquivo, QString& erro)
{
    const QByteArray caminho = arquivo.toUtf8();
    return LeDocumentoXmlCom(
        [&caminho](xmlParserCtxtPtr contexto) {
            return xmlCtxtReadFile(contexto, caminho.constData(), nullptr, OpcoesLeituraXml());
        },
        erro);
}

QString TextoDocumentoXml(xmlDoc* documento, bool comDeclaracao)
{
    if (!documento)
        return QString();
    if (!comDeclaracao)
        return TextoNoXml(documento, xmlDocGetRootElement(documento));
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(documento, &texto, &tamanho, "UTF-8");
    const QString resultado = QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    return resultado;
}

QString TextoNoXml(xmlDoc* documento, xmlNode* no)
{
    if (!no)
        return QString();
    xmlBufferPtr buffer = xmlBufferCreate();
    // Level 0 and format 0 add no indentation or line breaks, which would become part of the
    // element's content when read again.
    xmlNodeDump(buffer, documento, no, 0, 0);
    const QString resultado
        = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return resultado;
}

namespace {

// Whether `ns` is one of `declarados` (or the implicit one of the xml prefix).
bool Declarado(const std::vector<const xmlNs*>& declarados, const xmlNs* ns)
{
    if (!ns || (ns->prefix && xmlStrEqual(ns->prefix, BAD_CAST "xml")))
        return true;
    // Compares pointers, not prefixes or URIs: an identical declaration on an ancestor is another
    // xmlNs and does not count.
    return std::find(declarados.begin(), declarados.end(), ns) != declarados.end();
}

// Walks the tree with `declarados` as a stack of the declarations in scope. An element's own are
// pushed first, because its name and attributes may already use them, and dropped on leaving, so
// that a sibling does not see them. In <a><b xmlns:p="u"/><p:c/></a>, with p also declared above
// a, the p of b is gone when c is checked, and the result is false.
bool NamespacesDeclaradosEm(const xmlNode* no, std::vector<const xmlNs*>& declarados)
{
    const size_t antes = declarados.size();
    for (const xmlNs* ns = no->nsDef; ns; ns = ns->next)
        declarados.push_back(ns);
    bool proprios = Declarado(declarados, no->ns);
    for (const xmlAttr* atributo = no->properties; proprios && atributo; atributo = atributo->next)
        proprios = Declarado(declarados, atributo->ns);
    for (const xmlNode* filho = no->children; proprios && filho; filho = filho->next)
        if (filho->type == XML_ELEMENT_NODE)
            proprios = NamespacesDeclaradosEm(filho, declarados);
    declarados.resize(antes);
    return proprios;
}

} // namespace

// The node must not be null; TextoElementoAvulso checks that before calling.
bool NamespacesProprios(const xmlNode* no)
{
    std::vector<const xmlNs*> declarados;
    return NamespacesDeclaradosEm(no, declarados);
}

QString TextoElementoAvulso(const xmlNode* no)
{
    if (!no)
        return QString();
    if (NamespacesProprios(no))
        return TextoNoXml(no->doc, const_cast<xmlNode*>(no));
    // A copy in a document of its own: libxml2 declares there the namespaces that the element took
    // from its ancestors.
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(xmlNewDoc(BAD_CAST "1.0"), xmlFreeDoc);
    xmlNode* copia = xmlDocCopyNode(const_cast<xmlNode*>(no), doc.get(), 1);
    if (!copia)
        return QString();
    // From here the copy belongs to `doc` and is freed with it, after the text has been taken.
    xmlDocSetRootElement(doc.get(), copia);
    return TextoNoXml(doc.get(), copia);
}

bool TemDeclaracaoXml(const QString& xml)
{
    qsizetype i = 0;
    // The byte order mark is tested apart because isSpace does not cover it. For a mark, a line
    // break and "<?xml", i stops at 2 and the result is true.
    while (i < xml.size() && (xml.at(i).isSpace() || xml.at(i) == QChar(0xFEFF)))
        ++i;
    return xml.mid(i, 5) == QLatin1String("<?xml");
}
