#pragma once
// The rows that a statement gave, read whole: the column names and one list of values per row.

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct TResultadoSql {
    QStringList Campos;
    QList<QVector<QVariant>> Linhas;
    int Afetadas = -1; // rows changed by a command; -1 when the engine does not tell
};
