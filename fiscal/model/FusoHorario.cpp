#include "fiscal/model/FusoHorario.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "platform/os/Relogio.h"

#include <QTimeZone>

#include <cstdlib>

namespace {

struct ZonaEstado {
    const char* uf;
    const char* zona;
};

// The zone of each state's capital (the zone the state's tax authority keeps).
constexpr ZonaEstado kZonas[] = {
    {"AC", "America/Rio_Branco"},  {"AL", "America/Maceio"},      {"AP", "America/Belem"},
    {"AM", "America/Manaus"},      {"BA", "America/Bahia"},       {"CE", "America/Fortaleza"},
    {"DF", "America/Sao_Paulo"},   {"ES", "America/Sao_Paulo"},   {"GO", "America/Sao_Paulo"},
    {"MA", "America/Fortaleza"},   {"MT", "America/Cuiaba"},      {"MS", "America/Campo_Grande"},
    {"MG", "America/Sao_Paulo"},   {"PA", "America/Belem"},       {"PB", "America/Fortaleza"},
    {"PR", "America/Sao_Paulo"},   {"PE", "America/Recife"},      {"PI", "America/Fortaleza"},
    {"RJ", "America/Sao_Paulo"},   {"RN", "America/Fortaleza"},   {"RS", "America/Sao_Paulo"},
    {"RO", "America/Porto_Velho"}, {"RR", "America/Boa_Vista"},   {"SC", "America/Sao_Paulo"},
    {"SP", "America/Sao_Paulo"},   {"SE", "America/Maceio"},      {"TO", "America/Araguaina"}};

QString TextoOffset(int segundos)
{
    const int minutos = std::abs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(QChar(segundos < 0 ? u'-' : u'+'))
        .arg(minutos / 60, 2, 10, QChar(u'0'))
        .arg(minutos % 60, 2, 10, QChar(u'0'));
}

// Seconds of an offset text "-03:00"; 0 when it is not one.
int SegundosOffset(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 6 || (t.at(0) != u'-' && t.at(0) != u'+') || t.at(3) != u':')
        return 0;
    bool okHora = false;
    bool okMinuto = false;
    const int horas = t.mid(1, 2).toInt(&okHora);
    const int minutos = t.mid(4, 2).toInt(&okMinuto);
    if (!okHora || !okMinuto)
        return 0;
    const int segundos = (horas * 60 + minutos) * 60;
    return t.at(0) == u'-' ? -segundos : segundos;
}

} // namespace

QByteArray ZonaDoUF(const QString& UF)
{
    const QString uf = UF.trimmed().toUpper();
    for (const ZonaEstado& z : kZonas)
        if (uf == QLatin1String(z.uf))
            return z.zona;
    return "America/Sao_Paulo";
}

QString TFusoHorario::OffsetUF(const QString& UF, const QDateTime& momento) const
{
    switch (conf_.Modo) {
    case TTimeZoneModoDeteccao::tzManual:
        return conf_.TimeZoneStr.trimmed();
    case TTimeZoneModoDeteccao::tzUF: {
        const QDateTime local(momento.date(), momento.time(), QTimeZone(ZonaDoUF(UF)));
        return TextoOffset(local.offsetFromUtc());
    }
    case TTimeZoneModoDeteccao::tzSistema:
    default: {
        const QDateTime local(momento.date(), momento.time(), QTimeZone::systemTimeZone());
        return TextoOffset(local.offsetFromUtc());
    }
    }
}

QString TFusoHorario::DataHoraComFuso(const QDateTime& momento, const QString& UF) const
{
    return momento.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + OffsetUF(UF, momento);
}

QString TFusoHorario::DataHoraComFuso(const QDateTime& momento, int cUF) const
{
    return DataHoraComFuso(momento, CodigoUFToUF(cUF));
}

QDateTime TFusoHorario::Agora(const QString& UF) const { return AgoraNoFusoConfigurado(conf_, UF); }

TFusoHorario& FusoHorarioDFe()
{
    static TFusoHorario compartilhado;
    return compartilhado;
}

QDateTime AgoraNoFusoConfigurado(const TTimeZoneConf& conf, const QString& UF)
{
    const QDateTime agora = ::Agora();
    switch (conf.Modo) {
    case TTimeZoneModoDeteccao::tzUF:
        return agora.toTimeZone(QTimeZone(ZonaDoUF(UF)));
    case TTimeZoneModoDeteccao::tzManual:
        return agora.toOffsetFromUtc(SegundosOffset(conf.TimeZoneStr));
    case TTimeZoneModoDeteccao::tzSistema:
    default:
        return agora;
    }
}
