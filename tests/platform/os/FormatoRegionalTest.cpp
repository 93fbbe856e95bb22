/*
 * Checks the Brazilian text forms of numbers and dates: a decimal comma, dots between thousands
 * and the day before the month. FormatFloat runs over a table of masks, while the other functions
 * are checked directly with fixed values, so nothing depends on the current date.
 */
#include "platform/os/FormatoRegional.h"

#include <gtest/gtest.h>

#include <cmath>

struct CasoFormato {
    const char* mascara;
    double valor;
    const char* esperado;
};

class FormatFloatTest : public ::testing::TestWithParam<CasoFormato> { };

// The texts are read as UTF-8 on both sides, and a failure prints the mask and the value of its
// case.
TEST_P(FormatFloatTest, FormataComoOBackOffice)
{
    const CasoFormato& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mascara), c.valor), QString::fromUtf8(c.esperado))
        << c.mascara << " " << c.valor;
}

// A mask may have sections for positive, negative and zero values, split by semicolons. The
// negative one gets no minus sign of its own, so -3.2 gives (3,20). Rounding can carry into a new
// group, as 999.999 gives 1.000,00, and a value rounded to zero loses its sign. Zeros pad on the
// left around literals: 1310100 fills eight places as 01310-100.
INSTANTIATE_TEST_SUITE_P(Casos, FormatFloatTest,
    ::testing::Values(CasoFormato { "0.00", 1.5, "1,50" },
        CasoFormato { "0.00", 2.345, "2,35" }, // half away from zero on the decimal text
        CasoFormato { "0.00", 2.344999, "2,34" }, CasoFormato { "0.00", -2.345, "-2,35" },
        CasoFormato { "0.00", -0.001, "0,00" }, CasoFormato { "#,##0.00", 1234567.891, "1.234.567,89" },
        CasoFormato { "#,##0.00", 0.5, "0,50" }, CasoFormato { "#,##0.00", 999.999, "1.000,00" },
        CasoFormato { "0.###", 1.5, "1,5" }, CasoFormato { "0.###", 2.0, "2" }, CasoFormato { "#0.00", 0.0, "0,00" },
        CasoFormato { "000000", 42, "000042" }, CasoFormato { "0", 1234.5, "1235" },
        CasoFormato { "R$ #,##0.00", 10, "R$ 10,00" }, CasoFormato { "00000-000", 1310100, "01310-100" },
        CasoFormato { "0.00;(0.00);'zero'", -3.2, "(3,20)" }, CasoFormato { "0.00;(0.00);'zero'", 0.0, "zero" },
        CasoFormato { "#,##0.000", 0.0005, "0,001" }));

TEST(FloatToStr, MenorTextoComVirgula)
{
    EXPECT_EQ(FloatToStr(0), "0");
    EXPECT_EQ(FloatToStr(1.5), "1,5");
    EXPECT_EQ(FloatToStr(-10), "-10");
    // The sum is 0.30000000000000004 in binary floating point; the text must hide that last-digit
    // noise.
    EXPECT_EQ(FloatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(0.00001), "0,00001");
    // One zero more than the line above is where the exponent form begins.
    EXPECT_EQ(FloatToStr(0.000001), "1E-6");
    EXPECT_EQ(FloatToStr(-2.5e-7), "-2,5E-7");
}

TEST(StrToFloat, VirgulaDecimalSemMilhar)
{
    double v = 0;
    EXPECT_TRUE(TryStrToFloat("1,5", v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_TRUE(TryStrToFloat(" -10 ", v));
    EXPECT_DOUBLE_EQ(v, -10);
    // The dot is neither a decimal sign nor skipped as a thousands mark: text that holds one is
    // refused.
    EXPECT_FALSE(TryStrToFloat("1.5", v));
    EXPECT_FALSE(TryStrToFloat("1.000,5", v));
    EXPECT_FALSE(TryStrToFloat("", v));
    EXPECT_DOUBLE_EQ(StrToFloatDef("abc", 7), 7);
}

TEST(FormatDateTime, MascarasBrasileiras)
{
    const QDateTime m(QDate(2026, 7, 1), QTime(9, 5, 7, 42));
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", m), "01/07/2026 09:05:07");
    EXPECT_EQ(FormatDateTime("hh:mm", m), "09:05"); // minutes after the hour
    // Here mm follows the year and means the month; nn means minutes wherever it stands.
    EXPECT_EQ(FormatDateTime("yyyymmddhhnnss", m), "20260701090507");
    EXPECT_EQ(FormatDateTime("d/m/yy 'as' h:n:s.zzz", m), "1/7/26 as 9:5:7.042");
    EXPECT_EQ(FormatDateTime("mmmm", m), QString::fromUtf8("julho"));
    // At midnight the time is left out, so just the date remains.
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2026, 7, 1), QTime(0, 0))), "01/07/2026");
    EXPECT_EQ(DateTimeToStr(m), "01/07/2026 09:05:07");
}

TEST(DateTimeParaDias, DiasDesde1899)
{
    EXPECT_DOUBLE_EQ(DateTimeParaDias(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    // Two days after 30 December 1899, plus half a day for noon.
    EXPECT_DOUBLE_EQ(DateTimeParaDias(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    // The fraction is the part of the day: 0.25 of 24 hours is 06:00.
    EXPECT_EQ(DiasParaDateTime(45000.25), QDateTime(QDate(2023, 3, 15), QTime(6, 0)));
}
