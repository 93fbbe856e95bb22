#pragma once
// The store's delivery services: the order marked done at the menu or delivery service, the
// delivery-notes window, and the orders of the till started and released with the sales screen.

#include "restaurant/TServicosDelivery.h"

class TServicosDeliveryLoja final : public TServicosDelivery {
public:
    bool Ativo() const override { return true; }
    bool BaixaPedidoDelivery(
        const QString& texto, int serie, int pedido, int venda, int numero, int modelo, bool delivery) override;
    void MostraObsEntrega() override;
    void IniciaPedidos() override;
    void LiberaPedidos() override;
};
