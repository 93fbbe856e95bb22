#pragma once
// The stages of the program's modules above core: the fiscal one, then the sales screen with the
// windows that live as long as it does (the sale confirmation and, when the start-up went on, the
// issuing, reference, TEF and promotion windows). Every window the program reaches through its global
// for the whole sale is made here; the ones made at first use belong to the object that makes them.

#include "nfce/TModulosFiscais.h"

#include <memory>

class TFVendas;
class TfmConfirmaVenda;
class TfmNfce;
class TfmPromo;
class TfmRefer;
class TfmTef;

class TModulosVenda final : public TModulosFiscais {
public:
    TModulosVenda();
    ~TModulosVenda() override;

    void CriaAreas(TModulosSistema& modulos) override;
    void Cria(TEtapaModulos etapa) override;
    void Libera(TEtapaModulos etapa) override;

private:
    std::unique_ptr<TFVendas> vendas_;
    std::unique_ptr<TfmConfirmaVenda> confirmaVenda_;
    std::unique_ptr<TfmNfce> nfce_;
    std::unique_ptr<TfmRefer> refer_;
    std::unique_ptr<TfmTef> tef_;
    std::unique_ptr<TfmPromo> promo_;
};
