#include "core/TfmMensagemTimer.h"

#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr quint32 kCorMemo = 10053171;
constexpr quint32 kCorDestaque = 3815870;

TfmMessageTimer* fmMessageTimer = nullptr;

} // namespace

void TGaugePizza::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int lado = qMin(width(), height()) - 2;
    const QRectF area((width() - lado) / 2.0, (height() - lado) / 2.0, lado, lado);
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(area);
    const int faixa = maximum() - minimum();
    if (faixa <= 0)
        return;
    const double fracao = qBound(0.0, double(value() - minimum()) / faixa, 1.0);
    p.setBrush(CorWindows(kCorDestaque));
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock.
    p.drawPie(area, 90 * 16, -static_cast<int>(fracao * 360 * 16));
}

TfmMessageTimer::TfmMessageTimer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fmMessageTimer"));
    setWindowTitle(QString::fromUtf8("Atenção"));
    setFixedSize(550, 175);
    setStyleSheet(QStringLiteral("TfmMessageTimer { background: white; }"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setGeometry(0, 0, 550, 101);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(20);
    fonte.setBold(true);
    Memo1->setFont(fonte);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: white; background: %1; border: none; }")
                             .arg(CorWindows(kCorMemo).name()));

    lbCaption = new QLabel(this);
    lbCaption->hide();

    btOk = new QToolButton(this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setText(QStringLiteral("Ok"));
    btOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    btOk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btOk->setGeometry(225, 120, 100, 40);
    connect(btOk, &QToolButton::clicked, this, [this] { done(mrOk); });

    Gauge1 = new TGaugePizza(this);
    Gauge1->setGeometry(440, 110, 56, 56);
    Gauge1->setTextVisible(false);
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
    Image1->setGeometry(500, 118, 40, 40);

    tmClick = new QTimer(this);
    tmClick->setInterval(7000);
    connect(tmClick, &QTimer::timeout, this, &TfmMessageTimer::tmClickTimer);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfmMessageTimer::Timer1Timer);

    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

void TfmMessageTimer::Prepara(const QString& texto, int intervalo)
{
    QString mostrado = texto;
    mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lbCaption->setText(mostrado);
    Memo1->setPlainText(mostrado);
    if (Memo1->document()->blockCount() < 4)
        Memo1->setPlainText(QLatin1Char('\n') + mostrado);
    Gauge1->setRange(0, intervalo);
    Gauge1->setValue(0);
    tmClick->setInterval(intervalo);
    tmClick->start();
}

void TfmMessageTimer::tmClickTimer()
{
    tmClick->stop();
    done(mrOk);
}

void TfmMessageTimer::Timer1Timer()
{
    Gauge1->setValue(qMin(Gauge1->maximum(), Gauge1->value() + 1000));
}

void TfmMessageTimer::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    raise();
    activateWindow();
    Timer1->start();
}

void TfmMessageTimer::hideEvent(QHideEvent* evento)
{
    Timer1->stop();
    tmClick->stop();
    QDialog::hideEvent(evento);
}

TfmMessageTimer* JanelaMensagemTimer()
{
    if (!fmMessageTimer) {
        fmMessageTimer = new TfmMessageTimer;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, fmMessageTimer, &QObject::deleteLater);
        QObject::connect(fmMessageTimer, &QObject::destroyed, [] { fmMessageTimer = nullptr; });
    }
    return fmMessageTimer;
}
