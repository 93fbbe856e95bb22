/*
 * Document lookups go through one replaceable reader, or a built-in one that finds nothing.
 */
#include "nfce/TNotaComponente.h"

namespace {

TNotaComponente padrao;
TNotaComponente* emUso = nullptr;

} // namespace

bool TNotaComponente::Ativo() const
{
    return false;
}

const TNFe* TNotaComponente::PrimeiraNota(TVEZuNFe*)
{
    return nullptr;
}

TNotaComponente& NotaComponente()
{
    return emUso ? *emUso : padrao;
}

void DefineNotaComponente(TNotaComponente* leitor)
{
    // Only the pointer is kept: pass nullptr before destroying the reader.
    emUso = leitor;
}

const TNFe* PrimeiraNota(TVEZuNFe* NF)
{
    return NotaComponente().PrimeiraNota(NF);
}
