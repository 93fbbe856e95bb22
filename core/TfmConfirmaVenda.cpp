/*
 * Asks whether to confirm the sale and turns the reply into one of three results. ConfirmaVenda
 * takes the title, the question and the button texts from the window itself and passes them to the
 * operator seam, which shows the window only if it calls the function given to it. The reply is
 * then narrowed to yes, no or inform the CPF, logged and returned. The window must exist before
 * ConfirmaVenda is called, because the global pointer is used without a test.
 */
#include "core/TfmConfirmaVenda.h"

#include "platform/maker/NorvaFls.h"
#include "platform/ui/BotaoMnemonico.h"
#include "platform/ui/CorWindows.h"
#include "platform/ui/InterfaceOperador.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

TfmConfirmaVenda* fmConfirmaVenda = nullptr;

namespace {

constexpr quint32 CorTitulo = 3815994;

QFont Arial(int pixels, bool negrito)
{
    QFont fonte(QStringLiteral("Arial"));
    // Sized in pixels, like the fixed geometry of the window, so that the text keeps its
    // proportion to the bands and buttons.
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

} // namespace

TfmConfirmaVenda::TfmConfirmaVenda(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("fmConfirmaVenda"));
    setWindowTitle(QStringLiteral("Norva"));
    setFixedSize(391, 169);
    setWindowOpacity(245 / 255.0);
    setStyleSheet(QStringLiteral("TfmConfirmaVenda { background: white; }"));

    shTitulo = new QFrame(this);
    shTitulo->setGeometry(0, 0, 391, 33);
    shTitulo->setStyleSheet(QStringLiteral("background: %1;").arg(CorWindows(CorTitulo).name(QColor::HexRgb)));
    lbNorva = new QLabel(QStringLiteral("Norva"), shTitulo);
    lbNorva->setFont(Arial(16, false));
    lbNorva->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lbNorva->move(8, 7);
    lbNorva->adjustSize();

    lbCaption = new QLabel(QStringLiteral("Confirma a venda?"), this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    lbCaption->setFont(Arial(16, false));
    lbCaption->setStyleSheet(QStringLiteral("color: rgb(197, 57, 54); background: white;"));
    lbCaption->setAlignment(Qt::AlignCenter);
    lbCaption->setGeometry(0, 55, 391, 40);

    // Botao is a reference to the member pointer, so the loop below fills bt01, bt02 and BitBtn1
    // themselves. With a width of 117 the buttons end at 129, 254 and 379, which leaves gaps of 8
    // and a margin of 12 on both sides of the 391 pixels.
    const struct {
        QPushButton*& Botao;
        const char* Nome;
        const char* Texto;
        int Resultado;
        int Esquerda;
    } botoes[] = {
        { bt01, "bt01", "&Sim", mrYes, 12 },
        { bt02, "bt02", "&Não", mrNo, 137 },
        { BitBtn1, "BitBtn1", "&Informar CPF", mrOk, 262 },
    };
    for (const auto& b : botoes) {
        b.Botao = new QPushButton(QString::fromUtf8(b.Texto), this);
        b.Botao->setObjectName(QString::fromLatin1(b.Nome));
        b.Botao->setFont(Arial(13, true));
        b.Botao->setGeometry(b.Esquerda, 122, 117, 35);
        // Copied so that the click handler holds its own value, as the table is gone once the
        // constructor returns.
        const int resultado = b.Resultado;
        connect(b.Botao, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
    }
    // Enter answers "&Sim". Without autoDefault, the other two do not take over as default button
    // when they get the focus.
    bt01->setDefault(true);
    bt02->setAutoDefault(false);
    BitBtn1->setAutoDefault(false);
}

void TfmConfirmaVenda::keyPressEvent(QKeyEvent* evento)
{
    // Keys that match no button letter must still reach QDialog, which turns Esc into reject.
    if (!PressionaBotaoMnemonico(this, *evento))
        QDialog::keyPressEvent(evento);
}

void TfmConfirmaVenda::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (QScreen* tela = QApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    bt01->setFocus();
}

void TfmConfirmaVenda::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    // The focus returns to "&Sim" whenever the window becomes active again, not only when it is
    // first shown.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        bt01->setFocus();
}

int ConfirmaVenda()
{
    TPedidoOperador pedido;
    pedido.Janela = QStringLiteral("TfmConfirmaVenda");
    pedido.Titulo = fmConfirmaVenda->windowTitle();
    pedido.Texto = fmConfirmaVenda->lbCaption->text();
    pedido.Botoes = { fmConfirmaVenda->bt01->text(), fmConfirmaVenda->bt02->text(), fmConfirmaVenda->BitBtn1->text() };
    const TRespostaOperador resposta = PerguntaOperador(pedido, [](const TPedidoOperador&) {
        return TRespostaOperador { fmConfirmaVenda->exec(), QString() };
    });
    // Esc (reject) answers "&Não" as the cancel button does.
    int resultado = resposta.Resultado;
    // Esc makes exec return 0, which becomes mrNo, so 7 is logged and returned; so does a reply
    // from the seam that is none of the three.
    if (resultado != mrYes && resultado != mrOk)
        resultado = mrNo;
    GravaLog(QStringLiteral("MSG:Confirma Venda?=") + QString::number(resultado));
    return resultado;
}
