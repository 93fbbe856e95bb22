#include "core/FerramentasValores.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CasoArredonda {
    int flag;
    double valor;
    double esperado;
};

class ArredondaValorTabela : public ::testing::TestWithParam<CasoArredonda> { };

} // namespace

// Expected values worked out by hand from ABNT NBR 5891 (and plain truncation for flag 0).
TEST_P(ArredondaValorTabela, Nbr5891ETruncamento)
{
    const CasoArredonda& c = GetParam();
    const double obtido = ArredondaValor(c.flag, c.valor);
    EXPECT_EQ(obtido, c.esperado) << "ArredondaValor(" << c.flag << ", " << c.valor << ")";
    EXPECT_FALSE(std::signbit(obtido) && obtido == 0.0);
}

INSTANTIATE_TEST_SUITE_P(Tabela, ArredondaValorTabela,
    ::testing::Values(CasoArredonda { 1, 2.3451, 2.35 }, // beyond half: up
        CasoArredonda { 1, 2.3449, 2.34 }, // below half: dropped
        CasoArredonda { 1, 2.345, 2.34 }, // exactly half, 4 is even: dropped
        CasoArredonda { 1, 2.355, 2.36 }, // exactly half, 5 is odd: up
        CasoArredonda { 1, 1.005, 1.00 }, CasoArredonda { 1, 0.125, 0.12 }, CasoArredonda { 1, 0.135, 0.14 },
        CasoArredonda { 1, 2.995, 3.00 }, // carries into the units
        CasoArredonda { 2, 2.3450001, 2.34 }, // a tie within 0.00001
        CasoArredonda { 1, 2.354995, 2.36 }, // also within the tolerance of a tie
        CasoArredonda { 1, 2.34502, 2.35 }, // beyond the tolerance: above half
        CasoArredonda { 1, -2.3451, -2.35 }, // negatives as their absolute value
        CasoArredonda { 1, -2.345, -2.34 }, CasoArredonda { 1, -2.355, -2.36 }, CasoArredonda { 1, -0.001, 0.0 },
        CasoArredonda { 0, 2.349, 2.34 }, // truncation
        CasoArredonda { 0, 2.3451, 2.34 }, CasoArredonda { 0, -2.349, -2.34 },
        CasoArredonda { 0, 0.1 + 0.2 + 0.001, 0.30 }, CasoArredonda { 1, 2.34, 2.34 }, // at most 2 decimals: unchanged
        CasoArredonda { 0, 1234.56, 1234.56 }, CasoArredonda { 0, 0.29, 0.29 }, CasoArredonda { 1, 10.0, 10.0 }));

TEST(ArredondaValor, DoisDecimaisVoltamComoVieram)
{
    const double soma = 0.1 + 0.2; // 0.30000000000000004, written 0,3
    EXPECT_EQ(ArredondaValor(1, soma), soma);
    EXPECT_EQ(ArredondaValor(0, soma), soma);
    EXPECT_EQ(ArredondaSimples(soma), soma);
}

TEST(ArredondaSimples, MetadeParaLongeDoZero)
{
    EXPECT_EQ(ArredondaSimples(2.345), 2.35);
    EXPECT_EQ(ArredondaSimples(2.3449), 2.34);
    EXPECT_EQ(ArredondaSimples(1.005), 1.01);
    EXPECT_EQ(ArredondaSimples(-2.345), -2.35);
    EXPECT_EQ(ArredondaSimples(-2.3449), -2.34);
    EXPECT_EQ(ArredondaSimples(2.34), 2.34);
}

TEST(MoedaParaValor, TresECincoDecimais)
{
    EXPECT_EQ(MoedaParaValor(1.2345), 1.235);
    EXPECT_EQ(MoedaParaValor(1.23449), 1.235); // the currency amount is 1.2345 already
    EXPECT_EQ(MoedaParaValor(-1.2345), -1.235);
    EXPECT_EQ(MoedaParaValor(0.5 / 3.0), 0.167);
    EXPECT_EQ(MoedaParaValor(2.0004), 2.0);
    EXPECT_EQ(MoedaParaValor5(1.23456), 1.2346);
    EXPECT_EQ(MoedaParaValor5(12.9), 12.9);
}

TEST(ValorDiferente, UmCentavoOuMais)
{
    EXPECT_TRUE(ValorDiferente(2.01, 2.00)); // 0.00999999999999979 in binary
    EXPECT_TRUE(ValorDiferente(0.3, 0.29));
    EXPECT_TRUE(ValorDiferente(-1.0, 1.0));
    EXPECT_FALSE(ValorDiferente(2.009, 2.0));
    EXPECT_FALSE(ValorDiferente(5.0, 5.0));
    EXPECT_DOUBLE_EQ(ParteDecimal(2.75), 0.75);
    EXPECT_DOUBLE_EQ(ParteDecimal(-2.75), -0.75);
}

TEST(FormataValor, LargurasFixas)
{
    EXPECT_EQ(FormataValor(10, 12.5), "     12,50");
    EXPECT_EQ(FormataValor(3, 1234.5), "1234,50"); // never cut
    EXPECT_EQ(FormataValor(6, 0.005), "  0,01");
    EXPECT_EQ(FormataMoeda(10, 12.5), "   R$12,50");
    EXPECT_EQ(FormataInteiro(42, 5), "42   ");
    EXPECT_EQ(FormataInteiro(-7, 1), "-7");
}
