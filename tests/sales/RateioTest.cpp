// Apportionment of the sale-level discount, surcharge and delivery fee over the items, and the
// clearing of the items' customer prices, on the test sales database.

#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"

#include "tests/sales/CupomBancoTeste.h"

#include <QStringList>

namespace {

// One item row for the test sale. Only the total, tax situation, ICMS rate and exclusion flag vary
// between cases, as these decide which item gets a share and which gets the leftover cent.
struct TItemTeste {
    double Total;
    QString SituacaoTrib;
    double Icms;
    // Last and defaulted, so a case writes three values for a normal item and adds "T" only for an
    // excluded one.
    QString Excluido = QStringLiteral("F");
};

class Rateio : public TBancoVendasTeste {
protected:
    static constexpr int Cupom = 2000007;

    // The sale row open in tbNota with its items, in edit state.
    void Venda(const QList<TItemTeste>& itens, double desconto, double acrescimo = 0, double taxa = 0)
    {
        double total = 0;
        int item = 0;
        for (const TItemTeste& linha : itens) {
            // Both share columns start at 9, a value no case expects as a computed share, so a
            // 9.00 read back means the apportionment left that column alone.
            banco->Execute(
                "INSERT INTO VND_ITEM (ITEM, COD_VND_NOTA, CHK_EXCLUIDO, VLR_PRECO_TOTAL, FLG_SITUACAO_TRIB, "
                "VLR_ICMS, VLR_RATEIO, VLR_RATEIO_REAL) VALUES (:i, :c, :e, :t, :s, :icms, 9, 9)",
                { "i", "c", "e", "t", "s", "icms" },
                { ++item, Cupom, linha.Excluido, linha.Total, linha.SituacaoTrib, linha.Icms });
            // Excluded items stay out of the sale total, which is the base the shares are worked
            // out on.
            if (linha.Excluido != "T")
                total += linha.Total;
        }
        banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, VLR_TOTAL, VLR_DESCONTO, VLR_ACRESCIMO, VLR_TAXA_ENTREGA) "
                       "VALUES (:c, :t, :d, :a, :f)",
            { "c", "t", "d", "a", "f" }, { Cupom, total, desconto, acrescimo, taxa });
        DMVendas->PreparaConsultasVenda();
        // GravaRateio takes no arguments: the sale reaches it through tbNota, so the key is set
        // before the open and the row is left in edit state.
        DMDados->AtribuiParametros(DMDados->tbNota, { "piNot" }, { Cupom });
        DMDados->tbNota->Open();
        DMDados->tbNota->Edit();
    }
    // VLR_RATEIO and VLR_RATEIO_REAL of each item in order, as "share/real".
    QStringList Partes()
    {
        QStringList partes;
        // No filter by sale: the rows come back in insertion order, and a case that builds a
        // second sale must first empty the table.
        for (const auto& linha :
            banco->Consulta("SELECT VLR_RATEIO, VLR_RATEIO_REAL FROM VND_ITEM ORDER BY COD_VND_ITEM").Linhas)
            partes << QString::number(linha.value(0).toDouble(), 'f', 2) + "/"
                    + QString::number(linha.value(1).toDouble(), 'f', 2);
        return partes;
    }
};

TEST_F(Rateio, ADiscountOverThreeEqualItemsGivesTheLostCentToOneItemOfTheLargestGroup)
{
    Venda({ { 10, "T", 18 }, { 10, "F", 0 }, { 10, "T", 18 } }, 10.00);
    DMVendas->GravaRateio();
    // 10.00 over three equal items truncates to 3.33 each, 9.99 in all. The 18 % group totals 20
    // against 10 for the other, so its first item takes the missing cent.
    EXPECT_EQ(Partes(), (QStringList { "-3.34/-3.34", "-3.33/-3.33", "-3.33/-3.33" }));
    EXPECT_DOUBLE_EQ(Valor("SELECT ROUND(SUM(VLR_RATEIO), 2) FROM VND_ITEM").toDouble(), -10.00);
}

TEST_F(Rateio, ATieBetweenGroupsGoesToTheLargerIcmsRate)
{
    Venda({ { 30, "F", 0 }, { 30, "F", 0 }, { 60, "T", 18 } }, 1.00);
    DMVendas->GravaRateio();
    // 0.25 + 0.25 + 0.50 = 1.00: nothing is lost.
    EXPECT_EQ(Partes(), (QStringList { "-0.25/-0.25", "-0.25/-0.25", "-0.50/-0.50" }));

    // Venda inserts under the same sale number again, so the first sale's rows go first.
    banco->Execute("DELETE FROM VND_ITEM");
    banco->Execute("DELETE FROM VND_NOTA");
    Venda({ { 60, "F", 0 }, { 60, "T", 18 } }, 0.01);
    DMVendas->GravaRateio();
    // Each share truncates to 0.00; the cent goes to the 18 % group.
    EXPECT_EQ(Partes(), (QStringList { "0.00/0.00", "-0.01/-0.01" }));
}

TEST_F(Rateio, SurchargeAndFeeArePositiveAndEqualSurchargeAndDiscountGiveNothing)
{
    // The adjustment is 2.00 + 1.00 = 3.00 over a total of 30: the item of 20 gets 2.00 and that
    // of 10 gets 1.00.
    Venda({ { 20, "T", 18 }, { 10, "T", 18 } }, 0, 2.00, 1.00);
    DMVendas->GravaRateio();
    EXPECT_EQ(Partes(), (QStringList { "2.00/2.00", "1.00/1.00" }));

    banco->Execute("DELETE FROM VND_ITEM");
    banco->Execute("DELETE FROM VND_NOTA");
    Venda({ { 20, "T", 18 }, { 10, "T", 18 } }, 1.00, 1.00);
    DMVendas->GravaRateio();
    // The zeros are written, not skipped: the starting 9s are gone.
    EXPECT_EQ(Partes(), (QStringList { "0.00/0.00", "0.00/0.00" }));
}

TEST_F(Rateio, ExcludedItemsKeepTheirShareAndCustomerRepricingLeavesTheRealShare)
{
    SessaoVenda.DescontoFidelidade = true;
    Venda({ { 10, "T", 18 }, { 5, "T", 18, "T" }, { 10, "T", 18 } }, 1.00);
    DMVendas->GravaRateio();
    // The base is 20, without the excluded 5, so each item gets 1.00 * 10 / 20 = 0.50; counting it
    // would give 0.40. With DescontoFidelidade on, VLR_RATEIO_REAL keeps its 9.
    EXPECT_EQ(Partes(), (QStringList { "-0.50/9.00", "9.00/9.00", "-0.50/9.00" }));
}

TEST_F(Rateio, ASaleOfTotalZeroGivesTheWholeAdjustmentToOneItem)
{
    Venda({ { 0, "T", 18 }, { 0, "F", 0 } }, 0, 0, 5.00);
    DMVendas->GravaRateio();
    // With a zero base no proportion exists, so the whole 5.00 falls to the item with the 18 %
    // rate.
    EXPECT_EQ(Partes(), (QStringList { "5.00/5.00", "0.00/0.00" }));
}

TEST_F(Rateio, ZeraDescontoItemClearsTheCustomerPricesOfTheSaleOnly)
{
    // Sale 8 is the control: its row must come through unchanged.
    banco->Execute("INSERT INTO VND_ITEM (COD_VND_NOTA, VLR_PRECO_CLI, VLR_VALOR_LIST, FLG_TIPO_PRECO) "
                   "VALUES (7, 8.5, 1.5, '1'), (8, 8.5, 1.5, 'D')");
    DMVendas->ZeraDescontoItem(7);
    QStringList linhas;
    for (const auto& linha :
        banco->Consulta("SELECT VLR_PRECO_CLI, VLR_VALOR_LIST, FLG_TIPO_PRECO FROM VND_ITEM ORDER BY COD_VND_NOTA")
            .Linhas)
        linhas << QStringLiteral("%1 %2 %3")
                      .arg(linha.value(0).toDouble())
                      .arg(linha.value(1).toDouble())
                      .arg(linha.value(2).isNull() ? QStringLiteral("null") : linha.value(2).toString());
    // The price type is cleared to SQL null, not to empty text, which the "null" spelling above
    // tells apart.
    EXPECT_EQ(linhas, (QStringList { "0 0 null", "8.5 1.5 D" }));
}

} // namespace
