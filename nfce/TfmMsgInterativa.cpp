/*
 * Keeps the operator waiting while an outside service works on the request named by IdMsg. Showing
 * the window starts two timers: one reads the request's status through DMNfce and updates the text
 * and buttons, the other blinks the header. Status "T" or the end of the allowed wait brings up
 * the closing button. Closing and cancelling both stop the timers before the dialog ends, with
 * accept and reject respectively.
 */
#include "nfce/TfmMsgInterativa.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/TDMDados.h"
#include "nfce/TDMNfce.h"
#include "platform/os/Relogio.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfmMsgInterativa::TfmMsgInterativa(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmMsgInterativa"));
    setWindowTitle(QStringLiteral("Documento eletrônico"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(433, 249);
    auto* layout = new QVBoxLayout(this);
    btStatus = new QPushButton(QStringLiteral("Gerando nota fiscal"));
    btStatus->setObjectName(QStringLiteral("btStatus"));
    // The header is a button only for its looks; without focus, the blinking that disables it
    // cannot take the keyboard away from the real buttons.
    btStatus->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(btStatus);
    lbStatus = new QLabel(QStringLiteral("Aguarde..."));
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    QFont fonte = lbStatus->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 6);
    lbStatus->setFont(fonte);
    lbStatus->setWordWrap(true);
    lbStatus->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbStatus, 1);
    auto* botoes = new QHBoxLayout;
    btConcluido = new QPushButton(QStringLiteral("Concluído"));
    btConcluido->setObjectName(QStringLiteral("btConcluido"));
    btConcluido->hide();
    btCancel = new QPushButton(QStringLiteral("Cancelar"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    botoes->addWidget(btConcluido);
    botoes->addWidget(btCancel);
    layout->addLayout(botoes);
    connect(btConcluido, &QPushButton::clicked, this, [this] { btConcluidoClick(); });
    connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    inicio_ = Agora();
}

void TfmMsgInterativa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Counted again from here, so time spent between construction and showing does not shorten the
    // wait.
    inicio_ = Agora();
    Timer1->start();
    Timer2->start();
}

void TfmMsgInterativa::Timer1Timer()
{
    // The timer rests while the status is read, so a slow read or the processEvents below cannot
    // start a second poll inside this one.
    Timer1->stop();
    QString status;
    try {
        const QString msg = DMNfce ? DMNfce->StsDocumentoEletronico(IdMsg, status) : QString();
        // An empty text means the service has reported nothing yet, the only state in which
        // cancelling is offered. Without DMNfce the text is empty too, and the window simply waits
        // until the time runs out.
        btCancel->setVisible(msg.isEmpty());
        lbStatus->setText(msg.isEmpty() ? QStringLiteral("Aguardando serviços...") : msg);
        if (status == QLatin1String("T")) {
            btConcluido->setText(QStringLiteral("Concluído"));
            btConcluido->show();
            btConcluido->setFocus();
        } else if (inicio_.msecsTo(Agora()) >= TempoMaximoMs) {
            // The service did not finish in time: stop waiting and let the operator out.
            esgotado_ = true;
            lbStatus->setText(QStringLiteral("O serviço não respondeu a tempo!"));
            btConcluido->setText(QStringLiteral("Fechar"));
            btConcluido->show();
            btConcluido->setFocus();
        }
        QApplication::processEvents();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("Mensagem interativa: status do serviço não lido"));
    }
    // Also after an error: the poll and the blinking go on until the service finished or the
    // wait ran out.
    const bool continua = status != QLatin1String("T") && !esgotado_;
    if (continua) {
        Timer1->start();
        if (!Timer2->isActive())
            Timer2->start();
    } else {
        Timer2->stop();
        // The last blink may have left the header disabled.
        btStatus->setEnabled(true);
    }
}

void TfmMsgInterativa::Timer2Timer()
{
    btStatus->setEnabled(!btStatus->isEnabled());
    btStatus->repaint();
}

void TfmMsgInterativa::btCancelClick()
{
    // Stopped first, so that no poll rewrites the window during the cancellation and its message.
    // The window closes even when the cancellation is refused, which is why the caller has to read
    // the request afterwards.
    Timer1->stop();
    Timer2->stop();
    if (DMNfce && !DMNfce->CancelaProcessoDocumentoEletronico(IdMsg))
        MensagemEsc(QStringLiteral("Não foi possível cancelar o processo!"));
    else
        MensagemEnter(QStringLiteral("Processo cancelado!"));
    reject();
}

void TfmMsgInterativa::btConcluidoClick()
{
    Timer1->stop();
    Timer2->stop();
    accept();
}

void TfmMsgInterativa::keyPressEvent(QKeyEvent* evento)
{
    // Handled here because QDialog's own Esc would reject without going through the buttons'
    // handlers. Once the closing button is visible Esc means close, even if the cancel button is
    // still showing after a wait that ran out.
    if (evento->key() == Qt::Key_Escape) {
        if (btCancel->isVisible() && !btConcluido->isVisible())
            btCancelClick();
        else
            btConcluidoClick();
        return;
    }
    QDialog::keyPressEvent(evento);
}
