#pragma once
// "Formas de Pagamento": settles in cash the rest of a card payment of which some cards were approved.

#include <QDialog>

class QComboBox;
class QLineEdit;

class TfmRestaTEF : public QDialog {
    Q_OBJECT
public:
    TfmRestaTEF(double resto, QWidget* parent = nullptr);

    // Asks the operator (through the operator seam) to settle `resto` in cash; true on "OK".
    static bool Confirma(double resto);

    QLineEdit* edValor = nullptr;
    QComboBox* cbForma = nullptr;

private:
    void edValorExit();
    double resto_;
};
