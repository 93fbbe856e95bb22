/*
 * Fills the test modules with the areas that TDMVendas creates.
 */
#include "sales/TDMVendas.h"

#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMVendas::CriaAreas(modulos);
}
