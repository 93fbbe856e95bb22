// The contactless prepaid card: read by F3 in the cash field, paid on its own page through the card
// reader, the new balance written to the card and what was debited booked as the card's payment.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "payments/TServicosPagamento.h"
#include "sales/TFVendas.h"

#include "tests/fakes/les/TLeitorLesFalso.h"
#include "tests/sales/PagamentoTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class PagamentoPrePago : public TPagamentoTeste {
protected:
    void SetUp() override
    {
        TPagamentoTeste::SetUp();
        ParametrosSistema.ContactLess = true;
    }
    // The sale of 20.00 on the panel and the card read on the prepaid page.
    void LeCartao(qint64 centavos)
    {
        Venda({ { 20.00 } });
        FVendas->IniciaFechamento();
        leitor.ApresentaCartao("6034000011112222", centavos);
        Tecla(FVendas->DbDnh, Qt::Key_F3);
        NovasMensagens();
    }
    TLeitorLesFalso leitor;
};

} // namespace

TEST_F(PagamentoPrePago, SaldoIgualAoValorPagaEZeraOCartao)
{
    LeCartao(2000);
    EXPECT_EQ(FVendas->PageTroco->currentWidget(), FVendas->PagePrePago);
    EXPECT_EQ(FVendas->edNumLess->text(), "6034000011112222");
    EXPECT_EQ(FVendas->edSaldoLess->text(), "20,00");
    EXPECT_EQ(FVendas->edValor->text(), "20,00");
    EXPECT_TRUE(FVendas->btPagarPre->isEnabled());
    EXPECT_EQ(Foco(), FVendas->btPagarPre);

    FVendas->btPagarPre->click();
    EXPECT_EQ(leitor.Escritas(), QStringList({ "60340000111122220000000000000000" }));
    EXPECT_EQ(leitor.Saldo(), 0);
    EXPECT_EQ(NovasMensagens(), QStringList({ "Aproxime o cartão do leitor!", "Saldo no cartão: R$ 0.000,00" }));
    ASSERT_EQ(fechamentos.size(), 1);
    // Booked as the card's payment, not as cash.
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_VALE"], 20.00);
    EXPECT_EQ(fechamentos[0]["VLR_DINHEIRO"], 0.0);
    EXPECT_EQ(fechamentos[0]["VLR_TROCO"], 0.0);
}

TEST_F(PagamentoPrePago, OQueFoiDebitadoENaoOTotalDaVenda)
{
    // With a discount the amount due is below the total; with a fee above it: the card pays what is
    // due and the sale row books just that, so neither change nor a shortfall is left.
    Venda({ { 50.00, 2.50 } });
    FVendas->IniciaFechamento();
    leitor.ApresentaCartao("6034000011112222", 10000);
    Tecla(FVendas->DbDnh, Qt::Key_F3);
    EXPECT_EQ(FVendas->edValor->text(), "52,50");
    FVendas->btPagarPre->click();
    EXPECT_EQ(leitor.Saldo(), 4750);
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_VALE"], 52.50);
    EXPECT_EQ(fechamentos[0]["VLR_DINHEIRO"], 0.0);
    EXPECT_EQ(fechamentos[0]["VLR_TROCO"], 0.0);

    // Part of the amount on the card: the rest stays due and the sale stays open.
    FVendas->CancelaTroco();
    FVendas->IniciaFechamento();
    Tecla(FVendas->DbDnh, Qt::Key_F3);
    FVendas->edValor->setText("30,00");
    FVendas->btPagarPre->click();
    EXPECT_EQ(leitor.Saldo(), 1750);
    EXPECT_DOUBLE_EQ(Nota("VLR_VALE"), 30.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 22.50);
    EXPECT_EQ(fechamentos.size(), 1);
}

TEST_F(PagamentoPrePago, SaldoInsuficienteNaoGravaNada)
{
    LeCartao(1999);
    FVendas->btPagarPre->click();
    EXPECT_EQ(NovasMensagens(), QStringList({ "Saldo insuficiente para essa operação!" }));
    EXPECT_TRUE(leitor.Escritas().isEmpty());
    EXPECT_EQ(Nota("VLR_VALE"), 0.0);
    EXPECT_TRUE(fechamentos.isEmpty());
}

TEST_F(PagamentoPrePago, CartaoQueNaoGravaPodeSerTentadoDeNovo)
{
    LeCartao(5000);
    leitor.FalhaEscrita(true);
    FVendas->btPagarPre->click();
    EXPECT_EQ(NovasMensagens().last(), "Não foi possível gravar os dados do cartão!");
    EXPECT_TRUE(FVendas->btPagarPre->isEnabled());
    EXPECT_EQ(leitor.Saldo(), 5000);
    EXPECT_EQ(Nota("VLR_VALE"), 0.0);
    EXPECT_TRUE(fechamentos.isEmpty());

    leitor.FalhaEscrita(false);
    FVendas->btPagarPre->click();
    EXPECT_EQ(leitor.Saldo(), 3000);
    EXPECT_EQ(fechamentos.size(), 1);
}

TEST_F(PagamentoPrePago, ValorQueCreditariaOCartaoERecusado)
{
    LeCartao(5000);
    for (const char* valor : { "-5,00", "0,00", "abc" }) {
        FVendas->edValor->setText(valor);
        FVendas->btPagarPre->click();
        EXPECT_EQ(NovasMensagens(), QStringList({ "Valor incorreto!" })) << valor;
    }
    EXPECT_TRUE(leitor.Escritas().isEmpty());
}

TEST_F(PagamentoPrePago, LeituraDefeituosaECancelamento)
{
    Venda({ { 20.00 } });
    FVendas->IniciaFechamento();
    for (const char* lido : { "", "6034000011112222", "6034000011112222ABCD" }) {
        leitor.DefineLeitura(lido);
        if (QString(lido).isEmpty())
            leitor.RetiraCartao();
        Tecla(FVendas->DbDnh, Qt::Key_F3);
        EXPECT_TRUE(FVendas->edNumLess->text().isEmpty()) << lido;
        EXPECT_EQ(FVendas->edSaldoLess->text(), "0,00") << lido;
        EXPECT_FALSE(FVendas->btPagarPre->isEnabled()) << lido;
        FVendas->BitBtn2->click();
        EXPECT_EQ(FVendas->PageTroco->currentIndex(), 0);
        EXPECT_EQ(Foco(), FVendas->DbDnh);
    }
    EXPECT_EQ(leitor.Finalizacoes(), 3);

    // Without the contactless reader switched on F3 does nothing.
    ParametrosSistema.ContactLess = false;
    Tecla(FVendas->DbDnh, Qt::Key_F3);
    EXPECT_EQ(FVendas->PageTroco->currentIndex(), 0);
}
