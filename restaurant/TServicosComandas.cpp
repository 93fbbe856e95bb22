/*
 * Keeps one pointer to the services in use beside a built-in default object. While the pointer is
 * null the accessor hands out the default, so callers get a usable reference without a null test.
 */
#include "restaurant/TServicosComandas.h"

#include "platform/maker/NorvaFls.h"

namespace {

TServicosComandas padrao;
TServicosComandas* emUso = nullptr;

} // namespace

bool TServicosComandas::Ativo() const
{
    return false;
}

void TServicosComandas::ShowPageComanda() { }

void TServicosComandas::ImportaCartao(const QString&) { }

void TServicosComandas::ImportaPedido() { }

void TServicosComandas::MostraComandas(int)
{
    GravaLog(QStringLiteral("Fechamento: MostraComandas não disponível"));
}

void TServicosComandas::ImportaCesta(int, int) { }

TServicosComandas& ServicosComandas()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosComandas(TServicosComandas* servicos)
{
    emUso = servicos;
}
