/*
 * Gives the test program the areas that TDMTef creates.
 */
#include "payments/tef/TDMTef.h"

#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMTef::CriaAreas(modulos);
}
