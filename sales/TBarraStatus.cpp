/*
 * Builds the panels as labels and keeps each text readable by shrinking its font to the panel's
 * width. DefineTexto and the event filter both end in AjustaFonte, which starts from the font kept
 * in TPainel::Fonte and not from the shrunk one on the label. The flag ajustando_ separates font
 * changes made here from those that come from outside.
 */
#include "sales/TBarraStatus.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

// The smallest size a fitted text is shown in.
constexpr double PontosMinimos = 5.0;

} // namespace

TBarraStatus::TBarraStatus(const QVector<int>& larguras, QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < larguras.size(); ++i) {
        auto* painel = new QLabel(this);
        painel->setObjectName(QStringLiteral("sbStatusPanel%1").arg(i));
        painel->setFrameShape(QFrame::StyledPanel);
        painel->setFrameShadow(QFrame::Sunken);
        painel->setContentsMargins(4, 0, 4, 0);
        const bool ultimo = i == larguras.size() - 1;
        // The fixed width also becomes the label's maximum width, by which AjustaFonte tells a
        // fixed panel from the stretching one.
        if (!ultimo)
            painel->setFixedWidth(larguras.at(i));
        addPermanentWidget(painel, ultimo ? 1 : 0);
        paineis_.append({ painel, painel->font(), {} });
        painel->installEventFilter(this);
    }
}

QLabel* TBarraStatus::Panel(int indice) const
{
    return indice >= 0 && indice < paineis_.size() ? paineis_.at(indice).Rotulo : nullptr;
}

void TBarraStatus::DefineTexto(int indice, const QString& texto)
{
    if (indice < 0 || indice >= paineis_.size())
        return;
    paineis_[indice].Rotulo->setText(texto);
    AjustaFonte(paineis_[indice]);
}

QString TBarraStatus::Texto(int indice) const
{
    const QLabel* painel = Panel(indice);
    return painel ? painel->text() : QString();
}

bool TBarraStatus::eventFilter(QObject* objeto, QEvent* evento)
{
    // A font given to a panel (or to the bar, which the panels follow) is its font from now on.
    if (evento->type() == QEvent::FontChange && !ajustando_) {
        // The setFont in AjustaFonte raises this same event. Without the flag the shrunk font
        // would be kept as the panel's own, and a shorter text would not grow back.
        for (TPainel& painel : paineis_) {
            if (painel.Rotulo == objeto) {
                painel.Fonte = painel.Rotulo->font();
                AjustaFonte(painel);
            }
        }
    }
    return QStatusBar::eventFilter(objeto, evento);
}

void TBarraStatus::AjustaFonte(TPainel& painel)
{
    QLabel* rotulo = painel.Rotulo;
    if (rotulo->maximumWidth() >= QWIDGETSIZE_MAX)
        return; // the stretching panel takes what the others leave
    // Room left for the text: a panel 100 wide with a frame of 1, side margins of 4 and no label
    // margin leaves 100 - 2 - 8 = 90.
    const QMargins margens = rotulo->contentsMargins();
    const int largura
        = rotulo->maximumWidth() - 2 * rotulo->frameWidth() - margens.left() - margens.right() - 2 * rotulo->margin();
    // The same text, width and font fit as they did the last time: measured once.
    const bool medido = painel.Ajuste.Texto == rotulo->text() && painel.Ajuste.Largura == largura
        && painel.Ajuste.De == painel.Fonte && painel.Ajuste.Largura >= 0;
    QFont fonte = medido ? painel.Ajuste.Fonte : painel.Fonte;
    // A font sized in pixels has a point size of -1 and stays as it is. Otherwise the size falls
    // in steps of 0.25 until the text fits or the floor is reached.
    if (!medido && fonte.pointSizeF() > 0) {
        double pontos = fonte.pointSizeF();
        while (pontos > PontosMinimos && QFontMetrics(fonte).horizontalAdvance(rotulo->text()) > largura) {
            pontos = std::max(PontosMinimos, pontos - 0.25);
            fonte.setPointSizeF(pontos);
        }
    }
    if (!medido)
        painel.Ajuste = { rotulo->text(), largura, painel.Fonte, fonte };
    if (rotulo->font() == fonte)
        return;
    ajustando_ = true;
    rotulo->setFont(fonte);
    ajustando_ = false;
}
