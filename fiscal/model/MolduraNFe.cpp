#include "fiscal/model/MolduraNFe.h"

#include "platform/security/DocumentoXml.h"
#include "platform/security/EVEZuException.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>

#include <QList>
#include <QStringView>
#include <QVarLengthArray>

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

namespace {

bool LetraDeNome(QChar c, bool primeira)
{
    const char16_t u = c.unicode();
    const bool letra = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
    return primeira ? letra : letra || (u >= '0' && u <= '9') || u == '-' || u == '.';
}

// The length of the name at `i` of `texto`, 0 when none begins there.
qsizetype TamanhoNome(QStringView texto, qsizetype i)
{
    qsizetype fim = i;
    while (fim < texto.size() && LetraDeNome(texto.at(fim), fim == i))
        ++fim;
    return fim - i;
}

// Whether the reference at `i` (an "&") is one the writer of the parsed tree writes back as it is.
bool ReferenciaMantida(QStringView texto, qsizetype i)
{
    const QStringView resto = texto.mid(i);
    return resto.startsWith(u"&amp;") || resto.startsWith(u"&lt;") || resto.startsWith(u"&gt;");
}

// A character of text or of an attribute's value that the parser takes and its writer gives back
// as it is: no line break of the old form, no control character, no character outside XML, no half
// of a pair; `i` moves past a pair.
bool CaracterMantido(QStringView texto, qsizetype& i)
{
    const QChar c = texto.at(i);
    const char16_t u = c.unicode();
    if (c.isHighSurrogate()) {
        if (i + 1 >= texto.size() || !texto.at(i + 1).isLowSurrogate())
            return false;
        ++i;
        return true;
    }
    if (c.isLowSurrogate() || u == 0xFFFE || u == 0xFFFF)
        return false;
    return u >= 0x20 || u == '\t' || u == '\n';
}

// The attributes of a start tag as the writer of the parsed tree writes them: each after one blank,
// once, its value in double quotes and in ASCII, nothing after the last. Names have no prefix.
bool AtributosMantidos(QStringView atributos)
{
    QVarLengthArray<QStringView, 4> nomes;
    qsizetype i = 0;
    while (i < atributos.size()) {
        if (atributos.at(i) != u' ')
            return false;
        const qsizetype nome = TamanhoNome(atributos, ++i);
        if (nome == 0 || nomes.contains(atributos.mid(i, nome)))
            return false;
        nomes.append(atributos.mid(i, nome));
        i += nome;
        if (!atributos.mid(i).startsWith(u"=\""))
            return false;
        for (i += 2; i < atributos.size() && atributos.at(i) != u'"'; ++i) {
            const char16_t u = atributos.at(i).unicode();
            if (u == '<' || u >= 0x80 || u == '\t' || u == '\n' || (u == '&' && !ReferenciaMantida(atributos, i))
                || !CaracterMantido(atributos, i))
                return false;
        }
        if (i >= atributos.size())
            return false;
        ++i;
    }
    return true;
}

} // namespace

std::optional<QString> ElementoNFeComoEscrito(const QString& xml)
{
    static const QString declaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    static const QString abertura = QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    QStringView texto(xml);
    if (texto.startsWith(declaracao))
        texto = texto.mid(declaracao.size());
    if (!texto.startsWith(abertura) || !texto.endsWith(u"</NFe>"))
        return std::nullopt;
    QVarLengthArray<QStringView, 16> abertos;
    int informacoes = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t u = texto.at(i).unicode();
        // Most of the text: printable ASCII that is no markup, kept as it is.
        if (u >= 0x20 && u < 0x7F && u != '<' && u != '>' && u != '&')
            continue;
        if (u == '>' || (u == '&' && !ReferenciaMantida(texto, i)))
            return std::nullopt;
        if (u != '<') {
            if (!CaracterMantido(texto, i))
                return std::nullopt;
            continue;
        }
        const qsizetype fim = texto.indexOf(u'>', i);
        if (fim < 0)
            return std::nullopt;
        QStringView marca = texto.mid(i + 1, fim - i - 1);
        if (marca.startsWith(u'/')) {
            // An end tag, of the element last opened; the document's element closes at the end.
            if (abertos.isEmpty() || marca.mid(1) != abertos.last() || TamanhoNome(marca, 1) != marca.size() - 1)
                return std::nullopt;
            abertos.removeLast();
            if (abertos.isEmpty() && fim != texto.size() - 1)
                return std::nullopt;
        } else {
            const bool vazio = marca.endsWith(u'/');
            if (vazio)
                marca.chop(1);
            const qsizetype nome = TamanhoNome(marca, 0);
            if (nome == 0 || !AtributosMantidos(marca.mid(nome)))
                return std::nullopt;
            const QStringView elemento = marca.left(nome);
            if (elemento == u"NFe" && i != 0)
                return std::nullopt;
            if (elemento == u"infNFe" && (++informacoes > 1 || abertos.size() != 1))
                return std::nullopt;
            // An element without content is written back in its short form.
            if (!vazio && texto.mid(fim + 1).startsWith(u"</"))
                return std::nullopt;
            if (!vazio)
                abertos.append(elemento);
        }
        i = fim;
    }
    if (!abertos.isEmpty() || informacoes != 1)
        return std::nullopt;
    return texto.toString();
}

QString ElementoNFe(const QString& xml, QString& erro)
{
    if (std::optional<QString> escrito = ElementoNFeComoEscrito(xml))
        return *escrito;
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
