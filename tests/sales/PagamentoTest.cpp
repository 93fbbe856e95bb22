// The start of the closing and the payment panel: the sale's totals with its discounts and fees, the
// order of the payment fields and the keys that move between them, and the closing called once
// less than a cent is due.

#include "tests/sales/PagamentoTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/TServicosPagamento.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TBarraStatus.h"
#include "sales/TDescontosVenda.h"
#include "sales/TFVendas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Promotions that grant a fixed discount, and a loyalty discount for the customer.
class TDescontosFixos final : public TDescontosVenda {
public:
    bool DescontoPromocao(const QString& tipo) override
    {
        tipos << tipo;
        return true;
    }
    double CalculaDescontoPromocao(int) override { return promocao; }
    bool ConsultaDescontoFidelidade(QChar formaPag) override
    {
        fidelidade << formaPag;
        TotaisDesconto.TotalDescontoFidelidade = descontoFidelidade;
        return true;
    }
    QStringList tipos;
    QList<QChar> fidelidade;
    double promocao = 0;
    double descontoFidelidade = 0;
};

class Pagamento : public TPagamentoTeste {
protected:
    void TearDown() override
    {
        DefineDescontosVenda(nullptr);
        TPagamentoTeste::TearDown();
    }
    // The payment fields from top to bottom.
    QList<QLineEdit*> Ordem() const
    {
        QList<QLineEdit*> campos { FVendas->DbDnh, FVendas->DbTkt, FVendas->DbChq, FVendas->DbCrt, FVendas->DbVtk };
        std::sort(campos.begin(), campos.end(), [](QLineEdit* a, QLineEdit* b) {
            return a->mapTo(FVendas, QPoint()).y() < b->mapTo(FVendas, QPoint()).y();
        });
        return campos;
    }
};

} // namespace

TEST_F(Pagamento, TotaisDaVendaComTaxasDeServicoEDeEntrega)
{
    Venda({ { 10.00, 1.00 }, { 5.50, 0.50 }, { 3.00, 0, true } });
    SessaoVenda.VClienteNF.Documento = "12345678909";
    SessaoVenda.VClienteNF.Cep = "90000000";
    SessaoVenda.VClienteNF.Taxa_Entrega = 4.00;
    FVendas->IniciaFechamento();

    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 15.50); // the cancelled item left out
    EXPECT_DOUBLE_EQ(Nota("VLR_ACRESCIMO"), 1.50); // the items' service fees
    EXPECT_DOUBLE_EQ(Nota("VLR_TAXA_ENTREGA"), 4.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 21.00);
    for (const char* coluna : { "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE", "VLR_DESCONTO" })
        EXPECT_EQ(Nota(coluna), 0.0) << coluna;
    EXPECT_EQ(DMDados->tbNota->State(), dsEdit);
    EXPECT_TRUE(FVendas->PnTroco->isVisible());
    EXPECT_TRUE(FVendas->pnDesc->isVisible());
    EXPECT_TRUE(FVendas->dbAcr->isReadOnly());
    EXPECT_EQ(FVendas->dbAcr->text(), "1,50");
    EXPECT_EQ(FVendas->DBText12->text(), "15,50");
    EXPECT_EQ(FVendas->DBText13->text(), "21,00");
    EXPECT_EQ(FVendas->PageTroco->currentIndex(), 0);
    EXPECT_FALSE(FVendas->PageTroco->isTabEnabled(2));
    EXPECT_FALSE(FVendas->PageCabec->isEnabled());
    EXPECT_EQ(Foco(), FVendas->DbDnh);
    EXPECT_EQ(FVendas->sbStatus->Texto(0).left(18), "[*]-Venda Especial");
    EXPECT_EQ(Ordem().first(), FVendas->DbDnh);
    EXPECT_TRUE(NovasMensagens().isEmpty()); // no discount to announce
    EXPECT_TRUE(Registrado("Inicia Fechamento"));
    EXPECT_TRUE(Registrado("Fechamento iniciado!"));
}

TEST_F(Pagamento, DescontosDePromocaoEFidelidadeAnunciados)
{
    TDescontosFixos descontos;
    descontos.promocao = 2.00;
    descontos.descontoFidelidade = 0.50;
    DefineDescontosVenda(&descontos);
    Venda({ { 30.00 } });
    SessaoVenda.Cliente_Identificado_Ini = 12;
    FVendas->IniciaFechamento();
    EXPECT_EQ(descontos.tipos, QStringList({ "F", "J", "S", "P", "L", "D", "R" }));
    EXPECT_EQ(descontos.fidelidade, QList<QChar>({ 'V' }));
    EXPECT_EQ(Nota("COD_CLI"), 12);
    EXPECT_DOUBLE_EQ(TotaisDesconto.TotalDesconto, 2.50);
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 27.50);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 27.50);
    EXPECT_EQ(NovasMensagens(), QStringList({ "Esta compra terá desconto de R$ 2,50" }));

    // The promotion already carried into the items is not evaluated again; its total stays.
    FVendas->CancelaTroco();
    descontos.tipos.clear();
    DescontosAplicados[1] = true;
    TotaisDesconto.TotalDescontoPromocao = 1.25;
    descontos.descontoFidelidade = 0;
    FVendas->IniciaFechamento();
    EXPECT_TRUE(descontos.tipos.isEmpty());
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 28.75);

    // A loyalty surcharge is announced as one.
    FVendas->CancelaTroco();
    TotaisDesconto.TotalDescontoPromocao = 0;
    descontos.descontoFidelidade = -1.00;
    NovasMensagens();
    FVendas->IniciaFechamento();
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 31.00);
    EXPECT_EQ(NovasMensagens(), QStringList({ "Esta compra terá acréscimo de R$ 1,00" }));
}

TEST_F(Pagamento, EnterNoDinheiroFechaQuandoNadaFalta)
{
    Venda({ { 12.00 }, { 8.00 } });
    FVendas->IniciaFechamento();
    Digita(FVendas->DbDnh, "15", Qt::Key_Return);
    EXPECT_TRUE(fechamentos.isEmpty());
    EXPECT_DOUBLE_EQ(Nota("VLR_DINHEIRO"), 15.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 5.00);
    EXPECT_EQ(FVendas->lbFalta->text(), "Faltam:");
    EXPECT_EQ(Foco(), FVendas->DbTkt);

    // Back in the cash field the cash starts again from zero; 25.50 leaves change.
    FVendas->DbDnh->setFocus();
    EXPECT_EQ(Nota("VLR_DINHEIRO"), 0.0);
    Digita(FVendas->DbDnh, "25.5", Qt::Key_Return); // the point becomes the decimal comma
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_DINHEIRO"], 25.50);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_TROCO"], -5.50);
    EXPECT_EQ(fechamentos[0]["itens"], 2);
    EXPECT_EQ(FVendas->lbFalta->text(), "Falta:");
}

TEST_F(Pagamento, CadaCampoPassaAoSeguinte)
{
    Venda({ { 100.00 } });
    FVendas->IniciaFechamento();
    Digita(FVendas->DbDnh, "10", Qt::Key_Return);
    ASSERT_EQ(Foco(), FVendas->DbTkt);
    Digita(FVendas->DbTkt, "20", Qt::Key_Return);
    ASSERT_EQ(Foco(), FVendas->DbChq);
    Digita(FVendas->DbChq, "30", Qt::Key_Return);
    ASSERT_EQ(Foco(), FVendas->DbCrt);
    Digita(FVendas->DbCrt, "15", Qt::Key_Return);
    ASSERT_EQ(Foco(), FVendas->DbVtk);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 25.00);
    // The voucher does not cover the rest: every field but cash starts again, in the cash field.
    Digita(FVendas->DbVtk, "5", Qt::Key_Return);
    EXPECT_EQ(Foco(), FVendas->DbDnh);
    for (const char* coluna : { "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE" })
        EXPECT_EQ(Nota(coluna), 0.0) << coluna;
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 100.00);
    EXPECT_EQ(FVendas->DbTkt->text(), "0,00");
    EXPECT_TRUE(fechamentos.isEmpty());

    // Means the store does not take are skipped.
    ParametrosSistema.RecebeTicket = false;
    ParametrosSistema.RecebeCheque = false;
    Digita(FVendas->DbDnh, "10", Qt::Key_Return);
    EXPECT_EQ(Foco(), FVendas->DbCrt);
    Digita(FVendas->DbCrt, "90", Qt::Key_Return);
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_CARTAO"], 90.00);
}

TEST_F(Pagamento, BarraTrocaAOrdemDoRecebimento)
{
    Venda({ { 50.00 } });
    FVendas->IniciaFechamento();
    Tecla(FVendas->DbDnh, Qt::Key_Slash);
    EXPECT_TRUE(SessaoVenda.IsIniVale);
    EXPECT_EQ(Foco(), FVendas->DbVtk);
    EXPECT_EQ(
        Ordem(), QList<QLineEdit*>({ FVendas->DbVtk, FVendas->DbTkt, FVendas->DbChq, FVendas->DbCrt, FVendas->DbDnh }));
    EXPECT_TRUE(FVendas->DbVtk->text().isEmpty() || FVendas->DbVtk->text() == "0,00");

    // Voucher first: after the voucher comes the POS card, and after the TEF card the cash.
    Digita(FVendas->DbVtk, "10", Qt::Key_Return);
    EXPECT_EQ(Foco(), FVendas->DbTkt);
    Digita(FVendas->DbTkt, "", Qt::Key_Return);
    Digita(FVendas->DbChq, "", Qt::Key_Return);
    Digita(FVendas->DbCrt, "", Qt::Key_Return);
    EXPECT_EQ(Foco(), FVendas->DbDnh);
    EXPECT_DOUBLE_EQ(Nota("VLR_VALE"), 10.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 40.00);

    // "/" in the voucher field: back to cash first only while no voucher was given.
    FVendas->DbVtk->setFocus();
    Tecla(FVendas->DbVtk, Qt::Key_Slash);
    EXPECT_TRUE(SessaoVenda.IsIniVale);
    EXPECT_EQ(Foco(), FVendas->DbVtk);
    FVendas->DbVtk->selectAll();
    Digita(FVendas->DbVtk, "0");
    Tecla(FVendas->DbVtk, Qt::Key_Slash);
    EXPECT_FALSE(SessaoVenda.IsIniVale);
    EXPECT_EQ(Foco(), FVendas->DbDnh);
    EXPECT_EQ(Ordem().first(), FVendas->DbDnh);

    // Without POS cards there is no voucher-first order.
    ParametrosSistema.RecebeTicket = false;
    Tecla(FVendas->DbDnh, Qt::Key_Slash);
    EXPECT_FALSE(SessaoVenda.IsIniVale);
    EXPECT_EQ(Foco(), FVendas->DbDnh);
}

TEST_F(Pagamento, AsteriscoAbreAPaginaDoCliente)
{
    Venda({ { 50.00 } });
    FVendas->IniciaFechamento();
    Digita(FVendas->DbDnh, "20", Qt::Key_Return);
    Digita(FVendas->DbTkt, "5", Qt::Key_Return);
    FVendas->DbDnh->setFocus();
    QTest::keyClick(FVendas->DbDnh, '*');
    EXPECT_EQ(FVendas->PageTroco->currentIndex(), 1);
    EXPECT_FALSE(FVendas->PageTroco->isTabEnabled(0));
    EXPECT_EQ(Foco(), FVendas->edCliCod);
    EXPECT_EQ(FVendas->lbSaldoCli->text(), "...");
    for (const char* coluna : { "VLR_DINHEIRO", "VLR_TICKETS", "VLR_CHEQUE", "VLR_CARTAO", "VLR_VALE" })
        EXPECT_EQ(Nota(coluna), 0.0) << coluna;

    // A customer who is not active cannot buy on credit; Esc goes back to item entry. (The credit
    // box is reached as once a customer was found: the empty customer field would keep the focus.)
    FVendas->edCliCod->setEnabled(false);
    FVendas->dbCkPz->setFocus();
    EXPECT_TRUE(FVendas->dbCkPz->isChecked());
    Tecla(FVendas->dbCkPz, Qt::Key_Return);
    EXPECT_EQ(NovasMensagens().last(), "O cliente não está ativo!");
    Tecla(FVendas->dbCkPz, Qt::Key_Escape);
    EXPECT_FALSE(FVendas->PnTroco->isVisible());
    EXPECT_EQ(Foco(), FVendas->EdBarras);
    EXPECT_TRUE(fechamentos.isEmpty());

    // Left from the customer page some other way, the next closing still opens on the payments.
    FVendas->IniciaFechamento();
    QTest::keyClick(FVendas->DbDnh, '*');
    FVendas->CancelaTroco();
    FVendas->IniciaFechamento();
    EXPECT_EQ(FVendas->PageTroco->currentIndex(), 0);
    EXPECT_TRUE(FVendas->DbDnh->isEnabled());
    EXPECT_EQ(Foco(), FVendas->DbDnh);
}

TEST_F(Pagamento, AcrescimoEDescontoConformeAConfiguracao)
{
    Venda({ { 50.00 } });
    FVendas->IniciaFechamento();
    ParametrosSistema.AcrescimoTot = false;
    QTest::keyClick(FVendas->DbDnh, '+');
    EXPECT_EQ(NovasMensagens(), QStringList({ "Função não habilitada!" }));
    EXPECT_EQ(Foco(), FVendas->DbDnh);
    QTest::keyClick(FVendas->DbDnh, '-');
    EXPECT_TRUE(FVendas->pnDesc->isVisible());
    EXPECT_EQ(Foco(), FVendas->dbDsc);
    EXPECT_TRUE(FVendas->DbDnh->text() == "0,00"); // the key is not typed

    SessaoVenda.ForcarFechamento = true;
    FVendas->DbDnh->setFocus();
    QTest::keyClick(FVendas->DbDnh, '-');
    EXPECT_EQ(NovasMensagens(), QStringList({ "Não permitido! Encerre a nota!" }));
}

TEST_F(Pagamento, ValoresQueNaoSaoDinheiro)
{
    Venda({ { 50.00 } });
    FVendas->IniciaFechamento();
    // Letters are not typed; a text that is no amount stays in the field and computes nothing.
    Digita(FVendas->DbDnh, "1x0");
    EXPECT_EQ(FVendas->DbDnh->text(), "10");
    FVendas->DbDnh->setText("1,2,3");
    FVendas->DbDnh->setModified(true);
    Tecla(FVendas->DbDnh, Qt::Key_Return);
    EXPECT_EQ(NovasMensagens(), QStringList({ "Valor incorreto!" }));
    EXPECT_EQ(Foco(), FVendas->DbDnh);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 50.00);
    // Nor an amount with more than two decimals.
    FVendas->DbDnh->selectAll();
    Digita(FVendas->DbDnh, "10,555", Qt::Key_Return);
    EXPECT_EQ(NovasMensagens(), QStringList({ "Valor incorreto!" }));
    EXPECT_EQ(Nota("VLR_DINHEIRO"), 0.0);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 50.00);

    // Without vouchers by value, the voucher field takes no digits.
    ParametrosSistema.ValeValor = false;
    FVendas->DbVtk->setFocus();
    Digita(FVendas->DbVtk, "12,5");
    EXPECT_EQ(FVendas->DbVtk->text(), "0,00");
}

TEST_F(Pagamento, EscVoltaAoCodigoSemOQueFoiDigitado)
{
    Venda({ { 50.00 } });
    FVendas->IniciaFechamento();
    Digita(FVendas->DbDnh, "20", Qt::Key_Return);
    Digita(FVendas->DbTkt, "7");
    Tecla(FVendas->DbTkt, Qt::Key_Escape);
    EXPECT_FALSE(FVendas->PnTroco->isVisible());
    EXPECT_EQ(Foco(), FVendas->EdBarras);
    EXPECT_TRUE(FVendas->PageCabec->isEnabled());
    EXPECT_EQ(Nota("VLR_DINHEIRO"), 0.0);
    EXPECT_EQ(Nota("VLR_TICKETS"), 0.0);
    EXPECT_EQ(DMDados->tbNota->State(), dsEdit);
    EXPECT_TRUE(fechamentos.isEmpty());
}

// The end of a closing under another window (the issuing window, the pending documents): the screen
// is not the active window when the code field takes the focus back, with no window manager to give
// it back. Leaving the payment clears its help before the code field's help is shown, not after.
TEST_F(Pagamento, AjudaDoCodigoDepoisDoFechamentoSobOutraJanela)
{
    Venda({ { 10.00 } });
    FVendas->IniciaFechamento();
    ASSERT_EQ(FVendas->sbStatus->Texto(0).left(18), "[*]-Venda Especial");
    QDialog outra;
    outra.setWindowModality(Qt::ApplicationModal);
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    ASSERT_FALSE(FVendas->isActiveWindow());
    FVendas->PnTroco->hide();
    FVendas->FocusBarras();
    outra.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(FVendas->focusWidget(), FVendas->EdBarras);
    const QString ajuda = FVendas->sbStatus->Texto(0);
    EXPECT_TRUE(ajuda.startsWith("[Enter]-Fecha Nota") || ajuda.startsWith("[0]-Consulta")) << ajuda.toStdString();
}

// The window's destruction moves the focus out of the payment field: the panel's focus handler
// goes with the panel's state first, and never runs on a half-destroyed screen (undefined
// behaviour, which the sanitizer build turns into a failed run).
TEST_F(Pagamento, DestruirATelaComOFocoNoPagamento)
{
    Venda({ { 10.00 } });
    FVendas->IniciaFechamento();
    FVendas->DbTkt->setFocus();
    ASSERT_EQ(Foco(), FVendas->DbTkt);
    QObject contexto;
    int mudancas = 0;
    QObject::connect(qApp, &QApplication::focusChanged, &contexto, [&mudancas] { ++mudancas; });
    FVendas = nullptr;
    tela.reset();
    EXPECT_GT(mudancas, 0); // the destruction did move the focus
}
