#pragma once
// Name=value pairs whose names are numbers: ValueInfo(n) is the value of the name n in decimal.

#include <QString>
#include <QStringList>

class TVEZuTEFParametros {
public:
    QStringList Linhas;

    QString ValueInfo(int numero) const;
    // Replaces the value of that name, or adds the pair.
    void SetValueInfo(int numero, const QString& valor);
};
