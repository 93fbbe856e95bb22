/*
 * Card queries go to a replaceable service whose fallback reports no card.
 */
#include "nfce/TServicosCartaoNfce.h"

namespace {

TServicosCartaoNfce padrao;
TServicosCartaoNfce* emUso = nullptr;

} // namespace

bool TServicosCartaoNfce::Ativo() const
{
    return false;
}

bool TServicosCartaoNfce::PrimeiroCartao(TCartaoNfce&) const
{
    return false;
}

QString TServicosCartaoNfce::TipoTef(int) const
{
    return QStringLiteral("F");
}

TServicosCartaoNfce& ServicosCartaoNfce()
{
    // Chosen anew on each call, so a reference kept by a caller misses a later replacement.
    return emUso ? *emUso : padrao;
}

void DefineServicosCartaoNfce(TServicosCartaoNfce* servicos)
{
    emUso = servicos;
}
