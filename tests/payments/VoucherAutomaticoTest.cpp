// The courtesy voucher that the store's rule grants at the end of a sale: what the sale paid by the
// means the rule counts, the minimum, the percentage rounded by ABNT, the cap, the rule switched off
// and a cancelled sale. A wrong value here hands money out.

#include "tests/payments/PagamentosTeste.h"

#include "core/TDMDados.h"
#include "payments/TDMPagamentos.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConsultaBanco.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The rule lives in the global VoucherAuto and the sale in DMDados->tbNota, and these two are what
// a test changes, since ValorVoucherAuto takes no arguments. Each test starts with a minimum of
// 50, 10 percent, a cap of 20, and term and card sales left out.
class VoucherAutomatico : public PagamentosTeste {
protected:
    void SetUp() override
    {
        PagamentosTeste::SetUp();
        // A fresh record first, so that a field not set below cannot keep what an earlier test
        // left in it.
        VoucherAuto = TVoucherAuto();
        VoucherAuto.valor_minimo = 50;
        VoucherAuto.perc_voucher = 10;
        VoucherAuto.valor_maximo_voucher = 20;
        VoucherAuto.chk_prazo = QStringLiteral("F");
        VoucherAuto.chk_cartao = QStringLiteral("F");
        VoucherAuto.chk_ativo = QStringLiteral("T");
    }
    void TearDown() override
    {
        // The rule is global and outlives the fixture, so it is emptied here for the tests that
        // follow.
        VoucherAuto = TVoucherAuto();
        PagamentosTeste::TearDown();
    }
    // The open sale with these payment columns (every other one 0).
    void Venda(const std::map<std::string, QVariant>& colunas)
    {
        TConsultaBanco& nota = *DMDados->tbNota;
        nota.Close();
        // The key -1 is there to match no record: the query brings only the columns, and Append
        // then makes the single row of the sale.
        nota.SetSQL(QStringLiteral("SELECT * FROM vnd_nota WHERE COD_VND_NOTA = -1"));
        nota.Open();
        nota.Append();
        nota.FieldByName(QStringLiteral("COD_VND_NOTA")).SetValue(2000001);
        // A case names only the columns it is about. Without these zeros the others would have no
        // value instead of 0.
        for (const char* coluna : { "VLR_DINHEIRO", "VLR_TROCO", "VLR_CHEQUE", "VLR_PRAZO", "VLR_CARTAO", "VLR_TICKETS",
                 "VLR_VALE", "VLR_TOTAL" })
            nota.FieldByName(QLatin1String(coluna)).SetValue(0.0);
        nota.FieldByName(QStringLiteral("CHK_CUPOM_EXCLUIDO")).SetValue(QStringLiteral("F"));
        // Applied after the defaults so that a case can override them, as the cancelled sale does
        // with CHK_CUPOM_EXCLUIDO.
        for (const auto& [coluna, valor] : colunas)
            nota.FieldByName(QString::fromStdString(coluna)).SetValue(valor);
    }
};

TEST_F(VoucherAutomatico, ValorDaCortesiaDeCadaVenda)
{
    // The last three members have defaults, so most rows stop at the expected value. They are
    // filled by position: a row that sets Prazo or Cartao has to repeat the percentage first.
    struct TCaso {
        const char* Caso;
        std::map<std::string, QVariant> Colunas;
        double Valor;
        double Percentual = 10;
        const char* Prazo = "F";
        const char* Cartao = "F";
    };
    // Change is stored as a negative amount: 150 - 30 = 120, and 10% is 12.00. At 500 the 10%
    // would be 50, held at the cap of 20. The rounding rows give 10.025 to 10.02, 10.035 to 10.04,
    // 10.019 to 10.02, and 7.5% of 61.15 = 4.58625 to 4.59.
    const TCaso casos[] = {
        { "120 em dinheiro", { { "VLR_DINHEIRO", 120.0 } }, 12.00 },
        { "o troco sai do que foi pago", { { "VLR_DINHEIRO", 150.0 }, { "VLR_TROCO", -30.0 } }, 12.00 },
        { "cheque ou Pix conta", { { "VLR_CHEQUE", 120.0 } }, 12.00 },
        { "no mínimo ganha", { { "VLR_DINHEIRO", 50.0 } }, 5.00 },
        { "um centavo abaixo do mínimo", { { "VLR_DINHEIRO", 49.99 } }, 0.0 },
        { "40 pagos", { { "VLR_DINHEIRO", 40.0 } }, 0.0 },
        { "no teto", { { "VLR_DINHEIRO", 200.0 } }, 20.00 },
        { "acima do teto", { { "VLR_DINHEIRO", 500.0 } }, 20.00 },
        { "cartão sem a regra", { { "VLR_CARTAO", 120.0 } }, 0.0 },
        { "cartão e ticket com a regra", { { "VLR_CARTAO", 60.0 }, { "VLR_TICKETS", 60.0 } }, 12.00, 10, "F", "T" },
        { "a prazo sem a regra", { { "VLR_PRAZO", 120.0 } }, 0.0 },
        { "a prazo com a regra", { { "VLR_PRAZO", 120.0 } }, 12.00, 10, "T" },
        { "voucher usado não conta", { { "VLR_VALE", 120.0 } }, 0.0 },
        // ABNT: exactly half goes up only from an odd cent; more than half always goes up.
        { "meio centavo sobre par", { { "VLR_DINHEIRO", 100.25 } }, 10.02 },
        { "meio centavo sobre ímpar", { { "VLR_DINHEIRO", 100.35 } }, 10.04 },
        { "arredonda, não trunca", { { "VLR_DINHEIRO", 100.19 } }, 10.02 },
        { "percentual quebrado", { { "VLR_DINHEIRO", 61.15 } }, 4.59, 7.5 },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // Set again on each pass, so a row does not inherit the percentage or switches of the row
        // before. Minimum and cap stay as SetUp left them.
        VoucherAuto.perc_voucher = caso.Percentual;
        VoucherAuto.chk_prazo = QString::fromLatin1(caso.Prazo);
        VoucherAuto.chk_cartao = QString::fromLatin1(caso.Cartao);
        Venda(caso.Colunas);
        EXPECT_DOUBLE_EQ(DMPagamentos->ValorVoucherAuto(), caso.Valor);
    }
}

TEST_F(VoucherAutomatico, RegraDesligadaOuVendaCanceladaNaoDaoCortesia)
{
    Venda({ { "VLR_DINHEIRO", 120.0 } });
    // The sale must earn 12.00 first, otherwise the zeros below would prove nothing.
    ASSERT_DOUBLE_EQ(DMPagamentos->ValorVoucherAuto(), 12.00);
    // An empty switch counts as off, just like "F".
    for (const char* desligada : { "F", "" }) {
        VoucherAuto.chk_ativo = QString::fromLatin1(desligada);
        EXPECT_DOUBLE_EQ(DMPagamentos->ValorVoucherAuto(), 0.0) << "chk_ativo '" << desligada << "'";
    }
    // Switched on again, so that the next zero can come only from the cancelled sale.
    VoucherAuto.chk_ativo = QStringLiteral("T");
    Venda({ { "VLR_DINHEIRO", 120.0 }, { "CHK_CUPOM_EXCLUIDO", QStringLiteral("T") } });
    EXPECT_DOUBLE_EQ(DMPagamentos->ValorVoucherAuto(), 0.0);
    // No open sale, no courtesy.
    DMDados->tbNota->Close();
    EXPECT_DOUBLE_EQ(DMPagamentos->ValorVoucherAuto(), 0.0);
}

} // namespace
