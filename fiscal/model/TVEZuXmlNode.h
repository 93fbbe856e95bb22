#pragma once
// A node of the XML document object: it wraps one libxml2 node and mirrors its children, attributes
// and namespace declarations in lists of wrappers, built when the node is wrapped. Destroying the
// wrapper takes its node out of the tree and frees it.

#include "fiscal/model/TVEZuXmlListas.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <memory>

class TVEZuXmlDocument;
typedef struct _xmlNode xmlNode;

// Ordinals 1 to 21 are libxml2's node types.
enum class TVEZuXmlNodeType {
    ntUnknown,
    ntElement,
    ntAttribute,
    ntText,
    ntCData,
    ntEntityRef,
    ntEntity,
    ntProcessingInstr,
    ntComment,
    ntDocument,
    ntDocType,
    ntDocFragment,
    ntNotation,
    ntHtmlDocument,
    ntDtd,
    ntElementDeclaration,
    ntAttributeDeclaration,
    ntEntityDeclaration,
    ntNamespaceDeclaration,
    ntXIncludeStart,
    ntXIncludeEnd,
    ntDocbDocument
};

class TVEZuXmlNode {
public:
    // Raises EVEZuXmlException when either is null.
    TVEZuXmlNode(TVEZuXmlDocument* ADocument, xmlNode* AXmlNode);
    ~TVEZuXmlNode();
    TVEZuXmlNode(const TVEZuXmlNode&) = delete;
    TVEZuXmlNode& operator=(const TVEZuXmlNode&) = delete;

    TVEZuXmlDocument* Document() const { return document_; }
    QString Name() const; // prefix included
    void SetName(const QString& valor);
    QString LocalName() const;
    TVEZuXMLNamespaceList& Namespaces() { return namespaces_; }
    TVEZuXMLNodeList& Childrens() { return childrens_; }
    TVEZuXMLAttributeList& Attributes() { return attributes_; }
    const TVEZuXMLNodeList& Childrens() const { return childrens_; }
    const TVEZuXMLAttributeList& Attributes() const { return attributes_; }
    // The text of all descendant text joined; writing appends text, or a CDATA section when the
    // value holds "<![CDATA[...]]>".
    QString Content() const;
    void SetContent(const QString& valor);
    QString OuterXml() const;
    QString InnerXml() const;
    bool FloatIsIntString = false;
    TVEZuXmlNodeType NodeType() const;

    TVEZuXmlNode* AddChild(
        const QString& AName, const QString& ANamespace = QString(), const QString& APrefix = QString());
    // Attaches the node as the last child and takes it over; returns the wrapper kept (adjacent
    // text merged by the library keeps the wrapper that was there).
    TVEZuXmlNode* AppendChild(std::unique_ptr<TVEZuXmlNode> ANode);
    void ImportXml(const QString& AXmlString);
    void SetAttribute(const QString& AName, const QString& AContent);
    void SetNamespace(const QString& AHref, const QString& APrefix = QString());

    // Step the node's own enumerators; false with nullptr at the end, then start again.
    bool GetNextChild(TVEZuXmlNode*& ANode);
    bool GetNextAttribute(TVEZuXmlAttribute*& AAttribute);
    bool GetNextNamespace(TVEZuXmlNamespace*& ANamespace);

    QString AsString() const { return Content(); }
    int AsInteger() const; // EConvertError when not an integer
    double AsDouble() const; // "." or "," as decimal mark
    QDateTime AsDateTime(const QString& Format) const; // Format as "YYYY/MM/DD", "DD/MM/YYYY" ...
    QDate AsDate(const QString& Format) const;
    QTime AsTime(const QString& Format) const;

    xmlNode* XmlNode() const { return node_; }
    // For the lists and the document: the wrapper no longer owns its library node.
    void SoltaNo() { node_ = nullptr; }
    void DefineDocumento(TVEZuXmlDocument* documento);

private:
    TVEZuXmlDocument* document_;
    xmlNode* node_;
    TVEZuXMLNodeList childrens_;
    TVEZuXMLAttributeList attributes_;
    TVEZuXMLNamespaceList namespaces_;
    std::unique_ptr<TVEZuXMLNodeListEnumerator> proximoFilho_;
    std::unique_ptr<TVEZuXMLAttributeListEnumerator> proximoAtributo_;
    std::unique_ptr<TVEZuXMLNamespaceListEnumerator> proximoNamespace_;
};
