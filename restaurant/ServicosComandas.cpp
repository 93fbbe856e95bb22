/*
 * Hands out the one set of comanda routines that the whole program shares, built on first call.
 */
#include "restaurant/ServicosComandas.h"

TServicosComandas& ServicosComandas()
{
    static TServicosComandas comandas;
    return comandas;
}
