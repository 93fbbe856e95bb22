#pragma once
// A test that drives some real windows with keys while the scripted operator answers the others.

#include "tests/support/TOperadorRoteirizado.h"

#include <QStringList>

// While it lives, the windows named show for real (a test drives them with keys); every other
// request goes to the scripted operator.
class TJanelasReais final : public TInterfaceOperador {
public:
    TJanelasReais(TOperadorRoteirizado& roteiro, const QStringList& janelas)
        : roteiro_(roteiro)
        , janelas_(janelas)
    {
        DefineInterfaceOperador(this);
    }
    ~TJanelasReais() override { DefineInterfaceOperador(&roteiro_); }
    TRespostaOperador Atende(const TPedidoOperador& pedido, const TJanelaOperador& janelaReal) override
    {
        if (janelas_.contains(pedido.Janela))
            return janelaReal(pedido);
        return roteiro_.Atende(pedido, janelaReal);
    }

private:
    TOperadorRoteirizado& roteiro_;
    QStringList janelas_;
};
