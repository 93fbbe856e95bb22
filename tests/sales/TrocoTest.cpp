// What is still due (CalculaTroco): exact payment, change, a short payment, the remainders of binary
// fractions, and the caption of the amount.

#include "tests/sales/PagamentoTeste.h"

#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TFVendas.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// One sale and what is expected of it. The amount due is Total + Taxa + Solidario + Acrescimo -
// Desconto less the five payment fields. In TodasAsFormas that is 100.00 + 5.00 + 0.70 + 2.00 -
// 7.70 = 100.00 against 99.99 paid, so 0.01 is due. A negative Troco is change to give back.
struct TCasoTroco {
    const char* Nome;
    double Total, Taxa, Solidario, Acrescimo, Desconto;
    double Dinheiro, Cheque, Tickets, Vale, Cartao;
    double Troco;
    const char* Legenda;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would print the raw bytes of the case.
void PrintTo(const TCasoTroco& caso, std::ostream* saida)
{
    *saida << caso.Nome;
}

class Troco : public TPagamentoTeste, public ::testing::WithParamInterface<TCasoTroco> { };

// The rows are filled by position, so a field added to the struct must be added here in the same
// place. The caption turns plural between 1.00 and 1.50; change and zero keep the singular.
const TCasoTroco Casos[] = {
    { "Exato", 30.00, 0, 0, 0, 0, 30.00, 0, 0, 0, 0, 0.00, "Falta:" },
    { "ComTroco", 30.00, 0, 0, 0, 0, 50.00, 0, 0, 0, 0, -20.00, "Falta:" },
    { "FaltaUmReal", 30.00, 0, 0, 0, 0, 29.00, 0, 0, 0, 0, 1.00, "Falta:" },
    { "FaltamUmReal50", 30.00, 0, 0, 0, 0, 28.50, 0, 0, 0, 0, 1.50, "Faltam:" },
    { "DecimosEmBinario", 0.30, 0, 0, 0, 0, 0.10, 0.20, 0, 0, 0, 0.00, "Falta:" },
    { "TodasAsFormas", 100.00, 5.00, 0.70, 2.00, 7.70, 10.00, 20.00, 30.00, 15.00, 24.99, 0.01, "Falta:" },
    { "TaxaDeEntregaDevida", 42.35, 8.00, 0, 0, 0.35, 50.00, 0, 0, 0, 0, 0.00, "Falta:" },
    { "CentavoQueSobraDoArredondamento", 10.005, 0, 0, 0, 0, 10.00, 0, 0, 0, 0, 0.00, "Falta:" },
};

} // namespace

TEST_P(Troco, Calcula)
{
    const TCasoTroco& caso = GetParam();
    Venda({ { caso.Total } });
    TConsultaBanco& nota = *DMDados->tbNota;
    nota.Edit();
    const QList<QPair<const char*, double>> valores = { { "VLR_TOTAL", caso.Total }, { "VLR_TAXA_ENTREGA", caso.Taxa },
        { "VLR_TROCO_SOLIDARIO", caso.Solidario }, { "VLR_ACRESCIMO", caso.Acrescimo },
        { "VLR_DESCONTO", caso.Desconto }, { "VLR_DINHEIRO", caso.Dinheiro }, { "VLR_CHEQUE", caso.Cheque },
        { "VLR_TICKETS", caso.Tickets }, { "VLR_VALE", caso.Vale }, { "VLR_CARTAO", caso.Cartao } };
    for (const auto& [coluna, valor] : valores)
        nota.FieldByName(coluna).SetValue(valor);
    FVendas->CalculaTroco();
    // An exact comparison of doubles: a remainder such as 0.005 (10.005 less 10.00) must come out
    // as 0.00, not merely near it.
    EXPECT_EQ(Nota("VLR_TROCO"), caso.Troco); // exact: rounded to the cent
    EXPECT_EQ(FVendas->lbFalta->text(), QString::fromUtf8(caso.Legenda));
    // Only a whole cent or more counts as unpaid, so exact payment and change both give false.
    EXPECT_EQ(FVendas->FaltaPagar(), caso.Troco >= 0.01);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, Troco, ::testing::ValuesIn(Casos),
    [](const ::testing::TestParamInfo<TCasoTroco>& caso) { return std::string(caso.param.Nome); });

// Items of 0.10 and 0.20 paid with 0.30: what binary fractions leave over is no amount due, nor
// change, and the sale closes; paid in two fields, the same.
class TrocoNoPainel : public TPagamentoTeste { };

TEST_F(TrocoNoPainel, DecimosDosItensPagosFecham)
{
    // In doubles 0.10 + 0.20 is slightly more than 0.30, so a plain subtraction would leave a tiny
    // amount due.
    Venda({ { 0.10 }, { 0.20 } });
    FVendas->IniciaFechamento();
    Digita(FVendas->DbDnh, "0,30", Qt::Key_Return);
    ASSERT_EQ(fechamentos.size(), 1);
    EXPECT_EQ(fechamentos[0]["VLR_TROCO"], 0.0);

    // The same sale is closed again. The list keeps the first closing, so its size stays 1 while
    // 0.10 is still due and reaches 2 with the second field.
    FVendas->CancelaTroco();
    FVendas->IniciaFechamento();
    Digita(FVendas->DbDnh, "0,20", Qt::Key_Return);
    ASSERT_EQ(fechamentos.size(), 1);
    Digita(FVendas->DbTkt, "0,10", Qt::Key_Return);
    ASSERT_EQ(fechamentos.size(), 2);
    EXPECT_EQ(fechamentos[1]["VLR_TROCO"], 0.0);
}
