#pragma once
// The issuing window of the open sale ("Nota fiscal eletrônica do consumidor"): shown modally by the
// closing, it identifies the consumer and issues the sale's fiscal document, on line, off line in
// contingency or as a CF-e. Its outcome reaches the caller only through SessaoVenda.NFCE: CONFIRMADA
// True when the document was issued, with CHAVE, MODELO, DOCUMENTO and MODO; False when the window
// was left without a document.
//
// The window is shown with exec(), which a replacement window of the tests overrides.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfmNfce : public QDialog {
    Q_OBJECT
public:
    explicit TfmNfce(QWidget* parent = nullptr);

    // The consumer fields: document, name and e-mail; postal code, street, number, complement,
    // district, city, state, municipality and state codes.
    QLineEdit *edCnpj = nullptr, *edRazao = nullptr, *edEmail = nullptr;
    QLineEdit *edCep = nullptr, *edEnd = nullptr, *edNum = nullptr, *edCpl = nullptr, *edBai = nullptr,
              *edCid = nullptr, *edUf = nullptr, *edCmu = nullptr, *edCuf = nullptr;
    QLabel* lbStatus = nullptr; // status text of the sending
    QLabel* lbTimeOut = nullptr; // seconds counter
    QPushButton* btNfc = nullptr; // "Enviar NFC-e (F10)"
    QPushButton* btNfcOff = nullptr; // "NFC-e contingência (F11)", hidden until offered

    // Empties the consumer fields and the status texts and marks the window as at the start of a
    // new document, so that its next activation starts the sending again.
    void LimpaCampos();
    // Builds the open sale's NFC-e with number NumNFe as the only document of the fiscal component's
    // list and signs it; then SessaoVenda.NFCE.GERADA. Nothing is sent. An error (the database, the
    // signature) passes to the caller, with the partly built document left in the list.
    void GerarNFCe(int NumNFe);
    // True from LimpaCampos until the window is next activated.
    bool InicioDoProcesso() const { return IsInicioDoProcesso; }

    // The sale's CF-e (TfmNfce_Sat.cpp): built into the SAT holder, handed to the SAT service and,
    // once issued, stored; True when the service issued it. A refusal leaves the window open for
    // another attempt (IsRejeitada).
    void GerarSat(int NumNFe);
    bool EnviarNotaSat();
    void InicializaSatDocumento(int Cupom);
    // The fiscal answer of a card paid on an MF-e payment terminal; always False.
    bool EnviarRespostaFiscal();
    bool IsRejeitada = false;

protected:
    void showEvent(QShowEvent* evento) override;
    // F8, with the capture on the pinpad offered, reads the consumer's CPF on the pinpad into
    // edCnpj, moves the focus on and stops the pinpad client; nothing read leaves the field.
    void keyPressEvent(QKeyEvent* evento) override;
    bool IsInicioDoProcesso = false;
};

extern TfmNfce* fmNfce;
