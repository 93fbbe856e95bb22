#include "fiscal/model/TVEZuXmlListas.h"

#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlNamespace.h"
#include "fiscal/model/TVEZuXmlNode.h"

#include <libxml/tree.h>

template <class T> TVEZuXMLLista<T>::~TVEZuXMLLista()
{
    Limpa();
}

template <class T> T* TVEZuXMLLista<T>::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? itens_[static_cast<size_t>(Index)].get() : nullptr;
}

template <class T> int TVEZuXMLLista<T>::IndexOf(const T* Item) const
{
    for (size_t i = 0; i < itens_.size(); ++i)
        if (itens_[i].get() == Item)
            return static_cast<int>(i);
    return -1;
}

template <class T> void TVEZuXMLLista<T>::Remove(T* Item)
{
    const int indice = IndexOf(Item);
    if (indice < 0)
        throw EVEZuXmlException(QStringLiteral("Item não se encontra na lista."));
    std::unique_ptr<T> removido = std::move(itens_[static_cast<size_t>(indice)]);
    itens_.erase(itens_.begin() + indice);
    removido.reset();
}

template <class T> T* TVEZuXMLLista<T>::Adiciona(std::unique_ptr<T> item)
{
    itens_.push_back(std::move(item));
    return itens_.back().get();
}

template <class T> std::unique_ptr<T> TVEZuXMLLista<T>::Solta(T* Item)
{
    const int indice = IndexOf(Item);
    if (indice < 0)
        return nullptr;
    std::unique_ptr<T> solto = std::move(itens_[static_cast<size_t>(indice)]);
    itens_.erase(itens_.begin() + indice);
    return solto;
}

template <class T> void TVEZuXMLLista<T>::Limpa()
{
    // In order: each wrapper takes its part out of the tree as it goes.
    for (std::unique_ptr<T>& item : itens_)
        item.reset();
    itens_.clear();
}

template class TVEZuXMLLista<TVEZuXmlNode>;
template class TVEZuXMLLista<TVEZuXmlAttribute>;
template class TVEZuXMLLista<TVEZuXmlNamespace>;

TVEZuXmlNode* TVEZuXMLNodeList::Find(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Name() == Name)
            return GetItem(i);
    return nullptr;
}

std::vector<TVEZuXmlNode*> TVEZuXMLNodeList::FindAll(const QString& Name) const
{
    std::vector<TVEZuXmlNode*> achados;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Name() == Name)
            achados.push_back(GetItem(i));
    return achados;
}

TVEZuXmlNode* TVEZuXMLNodeList::FindAnyNs(const QString& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->LocalName() == Name)
            return GetItem(i);
    return nullptr;
}

std::vector<TVEZuXmlNode*> TVEZuXMLNodeList::FindAllAnyNs(const QString& Name) const
{
    std::vector<TVEZuXmlNode*> achados;
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->LocalName() == Name)
            achados.push_back(GetItem(i));
    return achados;
}

std::unique_ptr<TVEZuXMLNodeListEnumerator> TVEZuXMLNodeList::GetEnumerator() const
{
    return std::make_unique<TVEZuXMLNodeListEnumerator>(*this);
}

TVEZuXmlAttribute* TVEZuXMLAttributeList::GetItem(const QString& AName) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetItem(i)->Name() == AName)
            return GetItem(i);
    return nullptr;
}

std::unique_ptr<TVEZuXMLAttributeListEnumerator> TVEZuXMLAttributeList::GetEnumerator() const
{
    return std::make_unique<TVEZuXMLAttributeListEnumerator>(*this);
}

TVEZuXmlNamespace* TVEZuXMLNamespaceList::Add(const QString& ANamespace, const QString& APrefix)
{
    Parent()->SetNamespace(ANamespace, APrefix);
    TVEZuXmlNamespace* declarado = GetItem(Count() - 1);
    xmlSetNs(Parent()->XmlNode(), declarado->XmlNs());
    return declarado;
}

std::unique_ptr<TVEZuXMLNamespaceListEnumerator> TVEZuXMLNamespaceList::GetEnumerator() const
{
    return std::make_unique<TVEZuXMLNamespaceListEnumerator>(*this);
}
