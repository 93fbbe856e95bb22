#pragma once
// The SAT services of the program: the SAT status panel under the till's splash, and the first
// card answer of the sale's TEF for the MF-e card steps and the CF-e's card payment.

#include "sat/TServicosSat.h"

class TServicosSatTef final : public TServicosSat {
public:
    bool Ativo() const override { return true; }
    void MostraStatusSat() override;
    void FechaStatusSat() override;
    bool PrimeiroCartaoTef(TCartaoTefSat& cartao) override;
};
