#include "tests/support/AreasTeste.h"

#include "printing/TDMImpressao.h"

void CriaAreasDoTeste(TModulosSistema& modulos)
{
    TDMImpressao::CriaAreas(modulos);
}
