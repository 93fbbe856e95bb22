#pragma once
// What the sales screen asks of the comandas, the delivery orders and the baskets, which this
// program does not carry yet. The services in use by default are those of a store without them:
// nothing is shown or imported, the screen then answers "Função não habilitada!" (a basket is sold
// as one product; the closing logs that the comandas were not checked). The store's comanda and
// delivery services (or a test) are put in their place with DefineServicosComandas.

#include <QString>

class TServicosComandas {
public:
    virtual ~TServicosComandas() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The comanda page of the code field.
    virtual void ShowPageComanda();
    // A comanda card read in the code field.
    virtual void ImportaCartao(const QString& cartao);
    // A delivery order into a new sale.
    virtual void ImportaPedido();
    // The comanda list (TFVendas.MostraComandas).
    virtual void MostraComandas(int modo);
    // A basket's components into the sale.
    virtual void ImportaCesta(int produto, int quantidade);
};

// The services in use.
TServicosComandas& ServicosComandas();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosComandas(TServicosComandas* servicos);
