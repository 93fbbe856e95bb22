// The surcharge and the discount of the whole sale on the payment panel: the bounds of the amount,
// the total to pay, the percentage window, the voucher, and which field may take the focus.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "sales/TBarraStatus.h"

#include "tests/sales/TecladoTeste.h"

namespace {

class DescontoVenda : public TTecladoTeste {
protected:
    void SetUp() override
    {
        TTecladoTeste::SetUp();
        Le("7891000100103");
        Le("7891000200209"); // 4.00 + 10.00
        ParametrosSistema.DescontoTot = true;
        ParametrosSistema.AcrescimoTot = true;
        // The panel as the closing opens it: the sale row in edit state, nothing typed yet.
        TConsultaBanco* nota = DMDados->tbNota;
        if (nota->State() != dsEdit)
            nota->Edit();
        nota->FieldByName("VLR_DESCONTO").SetValue(0.0);
        nota->FieldByName("VLR_ACRESCIMO").SetValue(0.0);
        tela->dbAcr->setText("0,00");
        tela->dbDsc->setText("0,00");
        tela->PnTroco->show();
        Voucher = TVoucher();
        operadorUi.Limpa();
    }
    void TearDown() override
    {
        Voucher = TVoucher();
        TTecladoTeste::TearDown();
    }
    // Types an amount in the field and presses Enter.
    void Informa(QLineEdit* campo, const QString& valor)
    {
        campo->setFocus();
        QApplication::processEvents();
        campo->selectAll();
        QTest::keyClicks(campo, valor);
        Tecla(campo, Qt::Key_Return);
    }
    double DaLinha(const char* coluna) { return DMDados->tbNota->FieldByName(coluna).AsFloat(); }
};

TEST_F(DescontoVenda, DescontoDeveFicarAbaixoDoTotal)
{
    tela->dbDsc->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tela->sbStatus->Texto(0), "Tecle [-] novamente para desconto em percentual     [F7]-Voucher");
    EXPECT_TRUE(tela->dbDsc->hasFocus());
    tela->DbDnh->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(SessaoVenda.IsChangeDesc); // no discount typed yet

    Informa(tela->dbDsc, "14");
    EXPECT_EQ(Mensagens(), QStringList { "Valor de desconto inválido!" });
    EXPECT_TRUE(tela->dbDsc->hasFocus());
    Informa(tela->dbDsc, "-1");
    EXPECT_EQ(Mensagens().size(), 2);

    Informa(tela->dbDsc, "0");
    EXPECT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(tela->edTot->text(), "14,00");
    EXPECT_TRUE(tela->DbDnh->hasFocus());

    Informa(tela->dbDsc, "2.5");
    EXPECT_DOUBLE_EQ(DaLinha("VLR_DESCONTO"), 2.5);
    EXPECT_EQ(tela->edTot->text(), "11,50");
    EXPECT_TRUE(SessaoVenda.IsChangeDesc); // the focus left a discount above 0
}

TEST_F(DescontoVenda, AcrescimoSegueParaODesconto)
{
    tela->dbAcr->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tela->sbStatus->Texto(0), "Tecle [+] novamente para acréscimo em percentual");
    Informa(tela->dbAcr, "14");
    EXPECT_EQ(Mensagens(), QStringList { "Valor de acréscimo inválido!" });
    Informa(tela->dbAcr, "1");
    EXPECT_DOUBLE_EQ(DaLinha("VLR_ACRESCIMO"), 1.0);
    EXPECT_EQ(tela->edTot->text(), "15,00");
    // With the discount allowed the focus goes on to it; with a surcharge it goes straight on.
    EXPECT_FALSE(tela->dbDsc->hasFocus());
    EXPECT_TRUE(tela->DbDnh->hasFocus());
}

TEST_F(DescontoVenda, UmCampoComValorPassaOFocoAdiante)
{
    // With a discount already on the sale the surcharge field gives the focus to the cash field.
    tela->dbDsc->setText("2,00");
    tela->dbAcr->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(tela->DbDnh->hasFocus());
    // Switched off, the discount field does the same.
    tela->dbDsc->setText("0,00");
    ParametrosSistema.DescontoTot = false;
    tela->dbDsc->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(tela->DbDnh->hasFocus());
}

TEST_F(DescontoVenda, PercentualPelaJanelaDeDescontos)
{
    operadorUi.Responde(mrOk, "10%");
    tela->dbDsc->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(tela->dbDsc, "-");
    ASSERT_EQ(Janelas(), QStringList { "TfmDescontoTotal" });
    EXPECT_EQ(operadorUi.Pedidos().first().Valor, "14,00");
    EXPECT_DOUBLE_EQ(DaLinha("VLR_DESCONTO"), 1.4);
    EXPECT_EQ(tela->dbDsc->text(), "1,40");
    EXPECT_EQ(tela->edTot->text(), "12,60");
    // A cancelled window leaves the discount as it was.
    operadorUi.Responde(mrCancel, "50%");
    QTest::keyClicks(tela->dbDsc, "-");
    EXPECT_DOUBLE_EQ(DaLinha("VLR_DESCONTO"), 1.4);
    // The surcharge the same way, with "+".
    tela->dbDsc->setText("0,00");
    operadorUi.Responde(mrOk, "3");
    tela->dbAcr->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(tela->dbAcr, "+");
    EXPECT_DOUBLE_EQ(DaLinha("VLR_ACRESCIMO"), 3.0);
    EXPECT_EQ(tela->edTot->text(), "17,00");
}

TEST_F(DescontoVenda, VoucherComoDesconto)
{
    tela->dbDsc->setFocus();
    QApplication::processEvents();
    Tecla(tela->dbDsc, Qt::Key_F7);
    EXPECT_EQ(Mensagens(), QStringList { "Função não habilitada!" });
    // The voucher services of a store that has them.
    struct TVoucherFixo final : TServicosPagamento {
        double TotalPedido = 0;
        bool Ativo() const override { return true; }
        bool VoucherDesconto(double total) override
        {
            TotalPedido = total;
            Voucher.Confirmado = true;
            Voucher.Valor = 5.0;
            return true;
        }
    } voucher;
    DefineServicosPagamento(&voucher);
    const double& totalPedido = voucher.TotalPedido;
    Tecla(tela->dbDsc, Qt::Key_F7);
    EXPECT_DOUBLE_EQ(totalPedido, 14.0);
    EXPECT_DOUBLE_EQ(DaLinha("VLR_DESCONTO"), 5.0);
    EXPECT_TRUE(tela->DbVtk->isReadOnly());
    EXPECT_EQ(tela->edTot->text(), "9,00");
    DefineServicosPagamento(nullptr);
}

} // namespace
