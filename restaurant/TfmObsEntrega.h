#pragma once
// "Observações de entrega": the courier's ticket with the store's name and the sale's customer
// address; the operator may add notes before it prints on the receipt printer.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

class TfmObsEntrega final : public QDialog {
public:
    explicit TfmObsEntrega(QWidget* parent = nullptr);

    QPlainTextEdit* mmObs = nullptr;

    // One line of the memo; `centro`: trimmed and preceded by Round((40 - length) / 2) blanks,
    // halves to the even neighbour.
    void AddObs(const QString& texto, bool centro);
    // The ticket: the store, the title and, when the sale has a customer, the customer's address.
    void IniciaObs();
    // "Imprimir": the memo on the receipt printer, then the window closes.
    void BitBtn1Click();
    QStringList Linhas() const;
    // Shows the window through the operator seam (a test answers Yes to print).
    void Mostra();
};
