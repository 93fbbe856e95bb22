/*
 * Lends out emUso, or the inert padrao while none is set. Callers must not count on
 * CapturaAdiada's reaction without checking Ativo.
 */
#include "nfce/TServicosPinpad.h"

namespace {

TServicosPinpad padrao;
TServicosPinpad* emUso = nullptr;

} // namespace

bool TServicosPinpad::Ativo() const
{
    return false;
}

void TServicosPinpad::CapturaAdiada(const QString&, std::function<void(const QString&)>) { }

void TServicosPinpad::DesiniciaTefInterativo() { }

TServicosPinpad& ServicosPinpad()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosPinpad(TServicosPinpad* servicos)
{
    emUso = servicos;
}
