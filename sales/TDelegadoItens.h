#pragma once
// How the item grid draws its rows: a cancelled item struck out, every other item plainly.

#include <QStyledItemDelegate>

#include <functional>

class TDelegadoItens : public QStyledItemDelegate {
public:
    // `riscado` tells, for a row of the grid, whether it is drawn struck out.
    TDelegadoItens(std::function<bool(int linha)> riscado, QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

private:
    std::function<bool(int linha)> riscado_;
};
