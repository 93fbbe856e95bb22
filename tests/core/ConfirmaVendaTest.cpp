/*
 * Puts the sale's confirmation question first to a scripted operator and then to a real window,
 * and checks that both give the same codes: 6 for yes, 7 for no, 1 for giving the CPF. The fixture
 * makes the window and captures the log around each test. ConfirmaVenda returns only once
 * answered, so the answer is prepared before each call.
 */
#include "core/TfmConfirmaVenda.h"

#include "tests/core/AutorizacaoBanco.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ConfirmaVendaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        CapturaLog(&log);
        CriaModulo(janela, fmConfirmaVenda);
    }
    void TearDown() override
    {
        CapturaLog(nullptr);
        LiberaModulo(janela, fmConfirmaVenda);
    }
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    QStringList log;
    std::unique_ptr<TfmConfirmaVenda> janela; // as the sales stage makes it
};

TEST_F(ConfirmaVendaTeste, RespostasDoOperador)
{
    const struct {
        int Resposta;
        int Esperado;
    } casos[] = { { mrYes, 6 }, { mrNo, 7 }, { mrOk, 1 }, { mrCancel, 7 }, { mrNone, 7 } };
    // Leaving without a choice counts as a no: mrCancel and mrNone both come back as 7.
    for (const auto& c : casos) {
        operador.Responde(c.Resposta);
        EXPECT_EQ(ConfirmaVenda(), c.Esperado);
        EXPECT_EQ(log.last(), "MSG:Confirma Venda?=" + QString::number(c.Esperado));
    }
    const TPedidoOperador& p = operador.Pedidos()[0];
    EXPECT_EQ(p.Janela, "TfmConfirmaVenda");
    EXPECT_EQ(p.Texto, "Confirma a venda?");
    EXPECT_EQ(p.Botoes, (QStringList { "&Sim", "&Não", "&Informar CPF" }));
    EXPECT_EQ(fmConfirmaVenda->size(), QSize(391, 169));
}

TEST_F(ConfirmaVendaTeste, JanelaRealEnterEscEInformarCpf)
{
    TJanelasReais janelas(operador, { "TfmConfirmaVenda" });
    // Queued before the call, because the window's own event loop has to run it while
    // ConfirmaVenda waits.
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(fmConfirmaVenda));
        EXPECT_TRUE(fmConfirmaVenda->bt01->hasFocus());
        QTest::keyClick(fmConfirmaVenda, Qt::Key_Return);
    });
    EXPECT_EQ(ConfirmaVenda(), 6);
    QTimer::singleShot(0, [] { QTest::keyClick(fmConfirmaVenda, Qt::Key_Escape); });
    EXPECT_EQ(ConfirmaVenda(), 7);
    QTimer::singleShot(0, [] { fmConfirmaVenda->BitBtn1->click(); });
    EXPECT_EQ(ConfirmaVenda(), 1);
    // The underlined letters, typed on the focused button.
    for (const auto& [letra, resposta] : { std::pair { Qt::Key_S, 6 }, { Qt::Key_N, 7 }, { Qt::Key_I, 1 } }) {
        // The init capture makes a plain copy, since C++17 lambdas cannot capture a structured
        // binding by name.
        QTimer::singleShot(0, [letra = letra] {
            QTest::keyClick(fmConfirmaVenda->focusWidget(), letra);
            EXPECT_FALSE(fmConfirmaVenda->isVisible()) << "the letter did not answer";
            // Closes a window that the letter left open; otherwise ConfirmaVenda would go on
            // waiting and the test would hang.
            if (fmConfirmaVenda->isVisible())
                fmConfirmaVenda->done(mrCancel);
        });
        EXPECT_EQ(ConfirmaVenda(), resposta);
    }
    EXPECT_EQ(log.last(), "MSG:Confirma Venda?=1");
}

} // namespace
