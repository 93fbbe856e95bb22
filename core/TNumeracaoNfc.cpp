/*
 * Keeps one program-wide pointer to the numbering in use and falls back to a built-in inactive
 * object while it is null.
 */
#include "core/TNumeracaoNfc.h"

namespace {

TNumeracaoNfc padrao;
TNumeracaoNfc* emUso = nullptr;

} // namespace

bool TNumeracaoNfc::Ativo() const
{
    return false;
}

int TNumeracaoNfc::ProximaNfc(int, bool)
{
    return -1;
}

TNumeracaoNfc& NumeracaoNfc()
{
    return emUso ? *emUso : padrao;
}

void DefineNumeracaoNfc(TNumeracaoNfc* numeracao)
{
    emUso = numeracao;
}
