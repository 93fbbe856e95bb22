#pragma once
// "Informações da mesa": how many people pay the bill and how many occupy the table. The
// occupants are stored on the comanda document; the payer count goes back to the management
// window (-1: no change, also when 0 payers were confirmed or the window was cancelled).

#include <QDialog>

class QSpinBox;

class TfmDivideConta final : public QDialog {
public:
    // `ocupantes`: the NUM_OCUPANTE stored on the document shown.
    TfmDivideConta(int documento, int ocupantes, QWidget* parent = nullptr);

    QSpinBox* edPag = nullptr;
    QSpinBox* edOcupantes = nullptr;

    // Confirms: 0 payers become -1; the occupants stored on the document.
    void btConfirmaClick();
    // Cancel or Esc: -1, nothing stored.
    void Cancela();
    // Shows the window (through the operator seam: a test answers "payers;occupants" or cancels);
    // the payer count as the opener reads it.
    int Executa();
    int Pagantes() const;

private:
    int documento_ = 0;
};
