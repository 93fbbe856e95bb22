#pragma once
// The seller of an item ("Vendedor"): the code or the badge barcode of the employee who served the
// customer, written into the current item of the sales screen's grid (COD_VEND of TDMDados.qrItem).
// Made at its first use and kept.

#include "sales/JanelaModal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmAtendimento : public QDialog, public TJanelaRoteirizada {
public:
    explicit TfmAtendimento(QWidget* parent = nullptr);
    // The global pointer forgets a window that goes with its owner.
    ~TfmAtendimento() override;

    QLabel* lbTitulo = nullptr; // "Identificação do vendedor"
    QLineEdit* dbVend = nullptr;
    QLabel* lbVend = nullptr; // the employee's name
    QPushButton* btVend = nullptr;

    void FormActivate();
    void dbVendChange();
    void dbVendReturn();
    void dbVendEscape();
    void btVendClick();

    // The seller's code or badge typed; mrOk is Enter, anything else Esc.
    QString ValorProposto() const override;
    int Roteiro(const TRespostaOperador& resposta) override;

protected:
    void showEvent(class QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Gives the item the seller (0: none).
    void DefineVendedor(int codigo);
    bool achado_ = false;
};

extern TfmAtendimento* fmAtendimento;
