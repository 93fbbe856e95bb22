#pragma once
// What the supervisor's and the customer's authorization dialogs share: the borderless window of
// 440 x 155 with its title band, the code and password edits, the user's name, the fingerprint
// button and its failure mark, the 100 ms timer of the fingerprint capture, and the way a user is
// checked (code, badge or fingerprint, then the password). Each dialog adds its own rules, its
// record and its names.

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TConsultaBanco;
class TTentativasAcesso;
struct TRespostaOperador;

class TfmAutorizacao : public QDialog {
    Q_OBJECT
public:
    enum class TVerificacao { Recusado, Senha, Autorizado };

    ~TfmAutorizacao() override;

    QFrame* shTitulo = nullptr;
    QLabel* lbTitulo = nullptr;
    QLabel* lbUsuario = nullptr;
    QToolButton* btBio = nullptr;
    QLabel* lbNotBio = nullptr;
    QTimer* Timer1 = nullptr;

    QLineEdit* EdicaoCodigo() const { return codigo_; }
    QLineEdit* EdicaoSenha() const { return senha_; }

    // Checks the user of the text typed, of a badge or of a fingerprint id (`porDigital`).
    TVerificacao VerificaUsuario(const QString& texto, bool porDigital);
    // The fingerprint capture of the dialog's context, and an id reported by the fingerprint program.
    void IdentificaDigital();
    void VorelFinger1Identify(int id);

    // The events of the edits.
    void CodigoEnter();
    void CodigoExit();
    void SenhaEnter();
    void SenhaExit();
    void Desiste();
    void btBioClick();

    // Plays an answer of the operator seam on the dialog without showing it: mrCancel or mrNo is
    // Esc; otherwise the value holds the code typed and, on its second line, the password. An
    // operator who did not get through gives up. Returns the dialog's answer.
    int Roteiro(const TRespostaOperador& resposta);

protected:
    TfmAutorizacao(const QString& nome, const QString& titulo, const QString& codigo, const QString& senha,
        bool somenteDigital, QWidget* parent);

    virtual TConsultaBanco* Consulta() const = 0;
    virtual bool AbreConsulta(const QString& texto) = 0;
    // The dialog's own rules on the row found; false (with the message given) refuses the user.
    virtual bool AceitaUsuario() = 0;
    // Records the attempt with the outcome in force.
    virtual void Registra() { }
    virtual int ContextoDigital() const = 0;
    virtual TTentativasAcesso& Tentativas() const = 0;
    // Whether Alt+F4 closes the dialog.
    virtual bool FechaComAltF4() const = 0;

    // Refuses with the message (given with Enter) and the outcome; the code edit is cleared and focused.
    void Recusa(const QString& mensagem, const QString& situacao);
    void Concede();
    int CodigoLogado() const;

    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    void Termina(int resultado);
    // The keys of an edit: the form's first, then Esc gives up and Enter goes to the other edit.
    bool TeclaEdicao(QKeyEvent& tecla, QLineEdit* outra);

    QLineEdit* codigo_ = nullptr;
    QLineEdit* senha_ = nullptr;
    bool somenteDigital_ = false;
    bool ativado_ = false;
    bool terminando_ = false;
};
