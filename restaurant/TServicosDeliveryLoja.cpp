/*
 * Forwards the delivery calls to the free functions of the same names and opens the notes window
 * itself.
 */
#include "restaurant/TServicosDeliveryLoja.h"

#include "restaurant/PedidosDelivery.h"
#include "restaurant/TfmObsEntrega.h"

bool TServicosDeliveryLoja::BaixaPedidoDelivery(
    const QString& texto, int serie, int pedido, int venda, int numero, int modelo, bool delivery)
{
    // The leading :: reaches the free function; the bare name would find this member. The series
    // goes on as text.
    return ::BaixaPedidoDelivery(texto, QString::number(serie), pedido, venda, numero, modelo, delivery);
}

void TServicosDeliveryLoja::MostraObsEntrega()
{
    TfmObsEntrega janela;
    janela.Mostra();
}

void TServicosDeliveryLoja::IniciaPedidos()
{
    ::IniciaPedidos();
}

void TServicosDeliveryLoja::LiberaPedidos()
{
    ::LiberaPedidos();
}
