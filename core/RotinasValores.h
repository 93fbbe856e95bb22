#pragma once
// Amount comparison, the weekday names of the promotion schedule and the date-times of web answers.

#include <QDate>
#include <QDateTime>
#include <QString>

// True when the two amounts differ by less than half a cent.
bool ValoresIguais(double a, double b);
// "dom", "seg", "ter", "qua", "qui", "sex" or "sab" (the weekday columns of the promotion
// schedule); empty for a date that is not valid.
QString NomeDiaSemana(const QDate& data);
// The date-time of a text laid out year (1-4), month (6-7), day (9-10) and time hh:nn:ss (12-19),
// whatever its separators at 5, 8 and 11 ("2026-07-01T10:20:30"); a null date-time (the zero date)
// when it is not a valid date-time.
QDateTime TextoParaDataHora(const QString& texto);
