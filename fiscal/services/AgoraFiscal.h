#pragma once
// The current date-time of fiscal messages, in the time zone that the configuration names.

#include <QDateTime>
#include <QString>

struct TTimeZoneConf;
class TWebServicesConf;

// tzSistema: the terminal's clock as it stands. Otherwise the shared time-zone setting takes the
// rule, and the current instant is expressed in the zone of the state UF (tzUF) or at the fixed
// offset (tzManual). Raises EVEZuException for a fixed offset that is no offset.
QDateTime AgoraNoFusoConfigurado(const TTimeZoneConf& conf, const QString& UF);
// The same under the rule of a component's configuration, for the state UF (the configured state
// when UF is empty): the date-time that a new document or event of that state takes.
QDateTime AgoraNoFusoDaConfiguracao(const TWebServicesConf& webServices, const QString& UF = QString());
