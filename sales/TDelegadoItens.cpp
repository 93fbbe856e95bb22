/*
 * Draws a row struck out when the predicate given at construction says so; an empty predicate
 * strikes nothing.
 */
#include "sales/TDelegadoItens.h"

TDelegadoItens::TDelegadoItens(std::function<bool(int linha)> riscado, QObject* parent)
    : QStyledItemDelegate(parent)
    , riscado_(std::move(riscado))
{
}

void TDelegadoItens::initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const
{
    // The base fills the option, font included, so the strike-out is set after it.
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->font.setStrikeOut(riscado_ && riscado_(indice.row()));
}
