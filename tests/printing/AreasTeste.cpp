/*
 * Creates the test's areas by passing the modules to TDMImpressao::CriaAreas.
 */
#include "printing/TDMImpressao.h"

#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMImpressao::CriaAreas(modulos);
}
