/*
 * Adds lines only at the end of the list.
 */
#include "core/TRecibo.h"

int TRecibo::AddLinha()
{
    Linhas.append(QString());
    // Counted after the append: 3 lines give index 2.
    return TotLinha() - 1;
}

void TRecibo::AddText(const QString& texto)
{
    Linhas.append(texto);
}
