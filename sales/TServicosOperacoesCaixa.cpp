/*
 * Answers false to every operation until a store's own object is put in use. The choice is made at
 * each ServicosOperacoesCaixa call, and passing nullptr to the setter restores these answers.
 */
#include "sales/TServicosOperacoesCaixa.h"

namespace {

TServicosOperacoesCaixa padrao;
TServicosOperacoesCaixa* emUso = nullptr;

} // namespace

bool TServicosOperacoesCaixa::Ativo() const
{
    return false;
}

bool TServicosOperacoesCaixa::RecebeConvenio()
{
    return false;
}

bool TServicosOperacoesCaixa::CartaoPrePago()
{
    return false;
}

bool TServicosOperacoesCaixa::FerramentasNfc()
{
    return false;
}

bool TServicosOperacoesCaixa::ImprimeResumoContabel(bool, const QDate&, const QDate&)
{
    return false;
}

TServicosOperacoesCaixa& ServicosOperacoesCaixa()
{
    return emUso ? *emUso : padrao;
}

void DefineServicosOperacoesCaixa(TServicosOperacoesCaixa* servicos)
{
    emUso = servicos;
}
