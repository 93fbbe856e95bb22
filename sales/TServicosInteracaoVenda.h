#pragma once
// The messaging interaction's window on this till: the customer display that the sales screen makes
// at the till's start (and owns), and the QR code of the messaging link for the sale drawn in its
// central picture.

#include "sales/TServicosInteracao.h"

#include <QString>

class TServicosInteracaoVenda final : public TServicosInteracao {
public:
    bool Ativo() const override { return true; }
    void CriaInteracao() override;
    void ExibeQrCode(int cupom) override;

    // What the QR code of the sale carries: the messaging link of the settings (LinkInteracao) with
    // the sale's greeting as its text; the greeting alone when no link is set.
    static QString TextoInteracao(int cupom);
};
