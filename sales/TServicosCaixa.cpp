/*
 * Answers for a store without cash services, and keeps the pointer that replaces those answers;
 * null brings the default object back.
 */
#include "sales/TServicosCaixa.h"

namespace {

TServicosCaixa padrao;
TServicosCaixa* emUso = nullptr;

} // namespace

bool TServicosCaixa::Ativo() const
{
    return false;
}

void TServicosCaixa::MovimentoCaixa(bool, bool) { }

bool TServicosCaixa::TemMovimentoTurnoEspecial(int)
{
    return false;
}

TServicosCaixa& ServicosCaixa()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosCaixa(TServicosCaixa* servicos)
{
    emUso = servicos;
}
