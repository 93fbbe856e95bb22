#pragma once
// A namespace declaration of a node of the XML document object. Destroying the wrapper takes the
// declaration off its node (elements that used it are left without a namespace).

#include <QString>

class TVEZuXmlNode;
typedef struct _xmlNs xmlNs;

class TVEZuXmlNamespace {
public:
    TVEZuXmlNamespace(TVEZuXmlNode* ParentNode, xmlNs* ANamespace);
    ~TVEZuXmlNamespace();
    TVEZuXmlNamespace(const TVEZuXmlNamespace&) = delete;
    TVEZuXmlNamespace& operator=(const TVEZuXmlNamespace&) = delete;

    TVEZuXmlNode* Node() const { return node_; }
    QString Prefixo() const;
    void SetPrefixo(const QString& valor);
    QString Content() const; // the namespace URI
    void SetContent(const QString& valor);

    xmlNs* XmlNs() const { return ns_; }

private:
    // Puts a new declaration in the old one's place in the node's chain and frees the old one.
    void Substitui(const QString& href, const QString& prefixo);

    TVEZuXmlNode* node_;
    xmlNs* ns_;
};
