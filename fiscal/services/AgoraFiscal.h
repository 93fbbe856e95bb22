#pragma once
// The current date-time of fiscal messages, in the time zone that the configuration names.

#include <QDateTime>
#include <QString>

struct TTimeZoneConf;

// tzSistema: the terminal's clock as it stands. Otherwise the shared time-zone setting takes the
// rule, and the terminal's time is carried to the offset of the state UF (tzUF) or to the fixed
// offset (tzManual). Raises EVEZuException for a fixed offset that is no offset.
QDateTime AgoraNoFusoConfigurado(const TTimeZoneConf& conf, const QString& UF);
