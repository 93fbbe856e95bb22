#pragma once
// The Pix part of a sale: the operator chooses the bank's charge ("Pense PIX"), the wallet's
// payment request ("MinaCash", shown only when enabled) or a Pix received outside the system
// ("Avulso", confirmed by hand). For the two providers the window creates the charge, shows its QR
// code drawn here from the checked BR Code (also on the customer display), counts down to its
// expiry and polls the provider until the payment is reported; then it records it (pse_pix or
// mch_pix and the card-style row of the sale) and closes. Its one outcome is
// CobrancaPix.Confirmado. A payment that could not be recorded is recorded again at the next poll:
// the sale is never confirmed without its record.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

class TfmPix : public QDialog {
    Q_OBJECT
public:
    explicit TfmPix(QWidget* parent = nullptr);
    ~TfmPix() override;

    // The amount of the Pix part (the sale's VLR_CHEQUE), shown in lbValor.
    void DefineValor(double valor);
    double Valor() const { return valor_; }

    void FormCreate();
    void btGerarClick();
    bool GerarPix(double Valor);
    bool GerarMinaCash(double Valor);
    void ExibirQRCode();
    void ExibirQRCodeMinaCash();
    void AtualizaStatus(const QString& msg);
    void tmExpiraTimer();
    void tmPagtoTimer();
    void btConfirmarClick();
    void BitBtn1Click();
    // A choice clicked: the generate panel for the two providers, the picture for "Avulso".
    void EscolhaClick();
    // Enter and Esc on the choices; true when the key was handled.
    bool EscolhaKeyDown(QRadioButton* escolha, int tecla);

    QLabel* lbValor = nullptr;
    QRadioButton* rbPense = nullptr;
    QRadioButton* rbAvulso = nullptr;
    QRadioButton* rbMinacash = nullptr;
    QWidget* pnPense = nullptr;
    QPushButton* btGerar = nullptr;
    QWidget* pnAvulso = nullptr;
    QLabel* imAvulso = nullptr;
    QWidget* pnPix = nullptr;
    QLabel* ImageQRCode = nullptr;
    QLabel* lbStatus = nullptr;
    QLabel* lbExpira = nullptr;
    QPushButton* btConfirmar = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTimer* tmExpira = nullptr;
    QTimer* tmPagto = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // A new charge of the provider chosen, its QR shown and the countdown and polling started.
    bool Gera(bool carteira, double valor);
    // Records the payment reported; true once both records are written.
    bool RegistraPagamento(bool carteira);
    void Confirma();

    double valor_ = 0.0;
    bool pago_ = false; // the provider reported the charge paid
    bool pixGravado_ = false;
    bool cartaoGravado_ = false;
};
