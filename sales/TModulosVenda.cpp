/*
 * Makes and releases the windows of the sales stage and hands every other stage to
 * TModulosFiscais. Each window goes to the helpers as a pair, the owning pointer and its global,
 * and release runs in the reverse order of creation.
 */
#include "sales/TModulosVenda.h"

#include "core/SessaoVenda.h"
#include "core/TfmConfirmaVenda.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TfmTef.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TfmPromo.h"
#include "sales/TfmRefer.h"

TModulosVenda::TModulosVenda() = default;
// Defined here because the header only forward-declares the windows, and unique_ptr needs the
// complete types to delete them.
TModulosVenda::~TModulosVenda() = default;

void TModulosVenda::CriaAreas(TModulosSistema& modulos)
{
    TDMVendas::CriaAreas(modulos);
}

void TModulosVenda::Cria(TEtapaModulos etapa)
{
    if (etapa != TEtapaModulos::Vendas) {
        TModulosFiscais::Cria(etapa);
        return;
    }
    CriaModulo(vendas_, FVendas);
    CriaModulo(confirmaVenda_, fmConfirmaVenda);
    // Read only after the first two windows are made, so a non-zero iAbort leaves the sales screen
    // and the confirmation alone.
    if (SessaoVenda.iAbort == 0) {
        CriaModulo(nfce_, fmNfce);
        CriaModulo(refer_, fmRefer);
        CriaModulo(tef_, fmTef);
        CriaModulo(promo_, fmPromo);
    }
}

void TModulosVenda::Libera(TEtapaModulos etapa)
{
    if (etapa != TEtapaModulos::Vendas) {
        TModulosFiscais::Libera(etapa);
        return;
    }
    // LiberaModulo is also called for the four windows that Cria skips when iAbort is not 0.
    LiberaModulo(promo_, fmPromo);
    LiberaModulo(tef_, fmTef);
    LiberaModulo(refer_, fmRefer);
    LiberaModulo(nfce_, fmNfce);
    LiberaModulo(confirmaVenda_, fmConfirmaVenda);
    LiberaModulo(vendas_, FVendas);
}
