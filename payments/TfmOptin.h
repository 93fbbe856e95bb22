#pragma once
// The points partner's consent by SMS ("Optin"): the consumer's CPF (filled by the caller) and the
// mobile number with its area code; "Enviar" asks the partner to send the consent request and
// closes the window, "Cancelar" closes it.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmOptin : public QDialog {
public:
    explicit TfmOptin(QWidget* parent = nullptr);

    QLabel* lbCabecalho = nullptr;
    QLineEdit* edCpf = nullptr;
    QLineEdit* edTelefone = nullptr;
    QPushButton* btEnviar = nullptr;
    QPushButton* btCancelar = nullptr;

    // Sends the CPF's digits and "55" + the telephone's digits; on success "Dados Enviados com
    // Sucesso!" and the window closes. A failure is shown and the window stays open.
    void btEnviarClick();
    void btCancelarClick();

    // Shows the window modally for the CPF, through the operator seam: an answer mrOk of a test is
    // the telephone typed and "Enviar" pressed, anything else "Cancelar".
    static void Mostra(const QString& cpf);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
