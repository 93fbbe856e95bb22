#pragma once
// The order-ticket number ("Ficha") asked while a sale closes: the number the customer takes to
// the counter, suggested from the sale's code when the terminal generates it. The number chosen
// goes to ImpressaoSenha.Senha (0 when the operator gives none).

#include "sales/JanelaModal.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfmFicha : public QDialog, public TJanelaRoteirizada {
public:
    explicit TfmFicha(QWidget* parent = nullptr);

    QLineEdit* edFicha = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;

    void btGravarClick();
    void btCancelarClick();
    // The number suggested; a scripted answer mrOk records the number given, any other cancels.
    QString ValorProposto() const override;
    int Roteiro(const TRespostaOperador& resposta) override;

protected:
    void showEvent(class QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
