#pragma once
// The customer services of the till as the sales area carries them: the serial customer terminal
// and the messaging interaction of the receipt. The customer display's parts (its window and the
// QR code of the interaction link) keep the default ones.

#include "sales/TServicosCliente.h"

class TServicosClienteVenda final : public TServicosCliente {
public:
    bool Ativo() const override { return true; }
    void EnviaComandoLM(const QString& comando) override;
    void IniciaInteracao(int cupom) override;
    void VerificaRestIdentificacao(int cupom) override;
};
