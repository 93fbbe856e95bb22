#pragma once
// The points partner's balance window: a document, an amount, the "Consulta" button and a grid
// with its waiting panel. It carries no query of its own (the points are earned and redeemed
// through the TEF manager); a double click on the grid closes it.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfmDotz : public QDialog {
public:
    explicit TfmDotz(QWidget* parent = nullptr);

    QLineEdit* edDocumento = nullptr;
    QLineEdit* edValor = nullptr;
    QPushButton* btConsulta = nullptr;
    QTableWidget* grdSaldo = nullptr;
    QLabel* pnAguarde = nullptr;

    void grdSaldoDblClick();
};
