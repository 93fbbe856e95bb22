#include "fiscal/model/TVEZuXmlNode.h"

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNamespace.h"
#include "fiscal/model/TVEZuXmlRotinas.h"
#include "fiscal/model/TextoFiscal.h"
#include "platform/security/DocumentoXml.h"

#include <libxml/tree.h>

namespace {

QString Utf8(const xmlChar* texto)
{
    return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString();
}

// Nodes whose children belong to them (an entity reference's children are the entity's).
bool TemFilhosProprios(const xmlNode* no)
{
    return no->type == XML_ELEMENT_NODE || no->type == XML_DOCUMENT_FRAG_NODE;
}

} // namespace

TVEZuXmlNode::TVEZuXmlNode(TVEZuXmlDocument* ADocument, xmlNode* AXmlNode)
    : document_(ADocument)
    , node_(AXmlNode)
    , childrens_(this)
    , attributes_(this)
    , namespaces_(this)
{
    if (!ADocument)
        throw EVEZuXmlException(QStringLiteral("XmlDocument não pode ser nulo."));
    if (!AXmlNode)
        throw EVEZuXmlException(QStringLiteral("XmlNode não pode ser nulo."));
    if (TemFilhosProprios(node_))
        for (xmlNode* filho = node_->children; filho; filho = filho->next)
            childrens_.Adiciona(std::make_unique<TVEZuXmlNode>(document_, filho));
    if (node_->type == XML_ELEMENT_NODE) {
        for (xmlAttr* atributo = node_->properties; atributo; atributo = atributo->next)
            attributes_.Adiciona(std::make_unique<TVEZuXmlAttribute>(this, atributo));
        for (xmlNs* ns = node_->nsDef; ns; ns = ns->next)
            namespaces_.Adiciona(std::make_unique<TVEZuXmlNamespace>(this, ns));
    }
}

TVEZuXmlNode::~TVEZuXmlNode()
{
    proximoFilho_.reset();
    proximoAtributo_.reset();
    proximoNamespace_.reset();
    childrens_.Limpa();
    attributes_.Limpa();
    namespaces_.Limpa();
    if (node_) {
        xmlUnlinkNode(node_);
        xmlFreeNode(node_);
    }
}

void TVEZuXmlNode::DefineDocumento(TVEZuXmlDocument* documento)
{
    document_ = documento;
    for (int i = 0; i < childrens_.Count(); ++i)
        childrens_.GetItem(i)->DefineDocumento(documento);
}

QString TVEZuXmlNode::Name() const
{
    const QString nome = Utf8(node_->name);
    if (node_->type == XML_ELEMENT_NODE && node_->ns && node_->ns->prefix)
        return Utf8(node_->ns->prefix) + ':' + nome;
    return nome;
}

void TVEZuXmlNode::SetName(const QString& valor)
{
    if (valor.isEmpty())
        throw EVEZuXmlException(QStringLiteral("O nome do nó não pode ser vazio."));
    xmlNodeSetName(node_, BAD_CAST valor.toUtf8().constData());
}

QString TVEZuXmlNode::LocalName() const
{
    const QString nome = Name();
    const qsizetype doisPontos = nome.indexOf(':');
    return doisPontos >= 0 ? nome.mid(doisPontos + 1) : nome;
}

QString TVEZuXmlNode::Content() const
{
    xmlChar* texto = xmlNodeGetContent(node_);
    const QString conteudo = Utf8(texto);
    xmlFree(texto);
    return conteudo;
}

void TVEZuXmlNode::SetContent(const QString& valor)
{
    if (node_->type != XML_ELEMENT_NODE) {
        xmlNodeAddContent(node_, BAD_CAST valor.toUtf8().constData());
        return;
    }
    const qsizetype abre = valor.indexOf(QLatin1String("<![CDATA["));
    const qsizetype fecha = abre < 0 ? -1 : valor.indexOf(QLatin1String("]]>"), abre + 9);
    if (fecha >= 0) {
        AppendChild(document_->CreateCDATA(valor.mid(abre + 9, fecha - abre - 9)));
        return;
    }
    const QByteArray texto = valor.toUtf8();
    AppendChild(
        std::make_unique<TVEZuXmlNode>(document_, xmlNewDocText(document_->XmlDoc(), BAD_CAST texto.constData())));
}

QString TVEZuXmlNode::OuterXml() const
{
    return TextoNoXml(document_->XmlDoc(), node_);
}

QString TVEZuXmlNode::InnerXml() const
{
    QString texto;
    for (int i = 0; i < childrens_.Count(); ++i)
        texto += childrens_.GetItem(i)->OuterXml();
    return texto;
}

TVEZuXmlNodeType TVEZuXmlNode::NodeType() const
{
    const int tipo = static_cast<int>(node_->type);
    return tipo >= 1 && tipo <= 21 ? static_cast<TVEZuXmlNodeType>(tipo) : TVEZuXmlNodeType::ntUnknown;
}

TVEZuXmlNode* TVEZuXmlNode::AddChild(const QString& AName, const QString& ANamespace, const QString& APrefix)
{
    return AppendChild(document_->CreateElement(AName, ANamespace, APrefix));
}

TVEZuXmlNode* TVEZuXmlNode::AppendChild(std::unique_ptr<TVEZuXmlNode> ANode)
{
    if (!ANode || !ANode->node_)
        return nullptr;
    xmlNode* mantido = xmlAddChild(node_, ANode->node_);
    if (!mantido)
        throw EVEZuXmlException(QStringLiteral("Erro ao adicionar o nó ") + ANode->Name());
    if (mantido != ANode->node_) {
        // Text merged into a neighbour: the library freed the new node.
        ANode->SoltaNo();
        ANode.reset();
        if (mantido == node_)
            return this;
        for (int i = 0; i < childrens_.Count(); ++i)
            if (childrens_.GetItem(i)->node_ == mantido)
                return childrens_.GetItem(i);
        return childrens_.Adiciona(std::make_unique<TVEZuXmlNode>(document_, mantido));
    }
    ANode->DefineDocumento(document_);
    return childrens_.Adiciona(std::move(ANode));
}

void TVEZuXmlNode::ImportXml(const QString& AXmlString)
{
    if (AXmlString.isEmpty())
        return;
    QString erro;
    xmlDoc* temporario = LeDocumentoXml(QStringLiteral("<a>") + AXmlString + QStringLiteral("</a>"), erro);
    if (!temporario)
        throw EVEZuXmlException(erro);
    for (xmlNode* filho = xmlDocGetRootElement(temporario)->children; filho; filho = filho->next)
        if (filho->type == XML_ELEMENT_NODE)
            AppendChild(std::make_unique<TVEZuXmlNode>(document_, xmlDocCopyNode(filho, document_->XmlDoc(), 1)));
    xmlFreeDoc(temporario);
}

void TVEZuXmlNode::SetAttribute(const QString& AName, const QString& AContent)
{
    xmlAttr* atributo = xmlSetProp(node_, BAD_CAST AName.toUtf8().constData(), BAD_CAST AContent.toUtf8().constData());
    if (!atributo)
        throw EVEZuXmlException(QStringLiteral("Erro ao adicionar atributo"));
    for (int i = 0; i < attributes_.Count(); ++i)
        if (attributes_.GetItem(i)->XmlAttr() == atributo)
            return;
    attributes_.Adiciona(std::make_unique<TVEZuXmlAttribute>(this, atributo));
}

void TVEZuXmlNode::SetNamespace(const QString& AHref, const QString& APrefix)
{
    const QString href = AHref.trimmed();
    if (href.isEmpty())
        throw EVEZuXmlException(QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    const QByteArray prefixo = APrefix.trimmed().toUtf8();
    xmlNs* ns = xmlNewNs(
        node_, BAD_CAST href.toUtf8().constData(), prefixo.isEmpty() ? nullptr : BAD_CAST prefixo.constData());
    if (!ns)
        throw EVEZuXmlException(QStringLiteral("Erro ao adicionar namespace"));
    namespaces_.Adiciona(std::make_unique<TVEZuXmlNamespace>(this, ns));
}

bool TVEZuXmlNode::GetNextChild(TVEZuXmlNode*& ANode)
{
    if (!proximoFilho_)
        proximoFilho_ = childrens_.GetEnumerator();
    const bool ha = proximoFilho_->MoveNext();
    ANode = ha ? proximoFilho_->Current() : nullptr;
    return ha;
}

bool TVEZuXmlNode::GetNextAttribute(TVEZuXmlAttribute*& AAttribute)
{
    if (!proximoAtributo_)
        proximoAtributo_ = attributes_.GetEnumerator();
    const bool ha = proximoAtributo_->MoveNext();
    AAttribute = ha ? proximoAtributo_->Current() : nullptr;
    return ha;
}

bool TVEZuXmlNode::GetNextNamespace(TVEZuXmlNamespace*& ANamespace)
{
    if (!proximoNamespace_)
        proximoNamespace_ = namespaces_.GetEnumerator();
    const bool ha = proximoNamespace_->MoveNext();
    ANamespace = ha ? proximoNamespace_->Current() : nullptr;
    return ha;
}

int TVEZuXmlNode::AsInteger() const
{
    const QString texto = Content().trimmed();
    qint64 valor = 0;
    if (LeInteiro(texto, false, valor) != TLeituraInteiro::Ok)
        throw EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return static_cast<int>(valor);
}

double TVEZuXmlNode::AsDouble() const
{
    const QString texto = Content().trimmed();
    double valor = 0;
    if (!LeDecimal(texto, valor))
        throw EConvertError(QStringLiteral("'%1' não é um número válido").arg(texto));
    return valor;
}

QDateTime TVEZuXmlNode::AsDateTime(const QString& Format) const
{
    return TextoParaDataHoraXml(Content(), Format);
}

QDate TVEZuXmlNode::AsDate(const QString& Format) const
{
    return TextoParaDataHoraXml(Content(), Format).date();
}

QTime TVEZuXmlNode::AsTime(const QString& Format) const
{
    return TextoParaDataHoraXml(Content(), Format).time();
}
