// The item discount window on a recorded item: amounts and percentages of the unit price typed
// with the keyboard, the bounds of the amount in both modes, and what is written once a supervisor
// grants it.

#include "core/Autentica.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "sales/TDMVendas.h"
#include "sales/TfmDescItem.h"

#include "tests/sales/TecladoTeste.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Drives the item discount window over one recorded item of 3 units at 10.00 and checks both its
// fields and the sales database. SetUp records the item and leaves qrItem on it, because the
// window works on the dataset's current row. Abre shows the window without a modal loop, so a test
// can type into it and call the confirmation itself. Answers of the supervisor are scripted in
// operadorUi before confirming, and the result is read back with DoItem, which shows what was
// stored and not just what is on screen.
class DescontoItem : public TTecladoTeste {
protected:
    void SetUp() override
    {
        TTecladoTeste::SetUp();
        Digita("20", "3"); // FEIJAO, 10.00 x 3
        ASSERT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 30.0);
        DMVendas->AtualizaGridItens();
        DMDados->qrItem->First();
    }
    // The window must be exposed and active before a test goes on, since focus checks and typed
    // keys depend on it. The caller owns the window, which is destroyed at the end of the test or
    // of the loop pass.
    std::unique_ptr<TfmDescItem> Abre(bool acrescimo)
    {
        auto janela = std::make_unique<TfmDescItem>(acrescimo, tela.get());
        janela->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        janela->activateWindow();
        QApplication::processEvents();
        return janela;
    }
    // Selecting the text first makes the typed keys replace it. This overload would hide the
    // inherited Digita that SetUp calls with a product code and a quantity, hence the
    // using-declaration after it.
    static void Digita(QLineEdit* campo, const QString& texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
    using TTecladoTeste::Digita;
};

TEST_F(DescontoItem, PercentualEValorSobreOPrecoUnitario)
{
    auto janela = Abre(false);
    EXPECT_EQ(janela->lbOperacao->text(), "DESCONTO");
    EXPECT_TRUE(janela->lbOperacao->styleSheet().contains("red"));
    EXPECT_EQ(janela->lbTitulo->text(), "Desconto no preço unitário");
    EXPECT_EQ(janela->lbStatus->text(), "Informe o DESCONTO sobre o preço unitário");
    EXPECT_TRUE(janela->dbDesconto->hasFocus());
    EXPECT_FALSE(janela->dbAcrescimo->isVisible());
    EXPECT_EQ(janela->dbDescricao->text(), "FEIJAO");

    // 10 % of the unit price 10.00 is 1.00, which leaves 9.00 a unit and 27.00 for 3 units. The
    // amount is already in qrItem before any confirmation, so giving up has to undo an edit.
    Digita(janela->edPerc, "10");
    EXPECT_EQ(janela->dbDesconto->text(), "1,00");
    EXPECT_EQ(janela->edPreco->text(), "9,00");
    EXPECT_EQ(janela->edTotal->text(), "27,00");
    EXPECT_DOUBLE_EQ(DMDados->qrItem->FieldByName("VLR_DESCONTO").AsFloat(), 1.0);

    // The point typed becomes a decimal comma. Here the percentage follows from the amount: 2.50
    // of 10.00 is 25 %, the price 7.50 and the total 22.50.
    Digita(janela->dbDesconto, "2.5");
    EXPECT_EQ(janela->dbDesconto->text(), "2,5");
    EXPECT_EQ(janela->edPerc->text(), "25,00");
    EXPECT_EQ(janela->edPreco->text(), "7,50");
    EXPECT_EQ(janela->edTotal->text(), "22,50");

    // Enter moves from the amount to the percentage and on to the confirmation.
    QTest::keyClick(janela->dbDesconto, Qt::Key_Return);
    EXPECT_TRUE(janela->edPerc->hasFocus());
    QTest::keyClick(janela->edPerc, Qt::Key_Return);
    EXPECT_TRUE(janela->btConfirma->hasFocus());
}

TEST_F(DescontoItem, AcrescimoEmAzulMarinho)
{
    auto janela = Abre(true);
    EXPECT_EQ(janela->lbOperacao->text(), "ACRÉSCIMO");
    EXPECT_TRUE(janela->lbOperacao->styleSheet().contains("navy"));
    EXPECT_EQ(janela->lbStatus->text(), "Informe o ACRÉSCIMO sobre o preço unitário");
    EXPECT_TRUE(janela->dbAcrescimo->hasFocus());
    EXPECT_FALSE(janela->dbDesconto->isVisible());
    // 5 % of 10.00 adds 0.50, so 3 units at 10.50 make 31.50.
    Digita(janela->edPerc, "5");
    EXPECT_EQ(janela->dbAcrescimo->text(), "0,50");
    EXPECT_EQ(janela->edPreco->text(), "10,50");
    EXPECT_EQ(janela->edTotal->text(), "31,50");
}

TEST_F(DescontoItem, ValorIgualAoPrecoERecusadoNosDoisModos)
{
    for (bool acrescimo : { false, true }) {
        // Clearing the operator's record lets the checks below count just the message of this
        // pass.
        operadorUi.Limpa();
        auto janela = Abre(acrescimo);
        // The limit is exclusive in both modes: 10.00 on a price of 10.00 is refused even as a
        // surcharge, where the price would not fall to zero.
        Digita(janela->CampoValor(), "10");
        janela->btConfirmaClick();
        EXPECT_EQ(
            Mensagens(), QStringList { acrescimo ? "Valor de acréscimo inválido!" : "Valor de desconto inválido!" });
        EXPECT_EQ(janela->result(), QDialog::Rejected);
        // The refusal also leaves the dataset out of edit state, so the amount typed does not
        // linger in the row.
        EXPECT_EQ(DMDados->qrItem->State(), dsBrowse);
        EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_UNIT").toDouble(), 10.0);
        EXPECT_EQ(Janelas(), QStringList { "MensagemEsc" }); // no supervisor is asked
    }
}

TEST_F(DescontoItem, ZeroOuEscDeixamOItem)
{
    auto janela = Abre(false);
    // Confirming with nothing typed asks for no supervisor and shows no message.
    janela->btConfirmaClick();
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
    auto outra = Abre(false);
    Digita(outra->edPerc, "20");
    // The 20 % typed had put a discount in the row being edited; Esc must cancel that edit, not
    // just hide the window.
    QTest::keyClick(outra->edPerc, Qt::Key_Escape);
    EXPECT_FALSE(outra->isVisible());
    EXPECT_EQ(DMDados->qrItem->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(DMDados->qrItem->FieldByName("VLR_DESCONTO").AsFloat(), 0.0);
    // An item without a discount may hold NULL or zero in this column, and both count as
    // untouched.
    EXPECT_TRUE(DoItem(1, "VLR_DESCONTO").isNull() || DoItem(1, "VLR_DESCONTO").toDouble() == 0.0);
}

TEST_F(DescontoItem, SupervisorQueAutorizaGravaOPrecoNovo)
{
    // The answer is queued before the confirmation, which asks for the supervisor while
    // btConfirmaClick is still running.
    operadorUi.Responde(mrOk, Supervisor);
    auto janela = Abre(false);
    Digita(janela->edPerc, "10");
    janela->btConfirmaClick();
    EXPECT_EQ(Janelas(), QStringList { "TfmAutoriza" });
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_DESCONTO").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_UNIT").toDouble(), 9.0);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 27.0);
    // The expected code is computed after the save, from the item as it now stands, and must match
    // the one stored with it.
    EXPECT_EQ(DoItem(1, "AUTENTICA").toInt(), DMDados->AutenticaItem(DoItem(1, "COD_VND_ITEM").toInt()));
    EXPECT_DOUBLE_EQ(DMDados->qrTotal->FieldByName("Total").AsFloat(), 27.0);
    const auto registro = banco->Consulta("SELECT tipo, cod_autoriza, item, valor FROM log_autoriza").Linhas;
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro.first().value(0).toString(), "DI");
    EXPECT_EQ(registro.first().value(1).toInt(), 25);
    EXPECT_EQ(registro.first().value(2).toInt(), 1);
    // The log keeps the discount of one unit, 1.00, and not the 3.00 taken off the whole item.
    EXPECT_DOUBLE_EQ(registro.first().value(3).toDouble(), 1.0);
}

TEST_F(DescontoItem, AcrescimoAutorizado)
{
    operadorUi.Responde(mrOk, Supervisor);
    auto janela = Abre(true);
    // A comma is typed here, so the decimal separator is accepted directly as well. The new price
    // is 10.50 and the total 31.50; the log tells a surcharge from a discount by its type, "AI"
    // against "DI".
    Digita(janela->dbAcrescimo, "0,5");
    janela->btConfirmaClick();
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_ACRESCIMO").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_UNIT").toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 31.5);
    EXPECT_EQ(banco->Consulta("SELECT tipo FROM log_autoriza").Linhas.value(0).value(0).toString(), "AI");
}

TEST_F(DescontoItem, SupervisorQueNegaDeixaOItem)
{
    // The default answer refuses whichever window asks. A refusal is silent: no message appears,
    // the price stays at 10.00 and the edit is dropped.
    operadorUi.DefineRespostaPadrao(mrCancel);
    auto janela = Abre(false);
    Digita(janela->edPerc, "10");
    janela->btConfirmaClick();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_UNIT").toDouble(), 10.0);
    EXPECT_EQ(DMDados->qrItem->State(), dsBrowse);
}

} // namespace
