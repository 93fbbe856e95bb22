#pragma once
// The closing of a test that watches the payment panel: it records the call of the screen with the
// number of items instead of closing the sale.

#include "sales/TFVendas.h"
#include "sales/TFechamentoVenda.h"

#include <functional>
#include <memory>
#include <utility>

class TFechamentoObservado final : public TFechamentoVenda {
public:
    TFechamentoObservado(TFVendas& tela, std::function<void(int)> aoFechar)
        : TFechamentoVenda(tela.TelaFechamento())
        , aoFechar_(std::move(aoFechar))
    {
    }
    int FechaNota(int itens) override
    {
        aoFechar_(itens);
        return 0;
    }

    // Puts one in use on the screen.
    static void Define(TFVendas& tela, std::function<void(int)> aoFechar)
    {
        tela.DefineFechamento(std::make_unique<TFechamentoObservado>(tela, std::move(aoFechar)));
    }

private:
    std::function<void(int)> aoFechar_;
};
