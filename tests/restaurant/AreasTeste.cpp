#include "tests/support/AreasTeste.h"

#include "restaurant/TDMRestaurante.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMRestaurante::CriaAreas(modulos);
}
