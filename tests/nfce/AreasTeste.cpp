/*
 * Supplies the areas for these tests by forwarding to TDMNfce.
 */
#include "nfce/TDMNfce.h"

#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMNfce::CriaAreas(modulos);
}
