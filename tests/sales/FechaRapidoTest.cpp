// The quick close: the whole amount due in one payment column and the closing at once.

#include "tests/sales/PagamentoTeste.h"

#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDescontosVenda.h"
#include "sales/TFVendas.h"

#include <QFrame>

namespace {

// Promotions granting 5.00 on the sale.
class TPromocaoFixa final : public TDescontosVenda {
public:
    double CalculaDescontoPromocao(int) override { return 5.00; }
};

class FechaRapido : public TPagamentoTeste {
protected:
    void FechaCom(const char* coluna) { FVendas->FechaRapido(DMDados->tbNota->FieldByName(QLatin1String(coluna))); }
};

} // namespace

TEST_F(FechaRapido, DinheiroComTaxaDeEntregaETaxaDeServico)
{
    Venda({ { 19.90, 1.99 }, { 0.10 }, { 7.00, 0, true } });
    SessaoVenda.VClienteNF.Documento = "12345678909";
    SessaoVenda.VClienteNF.Cep = "90000000";
    SessaoVenda.VClienteNF.Taxa_Entrega = 6.50;
    FechaCom("VLR_DINHEIRO");
    ASSERT_EQ(fechamentos.size(), 1);
    const TNota& nota = fechamentos[0];
    // Items 20.00, service fee 1.99 as the surcharge and the delivery fee 6.50.
    EXPECT_DOUBLE_EQ(nota["VLR_DINHEIRO"], 28.49);
    EXPECT_DOUBLE_EQ(nota["VLR_ACRESCIMO"], 1.99);
    EXPECT_DOUBLE_EQ(nota["VLR_TAXA_ENTREGA"], 6.50);
    EXPECT_EQ(nota["VLR_TROCO"], 0.0);
    EXPECT_EQ(nota["VLR_CARTAO"], 0.0);
    EXPECT_EQ(nota["itens"], 3);
    EXPECT_TRUE(FVendas->PnTroco->isVisible());
    // What the panel would compute agrees: nothing due.
    FVendas->CalculaTroco();
    EXPECT_EQ(Nota("VLR_TROCO"), 0.0);
}

TEST_F(FechaRapido, CartaoTefMenosODescontoDasPromocoes)
{
    TPromocaoFixa promocao;
    DefineDescontosVenda(&promocao);
    Venda({ { 50.00 }, { 0.35 } });
    FechaCom("VLR_CARTAO");
    DefineDescontosVenda(nullptr);
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_CARTAO"], 45.35);
    EXPECT_DOUBLE_EQ(fechamentos[0]["VLR_TOTAL"], 45.35);
    EXPECT_EQ(fechamentos[0]["VLR_DINHEIRO"], 0.0);
    EXPECT_EQ(fechamentos[0]["VLR_TROCO"], 0.0);
}
