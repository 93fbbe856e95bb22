#pragma once
// The ordered lists of wrappers of an XML node (children, attributes, namespace declarations), each
// owning its wrappers, and their enumerators.

#include <QString>

#include <memory>
#include <vector>

class TVEZuXmlNode;
class TVEZuXmlAttribute;
class TVEZuXmlNamespace;

template <class T> class TVEZuXMLLista {
public:
    explicit TVEZuXMLLista(TVEZuXmlNode* parent)
        : parent_(parent)
    {
    }
    ~TVEZuXMLLista();
    TVEZuXMLLista(const TVEZuXMLLista&) = delete;
    TVEZuXMLLista& operator=(const TVEZuXMLLista&) = delete;

    TVEZuXmlNode* Parent() const { return parent_; }
    int Count() const { return static_cast<int>(itens_.size()); }
    // The wrapper at a zero-based position; nullptr outside the list.
    T* GetItem(int Index) const;
    int IndexOf(const T* Item) const;
    // Destroys the item (taking its node, attribute or declaration out of the tree); raises
    // EVEZuXmlException when the item is not in the list.
    void Remove(T* Item);

    // For the node: takes a new wrapper in, lets one go without destroying it, destroys them all.
    T* Adiciona(std::unique_ptr<T> item);
    std::unique_ptr<T> Solta(T* Item);
    void Limpa();

private:
    TVEZuXmlNode* parent_;
    std::vector<std::unique_ptr<T>> itens_;
};

// A position in a list: -1 before the first item. MoveNext is false at the end and goes back
// before the first item.
template <class T> class TVEZuXMLListEnumerator {
public:
    explicit TVEZuXMLListEnumerator(const TVEZuXMLLista<T>& lista)
        : lista_(lista)
    {
    }
    bool MoveNext()
    {
        if (posicao_ + 1 < lista_.Count()) {
            ++posicao_;
            return true;
        }
        posicao_ = -1;
        return false;
    }
    T* Current() const { return lista_.GetItem(posicao_); }

private:
    const TVEZuXMLLista<T>& lista_;
    int posicao_ = -1;
};

using TVEZuXMLNodeListEnumerator = TVEZuXMLListEnumerator<TVEZuXmlNode>;
using TVEZuXMLAttributeListEnumerator = TVEZuXMLListEnumerator<TVEZuXmlAttribute>;
using TVEZuXMLNamespaceListEnumerator = TVEZuXMLListEnumerator<TVEZuXmlNamespace>;

class TVEZuXMLNodeList : public TVEZuXMLLista<TVEZuXmlNode> {
public:
    using TVEZuXMLLista::TVEZuXMLLista;
    // By the qualified name (prefix included), or by the local name whatever the prefix.
    TVEZuXmlNode* Find(const QString& Name) const;
    std::vector<TVEZuXmlNode*> FindAll(const QString& Name) const;
    TVEZuXmlNode* FindAnyNs(const QString& Name) const;
    std::vector<TVEZuXmlNode*> FindAllAnyNs(const QString& Name) const;
    std::unique_ptr<TVEZuXMLNodeListEnumerator> GetEnumerator() const;
};

class TVEZuXMLAttributeList : public TVEZuXMLLista<TVEZuXmlAttribute> {
public:
    using TVEZuXMLLista::GetItem;
    using TVEZuXMLLista::TVEZuXMLLista;
    // The first attribute of that exact name; nullptr when none.
    TVEZuXmlAttribute* GetItem(const QString& AName) const;
    std::unique_ptr<TVEZuXMLAttributeListEnumerator> GetEnumerator() const;
};

class TVEZuXMLNamespaceList : public TVEZuXMLLista<TVEZuXmlNamespace> {
public:
    using TVEZuXMLLista::TVEZuXMLLista;
    // Declares the namespace on the parent node and puts the parent node into it.
    TVEZuXmlNamespace* Add(const QString& ANamespace, const QString& APrefix);
    std::unique_ptr<TVEZuXMLNamespaceListEnumerator> GetEnumerator() const;
};
