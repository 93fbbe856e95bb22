#include "tests/support/AreasTeste.h"

#include "sat/TDMSat.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMSat::CriaAreas(modulos);
}
