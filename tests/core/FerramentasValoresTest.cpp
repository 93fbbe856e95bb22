#include "core/FerramentasValores.h"

#include "platform/os/FormatoRegional.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <vector>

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

namespace {

// The rule as the amounts' rounding states it, read off the number's text in the program's format
// (15 significant digits): whether it has more than two decimals, and then what lies beyond the
// cents. The rounding worked out with integers must give the same results for every value.
struct TPeloTexto {
    bool MaisDeDuasCasas = false;
    long long Centavos = 0;
    double Resto = 0.0;
};

TPeloTexto PeloTexto(double valor)
{
    const QString texto = FormatFloat(QStringLiteral("0.####################"), std::fabs(valor));
    const QString decimais = texto.section(QLatin1Char(','), 1);
    TPeloTexto t;
    t.MaisDeDuasCasas = decimais.size() > 2;
    const QString dois = decimais.leftJustified(2, QLatin1Char('0'));
    t.Centavos = texto.section(QLatin1Char(','), 0, 0).toLongLong() * 100 + dois.left(2).toLongLong();
    t.Resto = dois.size() > 2 ? (QStringLiteral("0.") + dois.mid(2)).toDouble() : 0.0;
    return t;
}

double Sinal(double valor, long long centavos)
{
    return centavos == 0 ? 0.0 : std::copysign(static_cast<double>(centavos) / 100.0, valor);
}

double ValorPeloTexto(int flag, double valor)
{
    TPeloTexto t = PeloTexto(valor);
    if (!t.MaisDeDuasCasas)
        return valor;
    const bool empate = std::fabs(t.Resto - 0.5) < 0.001;
    if (flag != 0 && (empate ? t.Centavos % 2 != 0 : t.Resto > 0.5))
        ++t.Centavos;
    return Sinal(valor, t.Centavos);
}

double SimplesPeloTexto(double valor)
{
    TPeloTexto t = PeloTexto(valor);
    if (!t.MaisDeDuasCasas)
        return valor;
    if (t.Resto >= 0.5)
        ++t.Centavos;
    return Sinal(valor, t.Centavos);
}

// The same number with the same sign (a zero's included), or both not numbers.
bool Mesmo(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

TEST(ArredondaValor, OsMesmosResultadosQueOTextoDoNumero)
{
    std::vector<double> valores = { 0.0, 0.001, 0.0009999999, 0.005, 0.0049999, 0.015, 1.015, 99.995, 99.9949999, 0.285,
        1.455, 7.005, 8.345, 9.999999999999999, 1.0 / 3, 2.0 / 3, 10.0 / 3, 0.3 - 0.1, 5.551115123125783e-17, 1e-19,
        9e-20, 1e-20, 4e-21, 1e-25, 1.000030517578125, // 16 significant digits ending in 5: a tie at the 15th
        12345678.00390625, 123456789.0078125, 12345678901234.25, 9999999999999.995, 1e13, 1e13 + 0.5, 1e15 + 0.125,
        1e300, NAN, INFINITY };
    std::mt19937_64 sorteio(20240612);
    for (int i = 0; i < 10000; ++i) {
        const long long centavos = static_cast<long long>(sorteio() % 100000000);
        valores.push_back(static_cast<double>(centavos) / 1000.0); // prices with a third decimal
        valores.push_back(static_cast<double>(centavos % 100000) / 1000.0 * (sorteio() % 5000) / 100.0); // qty x price
        valores.push_back(std::ldexp(static_cast<double>(sorteio() % (1ULL << 52)), -static_cast<int>(sorteio() % 45)));
    }
    for (const double valor : valores) {
        for (const double v : { valor, -valor }) {
            EXPECT_TRUE(Mesmo(ArredondaValor(1, v), ValorPeloTexto(1, v))) << v;
            EXPECT_TRUE(Mesmo(ArredondaValor(0, v), ValorPeloTexto(0, v))) << v;
            EXPECT_TRUE(Mesmo(ArredondaSimples(v), SimplesPeloTexto(v))) << v;
        }
    }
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

// The amounts come out as the amount formatted at three (five) decimals and read back gives them,
// to the bit: halves at the third decimal, negatives, a negative that rounds to zero, amounts near
// the largest the integers take, and beyond them, NaN and infinities.
TEST(MoedaParaValor, OMesmoQueOTextoFormatadoELido)
{
    const auto pelo = [](const char* mascara, double valor) {
        const double moeda = std::nearbyint(valor * 10000.0) / 10000.0;
        return StrToFloatDef(FormatFloat(QString::fromLatin1(mascara), moeda), 0.0);
    };
    std::vector<double> valores = { 0.0, -0.0, 0.0004, -0.0004, 0.0005, -0.0005, 1.0005, -1.0005, 2.6745, 1.2345,
        -1.2345, 0.1 + 0.2, 19.99 * 3, 1234567.8915, -98765.4325, 99999999999.9995, 1e11 - 0.0005, 1e11, 1e12, -1e13,
        123456789012.3455, 1e300, -1e300, std::nan(""), INFINITY, -INFINITY, 5e-5, -5e-5, 4.9999e-5 };
    std::mt19937_64 sorteio(20261228);
    std::uniform_real_distribution<double> centavos(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double v = centavos(sorteio);
        valores.push_back(v);
        valores.push_back(std::nearbyint(v * 10000.0) / 10000.0); // on the fourth decimal exactly
        valores.push_back((std::nearbyint(v * 1000.0) + 0.5) / 1000.0); // a half at the third decimal
    }
    for (const double v : valores) {
        const double tres = MoedaParaValor(v);
        const double cinco = MoedaParaValor5(v);
        const double esperado3 = pelo("0.000", v);
        const double esperado5 = pelo("0.00000", v);
        ASSERT_EQ(std::memcmp(&tres, &esperado3, sizeof tres), 0)
            << std::setprecision(17) << v << " -> " << tres << " / " << esperado3;
        ASSERT_EQ(std::memcmp(&cinco, &esperado5, sizeof cinco), 0)
            << std::setprecision(17) << v << " -> " << cinco << " / " << esperado5;
    }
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
