// The configured "now" of fiscal messages and the offsets of the states.

#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/AgoraFiscal.h"
#include "fiscal/services/TTimeZoneConf.h"
#include "platform/security/EVEZuException.h"
#include "tests/support/TRelogioTeste.h"

#include <gtest/gtest.h>

namespace {

// Puts the shared setting back as the other tests expect it.
struct TRestauraFuso {
    ~TRestauraFuso() { FusoHorarioCompartilhado().SetModo(TTimeZoneModoDeteccao::tzSistema); }
};

} // namespace

TEST(AgoraFiscal, ConfiguredNowInTheThreeModes)
{
    TRestauraFuso restaura;
    const QDateTime utc(QDate(2026, 12, 21), QTime(15, 0), Qt::UTC);
    TRelogioTeste relogio(utc.toLocalTime());

    EXPECT_EQ(AgoraNoFusoConfigurado({}, QStringLiteral("AC")), utc.toLocalTime());

    const QDateTime acre = AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("AC"));
    EXPECT_EQ(acre.time(), QTime(10, 0));
    EXPECT_EQ(acre.toUTC(), utc);
    EXPECT_EQ(AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("SP")).time(), QTime(12, 0));
    EXPECT_EQ(AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("MT")).time(), QTime(11, 0));

    const QDateTime manual = AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzManual, QStringLiteral("-02:30") }, {});
    EXPECT_EQ(manual.time(), QTime(12, 30));
    EXPECT_EQ(manual.toUTC(), utc);
    EXPECT_THROW(AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzManual, QStringLiteral("3h") }, {}), EVEZuException);
}

TEST(AgoraFiscal, StatesKeepTheSummerTimeOfTheirDay)
{
    TRestauraFuso restaura;
    // 15/01/2018 14:00 UTC: Sao Paulo was on summer time (-02:00), Bahia was not.
    TRelogioTeste relogio(QDateTime(QDate(2018, 1, 15), QTime(14, 0), Qt::UTC).toLocalTime());
    EXPECT_EQ(AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("SP")).time(), QTime(12, 0));
    EXPECT_EQ(AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("BA")).time(), QTime(11, 0));
    EXPECT_EQ(AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("AM")).time(), QTime(10, 0));
}

// The emission time as the writers put it (the wall time and the offset of the state at it) is the
// instant itself, around the hours when São Paulo's summer time began and ended (2018): an hour
// that the state's clock showed twice, and one it never showed.
TEST(AgoraFiscal, WrittenTimeIsTheInstantWhenTheOffsetChanges)
{
    TRestauraFuso restaura;
    for (const QDateTime& instante : {
             QDateTime(QDate(2018, 2, 18), QTime(1, 30), Qt::UTC), // 23:30 -02:00, before the change
             QDateTime(QDate(2018, 2, 18), QTime(2, 30), Qt::UTC), // 23:30 -03:00, the same wall time
             QDateTime(QDate(2018, 2, 18), QTime(3, 30), Qt::UTC),
             QDateTime(QDate(2018, 11, 4), QTime(2, 30), Qt::UTC), // 23:30 -03:00
             QDateTime(QDate(2018, 11, 4), QTime(3, 30), Qt::UTC), // 01:30 -02:00 (00:30 was skipped)
         }) {
        TRelogioTeste relogio(instante.toLocalTime());
        const QDateTime agora = AgoraNoFusoConfigurado({ TTimeZoneModoDeteccao::tzUF, {} }, QStringLiteral("SP"));
        const QString texto = agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            + FusoHorarioCompartilhado().OffsetUTC(QStringLiteral("SP"), agora);
        EXPECT_EQ(QDateTime::fromString(texto, Qt::ISODate).toUTC(), instante)
            << texto.toStdString() << " for " << instante.toString(Qt::ISODate).toStdString();
    }
}
