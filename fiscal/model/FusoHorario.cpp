/*
 * Answers which UTC offset or wall time applies to a state under the current mode, from one table
 * of states with their codes and time zones. Each conversion settles tzManual first, then tzUF
 * through Estado, and ends at the machine's zone when the mode is tzSistema or the state or its
 * zone is unknown. NoFusoDaUF turns a foreign text into an instant and leaves the choice of zone
 * to NoFuso. The mode and the manual offset live in the shared object, so a change there reaches
 * all who use it.
 */
#include "fiscal/model/FusoHorario.h"

#include "platform/security/EVEZuException.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

struct TEstado {
    int codigo;
    const char* sigla;
    const char* zona;
};

const TEstado kEstados[] = {
    { 11, "RO", "America/Porto_Velho" },
    { 12, "AC", "America/Rio_Branco" },
    { 13, "AM", "America/Manaus" },
    { 14, "RR", "America/Boa_Vista" },
    { 15, "PA", "America/Belem" },
    { 16, "AP", "America/Belem" },
    { 17, "TO", "America/Araguaina" },
    { 21, "MA", "America/Fortaleza" },
    { 22, "PI", "America/Fortaleza" },
    { 23, "CE", "America/Fortaleza" },
    { 24, "RN", "America/Fortaleza" },
    { 25, "PB", "America/Fortaleza" },
    { 26, "PE", "America/Recife" },
    { 27, "AL", "America/Maceio" },
    { 28, "SE", "America/Maceio" },
    { 29, "BA", "America/Bahia" },
    { 31, "MG", "America/Sao_Paulo" },
    { 32, "ES", "America/Sao_Paulo" },
    { 33, "RJ", "America/Sao_Paulo" },
    { 35, "SP", "America/Sao_Paulo" },
    { 41, "PR", "America/Sao_Paulo" },
    { 42, "SC", "America/Sao_Paulo" },
    { 43, "RS", "America/Sao_Paulo" },
    { 50, "MS", "America/Campo_Grande" },
    { 51, "MT", "America/Cuiaba" },
    { 52, "GO", "America/Sao_Paulo" },
    { 53, "DF", "America/Sao_Paulo" },
};

// Ignores letter case but not blanks, so callers trim the state first; null means unknown and
// sends them to the machine's zone.
const TEstado* Estado(const QString& uf)
{
    for (const TEstado& e : kEstados)
        if (uf.compare(QLatin1String(e.sigla), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

void TFusoHorario::SetTextoManual(const QString& texto)
{
    // Hours run from 00 to 14 and minutes from 00 to 59. The fixed width matters: NoFuso cuts
    // hours and minutes out of the stored text by position.
    static const QRegularExpression re(QStringLiteral("^[+-](0\\d|1[0-4]):[0-5]\\d$"));
    if (!re.match(texto.trimmed()).hasMatch())
        throw EVEZuException(QStringLiteral("Fuso horário inválido: \"%1\" (use o formato -03:00)").arg(texto));
    manual_ = texto.trimmed();
}

QString TFusoHorario::OffsetUTC(const QString& UF, const QDateTime& momento) const
{
    if (modo_ == TTimeZoneModoDeteccao::tzManual)
        return manual_;
    if (modo_ == TTimeZoneModoDeteccao::tzUF)
        if (const TEstado* e = Estado(UF.trimmed())) {
            const QTimeZone zona(e->zona);
            if (zona.isValid()) {
                // A value already in the state's zone keeps its own offset: a wall time that the
                // zone's history gives twice (the hour a summer time ended) is not asked again.
                if (momento.timeSpec() == Qt::TimeZone && momento.timeZone() == zona)
                    return TextoOffsetUTC(momento.offsetFromUtc());
                // Rebuilds the value from its date and clock time, so 10:00 is taken as 10:00 in
                // the state's zone, whatever zone the value came with.
                return TextoOffsetUTC(QDateTime(momento.date(), momento.time(), zona).offsetFromUtc());
            }
        }
    return TextoOffsetUTC(QDateTime(momento.date(), momento.time()).offsetFromUtc());
}

QDateTime TFusoHorario::NoFuso(const QString& UF, const QDateTime& instante) const
{
    if (!instante.isValid())
        return instante;
    if (modo_ == TTimeZoneModoDeteccao::tzManual) {
        // For "-03:30" this is (3 * 60 + 30) * 60 = 12600 seconds, negated below for the sign.
        const int segundos = (manual_.mid(1, 2).toInt() * 60 + manual_.mid(4, 2).toInt()) * 60;
        return instante.toOffsetFromUtc(manual_.startsWith(QLatin1Char('-')) ? -segundos : segundos);
    }
    if (modo_ == TTimeZoneModoDeteccao::tzUF)
        if (const TEstado* e = Estado(UF.trimmed())) {
            const QTimeZone zona(e->zona);
            if (zona.isValid())
                return instante.toTimeZone(zona);
        }
    return instante.toLocalTime();
}

QDateTime TFusoHorario::NoFusoDaUF(const QString& texto, const QDateTime& lido, const QString& UF) const
{
    // The offset after the time: "Z", or a sign with hours and minutes, with or without a colon.
    static const QRegularExpression re(
        QStringLiteral("T\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?(?:(Z)|([+-])(\\d{2}):?(\\d{2}))$"));
    const QRegularExpressionMatch m = re.match(texto.trimmed().toUpper());
    if (!lido.isValid() || !m.hasMatch())
        return lido;
    const int sinal = m.captured(2) == QLatin1String("-") ? -1 : 1;
    const int escrito
        = m.capturedLength(1) > 0 ? 0 : sinal * (m.captured(3).toInt() * 3600 + m.captured(4).toInt() * 60);
    // Clock time minus written offset gives UTC: 14:56:22 with -03:00 becomes 17:56:22, which in
    // tzUF for AM, at -04:00, returns as 13:56:22.
    const QDateTime noFuso = NoFuso(UF, QDateTime(lido.date(), lido.time(), Qt::UTC).addSecs(-escrito));
    // Keeps the wall time alone; the zone is dropped from the result.
    return QDateTime(noFuso.date(), noFuso.time());
}

TFusoHorario& FusoHorarioCompartilhado()
{
    static TFusoHorario fuso;
    return fuso;
}

QString SiglaUF(int codigoIBGE)
{
    for (const TEstado& e : kEstados)
        if (e.codigo == codigoIBGE)
            return QString::fromLatin1(e.sigla);
    return QString();
}

QString TextoOffsetUTC(int segundos)
{
    // Sign and size are handled apart, so -12600 gives 210 minutes and "-03:30"; seconds short of
    // a whole minute are dropped.
    const int minutos = qAbs(segundos) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(segundos < 0 ? '-' : '+')
        .arg(minutos / 60, 2, 10, QChar('0'))
        .arg(minutos % 60, 2, 10, QChar('0'));
}
