// The sales screen as the cashier sees it from one sale to the next on the demo terminal home,
// driven by the keys: the code row stays where it is through the payment, the screen after a sale
// shows the next, empty receipt, the quantity always shows its three decimals, and the price box
// the unit price of the item rung up or changed.

#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/ImpressaoQt.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "nfce/TfmNfce.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

class TelaVendaDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        operador.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == "TfmLogon" || p.Janela == "TfmAutoriza")
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == "TfmConfirmaVenda")
                return TRespostaOperador { mrYes, {} };
            if (p.Janela == "TfmDescItem")
                return TRespostaOperador { mrOk, desconto };
            return TRespostaOperador { mrOk, QString() };
        });
        janela = std::make_unique<TfmNfceDuplo>();
        fmNfce = janela.get();
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        tela->FocusBarras();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        janela.reset();
    }
    // Types into the field that has the focus and presses Enter.
    void Digita(const QString& texto)
    {
        QTest::keyClicks(QApplication::focusWidget(), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    int AlturaDoCodigo() const { return tela->EdBarras->mapTo(tela.get(), QPoint()).y(); }

    std::unique_ptr<TfmNfceDuplo> janela;
    QString desconto;
};

TEST_F(TelaVendaDemo, DepoisDaVendaATelaMostraAProximaVazia)
{
    const int altura = AlturaDoCodigo();
    Digita("7891000100103");
    Digita("7891000100110");
    ASSERT_EQ(tela->dbgItem->verticalHeader()->count(), 2);
    Digita(QString()); // Enter on the empty code field: the payment
    ASSERT_TRUE(tela->PnTroco->isVisible());
    EXPECT_EQ(AlturaDoCodigo(), altura);
    Digita("50");
    ASSERT_EQ(janela->Vistos.size(), 1);
    ASSERT_TRUE(tela->PnTroco->isHidden());

    EXPECT_EQ(tela->dbgItem->verticalHeader()->count(), 0); // no blank rows of the sale left
    EXPECT_EQ(tela->DBSubtotal->text(), "0,00");
    EXPECT_EQ(tela->rxPco->text(), "R$ 0,00");
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    EXPECT_EQ(AlturaDoCodigo(), altura);
    EXPECT_EQ(tela->focusWidget(), tela->EdBarras);
}

TEST_F(TelaVendaDemo, QuantidadeEPrecoDoItem)
{
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    Digita("7891000100103"); // scanned: rung up at once
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    EXPECT_EQ(tela->rxPco->text(), "R$ 24,90");

    Digita("3"); // a product code: the quantity next
    ASSERT_EQ(tela->focusWidget(), tela->dbQtde);
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    EXPECT_EQ(tela->rxPco->text(), "R$ 17,90");
    QTest::keyClicks(tela->dbQtde, "2");
    EXPECT_EQ(tela->rxPco->text(), "R$ 35,80"); // while typing, what the item will cost
    QTest::keyClick(tela->dbQtde, Qt::Key_Return);
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    EXPECT_EQ(tela->rxPco->text(), "R$ 17,90");

    // A tenth off the rice, an item before the last: the box shows what the rice costs now.
    desconto = QStringLiteral("10%");
    QTest::keyClick(tela->EdBarras, Qt::Key_Tab);
    ASSERT_EQ(tela->focusWidget(), tela->dbgItem);
    QTest::keyClick(tela->dbgItem, Qt::Key_Down); // the grid opens on the last item, the coffee
    QTest::keyClick(tela->dbgItem, Qt::Key_Minus);
    QApplication::processEvents();
    EXPECT_EQ(tela->rxPco->text(), "R$ 22,41");
    EXPECT_EQ(tela->DBSubtotal->text(), "58,21");
}

} // namespace
