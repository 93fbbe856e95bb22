#pragma once
// The time-zone rule of the fiscal configuration: the machine's zone, the zone of the configured
// state, or the fixed offset TimeZoneStr ("-03:00", kept only by tzManual).

#include "fiscal/model/FusoHorario.h"

#include <QString>

struct TTimeZoneConf {
    TTimeZoneModoDeteccao Modo = TTimeZoneModoDeteccao::tzSistema;
    QString TimeZoneStr;
};
