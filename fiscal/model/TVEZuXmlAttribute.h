#pragma once
// An attribute of a node of the XML document object. Destroying the wrapper removes the attribute
// from its node.

#include <QString>

class TVEZuXmlNode;
typedef struct _xmlAttr xmlAttr;

class TVEZuXmlAttribute {
public:
    TVEZuXmlAttribute(TVEZuXmlNode* ParentNode, xmlAttr* AAttribute);
    ~TVEZuXmlAttribute();
    TVEZuXmlAttribute(const TVEZuXmlAttribute&) = delete;
    TVEZuXmlAttribute& operator=(const TVEZuXmlAttribute&) = delete;

    TVEZuXmlNode* Node() const { return node_; }
    QString Name() const;
    // An empty name raises EVEZuXmlException; the attribute is replaced by one of the new name.
    void SetName(const QString& valor);
    QString Content() const;
    void SetContent(const QString& valor);

    xmlAttr* XmlAttr() const { return atributo_; }

private:
    TVEZuXmlNode* node_;
    xmlAttr* atributo_;
};
