// A window whose paint passes are put off: kept per turn of the event loop, one pass a turn with all
// that changed, however many repaints its widgets asked for at once; kept until released, nothing
// until then and one pass at the turn after the next, with nothing left unpainted.

#include "platform/ui/PinturaAdiada.h"

#include "tests/support/PinturasJanelas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class PinturaAdiada : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&janela);
        for (QLabel* rotulo : { &a, &b }) {
            rotulo->setParent(&janela);
            layout->addWidget(rotulo);
        }
        a.setObjectName(QStringLiteral("a"));
        b.setObjectName(QStringLiteral("b"));
        janela.resize(200, 80);
        janela.show();
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(JanelaPintadaComoEsta(&janela));
        pinturas.Limpa();
    }
    // The texts changed, each label repainted at once, as a status label is.
    void MudaTextos(const QString& texto)
    {
        a.setText(texto);
        a.repaint();
        b.setText(texto);
        b.repaint();
    }

    QWidget janela;
    QLabel a, b;
    TPinturaAdiada pintura { &janela };
    TPinturasJanelas pinturas;
};

TEST_F(PinturaAdiada, PerTurnPaintsWhatChangedOnceAtTheNextTurn)
{
    pintura.Segura(TPinturaAdiada::TModo::PorVolta);
    MudaTextos(QStringLiteral("um"));
    MudaTextos(QStringLiteral("dois"));
    EXPECT_EQ(pinturas.Passes(&janela), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(pinturas.Passes(&janela), 1);
    EXPECT_EQ(pinturas.TextosPintados(&janela, QStringLiteral("a")), QStringList({ QStringLiteral("dois") }));
    EXPECT_EQ(pinturas.TextosPintados(&janela, QStringLiteral("b")), QStringList({ QStringLiteral("dois") }));
    // Nothing changed: no pass.
    QCoreApplication::processEvents();
    EXPECT_EQ(pinturas.Passes(&janela), 1);
    MudaTextos(QStringLiteral("três"));
    // Released: what was kept is painted at the next turn, and repaints paint at once again.
    pintura.Libera();
    QCoreApplication::processEvents();
    EXPECT_EQ(pinturas.Passes(&janela), 2);
    a.setText(QStringLiteral("quatro"));
    a.repaint();
    EXPECT_EQ(pinturas.Passes(&janela), 3);
    EXPECT_TRUE(JanelaPintadaComoEsta(&janela));
}

TEST_F(PinturaAdiada, KeptPaintsNothingUntilReleasedThenOnceAtTheTurnAfterTheNext)
{
    pintura.Segura(TPinturaAdiada::TModo::Retida);
    MudaTextos(QStringLiteral("um"));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    MudaTextos(QStringLiteral("dois"));
    EXPECT_EQ(pinturas.Passes(&janela), 0);
    pintura.Libera();
    QCoreApplication::processEvents();
    // What the next turn brings joins the same pass.
    b.setText(QStringLiteral("três"));
    EXPECT_EQ(pinturas.Passes(&janela), 0);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(pinturas.Passes(&janela), 1);
    EXPECT_EQ(pinturas.TextosPintados(&janela, QStringLiteral("b")), QStringList({ QStringLiteral("três") }));
    EXPECT_TRUE(JanelaPintadaComoEsta(&janela));
}

} // namespace
