/*
 * Hands the modules of the tests to TDMSat, which creates its areas.
 */
#include "sat/TDMSat.h"

#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMSat::CriaAreas(modulos);
}
