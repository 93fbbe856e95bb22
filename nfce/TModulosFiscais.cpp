/*
 * Creates and frees the fiscal module at the Fiscal stage alone, leaving area creation to TDMNfce.
 */
#include "nfce/TModulosFiscais.h"

#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"

TModulosFiscais::TModulosFiscais() = default;
// Defined here because the unique_ptr deleter needs TDMFiscal as a complete type.
TModulosFiscais::~TModulosFiscais() = default;

void TModulosFiscais::CriaAreas(TModulosSistema& modulos)
{
    TDMNfce::CriaAreas(modulos);
}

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
