/*
 * Holds the one global debt record and resets every field together.
 */
#include "sales/DebitoCliente.h"

TDebitoCliente DebitoCliente;

void LimpaDebitoCliente()
{
    DebitoCliente = TDebitoCliente();
}
