// The sale's discount and surcharge window: amounts and percentages of the sale total typed with
// the keyboard, Enter moving on, and what the window gives back when confirmed or cancelled.

#include "sales/TfmDescontoTotal.h"

#include "platform/ui/InterfaceOperador.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic between amount, percentage and new total of a sale, and the value handed
// to the caller. Most tests type into a real window held by the fixture, which Abre prepares with
// the operation and the total before showing it. The last test needs no fixture: it calls the
// InformaDescontoTotal and InformaAcrescimoTotal functions with scripted answers in place of the
// window.
class DescontoTotal : public ::testing::Test {
protected:
    void Abre(const QString& operacao, double total)
    {
        // The operation and the total are set before the window shows. The activation afterwards
        // matters for the focus checks and the typed keys.
        janela.Prepara(operacao, total);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        janela.activateWindow();
    }
    // Types into a field as the operator does (its text replaced).
    void Digita(QLineEdit* campo, const QString& texto)
    {
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
    }
    TfmDescontoTotal janela;
};

TEST_F(DescontoTotal, ValorEPercentualSobreOTotalDaVenda)
{
    Abre(QStringLiteral("DESCONTO"), 200.0);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Descontos e acréscimos"));
    EXPECT_EQ(janela.edTotalNota->text(), QStringLiteral("R$ 200,00"));
    // 15.00 of 200.00 is 7.5 %, and the new total is 200.00 - 15.00 = 185.00.
    Digita(janela.edValor, QStringLiteral("15"));
    EXPECT_EQ(janela.edPerc->text(), QStringLiteral("7,50"));
    EXPECT_EQ(janela.edNovoTotal->text(), QStringLiteral("R$ 185,00"));
    // A point typed is the decimal separator.
    Digita(janela.edValor, QStringLiteral("12.5"));
    EXPECT_EQ(janela.edValor->text(), QStringLiteral("12,5"));
    EXPECT_EQ(janela.edPerc->text(), QStringLiteral("6,25"));
    // Going back to zero must also reset the percentage and restore the full total, with nothing
    // left of the 12.50 typed before.
    Digita(janela.edValor, QStringLiteral("0"));
    EXPECT_EQ(janela.edPerc->text(), QStringLiteral("0,00"));
    EXPECT_EQ(janela.edNovoTotal->text(), QStringLiteral("R$ 200,00"));
}

TEST_F(DescontoTotal, AcrescimoEmPercentualEmAzulMarinho)
{
    Abre(QString::fromUtf8("ACRÉSCIMO"), 200.0);
    EXPECT_TRUE(janela.lbOperacao->styleSheet().contains(QStringLiteral("navy")));
    // 5 % of 200.00 is 10.00, added to the total because the operation is a surcharge.
    Digita(janela.edPerc, QStringLiteral("5"));
    EXPECT_EQ(janela.edValor->text(), QStringLiteral("10,00"));
    EXPECT_EQ(janela.edNovoTotal->text(), QStringLiteral("R$ 210,00"));
    // A negative percentage counts as zero: -3 gives an amount of 0,00, not -6,00, so a surcharge
    // cannot lower the total.
    Digita(janela.edPerc, QStringLiteral("-3"));
    EXPECT_EQ(janela.edValor->text(), QStringLiteral("0,00"));
    EXPECT_EQ(janela.edNovoTotal->text(), QStringLiteral("R$ 200,00"));
}

TEST_F(DescontoTotal, VendaSemValorDeixaOPercentualEmZero)
{
    Abre(QStringLiteral("DESCONTO"), 0.0);
    // With a total of zero there is nothing to divide by, so the percentage stays at 0,00 whatever
    // the amount.
    Digita(janela.edValor, QStringLiteral("5"));
    EXPECT_EQ(janela.edPerc->text(), QStringLiteral("0,00"));
}

TEST_F(DescontoTotal, EnterSegueDoPercentualAoValorEAoConfirmar)
{
    Abre(QStringLiteral("DESCONTO"), 80.0);
    Digita(janela.edPerc, QStringLiteral("10"));
    // Enter goes from percentage to amount to button, and only the Enter on the button closes the
    // window. The 10 % of 80.00 comes back as the amount 8.00.
    QTest::keyClick(janela.edPerc, Qt::Key_Return);
    EXPECT_TRUE(janela.edValor->hasFocus());
    QTest::keyClick(janela.edValor, Qt::Key_Return);
    EXPECT_TRUE(janela.btConfirma->hasFocus());
    EXPECT_TRUE(janela.isVisible());
    QTest::keyClick(janela.btConfirma, Qt::Key_Return);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(janela.Valor(), 8.0);
}

TEST_F(DescontoTotal, EscDepoisDeDigitarNaoDaValor)
{
    Abre(QStringLiteral("DESCONTO"), 80.0);
    Digita(janela.edValor, QStringLiteral("20"));
    QTest::keyClick(janela.edValor, Qt::Key_Escape);
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    // Valor gives zero after a cancel even though 20 was typed, so a caller can use it without
    // looking at the result.
    EXPECT_DOUBLE_EQ(janela.Valor(), 0.0);
}

TEST(DescontoTotalJanela, InformaDevolveOValorConfirmadoOuZero)
{
    TOperadorRoteirizado operador;
    // The answers are used in the order queued. "15" is an amount, "5%" is taken of 200.00 and
    // gives 10.00, and the cancelled "30" gives zero.
    operador.Responde(mrOk, QStringLiteral("15"));
    operador.Responde(mrOk, QStringLiteral("5%"));
    operador.Responde(mrCancel, QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(InformaDescontoTotal(200.0), 15.0);
    EXPECT_DOUBLE_EQ(InformaAcrescimoTotal(200.0), 10.0);
    EXPECT_DOUBLE_EQ(InformaDescontoTotal(200.0), 0.0);
    ASSERT_EQ(operador.Pedidos().size(), 3);
    EXPECT_EQ(operador.Pedidos().at(0).Janela, QStringLiteral("TfmDescontoTotal"));
    EXPECT_EQ(operador.Pedidos().at(1).Texto, QString::fromUtf8("ACRÉSCIMO"));
    // The request carries the sale total as plain formatted text, without the "R$" that the
    // window's own field shows.
    EXPECT_EQ(operador.Pedidos().at(0).Valor, QStringLiteral("200,00"));
}

} // namespace
