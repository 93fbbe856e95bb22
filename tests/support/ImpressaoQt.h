/*
 * Supplies the PrintTo overloads that GoogleTest finds by argument-dependent lookup when it prints
 * a QString or a QStringList. Carriage returns and line feeds come out as \r and \n, so a
 * difference in them shows.
 */
#pragma once
// Qt texts in the messages of failed tests, readable.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* saida)
{
    QString visivel = texto;
    visivel.replace(QLatin1Char('\r'), QStringLiteral("\\r")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    *saida << '"' << visivel.toStdString() << '"';
}

inline void PrintTo(const QStringList& lista, std::ostream* saida)
{
    *saida << '{';
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (i > 0)
            *saida << ", ";
        PrintTo(lista.at(i), saida);
    }
    *saida << '}';
}
