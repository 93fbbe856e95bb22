#include "tests/support/AreasTeste.h"

void CriaAreasDoTeste(TModulosSistema&)
{
    // The core's tests have no area above the core module to make.
}
