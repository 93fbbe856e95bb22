/*
 * Serves the windows with lookups, measurements, popup placement and input blocking. Blocking
 * works through one event filter on the whole application, and the pointer to it is the only state
 * kept between calls. Placement adds up positions from the edit outwards to its window and then
 * pulls the result back inside the screen.
 */
#include "core/FerramentasTela.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace {

// Swallows the keyboard and mouse input of every window while it is installed.
class TBloqueioEntrada final : public QObject {
public:
    // Returning true stops the event before it reaches its target. Other events, such as painting
    // and timers, pass, so the windows keep drawing while input is blocked.
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

// Not null exactly while the filter is installed.
TBloqueioEntrada* bloqueio = nullptr;

} // namespace

QWidget* FormAtiva()
{
    const QWidgetList janelas = QApplication::topLevelWidgets();
    for (QWidget* janela : janelas) {
        if (janela->isVisible() && janela->isActiveWindow())
            return janela;
    }
    return nullptr;
}

QSize TamanhoMedioCaractere(const QFont& fonte)
{
    const QFontMetrics medida(fonte);
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize(medida.horizontalAdvance(letras) / 52, medida.height());
}

void BloqueiaTeclado(bool bloqueia)
{
    // Calls do not nest: a second true changes nothing, and a single false lifts the block.
    if (bloqueia && !bloqueio) {
        bloqueio = new TBloqueioEntrada;
        qApp->installEventFilter(bloqueio);
    } else if (!bloqueia && bloqueio) {
        qApp->removeEventFilter(bloqueio);
        delete bloqueio;
        bloqueio = nullptr;
    }
}

QPoint PosicionaAbaixo(const QWidget* edit)
{
    // These coordinates are relative to the edit's parent until the loop below adds the offsets of
    // the enclosing controls.
    int esquerda = edit->x() - 22;
    int topo = edit->y() + edit->height();
    // Up to four enclosing controls, the form being the last one added.
    const QWidget* dono = edit->parentWidget();
    for (int nivel = 0; dono && nivel < 4; ++nivel, dono = dono->parentWidget()) {
        if (dono->isWindow()) {
            // A window's own x and y would include its frame, so the origin of its inner area is
            // mapped to the screen instead, and the sum ends there.
            const QPoint origem = dono->mapToGlobal(QPoint(0, 0));
            esquerda += origem.x();
            topo += origem.y();
            break;
        }
        esquerda += dono->x();
        topo += dono->y();
    }
    const QScreen* tela = edit->screen() ? edit->screen() : QApplication::primaryScreen();
    const QSize tamanho = tela ? tela->geometry().size() : QSize();
    // On a screen 1024 wide, a left of 700 would end at 1042, so it becomes 677 and leaves 5
    // pixels free at the edge. The height works alike: on 768, a top of 640 becomes 625.
    if (esquerda + 342 >= tamanho.width())
        esquerda = tamanho.width() - 347;
    if (topo + 138 >= tamanho.height())
        topo = tamanho.height() - 143;
    return QPoint(esquerda, topo);
}

void AtualizaLabel(QWidget* controle, const QString& texto)
{
    if (!controle)
        return;
    // Setting the property by name works for whichever control has a text property, without a cast
    // to its class.
    controle->setProperty("text", texto);
    // Paints now instead of waiting for the event loop, so the text shows even if the caller goes
    // on with long work.
    controle->repaint();
}

void EscalaFormulario(QWidget*) { }
