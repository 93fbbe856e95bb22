#pragma once
// "Imprimir Conferência": how many people pay and whether the conference lists the items one by
// one ("Analítico") or grouped ("Agrupado").

#include <QDialog>

class QSpinBox;

class TfmImprimeConferencia final : public QDialog {
public:
    enum TEscolha { Cancelada, Agrupado, Analitico };

    explicit TfmImprimeConferencia(QWidget* parent = nullptr);

    QSpinBox* edPag = nullptr;

    // Shows the window through the operator seam (a test answers mrYes for "Agrupado", mrNo for
    // "Analítico" with the payer count as the value, or cancels).
    TEscolha Executa();
    // The payer count: 1 when negative.
    int Pagantes() const;

private:
    TEscolha escolha_ = Cancelada;
};
