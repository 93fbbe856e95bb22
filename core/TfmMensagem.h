#pragma once
// The message window of MensagemEnter and MensagemEsc, built in code for each message: the dark
// title band with "Norva", the message on a white band and one bold button at the bottom.

#include "core/MedidasMensagem.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TfmMensagem : public QDialog {
    Q_OBJECT
public:
    TfmMensagem(const QString& mensagem, TTeclaMensagem tecla, QWidget* parent = nullptr);

    QFrame* pnFundo = nullptr;
    QFrame* shTitulo = nullptr;
    QLabel* lbTitulo = nullptr;
    QFrame* shBranco = nullptr;
    QLabel* lbMensagem = nullptr;
    QPushButton* btTecla = nullptr;

    const TMedidasMensagem& Medidas() const { return medidas_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    TTeclaMensagem tecla_;
    TMedidasMensagem medidas_;
};
