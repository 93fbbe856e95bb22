#pragma once
// What the sales screen asks of the comandas, the delivery orders and the baskets. A store without
// them has none: each routine is empty until the comanda and delivery services of the store set
// it, and the screen then answers "Função não habilitada!" (a basket is sold as one product).

#include <QString>

#include <functional>

struct TServicosComandas {
    std::function<void()> ShowPageComanda;                 // the comanda page of the code field
    std::function<void(const QString& cartao)> ImportaCartao;  // a comanda card read in the code field
    std::function<void()> ImportaPedido;                   // a delivery order into a new sale
    std::function<void(int modo)> MostraComandas;          // the comanda list
    std::function<void(int produto, int quantidade)> ImportaCesta;  // a basket's components into the sale
};

// The routines in use; a test or the comanda services replace them.
TServicosComandas& ServicosComandas();
