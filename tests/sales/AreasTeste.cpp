#include "tests/support/AreasTeste.h"

#include "sales/TDMVendas.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMVendas::CriaAreas(modulos);
}
