/*
 * A pair is found by comparing the start of the line with the number and its equals sign, so 1
 * does not match "10=x"; with duplicates, the first pair is read or replaced.
 */
#include "payments/tef/TVEZuTEFParametros.h"

QString TVEZuTEFParametros::ValueInfo(int numero) const
{
    const QString nome = QString::number(numero) + QLatin1Char('=');
    for (const QString& linha : Linhas) {
        if (linha.startsWith(nome))
            return linha.mid(nome.size());
    }
    return {};
}

void TVEZuTEFParametros::SetValueInfo(int numero, const QString& valor)
{
    const QString nome = QString::number(numero) + QLatin1Char('=');
    for (QString& linha : Linhas) {
        if (linha.startsWith(nome)) {
            linha = nome + valor;
            return;
        }
    }
    Linhas << nome + valor;
}
