/*
 * Hands out the delivery services last put in use, or the built-in ones while the pointer is null.
 * Only the pointer is stored, so the object behind it must outlive its use.
 */
#include "restaurant/TServicosDelivery.h"

namespace {

TServicosDelivery padrao;
TServicosDelivery* emUso = nullptr;

} // namespace

bool TServicosDelivery::Ativo() const
{
    return false;
}

bool TServicosDelivery::BaixaPedidoDelivery(const QString&, int, int, int, int, int, bool)
{
    return false;
}

void TServicosDelivery::MostraObsEntrega() { }

void TServicosDelivery::IniciaPedidos() { }

void TServicosDelivery::LiberaPedidos() { }

TServicosDelivery& ServicosDelivery()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosDelivery(TServicosDelivery* servicos)
{
    emUso = servicos;
}
