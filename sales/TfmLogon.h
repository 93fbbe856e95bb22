#pragma once
// The operator's logon: a code (or a badge barcode) and a password, or a fingerprint. The operator
// found goes into SessaoVenda.FuncLogon (created here when missing). Esc asks whether to abandon
// the till, which ends the dialog with "No"; a logon ends it with "Cancel". Alt+F4 never closes it.

#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
struct TRespostaOperador;

class TfmLogon : public QDialog {
    Q_OBJECT
public:
    explicit TfmLogon(QWidget* parent = nullptr);

    QFrame* pnCabecalho = nullptr;
    QLabel* lbTitulo = nullptr;
    QLineEdit* EdFunCod = nullptr;
    QLineEdit* EdFunSen = nullptr;
    QLabel* lbUsuario = nullptr;
    QLabel* lbDica = nullptr;
    QToolButton* btBio = nullptr;
    QLabel* lbNotBio = nullptr;
    QLineEdit* Edit1 = nullptr; // off screen: takes the focus after the password, so that it is checked
    QTimer* Timer1 = nullptr;
    bool IsNotFecha = false;

    // 'E' rejected, 'S' ask for the password, 'L' logged on; `valor` 1 when the text is the id of
    // a fingerprint.
    QChar ValidaCodigo(const QString& texto, int valor);
    void ConfirmaLogon();
    void IdentificaDigital();

    void Timer1Timer();
    void EdFunCodEnter();
    bool EdFunCodKeyPress(QKeyEvent& tecla);
    void EdFunCodExit();
    void EdFunSenEnter();
    bool EdFunSenKeyPress(QKeyEvent& tecla);
    void EdFunSenExit();
    void btBioClick();
    void VorelFinger1Identify(int identificacao);
    bool FormKeyDown(QKeyEvent& tecla);

    // Shows the dialog modally through the operator seam (window "TfmLogon") and returns its
    // result. An operator of a test answers mrCancel (Esc at the code) or gives pairs of lines,
    // each a code and a password ("5\nsegredo"); one who did not get through presses Esc.
    int Mostra();
    int Roteiro(const TRespostaOperador& resposta);

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void Fecha(int resultado);
    void Recusa(const QString& mensagem, const QString& motivo);

    bool ativado_ = false;
    bool terminando_ = false;
};
