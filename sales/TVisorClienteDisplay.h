#pragma once
// The customer display of the sales screen (fmDisplay) for the Pix window: the charge's QR code in
// its centre and the footer, when the screen made one.

#include "payments/TVisorCliente.h"

class TVisorClienteDisplay final : public TVisorCliente {
public:
    bool Ativo() const override { return true; }
    void MostraImagem(const QImage& imagem, const QString& rodape) override;
};
