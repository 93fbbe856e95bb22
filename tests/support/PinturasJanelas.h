#pragma once
// The paint passes of the program's windows as a test watches them. A pass is one painting of what
// changed in a window, however many of its widgets it paints: asked by the event loop (an update),
// by a widget at once (a repaint) or by the window's exposure. Each pass keeps the widgets it painted
// and the texts of its named labels then, so that a test can tell which look of a window was painted.

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <QWindow>

class TPinturasJanelas final : public QObject {
public:
    struct TPassada {
        const QWidget* Janela = nullptr;
        QStringList Widgets; // by object name, else class name
        QHash<QString, QString> Rotulos; // object name of a painted label -> its text
    };

    TPinturasJanelas() { qApp->installEventFilter(this); }
    ~TPinturasJanelas() override { qApp->removeEventFilter(this); }
    TPinturasJanelas(const TPinturasJanelas&) = delete;
    TPinturasJanelas& operator=(const TPinturasJanelas&) = delete;

    const QList<TPassada>& Passadas() const { return passadas_; }
    QList<TPassada> Passadas(const QWidget* janela) const
    {
        QList<TPassada> dela;
        for (const TPassada& p : passadas_)
            if (p.Janela == janela)
                dela << p;
        return dela;
    }
    int Passes(const QWidget* janela) const { return static_cast<int>(Passadas(janela).size()); }
    // The texts that the label `rotulo` of `janela` had in the passes that painted it, in order.
    QStringList TextosPintados(const QWidget* janela, const QString& rotulo) const
    {
        QStringList textos;
        for (const TPassada& p : Passadas(janela))
            if (p.Rotulos.contains(rotulo))
                textos << p.Rotulos.value(rotulo);
        return textos;
    }
    // One line per pass of `janela`, for the message of a failed expectation.
    QString Descreve(const QWidget* janela) const
    {
        QStringList linhas;
        for (const TPassada& p : Passadas(janela))
            linhas << p.Widgets.join(QLatin1Char(' '));
        return linhas.join(QLatin1Char('\n'));
    }
    void Limpa() { passadas_.clear(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::UpdateRequest:
            if (auto* janela = qobject_cast<QWidget*>(objeto); janela && janela->isWindow())
                pedidas_.insert(janela);
            break;
        case QEvent::Expose:
            if (auto* janela = qobject_cast<QWindow*>(objeto))
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->windowHandle() == janela)
                        pedidas_.insert(w);
            break;
        case QEvent::Paint:
            if (auto* widget = qobject_cast<QWidget*>(objeto))
                Pintado(widget);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Pintado(QWidget* widget)
    {
        const QWidget* janela = widget->window();
        if (pedidas_.remove(janela))
            passadas_.append(TPassada { janela, {}, {} });
        // A paint outside a pass of its window (a grab) is not the screen's.
        if (passadas_.isEmpty() || passadas_.last().Janela != janela)
            return;
        TPassada& passada = passadas_.last();
        passada.Widgets << (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                           : widget->objectName());
        if (auto* rotulo = qobject_cast<QLabel*>(widget); rotulo && !rotulo->objectName().isEmpty())
            passada.Rotulos.insert(rotulo->objectName(), rotulo->text());
    }

    QSet<const QWidget*> pedidas_; // windows asked to paint whose pass has not begun
    QList<TPassada> passadas_;
};

// True when what the screen shows of the window (its last painting) is the window as it is now (a
// fresh rendering of it): nothing that changed in it is left unpainted. On the offscreen platform
// the screen's image of a window is its backing store.
inline bool JanelaPintadaComoEsta(QWidget* janela)
{
    const QImage naTela = janela->screen()->grabWindow(janela->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage agora = janela->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return !naTela.isNull() && naTela == agora;
}
