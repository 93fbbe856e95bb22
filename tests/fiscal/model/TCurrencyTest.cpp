// The four-decimal fixed-point value of the fiscal model.

#include "fiscal/model/TCurrency.h"

#include <gtest/gtest.h>

// Checks a value kept as a whole number of ten-thousandths: how doubles are rounded into it, how
// sums stay exact, and how it is rounded again into text.
TEST(TCurrency, DoublesGoToTheNearestTenThousandth)
{
    EXPECT_EQ(TCurrency(1.2345).Bruto(), 12345);
    EXPECT_EQ(TCurrency(1.005).Bruto(), 10050);
    EXPECT_EQ(TCurrency(0.00005).Bruto(), 1); // halves away from zero
    EXPECT_EQ(TCurrency(-0.00005).Bruto(), -1);
    EXPECT_EQ(TCurrency(0.1 + 0.2).Bruto(), 3000);
    EXPECT_EQ(TCurrency(5).Bruto(), 50000);
    EXPECT_DOUBLE_EQ(TCurrency(13.965).ParaDouble(), 13.965);
}

TEST(TCurrency, SumsAreExact)
{
    TCurrency soma;
    for (int i = 0; i < 1000; ++i)
        soma += 0.1;
    // Each 0.1 is stored as 1000 units, so a thousand of them give 1000000, exactly 100; adding
    // doubles would drift.
    EXPECT_EQ(soma, TCurrency(100));
    EXPECT_EQ(TCurrency(20.97) - TCurrency(15) - TCurrency(10.97), -TCurrency(5));
    EXPECT_LT(TCurrency(1.0001), TCurrency(1.0002));
    EXPECT_TRUE(TCurrency().EhZero());
}

TEST(TCurrency, TextRoundsTheExactDecimal)
{
    struct Caso {
        double valor;
        int casas;
        const char* texto;
    };
    // The double nearest 1.005 lies just below it, yet the stored 10050 is an exact half and gives
    // 1.01. A negative that rounds to zero, such as -0.004, loses its sign.
    for (const Caso& c :
        { Caso { 1.005, 2, "1.01" }, Caso { 13.965, 2, "13.97" }, Caso { 2.5, 0, "3" }, Caso { -2.5, 0, "-3" },
            Caso { -1.005, 2, "-1.01" }, Caso { 0.0049, 2, "0.00" }, Caso { 1.23456, 4, "1.2346" },
            Caso { 7, 3, "7.000" }, Caso { -0.004, 2, "0.00" }, Caso { 123456789.9999, 4, "123456789.9999" } }) {
        EXPECT_EQ(TCurrency(c.valor).Texto(c.casas), QString::fromLatin1(c.texto)) << c.valor << " " << c.casas;
    }
    EXPECT_EQ(TCurrency(1.5).Texto(2, u','), u"1,50");
    EXPECT_EQ(TCurrency(1.005).Arredondado(2), TCurrency(1.01));
}
