/*
 * Compares amounts, names weekdays and parses fixed-position date-time texts, with no state shared
 * between the functions. The parser takes each field through LeInteiro, leaves the range checks to
 * QDate and QTime, and gives up with a null value at the first bad field.
 */
#include "core/RotinasValores.h"

#include <QStringList>

#include <cmath>

bool ValoresIguais(double a, double b)
{
    return std::fabs(b - a) < 0.005;
}

QString NomeDiaSemana(const QDate& data)
{
    // dayOfWeek() runs from 1 (Monday) to 7 (Sunday), hence the minus 1 below; an invalid date
    // gives 0 and would index before the array.
    static const char* const nomes[] = { "seg", "ter", "qua", "qui", "sex", "sab", "dom" };
    if (!data.isValid())
        return QString();
    return QString::fromLatin1(nomes[data.dayOfWeek() - 1]);
}

namespace {

bool LeInteiro(const QString& texto, int& valor)
{
    bool ok = false;
    const QString limpo = texto.trimmed();
    valor = limpo.toInt(&ok);
    // toInt accepts a sign, so without this a field such as "-7" would pass as a number.
    return ok && !limpo.startsWith(u'+') && !limpo.startsWith(u'-');
}

} // namespace

QDateTime TextoParaDataHora(const QString& texto)
{
    int ano = 0, mes = 0, dia = 0;
    if (!LeInteiro(texto.mid(0, 4), ano) || !LeInteiro(texto.mid(5, 2), mes) || !LeInteiro(texto.mid(8, 2), dia))
        return QDateTime();
    const QDate data(ano, mes, dia);
    if (!data.isValid())
        return QDateTime();
    QTime hora(0, 0);
    // An absent time leaves midnight; text after position 19, such as fractions, is ignored.
    const QString textoHora = texto.mid(11, 8).trimmed();
    if (!textoHora.isEmpty()) {
        const QStringList partes = textoHora.split(u':');
        int h = 0, m = 0, s = 0;
        if (partes.size() < 2 || partes.size() > 3 || !LeInteiro(partes.at(0), h) || !LeInteiro(partes.at(1), m)
            || (partes.size() == 3 && !LeInteiro(partes.at(2), s)))
            return QDateTime();
        hora = QTime(h, m, s);
        if (!hora.isValid())
            return QDateTime();
    }
    return QDateTime(data, hora);
}
