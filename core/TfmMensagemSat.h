#pragma once
// The question window of MensagemSat and MensagemSatAlpha: a designed window of 303 x 162 pixels,
// created on first use and kept, with the message and two buttons. The first button answers 6,
// the second 7, whatever their captions.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TfmMessageSat : public QDialog {
    Q_OBJECT
public:
    explicit TfmMessageSat(QWidget* parent = nullptr);

    QFrame* shTitulo = nullptr;
    QLabel* lbNorva = nullptr;
    QLabel* lbCaption = nullptr;
    QFrame* pnBotoes = nullptr;
    QPushButton* bt01 = nullptr;
    QPushButton* bt02 = nullptr;

    // The caption of a button index: 0 "&Sim", 1 "&Não", 2 "&Cancelar", 3 "&Ok"; empty for 4 (the
    // button is hidden) and for indexes without caption.
    static QString CaptionBotao(int indice);

    // Puts the text, the captions and the default button (0 the first, 1 the second) in place
    // and lays the visible buttons out.
    void Prepara(const QString& texto, int botao1, int botao2, int padrao);

protected:
    void showEvent(QShowEvent* evento) override;
    // A button's underlined letter answers as the button does.
    void keyPressEvent(QKeyEvent* evento) override;
    void reject() override;
};

// The window, created on first use and kept until the program ends.
TfmMessageSat* JanelaMensagemSat();
