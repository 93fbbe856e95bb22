#pragma once
// The price check window ("Código de Barras"): a barcode, product code or scale label read in its
// field shows the product's code, description, unit, department and price, the end of a running
// promotion, a linked barcode, and for a scale label the weight and the total.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;

class TfmConsultaBarras : public QDialog {
public:
    explicit TfmConsultaBarras(QWidget* parent = nullptr);

    // Opens the window modally (through the operator seam) with the text in its field and the
    // cursor after its seventh character.
    void Mostra(const QString& texto);
    // Enter in the field: looks the text up and shows what was found.
    void Consulta();

    QLineEdit* edBarras = nullptr;
    QLineEdit* edCod = nullptr;
    QLineEdit* edDesc = nullptr;
    QLineEdit* edUni = nullptr;
    QLineEdit* edDepto = nullptr;
    QLineEdit* edPreco = nullptr;
    QFrame* pnBal = nullptr;
    QLineEdit* edQtde = nullptr;
    QLineEdit* edTot = nullptr;
    QFrame* pnPromo = nullptr;
    QLabel* lbPromo = nullptr;
    QLabel* lbMsg = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
