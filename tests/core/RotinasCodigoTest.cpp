#include "core/RotinasCodigo.h"

#include "tests/support/TRelogioTeste.h"

#include <QRegularExpression>
#include <QSet>

#include <limits>

#include <gtest/gtest.h>

TEST(GeraGuid, FormasDoTexto)
{
    const QString semChaves = GeraGuidTexto();
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(semChaves).hasMatch()) << semChaves.toStdString();
    const QString comChaves = GeraGuid();
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                    .match(comChaves)
                    .hasMatch())
        << comChaves.toStdString();
    EXPECT_NE(GeraGuidTexto(), semChaves);
}

namespace {

QDateTime Momento(int ano, int mes, int dia, int h, int m, int s)
{
    return QDateTime(QDate(ano, mes, dia), QTime(h, m, s));
}

} // namespace

TEST(CodigoHora2018, FormaENosLimitesDe32Bits)
{
    const struct {
        QDateTime Momento;
        int Esperado;
    } casos[] = {
        { Momento(2018, 1, 2, 10, 20, 30), 1102030 },
        { Momento(2020, 3, 1, 8, 5, 9), 790080509 },
        { Momento(2023, 11, 18, 23, 59, 59), 2147235959 }, // the last day that fits as it is
        { Momento(2023, 11, 19, 0, 0, 0), 240000 }, // day 0 of the next cycle, hours + 24
        { Momento(2023, 11, 19, 10, 20, 30), 342030 },
        { Momento(2029, 10, 5, 23, 59, 59), 2147475959 },
        { Momento(2029, 10, 6, 0, 0, 0), 480000 }, // hours + 48
        { Momento(2035, 8, 22, 23, 59, 59), 2146715959 },
        { Momento(2035, 8, 23, 0, 0, 1), 720001 }, // hours + 72
        { Momento(2041, 7, 8, 23, 59, 59), 2146955959 },
        { Momento(2017, 12, 31, 23, 59, 59), 0 },
    };
    for (const auto& c : casos)
        EXPECT_EQ(CodigoHora2018(c.Momento), c.Esperado) << c.Momento.toString(Qt::ISODate).toStdString();
}

TEST(CodigoHora2018, NuncaSeRepeteEm17Anos)
{
    // Codes of the same hour differ only in minutes and seconds, so distinct (day, hour) codes mean
    // distinct codes for every second.
    QSet<int> vistos;
    const QDate inicio(2018, 1, 1);
    const QDate fim = inicio.addYears(17);
    for (QDate d = inicio; d < fim; d = d.addDays(1))
        for (int h = 0; h < 24; ++h) {
            const int codigo = CodigoHora2018(QDateTime(d, QTime(h, 59, 59)));
            ASSERT_GT(codigo, 0) << d.toString(Qt::ISODate).toStdString();
            ASSERT_FALSE(vistos.contains(codigo)) << d.toString(Qt::ISODate).toStdString() << " " << h;
            vistos.insert(codigo);
        }
    // Later codes stay in range too.
    EXPECT_GT(CodigoHora2018(Momento(2080, 2, 29, 23, 59, 59)), 0);
}

TEST(CodigoHoraCiclo, BasesEDeslocamentos)
{
    TRelogioTeste relogio;
    const struct {
        QDateTime Agora;
        int Esperado;
    } casos[] = {
        { Momento(2027, 1, 2, 10, 20, 30), 1342030 }, // one day after the base, hour 10 + 24
        { Momento(2027, 1, 1, 0, 0, 0), 1826000000 }, // midnight still belongs to the 2022 cycle
        { Momento(2027, 1, 1, 0, 0, 1), 240001 },
        { Momento(2025, 6, 15, 12, 0, 0), 1261120000 },
        { Momento(2035, 6, 15, 12, 0, 0), 1261600000 }, // 2032 cycle, hour 12 + 48
        { Momento(2042, 1, 1, 0, 0, 0), 1826720000 },
        { Momento(2042, 1, 2, 10, 20, 30), 1102030 },
    };
    for (const auto& c : casos) {
        relogio.Define(c.Agora);
        EXPECT_EQ(CodigoHoraCiclo(), c.Esperado) << c.Agora.toString(Qt::ISODate).toStdString();
    }
}
