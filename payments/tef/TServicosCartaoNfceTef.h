#pragma once
// The card answer of the sale's TEF transaction (SessaoVenda.TEF) and its stored card rows for the
// consumer document.

#include "nfce/TServicosCartaoNfce.h"

class TServicosCartaoNfceTef final : public TServicosCartaoNfce {
public:
    bool Ativo() const override { return true; }
    bool PrimeiroCartao(TCartaoNfce& cartao) const override;
    QString TipoTef(int cupom) const override;
};
