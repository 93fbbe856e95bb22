#pragma once
// The delivery services that the closing of a sale calls and that this program does not carry yet:
// reporting a delivery order as done with the document of its sale, and the delivery-notes window.
// The services in use by default are those of a store without delivery: nothing is reported (the
// call answers False) and no window is shown. A store's own services (or a test) are put in their
// place with DefineServicosDelivery.

#include <QString>

class TServicosDelivery {
public:
    virtual ~TServicosDelivery() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // Reports the order as done with the sale's document (BaixaPedidoDelivery) to the delivery
    // service (`delivery` True) or the menu service; True when the service reported success.
    virtual bool BaixaPedidoDelivery(
        const QString& texto, int serie, int pedido, int venda, int numero, int modelo, bool delivery);
    // The delivery-notes window (TfmObsEntrega) of the open customer, shown modally.
    virtual void MostraObsEntrega();
    // The start-up of the delivery orders when the sales screen is made (IniciaPedidos).
    virtual void IniciaPedidos();
    // Releases the delivery orders held by this till when the sales screen closes (LiberaPedidos).
    virtual void LiberaPedidos();
};

// The services in use.
TServicosDelivery& ServicosDelivery();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosDelivery(TServicosDelivery* servicos);
