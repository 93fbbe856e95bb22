#pragma once
// The paint passes of a window put off while it works or waits under another window. While kept, the
// window's requests to be painted (the updates its widgets ask for, and their repaints at once) are
// held with what they mark, instead of each painting the window; an exposure of the window is still
// painted at once. How they are given back:
//
// - PorVolta: the window is painted at each turn of the event loop, once, with all that changed since.
//   A window that works while the event loop runs (a document that travels) shows each state it is
//   in at a turn, never a pass for every step of the work.
// - Retida: nothing is painted until Libera; then once, at the event loop's turn after the next, so
//   that what the next turn brings (the window made active again, the layouts an item view does
//   later) is in the same pass.

#include <QObject>

class QTimer;
class QWidget;

class TPinturaAdiada final : public QObject {
public:
    enum class TModo { PorVolta, Retida };

    // Attached to `janela` (and freed with it); nothing is kept until Segura.
    explicit TPinturaAdiada(QWidget* janela);

    void Segura(TModo modo);
    // The window painted as the mode says, then its requests paint it again as they come.
    void Libera();
    bool Segurando() const { return segurando_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void NaVolta();
    // The window asked to paint what was kept: at once (the request is sent), or at the event loop's
    // next turn (posted).
    void PedePintura(bool agora);

    QWidget* janela_;
    QTimer* volta_; // the event loop's next turn
    TModo modo_ = TModo::PorVolta;
    bool segurando_ = false;
    bool liberando_ = false; // Libera of a Retida window: kept until the next turn
    bool guardada_ = false; // a request was kept
    bool pedindo_ = false; // the request on its way is this object's own
};
