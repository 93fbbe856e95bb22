/*
 * Forwards the comanda, order and basket calls to the sales screen through its global. The global
 * is checked at each call, so a request made while there is no screen does nothing.
 */
#include "sales/TServicosComandasVenda.h"

#include "sales/TFVendas.h"

void TServicosComandasVenda::ShowPageComanda()
{
    if (FVendas)
        FVendas->ShowPageComanda();
}

void TServicosComandasVenda::ImportaCartao(const QString& cartao)
{
    if (FVendas)
        FVendas->ImportaCartao(cartao);
}

void TServicosComandasVenda::ImportaPedido()
{
    if (FVendas)
        FVendas->ImportaPedido();
}

void TServicosComandasVenda::MostraComandas(int modo)
{
    if (FVendas)
        FVendas->MostraComandas(modo);
}

void TServicosComandasVenda::ImportaCesta(int produto, int quantidade)
{
    if (FVendas)
        FVendas->ImportaCesta(produto, quantidade);
}
