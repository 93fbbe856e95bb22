#pragma once
// The explicit order of the levels of the folder of saved files. Once filled (by the caller, or from
// the separation flags on the first use) it stays until it is changed or reassigned.

#include "fiscal/services/TiposConfiguracao.h"

#include <QString>
#include <QVector>

struct TOrdenacaoPathItem {
    TTagOrdenacaoPath Item = TTagOrdenacaoPath::opNenhum;

    QString GetDisplayName() const
    {
        switch (Item) {
        case TTagOrdenacaoPath::opCNPJ:
            return QStringLiteral("CNPJ");
        case TTagOrdenacaoPath::opModelo:
            return QStringLiteral("Modelo");
        case TTagOrdenacaoPath::opData:
            return QStringLiteral("Data");
        case TTagOrdenacaoPath::opLiteral:
            return QStringLiteral("Literal");
        case TTagOrdenacaoPath::opIE:
            return QStringLiteral("IE");
        case TTagOrdenacaoPath::opNenhum:
            break;
        }
        return QStringLiteral("(nenhum)");
    }
};

class TOrdenacaoPath {
public:
    TOrdenacaoPathItem& Add(TTagOrdenacaoPath item = TTagOrdenacaoPath::opNenhum)
    {
        itens_.push_back({ item });
        return itens_.back();
    }
    int Count() const { return static_cast<int>(itens_.size()); }
    bool IsEmpty() const { return itens_.isEmpty(); }
    void Clear() { itens_.clear(); }
    // Range-checked by QVector in debug builds; the index must be below Count().
    const TOrdenacaoPathItem& Items(int indice) const { return itens_.at(indice); }
    void SetItems(int indice, const TOrdenacaoPathItem& item) { itens_[indice] = item; }

private:
    QVector<TOrdenacaoPathItem> itens_;
};
