/*
 * Keeps the one shared set of till windows, created on first use.
 */
#include "sales/JanelasCaixa.h"

TJanelasCaixa& JanelasCaixa()
{
    static TJanelasCaixa janelas;
    return janelas;
}
