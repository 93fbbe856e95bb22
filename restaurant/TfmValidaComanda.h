#pragma once
// "Liberar Saida": a comanda card without consumption released for the exit.

#include <QDialog>

class QLabel;

class TfmValidaComanda final : public QDialog {
public:
    TfmValidaComanda(int comanda, const QString& digitada, QWidget* parent = nullptr);

    int ComandaLiberar = 0;
    QLabel* LabelComanda = nullptr;

    // "Liberar Saida": the card released (ctr_cmd) and the window closed.
    void btLiberarClick();
    // Shows the window through the operator seam (a test answers Yes to release).
    void Executa();
};
