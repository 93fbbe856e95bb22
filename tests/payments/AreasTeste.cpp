/*
 * Gives the tests their areas by passing the modules on to TDMTef::CriaAreas.
 */
#include "tests/support/AreasTeste.h"

#include "payments/tef/TDMTef.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMTef::CriaAreas(modulos);
}
