#include "nfce/TModulosFiscais.h"

#include "nfce/TDMFiscal.h"

TModulosFiscais::TModulosFiscais() = default;
TModulosFiscais::~TModulosFiscais() = default;

void TModulosFiscais::Cria(TEtapaModulos etapa)
{
    if (etapa != TEtapaModulos::Fiscal)
        return;
    CriaModulo(fiscal_, DMFiscal);
}

void TModulosFiscais::Libera(TEtapaModulos etapa)
{
    if (etapa != TEtapaModulos::Fiscal)
        return;
    LiberaModulo(fiscal_, DMFiscal);
}
