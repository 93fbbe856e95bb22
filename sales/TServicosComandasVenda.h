#pragma once
// The comanda, delivery and basket services of the sales screen: the comanda page and its import,
// the comanda management window, the delivery order window and the basket import, all on the
// sales screen in use.

#include "restaurant/TServicosComandas.h"

class TServicosComandasVenda final : public TServicosComandas {
public:
    bool Ativo() const override { return true; }
    void ShowPageComanda() override;
    void ImportaCartao(const QString& cartao) override;
    void ImportaPedido() override;
    void MostraComandas(int modo) override;
    void ImportaCesta(int produto, int quantidade) override;
};
