#pragma once
// Coded fields that only the CF-e uses: the issuer's tax regime and ISSQN apportionment, the rounding rule of
// an item value and the payment means.
// Values in the layout's order; their codes, converters and printed descriptions are in ConversaoCFe.h.

#include <cstdint>

// cRegTrib of the CF-e issuer (its code table lists RTRegimeNormal first, with the codes "0" and "3").
enum class TnfRegTrib : uint8_t { RTSimplesNacional, RTRegimeNormal };

// indRatISSQN of the CF-e issuer
enum class TnfindRatISSQN : uint8_t { irSim, irNao };

// indRegra of a CF-e item
enum class TnfindRegra : uint8_t { irArredondamento, irTruncamento };

// cMP of a CF-e payment
enum class TnfCodigoMP : uint8_t {
    mpDinheiro,
    mpCheque,
    mpCartaodeCredito,
    mpCartaodeDebito,
    mpCreditoLoja,
    mpValeAlimentacao,
    mpValeRefeicao,
    mpValePresente,
    mpValeCombustivel,
    mpBoletoBancario,
    mpDepositoBancario,
    mpPagamentoInstantaneo,
    mpTransfBancario,
    mpProgramaFidelidade,
    mpSemPagamento,
    mpOutros
};
