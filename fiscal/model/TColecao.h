#pragma once
// The lists of the fiscal document model: each owns its items, hands out references that stay valid
// while other items are added, and copies deeply (a copied list holds new items assigned from the
// source's items at the same places).

#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

template <class T> class TColecao {
public:
    TColecao() = default;
    TColecao(const TColecao& outra) { CopiaDe(outra); }
    TColecao& operator=(const TColecao& outra)
    {
        if (this != &outra) {
            itens_.clear();
            CopiaDe(outra);
        }
        return *this;
    }
    TColecao(TColecao&&) noexcept = default;
    TColecao& operator=(TColecao&&) noexcept = default;
    ~TColecao() = default;

    // A new item, appended at the end.
    T& Add()
    {
        itens_.push_back(std::make_unique<T>());
        return *itens_.back();
    }
    T& New() { return Add(); }

    // The item at 0-based Index; an index outside 0..Count-1 raises std::out_of_range.
    T& GetItem(int Index) { return *itens_.at(Verifica(Index)); }
    const T& GetItem(int Index) const { return *itens_.at(Verifica(Index)); }
    T& Items(int Index) { return GetItem(Index); }
    const T& Items(int Index) const { return GetItem(Index); }
    T& operator[](int Index) { return GetItem(Index); }
    const T& operator[](int Index) const { return GetItem(Index); }
    // Puts a copy of Value at that place.
    void SetItem(int Index, const T& Value) { GetItem(Index) = Value; }

    int Count() const { return static_cast<int>(itens_.size()); }
    bool Vazia() const { return itens_.empty(); }
    void Clear() { itens_.clear(); }
    void Delete(int Index) { itens_.erase(itens_.begin() + Verifica(Index)); }
    void Assign(const TColecao& origem) { *this = origem; }

    // Range-for over the items.
    template <class Base, class Item> class Iterador {
    public:
        explicit Iterador(Base it)
            : it_(it)
        {
        }
        Item& operator*() const { return **it_; }
        Item* operator->() const { return it_->get(); }
        Iterador& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const Iterador& outro) const { return it_ == outro.it_; }
        bool operator!=(const Iterador& outro) const { return it_ != outro.it_; }

    private:
        Base it_;
    };
    using iterator = Iterador<typename std::vector<std::unique_ptr<T>>::iterator, T>;
    using const_iterator = Iterador<typename std::vector<std::unique_ptr<T>>::const_iterator, const T>;
    iterator begin() { return iterator(itens_.begin()); }
    iterator end() { return iterator(itens_.end()); }
    const_iterator begin() const { return const_iterator(itens_.cbegin()); }
    const_iterator end() const { return const_iterator(itens_.cend()); }

private:
    void CopiaDe(const TColecao& outra)
    {
        itens_.reserve(outra.itens_.size());
        for (const auto& item : outra.itens_)
            itens_.push_back(std::make_unique<T>(*item));
    }
    std::size_t Verifica(int Index) const
    {
        if (Index < 0 || Index >= Count())
            throw std::out_of_range(QStringLiteral("Índice da lista fora dos limites (%1)").arg(Index).toStdString());
        return static_cast<std::size_t>(Index);
    }

    std::vector<std::unique_ptr<T>> itens_;
};

// Assign(Source) of the model's groups: a deep copy of every property, nested groups and lists included.
template <class T> struct TAtribuivel {
    void Assign(const T& Source) { static_cast<T&>(*this) = Source; }
};
