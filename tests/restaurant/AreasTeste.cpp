/*
 * Gives the tests' module set the restaurant data module alone.
 */
#include "restaurant/TDMRestaurante.h"

#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMRestaurante::CriaAreas(modulos);
}
