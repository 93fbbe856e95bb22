#include "core/RotinasSql.h"
#include "core/RotinasValores.h"

#include "platform/os/ConfigInstalacao.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

TEST(LiteraisSql, SqlServer)
{
    TPastaTesteTerminal home;
    GravaValorInstalacao("BANCO", "Motor", "mssql");
    EXPECT_EQ(DataSql(QDate(2026, 7, 1)), "'01/07/2026'");
    EXPECT_EQ(DataSql(QDate(1899, 12, 30)), "Null"); // the zero date
    EXPECT_EQ(DataSql(QDate(1899, 12, 31)), "'31/12/1899'");
    EXPECT_EQ(DataSql(QDate()), "Null");
    EXPECT_EQ(DataHoraSql(QDateTime(QDate(2026, 7, 1), QTime(9, 5, 7))), "'01/07/2026 09:05:07'");
    EXPECT_EQ(DataHoraSql(QDateTime()), "Null");
}

TEST(LiteraisSql, NumerosETextos)
{
    EXPECT_EQ(ValorSql(12.5), "12.5");
    EXPECT_EQ(ValorSql(-0.1), "-0.1");
    EXPECT_EQ(ValorSql(1234567.891), "1234567.891");
    EXPECT_EQ(ValorSql(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(ValorSql(0), "0");
    EXPECT_EQ(InteiroSql(-42), "-42");
    EXPECT_EQ(InteiroSql(3000000125LL), "3000000125");
    EXPECT_EQ(TextoSql(""), "' '");
    EXPECT_EQ(TextoSql("D'Avila"), "'DAvila'");
    EXPECT_EQ(TextoSql("Rua A, 10"), "'Rua A 10'");
    EXPECT_EQ(TextoSql("',"), "' '");
}

TEST(LiteraisSql, SqliteLeOsLiterais)
{
    TPastaTesteTerminal home; // no engine set: the embedded default
    EXPECT_EQ(DataSql(QDate(2026, 7, 1)), "'2026-07-01'");
    EXPECT_EQ(DataHoraSql(QDateTime(QDate(2026, 7, 1), QTime(9, 5, 7))), "'2026-07-01 09:05:07'");
    {
        QSqlDatabase banco = QSqlDatabase::addDatabase("QSQLITE", "literais");
        banco.setDatabaseName(":memory:");
        ASSERT_TRUE(banco.open());
        QSqlQuery q(banco);
        // SQLite's own date functions read them back unchanged; numbers and texts keep their values.
        ASSERT_TRUE(q.exec("select date(" + DataSql(QDate(2026, 7, 1)) + "), datetime("
            + DataHoraSql(QDateTime(QDate(2026, 7, 1), QTime(9, 5, 7))) + "), " + ValorSql(-1234.5678) + ", "
            + TextoSql("D'Avila, Ana") + ", " + DataSql(QDate()) + " is null"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), "2026-07-01");
        EXPECT_EQ(q.value(1).toString(), "2026-07-01 09:05:07");
        EXPECT_DOUBLE_EQ(q.value(2).toDouble(), -1234.5678);
        EXPECT_EQ(q.value(3).toString(), "DAvila Ana");
        EXPECT_EQ(q.value(4).toInt(), 1);
    }
    QSqlDatabase::removeDatabase("literais");
}

TEST(ValoresIguais, MeioCentavoEComSinal)
{
    const struct {
        double A, B;
        bool Esperado;
    } casos[] = {
        { 10.004, 10, true },
        { 10, 10.004, true },
        { 10.01, 10, false },
        { 0, 0, true },
        { 1, -1, false },
        { -1, -1.004, true },
        { -2.5, 2.5, false },
        { 0.006, 0, false },
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValoresIguais(c.A, c.B), c.Esperado) << c.A << " " << c.B;
}

TEST(NomeDiaSemana, DomingoPrimeiro)
{
    const char* esperados[] = { "dom", "seg", "ter", "qua", "qui", "sex", "sab" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NomeDiaSemana(QDate(2026, 7, 5).addDays(i)), esperados[i]); // 05/07/2026 is a Sunday
    EXPECT_EQ(NomeDiaSemana(QDate()), "");
}

TEST(TextoParaDataHora, AnoMesDiaEHora)
{
    const QDateTime esperado(QDate(2026, 7, 1), QTime(10, 20, 30));
    EXPECT_EQ(TextoParaDataHora("2026-07-01T10:20:30"), esperado);
    EXPECT_EQ(TextoParaDataHora("2026-07-01 10:20:30.123-03:00"), esperado);
    EXPECT_EQ(TextoParaDataHora("2026/07/01x10:20:30"), esperado); // separators are not looked at
    EXPECT_EQ(TextoParaDataHora("2026-07-01"), QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    EXPECT_EQ(TextoParaDataHora("2026-07-01T10:20"), QDateTime(QDate(2026, 7, 1), QTime(10, 20)));
    for (const char* invalido :
        { "", "2026-02-30T00:00:00", "01/07/2026 10:20:30", "2026-07-01T25:00:00", "abcd-ef-gh" })
        EXPECT_FALSE(TextoParaDataHora(invalido).isValid()) << invalido;
}
