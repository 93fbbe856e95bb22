/*
 * Offers simple text checks and a reader of ISO 8601 dates that brings its results to UTC.
 */
#include "core/FerramentasTexto.h"

#include "core/RotinasDocumento.h"

#include <stdexcept>

void CopiaTexto(const QString& texto, QString& destino)
{
    destino = texto;
}

bool VerificaEmail(const QString& texto)
{
    return texto.contains(QLatin1Char('@')) && texto.contains(QLatin1Char('.')) && texto.size() >= 7;
}

QDateTime IsoParaData(const QString& texto)
{
    const QString limpo = texto.trimmed();
    QDateTime momento = QDateTime::fromString(limpo, Qt::ISODateWithMs);
    if (!momento.isValid()) {
        const QDate data = QDate::fromString(limpo, Qt::ISODate);
        if (data.isValid())
            momento = QDateTime(data, QTime(0, 0), Qt::UTC);
    }
    if (!momento.isValid())
        throw std::invalid_argument(("\"" + texto + "\" não é uma data ISO 8601").toStdString());
    // A text without an offset is parsed as local time, so its clock reading is relabelled, not
    // converted: "2024-03-05T10:00:00" stays 10:00 UTC, while the same text with "-03:00" becomes
    // 13:00 below.
    if (momento.timeSpec() == Qt::LocalTime)
        momento = QDateTime(momento.date(), momento.time(), Qt::UTC);
    return momento.toUTC();
}

bool GtinPrefixoAtribuido(const QString& gtin)
{
    return PrefixoGtinAtribuido(gtin);
}
