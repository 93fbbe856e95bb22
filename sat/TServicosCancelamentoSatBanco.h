#pragma once
// The CF-e cancellation of the program: the hand-off through the database (nfe_sat_documento,
// TDMSat) that the SAT service answers.

#include "sat/TServicosCancelamentoSat.h"

class TServicosCancelamentoSatBanco final : public TServicosCancelamentoSat {
public:
    bool Ativo() const override { return true; }
    bool CarregaXmlSat(int venda) override;
    bool EnviarCancelamentoSat(int venda) override;
};
