// The time-zone rule of fiscal date-times: the state's zone from the tz database, a fixed offset
// or the machine's zone; and the configured "now".

#include "fiscal/model/FusoHorario.h"
#include "tests/support/TRelogioTeste.h"

#include <QTimeZone>

#include <gtest/gtest.h>

// Checks the time-zone rule by the offsets and wall times it gives for fixed dates. A TFusoHorario
// first takes a mode and a manual text through Define; after that OffsetUF gives the bare offset,
// and DataHoraComFuso puts it behind the wall time, which stays as it was. AgoraNoFusoConfigurado
// takes the same pair as an argument and needs no object. The tests of "now" depend on
// TRelogioTeste being set up first, so that the clock stands at a known instant.
TEST(FusoHorario, OffsetOfEachStateFromTheTzDatabase)
{
    TFusoHorario fuso;
    fuso.Define({TTimeZoneModoDeteccao::tzUF, {}});
    const QDateTime marco2024(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Caso { const char* uf; const char* offset; };
    // XX is no state; its expected -03:00 is the fallback for an unknown code.
    for (const Caso& c : {Caso{"SP", "-03:00"}, Caso{"RS", "-03:00"}, Caso{"BA", "-03:00"}, Caso{"AM", "-04:00"},
                          Caso{"MT", "-04:00"}, Caso{"MS", "-04:00"}, Caso{"RO", "-04:00"}, Caso{"RR", "-04:00"},
                          Caso{"AC", "-05:00"}, Caso{"PE", "-03:00"}, Caso{"DF", "-03:00"}, Caso{"XX", "-03:00"}})
        EXPECT_EQ(fuso.OffsetUF(QString::fromLatin1(c.uf), marco2024), QString::fromLatin1(c.offset)) << c.uf;
    // Old documents keep the summer time of their day.
    EXPECT_EQ(fuso.OffsetUF(QStringLiteral("SP"), QDateTime(QDate(2018, 1, 10), QTime(12, 0))), u"-02:00");
    // On the same day SP had summer time and BA had not, so the offset must follow both state and
    // date.
    EXPECT_EQ(fuso.OffsetUF(QStringLiteral("BA"), QDateTime(QDate(2018, 1, 10), QTime(12, 0))), u"-03:00");
    EXPECT_EQ(fuso.DataHoraComFuso(marco2024, QStringLiteral("AC")), u"2024-03-05T14:07:09-05:00");
    EXPECT_EQ(fuso.DataHoraComFuso(marco2024, 13), u"2024-03-05T14:07:09-04:00");  // AM by its IBGE code
}

TEST(FusoHorario, FixedOffsetAndMachineZone)
{
    TFusoHorario fuso;
    fuso.Define({TTimeZoneModoDeteccao::tzManual, QStringLiteral("-04:00")});
    const QDateTime momento(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(fuso.DataHoraComFuso(momento, QStringLiteral("SP")), u"2024-03-05T14:07:09-04:00");

    // The manual text stays at -04:00 to show that tzSistema ignores it, and the state as well.
    fuso.Define({TTimeZoneModoDeteccao::tzSistema, QStringLiteral("-04:00")});
    const int segundos = QDateTime(momento.date(), momento.time(), QTimeZone::systemTimeZone()).offsetFromUtc();
    const QString esperado = QStringLiteral("%1%2:%3")
                                 .arg(QChar(segundos < 0 ? u'-' : u'+'))
                                 .arg(std::abs(segundos) / 3600, 2, 10, QChar(u'0'))
                                 .arg(std::abs(segundos) / 60 % 60, 2, 10, QChar(u'0'));
    EXPECT_EQ(fuso.OffsetUF(QStringLiteral("AC"), momento), esperado);
}

TEST(FusoHorario, ConfiguredNow)
{
    const QDateTime utc(QDate(2026, 12, 21), QTime(15, 0), Qt::UTC);
    TRelogioTeste relogio(utc.toLocalTime());

    // An empty configuration hands back the clock's local time, whatever the state.
    EXPECT_EQ(AgoraNoFusoConfigurado({}, QStringLiteral("AC")), utc.toLocalTime());
    const QDateTime acre = AgoraNoFusoConfigurado({TTimeZoneModoDeteccao::tzUF, {}}, QStringLiteral("AC"));
    // 15:00 UTC is 10:00 at -05:00: the wall time moves while the instant, checked next, stays the
    // same.
    EXPECT_EQ(acre.time(), QTime(10, 0));
    EXPECT_EQ(acre.toUTC(), utc);
    const QDateTime manual = AgoraNoFusoConfigurado({TTimeZoneModoDeteccao::tzManual, QStringLiteral("-02:30")}, {});
    EXPECT_EQ(manual.time(), QTime(12, 30));
    EXPECT_EQ(manual.toUTC(), utc);

    TFusoHorario fuso;
    fuso.Define({TTimeZoneModoDeteccao::tzUF, {}});
    EXPECT_EQ(fuso.Agora(QStringLiteral("SP")).time(), QTime(12, 0));
}
