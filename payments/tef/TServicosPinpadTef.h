#pragma once
// The pinpad of the data module's TEF component, for the windows below the payment area.

#include "nfce/TServicosPinpad.h"

class TServicosPinpadTef final : public TServicosPinpad {
public:
    bool Ativo() const override { return true; }
    void CapturaAdiada(const QString& tipo, std::function<void(const QString&)> reacao) override;
    void DesiniciaTefInterativo() override;
};
