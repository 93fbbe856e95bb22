/*
 * Takes the current instant once and returns it untouched under the system rule. Under the other
 * rules it first writes the mode, and any manual offset, into the shared time-zone object, so a
 * call changes the setting for whoever uses that object next.
 */
#include "fiscal/services/AgoraFiscal.h"

#include "fiscal/model/FusoHorario.h"
#include "fiscal/services/TTimeZoneConf.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/Relogio.h"

QDateTime AgoraNoFusoConfigurado(const TTimeZoneConf& conf, const QString& UF)
{
    const QDateTime agora = Agora();
    if (conf.Modo == TTimeZoneModoDeteccao::tzSistema)
        return agora;

    TFusoHorario& fuso = FusoHorarioCompartilhado();
    fuso.SetModo(conf.Modo);
    if (conf.Modo == TTimeZoneModoDeteccao::tzManual)
        fuso.SetTextoManual(conf.TimeZoneStr);
    // The instant itself carried to the state's zone: never the machine's wall clock relabelled.
    return fuso.NoFuso(UF, agora);
}

QDateTime AgoraNoFusoDaConfiguracao(const TWebServicesConf& webServices, const QString& UF)
{
    // A state of blanks alone counts as empty; any other is passed on untrimmed.
    return AgoraNoFusoConfigurado(webServices.TimeZoneConf(), UF.trimmed().isEmpty() ? webServices.UF() : UF);
}
