// Checks of the coded fields of the fiscal layouts.

#include "fiscal/services/ValidadoresCampos.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

TEST(ValidadoresCampos, StatesAndStateCodes)
{
    for (const char* uf : { "AC", "SP", "TO", "DF", "EX" })
        EXPECT_TRUE(ValidarUF(QString::fromLatin1(uf))) << uf;
    for (const char* uf : { "sp", "XX", "", "S P" })
        EXPECT_FALSE(ValidarUF(QString::fromLatin1(uf))) << uf;
    for (const int codigo : { 11, 12, 35, 43, 53, 90, 91 })
        EXPECT_TRUE(ValidarCodigoUF(codigo)) << codigo;
    for (const int codigo : { 0, 10, 18, 19, 30, 34, 54, 92, 99 })
        EXPECT_FALSE(ValidarCodigoUF(codigo)) << codigo;
}

TEST(ValidadoresCampos, Municipalities)
{
    // Capitals and sample municipalities (real codes) pass; so do the nine codes issued without a
    // valid check digit, and the code of a municipality abroad.
    for (const int codigo : { 3550308, 4314902, 5300108, 1100205, 2927408, 4319901, 5108402, 9999999, 2201919, 2202251,
             2201988, 2611533, 3117836, 3152131, 4305871, 5203939, 5203962 })
        EXPECT_TRUE(ValidarMunicipio(codigo)) << codigo;
    // The same codes with another check digit fail, exceptions included.
    for (const int codigo : { 3550309, 4314901, 5300100, 2201910, 2202250, 5203962 + 1, 3152130 })
        EXPECT_FALSE(ValidarMunicipio(codigo)) << codigo;
    // No state 10; "0000" in the middle; too short or long; zero.
    for (const int codigo : { 1000001, 3500000, 355030, 35503080, 0, -3550308 })
        EXPECT_FALSE(ValidarMunicipio(codigo)) << codigo;
}

TEST(ValidadoresCampos, Countries)
{
    EXPECT_EQ(ValidarCodigoPais(1058), 1); // Brasil
    EXPECT_EQ(ValidarCodigoPais(132), 1); // 0132, stored with its leading zero
    EXPECT_EQ(ValidarCodigoPais(9950), 1); // one of the twelve valid only through the table
    EXPECT_EQ(ValidarCodigoPais(699), 1);
    EXPECT_EQ(ValidarCodigoPais(58), -1); // "0058": s = 10, r = 10, 11 - r = 1, fourth digit 8
    EXPECT_EQ(ValidarCodigoPais(1007), 0); // not in the table, but its check digit holds (s = 4, 11 - 4 = 7)
    EXPECT_EQ(ValidarCodigoPais(140), 0); // remainder 0 and fourth digit 0
    EXPECT_EQ(ValidarCodigoPais(1000), -1);
    EXPECT_EQ(ValidarCodigoPais(11058), 1); // only the last four digits count
}

TEST(ValidadoresCampos, YearMonthModelsAndServiceList)
{
    EXPECT_TRUE(ValidarAAMM(QStringLiteral("1809")));
    EXPECT_TRUE(ValidarAAMM(QStringLiteral("0012")));
    for (const char* texto : { "1800", "1813", "180", "18090", "18a9", "" })
        EXPECT_FALSE(ValidarAAMM(QString::fromLatin1(texto))) << texto;

    EXPECT_TRUE(ValidarModeloReferenciado(2, 4.0));
    EXPECT_TRUE(ValidarModeloReferenciado(1, 3.10));
    EXPECT_FALSE(ValidarModeloReferenciado(2, 3.10));
    EXPECT_FALSE(ValidarModeloReferenciado(3, 4.0));

    for (const int item : { 101, 108, 201, 401, 423, 714 - 1, 716, 1401, 1707 - 1, 1708, 1724, 2503, 4001 })
        EXPECT_TRUE(ValidarCListServ(item)) << item;
    for (const int item : { 0, 100, 109, 301, 714, 715, 1707, 1725, 2505, 4002, 1301 })
        EXPECT_FALSE(ValidarCListServ(item)) << item;
}

TEST(ValidadoresCampos, ExportDrawbackRecopiNveAndSuframa)
{
    TRelogioTeste relogio(QDateTime(QDate(2026, 3, 5), QTime(10, 0))); // current two-digit year 26

    for (const char* nre : { "", "000000000000", "260000000001", "250000000999", "270000000123" })
        EXPECT_TRUE(ValidarNRE(QString::fromLatin1(nre))) << nre;
    for (const char* nre : { "240000000001", "280000000001", "260000000000", "26000000001", "26000000000A" })
        EXPECT_FALSE(ValidarNRE(QString::fromLatin1(nre))) << nre;

    // Drawback: nine digits (or eleven, of which digits 3-11 count), year within two of now, mod-11 digit.
    for (const char* numero : { "261234560", "249876540", "20261234560" })
        EXPECT_TRUE(ValidarNumeroDrawback(QString::fromLatin1(numero))) << numero;
    for (const char* numero : { "261234561", "231234560", "2612345600", "26123456-0", "" })
        EXPECT_FALSE(ValidarNumeroDrawback(QString::fromLatin1(numero))) << numero;

    EXPECT_TRUE(ValidarRECOPI(QStringLiteral("20190000000000001277")));
    EXPECT_TRUE(ValidarRECOPI(QStringLiteral("20241234567890123413")));
    EXPECT_FALSE(ValidarRECOPI(QStringLiteral("20190000000000001278")));
    EXPECT_FALSE(ValidarRECOPI(QStringLiteral("20190000000000001177")));
    EXPECT_FALSE(ValidarRECOPI(QStringLiteral("2019000000000000127")));

    EXPECT_TRUE(ValidarNVE(QStringLiteral("AB1234")));
    EXPECT_TRUE(ValidarNVE(QStringLiteral("zz0000")));
    for (const char* nve : { "A11234", "AB123", "AB12345", "ÃB1234", "AB12C4" })
        EXPECT_FALSE(ValidarNVE(QString::fromUtf8(nve))) << nve;

    EXPECT_TRUE(ValidarISUF(QStringLiteral("100000001")));
    EXPECT_TRUE(ValidarISUF(QStringLiteral("39.9876.548")));
    EXPECT_FALSE(ValidarISUF(QStringLiteral("100000002")));
    EXPECT_FALSE(ValidarISUF(QStringLiteral("10000000")));
}

TEST(ValidadoresCampos, AddressNumberOfTheCfe)
{
    EXPECT_EQ(AjustarNro(true, QStringLiteral("5")), u"005");
    EXPECT_EQ(AjustarNro(true, QStringLiteral(" 12 ")), u"012");
    EXPECT_EQ(AjustarNro(true, QStringLiteral("123")), u"123");
    EXPECT_EQ(AjustarNro(true, QStringLiteral("5A")), u"5A");
    EXPECT_EQ(AjustarNro(false, QStringLiteral(" 5 ")), u"5");
}
