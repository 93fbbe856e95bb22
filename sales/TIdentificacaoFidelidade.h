#pragma once
// The consumer page of the identification dialog filled in the three ways besides typing, each
// switched on by a setting: by the consumer's key in the loyalty programme (AtivaFideliMax: CPF or
// telephone), by a finger on the biometric program (Biometria) and by what the consumer types on the
// card pinpad (AtivaCpfPinpad); and, when the dialog is confirmed, the points partner's opt-in, the
// loyalty registration or update and the fingerprint's enrolment or update. The dialog owns the
// widgets and calls these steps from its handlers; the fingerprint program, the stored consumers and
// the pinpad are reached through TRecursosIdentificacao.

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QThread;
class QWidget;

// The widgets of the dialog that these steps read and fill.
struct TCamposIdentificacao {
    QWidget* pnMax = nullptr; // the loyalty key's overlay
    QLabel* LabelChaveMax = nullptr;
    QLineEdit* edFidelimax = nullptr;
    QWidget* btMax = nullptr;
    QWidget* pnFidelidade = nullptr;
    QLineEdit* edTelefone = nullptr;
    QDateEdit* edNasc = nullptr; // its minimum date is the empty date
    QComboBox* cbGenero = nullptr; // "Feminino", "Masculino", "Não Informar"
    QLineEdit* edCnpj = nullptr;
    QLineEdit* edRazao = nullptr;
    QLineEdit* edEnd = nullptr; // the e-mail
    QLabel* lbMsg = nullptr;
    QWidget* btConfirmar = nullptr;
    // Writes a panel (1 the keys, 2 the reader's messages) of the dialog's status bar.
    std::function<void(int painel, const QString& texto)> Painel;
};

class TIdentificacaoFidelidade : public QObject {
public:
    explicit TIdentificacaoFidelidade(const TCamposIdentificacao& campos);
    ~TIdentificacaoFidelidade() override;

    // At the dialog's creation: with AtivaFideliMax the loyalty panels shown and the key kind read
    // once from Norva.ini [FIDELIMAX] Tipochave, with its label and mask.
    void Prepara();
    // The key's box: Enter moves to "Fidelimax", Esc empties it and hides the overlay. True when
    // the key was handled.
    bool edFidelimaxTecla(int tecla);
    // "Fidelimax": the consumer of the key looked up at the loyalty partner.
    void btMaxClick();

    // Confirmation, in the order the dialog gives: the opt-in (AtivaDotz), the loyalty registration
    // or update (AtivaFideliMax), the fingerprint (Biometria).
    void ConfirmaOptin();
    void ConfirmaFidelimax();
    void ConfirmaBiometria();

    // The fingerprint on the consumer page.
    void EntraPaginaConsumidor();
    void SaiPaginaConsumidor();
    void FechaLeitor();
    void IdentificacaoDigital(int Identify, int Qualidade);
    void MensagemLeitor(const QString& texto);
    // Typing in the document, name or e-mail box: the recognised consumer is to be updated.
    void DigitouConsumidor();

    // The pinpad asked for the CPF ("F") or the telephone ("T"); the value arrives on the GUI
    // thread while the one-second timer shows the pinpad's messages.
    void CapturaCpfPinpad(const QString& Tipo);
    void tmPinpadTimer();
    QString sCpfCapturado;
    QTimer tmPinpad;

private:
    void Captura(const QString& tipo);
    void LiberaThread();
    QString Documento() const;

    TCamposIdentificacao campos_;
    std::unique_ptr<QObject> receptor_; // runs the capture that the thread hands to the GUI thread
    QThread* thread_ = nullptr;
    bool capturando_ = false;
    int geracao_ = 0; // of the capture's thread
};
