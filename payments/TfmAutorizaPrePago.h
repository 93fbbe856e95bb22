#pragma once
// "Autorização pré-pago": the debit of the open sale on a prepaid card is authorised either by a
// user and password that the prepaid service accepts (a manager, or the holder with the password of
// the service), or by the numeric token that the holder's app gives for the request shown here as a
// QR code ("Validação digital (F2)"). The QR code is drawn on the terminal: the request, with the
// holder's CPF and name, never leaves it. The outcome is SessaoPrePago.DebitoAutorizado.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TfmAutorizaPrePago : public QDialog {
    Q_OBJECT
public:
    explicit TfmAutorizaPrePago(QWidget* parent = nullptr);

    // The request of the debit in SessaoPrePago (cpf, nome, documento, data, valor in cents) as
    // key-value items; sets SessaoPrePago.Autentica to the token it expects.
    static QString MontaPedidoAutorizacao();
    // Shows the QR code of the text in the image.
    void GeraQrCode(const QString& Text);

    void btValidacaoClick();
    void btConfirmarClick();
    void btCancelarClick();
    void tmFocoTimer();

    QLineEdit* edUsuario = nullptr; // "Usuário:"
    QLineEdit* edSenha = nullptr; // "Senha:"
    QLineEdit* edToken = nullptr; // "Token:"
    QLabel* imQrCode = nullptr;
    QPushButton* btValidacao = nullptr;
    QPushButton* btConfirmar = nullptr;
    QPushButton* btCancelar = nullptr;
    QTimer* tmFoco = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
