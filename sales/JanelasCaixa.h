#pragma once
// Windows of the till that the code field's keys open and that come with their own areas: the
// cash movements and the consumer identification. Each is empty until its area sets it; the key
// then answers "Função não habilitada!".

#include <functional>

struct TJanelasCaixa {
    // The cash-movement window: supplies, withdrawals, payments, advances and the drawer enabled
    // by the first flag, the summary by the second; shown modally.
    std::function<void(bool suprimentoSangria, bool rotinasFiscais)> MovimentoCaixa;
    // The consumer identification window, shown modally.
    std::function<void()> IdentificaConsumidor;
};

TJanelasCaixa& JanelasCaixa();
