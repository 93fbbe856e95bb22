#include "nfce/TModulosFiscais.h"

#include "core/ServicosNuvem.h"
#include "core/TDMDados.h"
#include "nfce/TDMFiscal.h"

TModulosFiscais::TModulosFiscais() = default;
TModulosFiscais::~TModulosFiscais() = default;

void TModulosFiscais::Cria(TEtapaModulos etapa)
{
    if (etapa != TEtapaModulos::Fiscal)
        return;
    RegistraProximaNfc([](int serie, bool ajusta) { return DMDados->ProximaNfc(serie, ajusta); });
    CriaModulo(fiscal_, DMFiscal);
}

void TModulosFiscais::Libera(TEtapaModulos etapa)
{
    if (etapa != TEtapaModulos::Fiscal)
        return;
    LiberaModulo(fiscal_, DMFiscal);
    RegistraProximaNfc(nullptr);
}
