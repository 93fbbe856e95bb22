#pragma once
// The window "Descontos e acréscimos": a discount or a surcharge on the whole sale, typed as an
// amount or as a percentage of the sale total; the sales screen stores the amount on the sale.

#include "sales/JanelaModal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmDescontoTotal : public QDialog, public TJanelaRoteirizada {
public:
    explicit TfmDescontoTotal(QWidget* parent = nullptr);

    QLabel* lbOperacao = nullptr;
    QLineEdit* edTotalNota = nullptr;
    QLineEdit* edValor = nullptr;
    QLineEdit* edPerc = nullptr;
    QLineEdit* edNovoTotal = nullptr;
    QPushButton* btConfirma = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // Fills the window for the operation ("DESCONTO" or "ACRÉSCIMO") and the sale total.
    void Prepara(const QString& operacao, double total);
    // The amount typed (what the window returns).
    double Valor() const;

    // The handlers: an amount or a percentage typed, Enter, the buttons.
    void edValorChange();
    void edPercChange();
    void btConfirmaClick();
    void BitBtn2Click();

    // The operation, and the sale total as the value.
    QString TextoProposto() const override;
    QString ValorProposto() const override;
    // A scripted answer: "10%" types a percentage, any other value an amount; mrOk confirms,
    // anything else cancels.
    int Roteiro(const TRespostaOperador& resposta) override;

    void reject() override;

protected:
    void showEvent(class QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Acrescimo() const;
    void MostraNovoTotal(double valor);
    QString operacao_;
    double total_ = 0.0;
};

// Asks the discount (or the surcharge) on a sale of that total; 0 when the operator cancels.
double InformaDescontoTotal(double total);
double InformaAcrescimoTotal(double total);
// Creates the window for the operation and total, shows it modally, reads the amount and frees it.
double MostraDescontoTotal(const QString& operacao, double total);
