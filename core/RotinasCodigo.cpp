#include "core/RotinasCodigo.h"

#include "platform/os/Relogio.h"

#include <QUuid>

#include <limits>

namespace {

// The number whose digits are the days followed by hour (plus offset), minute and second, two
// digits each; 0 when it does not fit 32 bits.
int CodigoDoMomento(qint64 dias, int horaComDeslocamento, const QTime& hora)
{
    const qint64 codigo = dias * 1000000 + horaComDeslocamento * 10000LL + hora.minute() * 100LL + hora.second();
    if (codigo < 0 || codigo > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(codigo);
}

} // namespace

QString GeraGuidTexto()
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        return QString();
    return guid.toString(QUuid::Id128).toUpper();
}

QString GeraGuid()
{
    const QUuid guid = QUuid::createUuid();
    if (guid.isNull())
        return QString();
    return guid.toString(QUuid::WithBraces).toUpper();
}

int CodigoHora2018(const QDateTime& momento)
{
    if (!momento.isValid())
        return 0;
    const QDate data = momento.date();
    QDate base(2018, 1, 1);
    if (data < base)
        return 0;
    // The first cycle uses the hours as they are; the later ones add 24, 48 or 72 to them, each
    // cycle as long as its largest code still fits 32 bits (2147 days and 23:59:59 plus the offset).
    int deslocamento = 0;
    for (int ciclo = 0;; ++ciclo) {
        const qint64 dias = base.daysTo(data);
        const qint64 duracao = deslocamento <= 24 ? 2148 : 2147;
        if (dias < duracao)
            return CodigoDoMomento(dias, momento.time().hour() + deslocamento, momento.time());
        base = base.addDays(duracao);
        deslocamento = 24 * (ciclo % 3 + 1);
    }
}

int CodigoHoraCiclo()
{
    struct TBase {
        QDate Data;
        int Deslocamento;
    };
    static const TBase bases[] = {
        { QDate(2042, 1, 1), 0 },
        { QDate(2037, 1, 1), 72 },
        { QDate(2032, 1, 1), 48 },
        { QDate(2027, 1, 1), 24 },
    };
    const QDateTime agora = Agora();
    TBase escolhida { QDate(2022, 1, 1), 0 };
    for (const TBase& base : bases) {
        // A base applies from the first moment after its midnight.
        if (agora.date() > base.Data || (agora.date() == base.Data && agora.time() > QTime(0, 0))) {
            escolhida = base;
            break;
        }
    }
    const qint64 dias = escolhida.Data.daysTo(agora.date());
    if (dias < 0)
        return 0;
    return CodigoDoMomento(dias, agora.time().hour() + escolhida.Deslocamento, agora.time());
}
