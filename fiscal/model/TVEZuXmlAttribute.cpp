#include "fiscal/model/TVEZuXmlAttribute.h"

#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TVEZuXmlNode.h"

#include <libxml/tree.h>

namespace {
QString Utf8(const xmlChar* texto)
{
    return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString();
}
} // namespace

TVEZuXmlAttribute::TVEZuXmlAttribute(TVEZuXmlNode* ParentNode, xmlAttr* AAttribute)
    : node_(ParentNode)
    , atributo_(AAttribute)
{
}

TVEZuXmlAttribute::~TVEZuXmlAttribute()
{
    if (atributo_)
        xmlRemoveProp(atributo_);
}

QString TVEZuXmlAttribute::Name() const
{
    const QString nome = Utf8(atributo_->name);
    return atributo_->ns && atributo_->ns->prefix ? Utf8(atributo_->ns->prefix) + ':' + nome : nome;
}

void TVEZuXmlAttribute::SetName(const QString& valor)
{
    if (valor.isEmpty())
        throw EVEZuXmlException(QStringLiteral("O nome do atributo não pode ser vazio."));
    if (valor == Name())
        return;
    const QByteArray conteudo = Content().toUtf8();
    xmlAttr* novo = xmlSetProp(node_->XmlNode(), BAD_CAST valor.toUtf8().constData(), BAD_CAST conteudo.constData());
    if (!novo)
        throw EVEZuXmlException(QStringLiteral("Erro ao adicionar atributo"));
    xmlRemoveProp(atributo_);
    atributo_ = novo;
}

QString TVEZuXmlAttribute::Content() const
{
    xmlChar* texto = xmlNodeGetContent(reinterpret_cast<xmlNode*>(atributo_));
    const QString valor = Utf8(texto);
    xmlFree(texto);
    return valor;
}

void TVEZuXmlAttribute::SetContent(const QString& valor)
{
    xmlSetNsProp(node_->XmlNode(), atributo_->ns, atributo_->name, BAD_CAST valor.toUtf8().constData());
}
