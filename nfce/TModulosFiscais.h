#pragma once
// The fiscal stage of the program's modules: the fiscal module, and the hook through which the
// cloud statistics (core) read the NFC-e numbering of the fiscal area.

#include "core/TModulosSistema.h"

#include <memory>

class TDMFiscal;

class TModulosFiscais : public TModulosSuperiores {
public:
    TModulosFiscais();
    ~TModulosFiscais() override;

    void Cria(TEtapaModulos etapa) override;
    void Libera(TEtapaModulos etapa) override;

private:
    std::unique_ptr<TDMFiscal> fiscal_;
};
