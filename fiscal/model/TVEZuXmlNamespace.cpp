#include "fiscal/model/TVEZuXmlNamespace.h"

#include "fiscal/model/TVEZuXmlNode.h"

#include <libxml/tree.h>

namespace {

QString Utf8(const xmlChar* texto)
{
    return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString();
}

// Elements and attributes of the subtree that used the old declaration use the new one (or none).
void TrocaReferencias(xmlNode* no, const xmlNs* antigo, xmlNs* novo)
{
    for (xmlNode* n = no; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (n->ns == antigo)
            n->ns = novo;
        for (xmlAttr* a = n->properties; a; a = a->next)
            if (a->ns == antigo)
                a->ns = novo;
        TrocaReferencias(n->children, antigo, novo);
    }
}

void TrocaNoNo(xmlNode* no, const xmlNs* antigo, xmlNs* novo)
{
    if (no->ns == antigo)
        no->ns = novo;
    for (xmlAttr* a = no->properties; a; a = a->next)
        if (a->ns == antigo)
            a->ns = novo;
    TrocaReferencias(no->children, antigo, novo);
}

// Takes the declaration out of the node's chain, putting `novo` (possibly null) in its place.
void TrocaNaCadeia(xmlNode* no, xmlNs* antigo, xmlNs* novo)
{
    xmlNs** elo = &no->nsDef;
    while (*elo && *elo != antigo)
        elo = &(*elo)->next;
    if (!*elo)
        return;
    if (novo) {
        novo->next = antigo->next;
        *elo = novo;
    } else {
        *elo = antigo->next;
    }
    antigo->next = nullptr;
}

} // namespace

TVEZuXmlNamespace::TVEZuXmlNamespace(TVEZuXmlNode* ParentNode, xmlNs* ANamespace)
    : node_(ParentNode)
    , ns_(ANamespace)
{
}

TVEZuXmlNamespace::~TVEZuXmlNamespace()
{
    if (!ns_)
        return;
    xmlNode* no = node_->XmlNode();
    if (no) {
        TrocaNaCadeia(no, ns_, nullptr);
        TrocaNoNo(no, ns_, nullptr);
    }
    xmlFreeNs(ns_);
}

QString TVEZuXmlNamespace::Prefixo() const
{
    return Utf8(ns_->prefix);
}

QString TVEZuXmlNamespace::Content() const
{
    return Utf8(ns_->href);
}

void TVEZuXmlNamespace::SetPrefixo(const QString& valor)
{
    Substitui(Content(), valor);
}

void TVEZuXmlNamespace::SetContent(const QString& valor)
{
    Substitui(valor, Prefixo());
}

void TVEZuXmlNamespace::Substitui(const QString& href, const QString& prefixo)
{
    const QByteArray p = prefixo.trimmed().toUtf8();
    xmlNs* novo = xmlNewNs(nullptr, BAD_CAST href.toUtf8().constData(), p.isEmpty() ? nullptr : BAD_CAST p.constData());
    if (!novo)
        return;
    xmlNode* no = node_->XmlNode();
    TrocaNaCadeia(no, ns_, novo);
    TrocaNoNo(no, ns_, novo);
    xmlFreeNs(ns_);
    ns_ = novo;
}
