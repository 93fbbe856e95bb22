// The real message windows, on the offscreen platform, answered with the keyboard.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TfmMensagem.h"
#include "core/TfmMensagemSat.h"
#include "core/TfmMensagemTimer.h"
#include "platform/maker/NorvaFls.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `acao` on the modal window once it is shown and fails the test when the window is still
// open afterwards; a window still open after 5 s is closed, so that a failing test cannot hang.
void NaJanela(std::function<void(QWidget*)> acao)
{
    // The message function blocks in its own event loop, so the action is queued first and runs
    // from inside that loop. NaJanela therefore comes before the call it answers. `acao` is copied
    // because NaJanela has already returned by then; the caller's locals it refers to are still
    // alive, since the caller is waiting in the message.
    QTimer::singleShot(0, [acao] {
        QWidget* janela = QApplication::activeModalWidget();
        ASSERT_NE(janela, nullptr);
        acao(janela);
        // Checked right after the action, so the action itself has to close the window before it
        // returns.
        EXPECT_FALSE(janela->isVisible()) << "the window did not close";
    });
    // Without an open modal dialog the cast gives null and nothing happens.
    QTimer::singleShot(5000, [] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialogo->done(0);
    });
}

} // namespace

TEST(JanelaMensagemEsc, FechaComEscENaoComEnter)
{
    TPastaTesteTerminal home;
    QStringList log;
    CapturaLog(&log);
    // MensagemEsc writes its log line when this is on. It is global, so it is turned off again
    // below, and the capture is detached before the local `log` goes away.
    ParametrosSistema.GravaLog = true;
    bool fechouComEnter = true;
    QString mostrado;
    Qt::WindowFlags flags;
    NaJanela([&](QWidget* janela) {
        auto* fm = qobject_cast<TfmMensagem*>(janela);
        ASSERT_NE(fm, nullptr);
        mostrado = fm->lbMensagem->text();
        flags = fm->windowFlags();
        EXPECT_EQ(fm->btTecla->text(), "Tecle Esc");
        // Enter goes first and its effect is noted while the window can still be open; after Esc
        // the two keys could not be told apart.
        QTest::keyClick(fm, Qt::Key_Return);
        fechouComEnter = !fm->isVisible();
        QTest::keyClick(fm, Qt::Key_Escape);
    });
    EXPECT_FALSE(MensagemEsc("Tecle |Esc| para\rsair"));
    ParametrosSistema.GravaLog = false;
    CapturaLog(nullptr);
    EXPECT_FALSE(fechouComEnter);
    // The label loses the bars and shows the carriage return as a newline, while the log line
    // keeps the bars and gets a space in its place.
    EXPECT_EQ(mostrado, "Tecle Esc para\nsair");
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(log, QStringList({ "SM27: Tecle |Esc| para sair" }));
}

TEST(JanelaMensagemEnter, EnterOuEscDaoVerdadeiro)
{
    TPastaTesteTerminal home;
    for (Qt::Key tecla : { Qt::Key_Return, Qt::Key_Escape }) {
        NaJanela([tecla](QWidget* janela) { QTest::keyClick(janela, tecla); });
        EXPECT_TRUE(MensagemEnter("Pagamento aprovado"));
    }
    // True needs one of the two keys: a window closed by other means answers false.
    NaJanela([](QWidget* janela) { janela->close(); });
    EXPECT_FALSE(MensagemEnter("Fechada de outro modo"));
}

TEST(JanelaMensagemEnter, TamanhoDaMedida)
{
    // Built directly and not shown, so the size and the button position must be in place when the
    // constructor returns. The expected height comes from the font in use, because it differs
    // between machines.
    TfmMensagem fm(QString("linha\r").repeated(14) + "fim", TTeclaMensagem::Enter);
    const TMedidasMensagem& m = fm.Medidas();
    EXPECT_EQ(fm.size(), QSize(m.Largura, m.Altura));
    EXPECT_EQ(m.Altura, 15 * QFontMetrics(fm.font()).height() + 75); // fifteen lines
    EXPECT_EQ(fm.btTecla->geometry(), QRect(m.BotaoEsquerda, m.BotaoTopo, m.BotaoLargura, m.BotaoAltura));
}

TEST(JanelaMensagemSat, UmBotaoNoMeioEEnterNoPadrao)
{
    TPastaTesteTerminal home;
    int esquerda = 0;
    bool segundoVisivel = true;
    NaJanela([&](QWidget* janela) {
        auto* fm = qobject_cast<TfmMessageSat*>(janela);
        ASSERT_NE(fm, nullptr);
        EXPECT_EQ(fm->size(), QSize(303, 162));
        EXPECT_EQ(fm->lbCaption->text(), "Cupom cancelado");
        EXPECT_EQ(fm->bt01->text(), "&Ok");
        // Read while the window is open: once it closes, isVisible() is false for its buttons too,
        // and the check on the second button would prove nothing.
        esquerda = fm->bt01->x();
        segundoVisivel = fm->bt02->isVisible();
        QTest::keyClick(fm, Qt::Key_Escape); // no cancel button to press
        QTest::keyClick(fm, Qt::Key_Return);
    });
    // The pair 3, 4 gives a lone Ok button and the pair 0, 1 gives two buttons. The first button
    // answers 6, the second 7.
    EXPECT_EQ(MensagemSat("Cupom cancelado", 3, 4, 0, 0, 0), 6);
    EXPECT_EQ(esquerda, 81);
    EXPECT_FALSE(segundoVisivel);

    NaJanela([](QWidget* janela) { QTest::keyClick(janela, Qt::Key_Return); });
    EXPECT_EQ(MensagemSat("Imprimir?", 0, 1, 1, 0, 0), 7); // the second button is the default
    // The first button is the default here, yet Esc answers with the second, so the 7 cannot come
    // from the default.
    NaJanela([](QWidget* janela) { QTest::keyClick(janela, Qt::Key_Escape); });
    EXPECT_EQ(MensagemSat("Imprimir?", 0, 1, 0, 0, 0), 7);
    double opacidade = 0;
    NaJanela([&](QWidget* janela) {
        opacidade = janela->windowOpacity();
        qobject_cast<TfmMessageSat*>(janela)->bt01->click();
    });
    // The opacity is passed on a scale of 255: 51 / 255 = 0.2.
    EXPECT_EQ(MensagemSatAlpha("Sair?", 0, 1, 0, 51, 0, 0), 6);
    EXPECT_NEAR(opacidade, 0.2, 0.01);
    EXPECT_EQ(JanelaMensagemSat(), JanelaMensagemSat()); // kept between uses
}

TEST(JanelaMensagemSat, LetraSublinhadaResponde)
{
    TPastaTesteTerminal home;
    // The letter typed where the focus is, a button: S and N without Alt, either case.
    auto tecla = [](Qt::Key letra, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        // Both values are captured by copy, as this runs after `tecla` has returned. The X comes
        // first to prove that a letter without a button leaves the window open.
        NaJanela([letra, modificadores](QWidget* janela) {
            QTest::keyClick(janela->focusWidget(), Qt::Key_X); // no button underlines it
            ASSERT_TRUE(janela->isVisible());
            QTest::keyClick(janela->focusWidget(), letra, modificadores);
        });
    };
    tecla(Qt::Key_S);
    EXPECT_EQ(MensagemSat("Sair?", 0, 1, 1, 0, 0), 6);
    tecla(Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(MensagemSat("Sair?", 0, 1, 0, 0, 0), 7);
    tecla(Qt::Key_O);
    EXPECT_EQ(MensagemSat("Cupom cancelado", 3, 4, 0, 0, 0), 6);
}

TEST(JanelaMensagemBox, BotoesDoSistemaEmPortugues)
{
    TPastaTesteTerminal home;
    QStringList botoes;
    NaJanela([&](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(caixa, nullptr);
        EXPECT_EQ(caixa->windowTitle(), "Cancelamento");
        // The captions carry a `&` before the underlined letter, which is removed to compare the
        // words. They are sorted later because the order of the buttons depends on the platform
        // style.
        for (QAbstractButton* b : caixa->buttons())
            botoes << QString(b->text()).remove(QLatin1Char('&'));
        for (QAbstractButton* b : caixa->buttons()) {
            if (QString(b->text()).remove(QLatin1Char('&')) == QString::fromUtf8("Não"))
                b->click();
        }
    });
    EXPECT_EQ(MensagemBox("Cancela o cupom?", "Cancelamento", MB_YESNO | MB_ICONQUESTION), IDNO);
    botoes.sort();
    EXPECT_EQ(botoes, QStringList({ QString::fromUtf8("Não"), "Sim" }));
}

// The system box answers the underlined letter of its buttons without Alt, as the question windows
// do: S, N, C; a letter that no button underlines leaves it open.
TEST(JanelaMensagemBox, LetraSublinhadaResponde)
{
    TPastaTesteTerminal home;
    // One question: the flags of the box, the key with its modifiers and the answer it must give.
    struct TCaso {
        int flags;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int resposta;
    };
    for (const TCaso& c : {
             // In the second row the default is the No button, yet S answers IDYES: the letter
             // wins over the default.
             TCaso { MB_YESNO | MB_ICONQUESTION, Qt::Key_S, Qt::NoModifier, IDYES },
             TCaso { MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_S, Qt::ShiftModifier, IDYES },
             TCaso { MB_YESNO, Qt::Key_N, Qt::NoModifier, IDNO },
             TCaso { MB_YESNOCANCEL, Qt::Key_C, Qt::NoModifier, IDCANCEL },
             TCaso { MB_OKCANCEL, Qt::Key_O, Qt::NoModifier, IDOK },
         }) {
        QStringList legendas;
        NaJanela([&](QWidget* janela) {
            for (QAbstractButton* b : qobject_cast<QMessageBox*>(janela)->buttons())
                legendas << b->text();
            QTest::keyClick(janela->focusWidget(), Qt::Key_X);
            ASSERT_TRUE(janela->isVisible());
            QTest::keyClick(janela->focusWidget(), c.tecla, c.modificadores);
        });
        // The captions were copied while the box was open, so they can be checked after it is
        // gone.
        EXPECT_EQ(MensagemBox("Cancelar o Cupom?", "Cancelamento", c.flags), c.resposta) << c.flags;
        for (const QString& legenda : legendas)
            EXPECT_TRUE(legenda.startsWith(QLatin1Char('&'))) << legenda.toStdString(); // the key is shown
    }
}

TEST(JanelaMensagemTimer, FechaSozinhaNoIntervalo)
{
    TPastaTesteTerminal home;
    QElapsedTimer tempo;
    tempo.start();
    // Nobody answers this window; its own 50 ms interval has to end the call. The bound is wide so
    // that a slow machine still passes.
    MensagemTimer("Aguarde", 50);
    EXPECT_LT(tempo.elapsed(), 4000);

    TfmMessageTimer* fm = JanelaMensagemTimer();
    fm->Prepara("Uma linha", 3000);
    // Stopped so that it cannot fire during the checks. The gauge is moved by hand instead: one
    // call to Timer1Timer takes it from 0 to 1000 of 3000.
    fm->tmClick->stop();
    EXPECT_EQ(fm->Memo1->toPlainText(), "\nUma linha"); // short texts start one line lower
    EXPECT_EQ(fm->Gauge1->maximum(), 3000);
    EXPECT_EQ(fm->Gauge1->value(), 0);
    fm->Timer1Timer();
    EXPECT_EQ(fm->Gauge1->value(), 1000);
    // The same window is prepared again: the new text replaces the old one, and four lines start
    // at the top without the blank line.
    fm->Prepara("1\r2\r3\r4", 3000);
    fm->tmClick->stop();
    EXPECT_EQ(fm->Memo1->toPlainText(), "1\n2\n3\n4");
}
