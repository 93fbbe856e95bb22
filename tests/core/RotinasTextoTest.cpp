#include "core/RotinasTexto.h"
#include "core/TErroConversao.h"

#include <gtest/gtest.h>

TEST(CompletaEspacos, CortaOuCompleta)
{
    EXPECT_EQ(CompletaEspacos("abc", 5), "abc  ");
    EXPECT_EQ(CompletaEspacos("abcdef", 3), "abc");
    EXPECT_EQ(CompletaEspacos("abc", 0), "");
    EXPECT_EQ(CompletaEspacos("abc", -2), "");
    EXPECT_EQ(CompletaEspacos("", 2), "  ");
}

TEST(ChaveValor, MontaELe)
{
    EXPECT_EQ(MontaChaveValor("NSU", "123"), "{NSU:123}");
    const QString texto = "x{NSU:1}{AUT:ab c}{NSU:2}";
    EXPECT_EQ(LeChaveValor("NSU", texto), "1"); // the first occurrence
    EXPECT_EQ(LeChaveValor("AUT", texto), "ab c");
    EXPECT_EQ(LeChaveValor("REDE", texto), "");
    EXPECT_EQ(LeChaveValor("NSU", "{NSU:sem fim"), "");
    EXPECT_EQ(LeChaveValor("NSU", MontaChaveValor("NSU", "")), "");
}

TEST(RemoveAcentos, SoAsLetrasDaTabela)
{
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ")), "aaeouaoaeioucuAAEOUAOAEIOUCU");
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8("Promoção de Verão")), "Promocao de Verao");
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8("èñöÈ")), QString::fromUtf8("èñöÈ")); // not in the table
}

TEST(Filtros, DigitosLetrasEAspas)
{
    EXPECT_EQ(SoNumeros(QString::fromUtf8("529.982.247-25 ²")), "52998224725");
    EXPECT_EQ(SoAlfanumericos(QString::fromUtf8("12.ABC.345/01DE-35 ção")), "12ABC34501DE35o");
    EXPECT_EQ(SoNumeros(""), "");
    EXPECT_EQ(RemoveAspas("\"O'Neil\" 'x'"), "ONeil x");
}

TEST(EmailValido, ArrobaPontoEMaisDeOito)
{
    EXPECT_TRUE(EmailValido("ab@cd.ef"
                            "g")); // nine characters
    EXPECT_FALSE(EmailValido("a@cd.efg")); // eight
    EXPECT_FALSE(EmailValido("abcdefghij@x"));
    EXPECT_FALSE(EmailValido("abcdefgh.ij"));
}

TEST(SeparadorDecimal, FormatoBrasileiro)
{
    EXPECT_EQ(SeparadorDecimal(), QChar(','));
    EXPECT_EQ(AjustaSeparadorDecimal("12.5"), "12,5");
    EXPECT_EQ(AjustaSeparadorDecimal("1.234.5"), "1,234.5"); // only the first point
    EXPECT_EQ(AjustaSeparadorDecimal("12,5"), "12,5");
}

TEST(TextoParaValor, ConverteOuLanca)
{
    EXPECT_DOUBLE_EQ(TextoParaValor("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(TextoParaValor(" 3,25 "), 3.25);
    EXPECT_DOUBLE_EQ(TextoParaValor("-7"), -7.0);
    EXPECT_THROW(TextoParaValor("abc"), TErroConversao);
    EXPECT_THROW(TextoParaValor("1.234.5"), TErroConversao);
    EXPECT_THROW(TextoParaValor(""), TErroConversao);
}
