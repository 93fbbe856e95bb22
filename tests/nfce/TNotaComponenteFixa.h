#pragma once
// The fiscal component of the tests: it holds one document, given by the test, as its first.

#include "nfce/TNotaComponente.h"

class TNotaComponenteFixa final : public TNotaComponente {
public:
    explicit TNotaComponenteFixa(const TNFe* nota)
        : nota_(nota)
    {
    }
    bool Ativo() const override { return true; }
    const TNFe* PrimeiraNota(TVEZuNFe*) override { return nota_; }

private:
    const TNFe* nota_;
};
