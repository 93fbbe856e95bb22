/*
 * Holds an integer range with two values inside it and paints them as a filled bar and a narrow
 * marker. The setters clamp first and then schedule a repaint, so paintEvent can rely on values
 * within the range.
 */
#include "sales/TTrackBar.h"

#include <QPainter>

#include <algorithm>

TTrackBar::TTrackBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tbVal"));
}

void TTrackBar::DefineFaixa(int minimo, int maximo)
{
    min_ = minimo;
    // A maximum below the minimum shrinks the range to the minimum alone, because std::clamp needs
    // its bounds in order.
    max_ = std::max(minimo, maximo);
    posicao_ = Limita(posicao_);
    inicioSelecao_ = Limita(inicioSelecao_);
    update();
}

int TTrackBar::Limita(int valor) const
{
    return std::clamp(valor, min_, max_);
}

void TTrackBar::SetPosition(int valor)
{
    posicao_ = Limita(valor);
    update();
}

void TTrackBar::SetSelStart(int valor)
{
    inicioSelecao_ = Limita(valor);
    update();
}

void TTrackBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = rect().adjusted(1, 4, -1, -4);
    p.fillRect(area, palette().base());
    // At least 1, so an empty range does not divide by zero. With 0 to 50 and an area 198 wide,
    // value 25 gives 99.
    const double faixa = std::max(1, max_ - min_);
    auto largura = [&](int valor) { return static_cast<int>(area.width() * (valor - min_) / faixa); };
    p.fillRect(QRect(area.left(), area.top(), largura(inicioSelecao_), area.height()), QColor(0xB0, 0xC4, 0xDE));
    const int x = area.left() + largura(posicao_);
    p.fillRect(QRect(x - 3, rect().top(), 6, rect().height()), QColor(0x38, 0x3A, 0x3A));
    p.setPen(palette().mid().color());
    p.drawRect(area.adjusted(0, 0, -1, -1));
}
