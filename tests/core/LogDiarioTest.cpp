/*
 * Checks the daily log on real files in the test home: the path built from month and day, the
 * exact bytes of the lines, and the exception when the file cannot be written. TRelogioTeste sets
 * the time, so it is created before the first call.
 */
#include "core/LogDiario.h"

#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QDir>

#include <gtest/gtest.h>

#include <ios>

TEST(GravaLogDiario, PastaDoMesArquivoDoDiaELinha)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio(QDateTime(QDate(2026, 12, 21), QTime(10, 5, 9)));
    EXPECT_EQ(ArquivoLogDiario(), home.Caminho() + "LOG/DEZ2026/21122026.Log");
    GravaLogDiario("Cresce: consulta");
    // 61 s moves minutes and seconds, 10:05:09 to 10:06:10; the new line joins the same file.
    relogio.Avanca(61000);
    GravaLogDiario(QString::fromUtf8("Cresce: resposta ação"));
    // Lines end in CR LF and accented letters take one byte each, not the two of UTF-8.
    EXPECT_EQ(home.LeArquivo("LOG/DEZ2026/21122026.Log"),
        QByteArray("21/12/2026 10:05:09 - Cresce: consulta\r\n"
                   "21/12/2026 10:06:10 - Cresce: resposta a\xe7\xe3o\r\n"));

    relogio.Define(QDateTime(QDate(2027, 3, 5), QTime(8, 0, 0)));
    GravaLogDiario("outro dia");
    EXPECT_EQ(home.LeArquivo("LOG/MAR2027/05032027.Log"), QByteArray("05/03/2027 08:00:00 - outro dia\r\n"));
}

TEST(GravaLogDiario, ErroDeArquivoChegaAoChamador)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    ASSERT_TRUE(QDir().mkpath(home.Caminho() + "LOG/DEZ2026/21122026.Log")); // a folder where the file goes
    EXPECT_THROW(GravaLogDiario("x"), std::ios_base::failure);

    TPastaTesteTerminal outra;
    outra.EscreveArquivo("LOG", "not a folder"); // the month folder cannot be created
    EXPECT_THROW(GravaLogDiario("x"), std::ios_base::failure);
}
