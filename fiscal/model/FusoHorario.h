#pragma once
// The time-zone rule of the date-times written in fiscal messages, shared by the fiscal layer:
// the machine's zone, the zone of the document's state (from the system's tz database) or a fixed
// offset such as "-03:00". The fiscal configuration puts its rule here before each message.

#include <QDateTime>
#include <QString>

enum class TTimeZoneModoDeteccao { tzSistema, tzUF, tzManual };

struct TTimeZoneConf {
    TTimeZoneModoDeteccao Modo = TTimeZoneModoDeteccao::tzSistema;
    // The fixed offset of tzManual: sign, hours, colon, minutes ("-03:00").
    QString TimeZoneStr;
};

class TFusoHorario {
public:
    void Define(const TTimeZoneConf& conf) { conf_ = conf; }
    const TTimeZoneConf& Conf() const { return conf_; }

    // The UTC offset ("-03:00") that applies to the wall-clock time `momento` of the state UF.
    QString OffsetUF(const QString& UF, const QDateTime& momento) const;
    // "yyyy-mm-ddThh:nn:ss" of `momento` followed by that offset (25 characters).
    QString DataHoraComFuso(const QDateTime& momento, const QString& UF) const;
    // The same for the state of an IBGE state code (cUF of a document).
    QString DataHoraComFuso(const QDateTime& momento, int cUF) const;
    // The current time of the terminal's clock as the wall-clock time of the rule (for tzUF, of UF).
    QDateTime Agora(const QString& UF) const;

private:
    TTimeZoneConf conf_;
};

// The rule shared by the fiscal writers.
TFusoHorario& FusoHorarioDFe();

// The IANA zone of a state ("America/Sao_Paulo" for SP); Brasília time for an unknown state.
QByteArray ZonaDoUF(const QString& UF);

// The current date-time in the zone of the rule `conf` for the state UF: the machine's time for
// tzSistema, otherwise the machine's time carried over to the state's or the fixed offset.
QDateTime AgoraNoFusoConfigurado(const TTimeZoneConf& conf, const QString& UF);
