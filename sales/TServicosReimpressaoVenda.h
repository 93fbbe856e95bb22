#pragma once
// The print window of the sales area (TfmImprimeDanfe) for the delivery order window's F4.

#include "restaurant/TServicosReimpressao.h"

class TServicosReimpressaoVenda final : public TServicosReimpressao {
public:
    bool Ativo() const override { return true; }
    void MostraImprimirDanfe(int venda) override;
};
