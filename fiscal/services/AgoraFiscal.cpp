#include "fiscal/services/AgoraFiscal.h"

#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/TTimeZoneConf.h"
#include "platform/os/Relogio.h"

namespace {

// Seconds of an offset text "-03:00".
int SegundosOffset(const QString& texto)
{
    const int segundos = (texto.mid(1, 2).toInt() * 60 + texto.mid(4, 2).toInt()) * 60;
    return texto.startsWith(u'-') ? -segundos : segundos;
}

} // namespace

QDateTime AgoraNoFusoConfigurado(const TTimeZoneConf& conf, const QString& UF)
{
    const QDateTime agora = Agora();
    if (conf.Modo == TTimeZoneModoDeteccao::tzSistema)
        return agora;

    TFusoHorario& fuso = FusoHorarioCompartilhado();
    fuso.SetModo(conf.Modo);
    if (conf.Modo == TTimeZoneModoDeteccao::tzManual)
        fuso.SetTextoManual(conf.TimeZoneStr);
    // The offset applies to the state's own wall-clock time: estimate it from UTC, then ask again
    // at that time (a change of offset near now is then taken into account).
    const QDateTime utc = agora.toUTC();
    const QDateTime utcComoLocal(utc.date(), utc.time());
    const int estimado = SegundosOffset(fuso.OffsetUTC(UF, utcComoLocal));
    const QDateTime localEstimado = utcComoLocal.addSecs(estimado);
    return agora.toOffsetFromUtc(SegundosOffset(fuso.OffsetUTC(UF, localEstimado)));
}
