#pragma once
// The fiscal stage of the program's modules: the fiscal module, after the data objects of the
// NFC-e area and of those below it.

#include "core/TModulosSistema.h"

#include <memory>

class TDMFiscal;

class TModulosFiscais : public TModulosSuperiores {
public:
    TModulosFiscais();
    ~TModulosFiscais() override;

    void CriaAreas(TModulosSistema& modulos) override;
    void Cria(TEtapaModulos etapa) override;
    void Libera(TEtapaModulos etapa) override;

private:
    std::unique_ptr<TDMFiscal> fiscal_;
};
