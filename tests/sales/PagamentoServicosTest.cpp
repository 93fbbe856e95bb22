// The payment panel with the payment services of a store that has them: vouchers (F7), the prepaid
// card window (F8) and the customer's credit of a credit sale through the credit-sales library; and
// without them, as they are now.

#include "tests/sales/PagamentoTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/TServicosPagamento.h"
#include "tests/fakes/pzo/TNorvaPzoFalso.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TFVendas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Stands in for the payment services and answers from fields that a test sets beforehand. Both
// calls return true, so a refusal shows only in the shared SessaoPrePago and Voucher records:
// DebitoAutorizado or Confirmado is false.
class TServicosTeste final : public TServicosPagamento {
public:
    bool PagaPrePago(int cupom, const QString& cnpj, double total, double valor) override
    {
        // Keeps each request as one text, so a single comparison checks the arguments and the
        // number of calls. QString::arg drops trailing zeros from a double: 30.00 is recorded as
        // "30".
        prePago << QStringLiteral("%1|%2|%3|%4").arg(cupom).arg(cnpj).arg(total).arg(valor);
        SessaoPrePago.DebitoAutorizado = autoriza;
        SessaoPrePago.ValorDesconto = descontoPrePago;
        return true;
    }
    bool ConsultaVoucher(double total) override
    {
        totalVoucher = total;
        // A vale of zero, the default, gives an unconfirmed voucher.
        Voucher.Confirmado = vale > 0;
        Voucher.Valor = vale;
        return true;
    }
    QStringList prePago;
    bool autoriza = true;
    double descontoPrePago = 0;
    double totalVoucher = 0;
    double vale = 0;
};

class PagamentoServicos : public TPagamentoTeste {
protected:
    void SetUp() override
    {
        TPagamentoTeste::SetUp();
        // The registration holds a pointer to a member of this fixture, so TearDown clears it
        // before the object goes away.
        DefineServicosPagamento(&servicos);
        prazo.DebitoPrazo = 1234.5; // a customer with debts of 1234.50
    }
    void TearDown() override
    {
        DefineServicosPagamento(nullptr);
        TPagamentoTeste::TearDown();
    }
    TServicosTeste servicos;
    TNorvaPzoFalso prazo; // the library in use while the test lives
};

} // namespace

TEST_F(PagamentoServicos, VoucherQueCobreAVendaFecha)
{
    Venda({ { 30.00 } });
    FVendas->IniciaFechamento();
    // The voucher covers 10.00 of 30.00, so VLR_TROCO holds the 20.00 still due as a positive
    // amount and the sale stays open.
    servicos.vale = 10.00;
    FVendas->DbVtk->setFocus();
    Tecla(FVendas->DbVtk, Qt::Key_F7);
    EXPECT_DOUBLE_EQ(servicos.totalVoucher, 30.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_VALE"), 10.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 20.00);
    EXPECT_TRUE(FVendas->DbVtk->isReadOnly());
    EXPECT_TRUE(fechamentos.isEmpty());

    // The field is read-only by now, yet F7 still works in it. The second voucher replaces the
    // first instead of adding to it: 30.00 is booked, not 40.00.
    servicos.vale = 30.00;
    Tecla(FVendas->DbVtk, Qt::Key_F7);
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_VALE"], 30.00);
    EXPECT_EQ(fechamentos[0]["VLR_TROCO"], 0.0);
}

TEST_F(PagamentoServicos, CartaoPrePagoDebitaOQueFalta)
{
    ParametrosSistema.CartaoPrePago = true;
    // The discount only feeds the message to the operator; VLR_VALE below still books the full
    // 20.00.
    servicos.descontoPrePago = 1.00;
    Venda({ { 30.00 } });
    FVendas->IniciaFechamento();
    // Cash goes in first so that the total and the amount due differ: 30.00 less 10.00 leaves
    // 20.00 for the card.
    Digita(FVendas->DbDnh, "10", Qt::Key_Return);
    FVendas->DbVtk->setFocus();
    Tecla(FVendas->DbVtk, Qt::Key_F8);
    // The store's CNPJ digits and what is still due.
    EXPECT_EQ(servicos.prePago, QStringList({ QString::number(SessaoVenda.iNota) + "|11222333000181|30|20" }));
    EXPECT_DOUBLE_EQ(SessaoPrePago.ValorDebito, 20.00);
    EXPECT_EQ(NovasMensagens(), QStringList({ "Esta compra terá desconto de R$ 1,00" }));
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_VALE"], 20.00);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_DINHEIRO"], 10.00);

    // A debit the card holder did not authorise pays nothing.
    servicos.autoriza = false;
    // The earlier payment has to be cancelled and the panel reopened for a fresh attempt. The
    // service call still returns true here, so the panel must look at DebitoAutorizado; the count
    // of closings stays at one.
    FVendas->CancelaTroco();
    FVendas->IniciaFechamento();
    FVendas->DbVtk->setFocus();
    Tecla(FVendas->DbVtk, Qt::Key_F8);
    EXPECT_EQ(Nota("VLR_VALE"), 0.0);
    EXPECT_EQ(fechamentos.size(), 1);
}

TEST_F(PagamentoServicos, VendaAPrazoComCreditoDoCliente)
{
    Venda({ { 80.00 } });
    // A query without a table supplies an active customer, so no customer record is needed.
    DMDados->qrCli->SetSQL("SELECT 1 AS COD_CLI, 'T' AS CHK_ATIVO, 'JOSE DA SILVA' AS NOME");
    DMDados->qrCli->Open();
    FVendas->IniciaFechamento();
    QTest::keyClick(FVendas->DbDnh, '*');
    FVendas->dbCkPz->setFocus();
    Tecla(FVendas->dbCkPz, Qt::Key_F5);
    EXPECT_EQ(FVendas->lbSaldoCli->text(), "R$ 1.234,50");
    Tecla(FVendas->dbCkPz, Qt::Key_Return);
    // F5 to show the balance and Return to close leave exactly these two entries, in this order.
    EXPECT_EQ(prazo.Alertas, QList<bool>({ false, true }));
    EXPECT_FALSE(FVendas->pnAguarde->isVisible());
    EXPECT_EQ(FVendas->PageTroco->currentIndex(), 0);
    EXPECT_EQ(fechamentos.size(), 1);

    // Beyond the credit a supervisor must consent; without one the sale is not closed.
    prazo.Credito = false;
    banco->Execute("CREATE TABLE log_autoriza (guid varchar(32) NOT NULL PRIMARY KEY, cod_vnd_nota int, item int, "
                   "cod_func int NOT NULL, cod_autoriza int NOT NULL, tipo varchar(2), valor float, nivel varchar(50), "
                   "datahora datetime NOT NULL, status varchar(2))");
    // Cancel as the default answer means nobody consents. Clearing the earlier requests lets the
    // size check below count only the authorization window.
    operadorUi.DefineRespostaPadrao(mrCancel);
    operadorUi.Limpa();
    Tecla(FVendas->dbCkPz, Qt::Key_Return);
    EXPECT_EQ(fechamentos.size(), 1);
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_EQ(operadorUi.Pedidos().first().Janela, "TfmAutoriza");
}

TEST_F(PagamentoServicos, SemOsServicosNadaAconteceNemSeDebita)
{
    DefineServicosPagamento(nullptr);
    // The prepaid card stays switched on, so the missing services are what keeps F8 from paying,
    // not the setting.
    ParametrosSistema.CartaoPrePago = true;
    Venda({ { 30.00 } });
    FVendas->IniciaFechamento();
    FVendas->DbVtk->setFocus();
    Tecla(FVendas->DbVtk, Qt::Key_F7);
    Tecla(FVendas->DbVtk, Qt::Key_F8);
    EXPECT_EQ(Nota("VLR_VALE"), 0.0);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 30.00);
    EXPECT_TRUE(NovasMensagens().isEmpty());
    EXPECT_TRUE(fechamentos.isEmpty());
    // No credit for a credit sale without the credit-sales library.
    DefineNorvaPzo(nullptr);
    // The customer is active here too, which leaves the missing library as the reason the sale
    // does not close.
    DMDados->qrCli->SetSQL("SELECT 1 AS COD_CLI, 'T' AS CHK_ATIVO");
    DMDados->qrCli->Open();
    QTest::keyClick(FVendas->DbDnh, '*');
    FVendas->dbCkPz->setFocus();
    Tecla(FVendas->dbCkPz, Qt::Key_Return);
    EXPECT_TRUE(fechamentos.isEmpty());
}
