#include "tests/support/AreasTeste.h"

#include "nfce/TDMNfce.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMNfce::CriaAreas(modulos);
}
