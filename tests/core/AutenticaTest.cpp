/*
 * Checks the two pure functions behind the stamps, with no database. TextoCampoAutentica turns a
 * column value into Brazilian text, and CalculaAutentica adds up the Windows-1252 codes of a text,
 * each multiplied by its position counted from 1. The cases sit in tables whose first field names
 * the one that fails.
 */
#include "core/Autentica.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

struct TCasoCalculo {
    const char* Nome;
    QString Texto;
    int Esperado;
};

// Each value worked out by hand: Windows-1252 codes times their positions.
TEST(CalculaAutentica, TabelaCalculadaAMao)
{
    // Only the first 255 bytes count, which bounds the result: 255 * 32640 = 8323200, well inside
    // an int. A text of 400 such letters gives the same number.
    const TCasoCalculo casos[] = {
        { "vazio", QString(), 0 },
        { "abc", "abc", 590 }, // 97 + 98*2 + 99*3
        { "acento", QString::fromUtf8("é"), 233 }, // 0xE9, not the two UTF-8 bytes
        { "palavra", QString::fromUtf8("ação"), 1684 }, // 97 + 231*2 + 227*3 + 111*4
        { "euro", QString::fromUtf8("€"), 128 }, // 0x80: Windows-1252, not Latin-1
        { "fora da pagina", QString::fromUtf8("Ω"), 63 }, // what the conversion puts: "?"
        { "virgula decimal", "12,5", 493 }, // 49 + 50*2 + 44*3 + 53*4
        { "corte em 255", QString(300, 'a'), 97 * 32640 }, // 1 + 2 + ... + 255 = 32640
        { "maximo", QString(255, QChar(0xFF)), 8323200 },
        { "maximo cortado", QString(400, QChar(0xFF)), 8323200 },
    };
    for (const TCasoCalculo& caso : casos)
        EXPECT_EQ(CalculaAutentica(caso.Texto), caso.Esperado) << caso.Nome;
}

struct TCasoTexto {
    const char* Nome;
    QVariant Valor;
    TTipoCampoAutentica Tipo;
    QString Esperado;
};

TEST(TextoCampoAutentica, FormatacaoBrasileiraPorTipo)
{
    using T = TTipoCampoAutentica;
    const QDateTime meiaNoite(QDate(2026, 12, 21), QTime(0, 0));
    const QDateTime comHora(QDate(2026, 12, 21), QTime(10, 30, 15));
    // Numbers keep 15 significant digits and drop trailing zeros, so 0.1 + 0.2, held as
    // 0.30000000000000004, gives "0,3". Dates lose the time at midnight exactly. Automatico goes
    // by the type of the value, so text read from the database needs its kind named to be
    // formatted as a number or a date.
    const TCasoTexto casos[] = {
        { "nulo", QVariant(), T::Automatico, "" },
        { "nulo de valor", QVariant(QMetaType::fromType<double>()), T::Valor, "" },
        { "valor", 10.5, T::Automatico, "10,5" },
        { "valor redondo", 10.0, T::Valor, "10" },
        { "valor negativo", -4.1, T::Valor, "-4,1" },
        { "soma binaria", 0.1 + 0.2, T::Valor, "0,3" },
        { "15 digitos", 1234567.891234567, T::Valor, "1234567,89123457" },
        { "inteiro", QVariant(qlonglong(1000001)), T::Automatico, "1000001" },
        { "inteiro lido como real", 1000001.0, T::Inteiro, "1000001" },
        { "valor em texto do banco", "12.50", T::Valor, "12,5" },
        { "texto com ponto", "12.50", T::Texto, "12.50" },
        { "texto com brancos", "T ", T::Texto, "T " },
        { "data a meia-noite", meiaNoite, T::Automatico, "21/12/2026" },
        { "data e hora", comHora, T::DataHora, "21/12/2026 10:30:15" },
        { "data em texto do banco", "2026-12-21 10:30:15.000", T::DataHora, "21/12/2026 10:30:15" },
        { "meia-noite em texto", "2026-12-21 00:00:00.000", T::DataHora, "21/12/2026" },
        { "hora sobre a data zero", QDateTime(QDate(1899, 12, 30), QTime(8, 5, 0)), T::DataHora,
            "30/12/1899 08:05:00" },
        { "data so", QDate(2026, 1, 2), T::Automatico, "02/01/2026" },
    };
    for (const TCasoTexto& caso : casos)
        EXPECT_EQ(TextoCampoAutentica(caso.Valor, caso.Tipo), caso.Esperado) << caso.Nome;
}

// The machine's locale does not reach the stamps.
TEST(TextoCampoAutentica, IgnoraALocalidadeDaMaquina)
{
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString valor = TextoCampoAutentica(1234.5, TTipoCampoAutentica::Valor);
    const QString data = TextoCampoAutentica(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    // The default locale is shared by the whole process, so it is put back before any check. Under
    // it 1234.5 would read "1,234.5"; the stamp needs a decimal comma and no thousands separator.
    QLocale::setDefault(anterior);
    EXPECT_EQ(valor, "1234,5");
    EXPECT_EQ(data, "04/03/2026 05:06:07");
    EXPECT_EQ(CalculaAutentica(valor + data), CalculaAutentica(QStringLiteral("1234,504/03/2026 05:06:07")));
}

} // namespace
