#include "core/TfmMensagemSat.h"

#include "core/MedidasMensagem.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/CorWindows.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr quint32 kCorTitulo = 3815994;
constexpr int kBotaoTopo = 11;

TfmMessageSat* fmMessageSat = nullptr;

QFont Arial(int pixels, bool negrito = false)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// Shows the button with the caption of the index, or hides it for index 4.
void PreparaBotao(QPushButton* botao, int indice, bool padrao)
{
    if (indice == 4) {
        botao->setVisible(false);
        botao->setDefault(false);
        return;
    }
    const QString caption = TfmMessageSat::CaptionBotao(indice);
    if (!caption.isEmpty())
        botao->setText(caption);
    botao->setVisible(true);
    botao->setDefault(padrao);
}

} // namespace

TfmMessageSat::TfmMessageSat(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fmMessageSat"));
    setFixedSize(303, 162);
    setStyleSheet(QStringLiteral("TfmMessageSat { background: white; }"));

    shTitulo = new QFrame(this);
    shTitulo->setGeometry(0, 0, 303, 33);
    shTitulo->setStyleSheet(QStringLiteral("background: %1;").arg(CorWindows(kCorTitulo).name()));
    lbNorva = new QLabel(QStringLiteral("Norva"), shTitulo);
    lbNorva->setFont(Arial(16));
    lbNorva->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbNorva->setGeometry(8, 0, 200, 33);

    lbCaption = new QLabel(this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    lbCaption->setFont(Arial(16));
    lbCaption->setAlignment(Qt::AlignCenter);
    lbCaption->setWordWrap(true);
    lbCaption->setStyleSheet(QStringLiteral("color: rgb(197, 57, 54); background: white;"));
    lbCaption->setGeometry(0, 33, 303, 162 - 33 - 53);

    pnBotoes = new QFrame(this);
    pnBotoes->setGeometry(0, 162 - 53, 303, 53);
    pnBotoes->setStyleSheet(QStringLiteral("background: white;"));
    bt01 = new QPushButton(pnBotoes);
    bt02 = new QPushButton(pnBotoes);
    for (QPushButton* botao : { bt01, bt02 }) {
        botao->setFont(Arial(13, true));
        botao->resize(100, 30);
    }
    bt01->setObjectName(QStringLiteral("bt01"));
    bt02->setObjectName(QStringLiteral("bt02"));
    bt01->setText(CaptionBotao(0));
    bt02->setText(CaptionBotao(1));
    bt01->setDefault(true);
    connect(bt01, &QPushButton::clicked, this, [this] { done(6); });
    connect(bt02, &QPushButton::clicked, this, [this] { done(7); });

    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

QString TfmMessageSat::CaptionBotao(int indice)
{
    switch (indice) {
    case 0:
        return QStringLiteral("&Sim");
    case 1:
        return QString::fromUtf8("&Não");
    case 2:
        return QStringLiteral("&Cancelar");
    case 3:
        return QStringLiteral("&Ok");
    default:
        return QString();
    }
}

void TfmMessageSat::Prepara(const QString& texto, int botao1, int botao2, int padrao)
{
    QString mostrado = texto;
    mostrado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lbCaption->setText(mostrado);
    PreparaBotao(bt01, botao1, padrao == 0);
    PreparaBotao(bt02, botao2, padrao == 1);
    const TPosicaoBotoesSat posicao = PosicaoBotoesSat(botao1 != 4, botao2 != 4);
    bt01->move(posicao.Esquerda1, kBotaoTopo);
    bt02->move(posicao.Esquerda2, kBotaoTopo);
    if (x() + y() == 0)
        move(200, 200);
}

void TfmMessageSat::keyPressEvent(QKeyEvent* evento)
{
    if (!PressionaBotaoMnemonico(this, *evento))
        QDialog::keyPressEvent(evento);
}

void TfmMessageSat::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (bt02->isVisibleTo(this) && bt02->isDefault())
        bt02->setFocus();
    else if (bt01->isVisibleTo(this))
        bt01->setFocus();
}

void TfmMessageSat::reject()
{
    // Esc presses the second button, the cancel button, when it is shown.
    if (bt02->isVisibleTo(this))
        bt02->click();
}

TfmMessageSat* JanelaMensagemSat()
{
    if (!fmMessageSat) {
        fmMessageSat = new TfmMessageSat;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, fmMessageSat, &QObject::deleteLater);
        QObject::connect(fmMessageSat, &QObject::destroyed, [] { fmMessageSat = nullptr; });
    }
    return fmMessageSat;
}
