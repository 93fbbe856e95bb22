#include "core/TfmMensagem.h"

#include "core/FerramentasTela.h"
#include "core/Mensagens.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr quint32 kCorTitulo = 3815994;
constexpr quint32 kCorTextoEsc = 3815870;

QString CorCss(const QColor& cor)
{
    return cor.name(QColor::HexRgb);
}

} // namespace

TfmMensagem::TfmMensagem(const QString& mensagem, TTeclaMensagem tecla, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , tecla_(tecla)
{
    setObjectName(QStringLiteral("fmMensagem"));
    setWindowTitle(QApplication::applicationDisplayName());

    // The average character is measured before the window takes its own font.
    const QSize caractere = TamanhoMedioCaractere(font());
    QFont fonte(QStringLiteral("Roboto"));
    fonte.setPointSizeF(QApplication::font().pointSizeF() + 5);
    setFont(fonte);
    const QColor corTexto
        = tecla == TTeclaMensagem::Enter ? QApplication::palette().color(QPalette::Link) : CorWindows(kCorTextoEsc);
    const QColor fundo = QApplication::palette().color(QPalette::Button);
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(CorCss(fundo)));

    TMetricasMensagem metricas;
    const QFontMetrics medida(fonte);
    for (const QString& linha : LinhasMensagem(mensagem))
        metricas.LargurasLinhas << medida.horizontalAdvance(linha);
    metricas.LarguraMediaCaractere = caractere.width();
    metricas.AlturaCaractere = caractere.height();
    metricas.AlturaLinha = medida.height();
    medidas_ = MedidasMensagem(metricas, tecla);
    setFixedSize(medidas_.Largura, medidas_.Altura);

    pnFundo = new QFrame(this);
    pnFundo->setObjectName(QStringLiteral("pnFundo"));
    pnFundo->setFrameShape(QFrame::Box);
    pnFundo->setGeometry(rect());
    pnFundo->setStyleSheet(
        QStringLiteral("#pnFundo { background: %1; border: 1px solid #000000; }").arg(CorCss(fundo)));

    shTitulo = new QFrame(pnFundo);
    shTitulo->setGeometry(0, 0, medidas_.Largura, 40);
    shTitulo->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(CorCss(CorWindows(kCorTitulo))));
    lbTitulo = new QLabel(QStringLiteral("Norva"), shTitulo);
    lbTitulo->setFont(fonte);
    lbTitulo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbTitulo->move(5, 5);
    lbTitulo->adjustSize();

    shBranco = new QFrame(pnFundo);
    shBranco->setGeometry(0, 40, medidas_.Largura, medidas_.AlturaFaixaBranca);
    shBranco->setStyleSheet(QStringLiteral("background: white; border: none;"));

    QFont fonteRotulo = fonte;
    fonteRotulo.setPointSizeF(fonte.pointSizeF() - 1);
    lbMensagem = new QLabel(pnFundo);
    lbMensagem->setObjectName(QStringLiteral("lbMensagem"));
    lbMensagem->setFont(fonteRotulo);
    lbMensagem->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(CorCss(corTexto)));
    // The width was measured with the marks; the operator reads the text without them.
    QString texto = RemoveBarraVertical(mensagem);
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lbMensagem->setText(texto);
    lbMensagem->move(medidas_.RotuloEsquerda, medidas_.RotuloTopo);
    lbMensagem->adjustSize();

    QFont fonteBotao = fonte;
    fonteBotao.setBold(true);
    btTecla = new QPushButton(
        tecla == TTeclaMensagem::Enter ? QStringLiteral("Tecle Enter") : QStringLiteral("Tecle Esc"), pnFundo);
    btTecla->setObjectName(QStringLiteral("btTecla"));
    btTecla->setFont(fonteBotao);
    btTecla->setFocusPolicy(Qt::NoFocus);
    btTecla->setAutoDefault(false);
    btTecla->setGeometry(medidas_.BotaoEsquerda, medidas_.BotaoTopo, medidas_.BotaoLargura, medidas_.BotaoAltura);
    const int resultado = tecla == TTeclaMensagem::Enter ? mrOk : mrCancel;
    connect(btTecla, &QPushButton::clicked, this, [this, resultado] { done(resultado); });

    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

void TfmMensagem::keyPressEvent(QKeyEvent* evento)
{
    const int tecla = evento->key();
    // Esc presses the button of both windows; Enter only that of MensagemEnter.
    if (tecla == Qt::Key_Escape
        || (tecla_ == TTeclaMensagem::Enter && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter))) {
        btTecla->click();
        return;
    }
    evento->ignore();
}

void TfmMensagem::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    raise();
    activateWindow();
}
