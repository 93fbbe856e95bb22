/*
 * Filters the window's UpdateRequest events and swallows them while painting is held, remembering
 * only that one came. A zero-interval timer leads to NaVolta, which either paints once and goes on
 * holding, or ends a Retida hold. PedePintura then issues one request in place of those swallowed.
 */
#include "platform/ui/PinturaAdiada.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

TPinturaAdiada::TPinturaAdiada(QWidget* janela)
    : QObject(janela)
    , janela_(janela)
    , volta_(new QTimer(this))
{
    volta_->setSingleShot(true);
    volta_->setInterval(0);
    connect(volta_, &QTimer::timeout, this, [this] { NaVolta(); });
    janela_->installEventFilter(this);
}

void TPinturaAdiada::Segura(TModo modo)
{
    // Calls off a release still waiting for its turn; a request already swallowed stays recorded
    // in `guardada_`.
    modo_ = modo;
    segurando_ = true;
    liberando_ = false;
    volta_->stop();
}

void TPinturaAdiada::Libera()
{
    if (!segurando_)
        return;
    // Holding goes on until NaVolta, so requests arriving before then join the same pass.
    if (modo_ == TModo::Retida) {
        liberando_ = true;
        volta_->start();
        return;
    }
    segurando_ = false;
    volta_->stop();
    PedePintura(false);
}

void TPinturaAdiada::NaVolta()
{
    if (liberando_) {
        segurando_ = false;
        liberando_ = false;
        PedePintura(false);
    } else if (segurando_ && modo_ == TModo::PorVolta) {
        PedePintura(true);
    }
}

void TPinturaAdiada::PedePintura(bool agora)
{
    if (!guardada_)
        return;
    guardada_ = false;
    // The window's painting keeps what its widgets marked until a request reaches it; one of its
    // own requests may be on its way already, and a second one finds nothing left to paint.
    if (!agora) {
        QCoreApplication::postEvent(janela_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        return;
    }
    // Holding is still on here, so the flag lets this request through eventFilter.
    pedindo_ = true;
    QEvent pedido(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(janela_, &pedido);
    pedindo_ = false;
}

bool TPinturaAdiada::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != janela_ || evento->type() != QEvent::UpdateRequest || !segurando_ || pedindo_)
        return false;
    guardada_ = true;
    if (modo_ == TModo::PorVolta && !volta_->isActive())
        volta_->start();
    return true;
}
