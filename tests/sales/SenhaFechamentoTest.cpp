// The order ticket at the end of a sale closed on the screen: its number asked in the ticket
// window when the store records tickets, printed after the receipts when the store prints them,
// and nothing without a number.

#include "tests/sales/FechamentoTeste.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

class SenhaFechamento : public TFechamentoTeste {
protected:
    void SetUp() override
    {
        TFechamentoTeste::SetUp();
        config.Impressao_Esc_Pos = true;
        ParametrosSistema.GravaFicha = true;
        ImpressaoSenha.ImprimirSenha = true;
        // The operator confirms the sale and types the ticket number given.
        operador.DefineRegra([this](const TPedidoOperador& pedido) {
            if (pedido.Janela == QLatin1String("TfmFicha"))
                return TRespostaOperador { ficha.isEmpty() ? mrCancel : mrOk, ficha };
            return TRespostaOperador { pedido.Janela == QLatin1String("TfmConfirmaVenda") ? mrYes : mrOk, {} };
        });
    }
    void FechaEmDinheiro()
    {
        Registra("7891000100103");
        Paga({ { "VLR_DINHEIRO", 10.00 } });
        Fecha();
        QCoreApplication::processEvents();
        ASSERT_EQ(DaNota(Cupom, "FLG_CONFIRMADA").toString(), "T");
    }
    QString ficha;
};

TEST_F(SenhaFechamento, NumeroDaFichaVaiParaANotaEParaASenhaImpressa)
{
    ficha = "42";
    FechaEmDinheiro();
    EXPECT_EQ(std::count_if(operador.Pedidos().cbegin(), operador.Pedidos().cend(),
                  [](const TPedidoOperador& p) { return p.Janela == "TfmFicha"; }),
        1);
    EXPECT_EQ(DaNota(Cupom, "FICHA").toInt(), 42);
    const QStringList impresso = Impresso();
    EXPECT_TRUE(impresso.contains("            SENHA ELETRONICA            ")) << impresso.join('|').toStdString();
    EXPECT_TRUE(impresso.contains("042"));
    EXPECT_TRUE(impresso.contains("Operador: 000015 MARIA"));
}

TEST_F(SenhaFechamento, FichaCanceladaNaoImprimeSenha)
{
    FechaEmDinheiro();
    EXPECT_EQ(ImpressaoSenha.Senha, 0);
    EXPECT_TRUE(Impresso().filter("SENHA ELETRONICA").isEmpty());
}

} // namespace
