/*
 * Every edit calls Mudou() last, because the listener may print and clear the list from inside
 * that call. Clearing an empty list reports nothing, which also ends such nesting.
 */
#include "printing/TVEZuPosBuffer.h"

void TVEZuPosBuffer::Mudou()
{
    if (OnChange)
        OnChange();
}

void TVEZuPosBuffer::Add(const QString& linha)
{
    linhas_ << linha;
    Mudou();
}

void TVEZuPosBuffer::AddStrings(const QStringList& linhas)
{
    linhas_ << linhas;
    Mudou();
}

void TVEZuPosBuffer::Insert(int indice, const QString& linha)
{
    // An index out of range is clamped: with three lines, 9 appends.
    linhas_.insert(qBound(0, indice, Count()), linha);
    Mudou();
}

void TVEZuPosBuffer::Clear()
{
    if (linhas_.isEmpty())
        return;
    linhas_.clear();
    Mudou();
}

void TVEZuPosBuffer::SetLinhas(const QStringList& linhas)
{
    linhas_ = linhas;
    Mudou();
}
