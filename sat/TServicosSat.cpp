/*
 * Keeps the SAT screen and card services in use, falling back to default ones that do nothing and
 * report no card.
 */
#include "sat/TServicosSat.h"

namespace {

TServicosSat padrao;
TServicosSat* emUso = nullptr;

} // namespace

bool TServicosSat::Ativo() const
{
    return false;
}

void TServicosSat::MostraStatusSat() { }

void TServicosSat::FechaStatusSat() { }

bool TServicosSat::PrimeiroCartaoTef(TCartaoTefSat&)
{
    return false;
}

TServicosSat& ServicosSat()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosSat(TServicosSat* servicos)
{
    emUso = servicos;
}
