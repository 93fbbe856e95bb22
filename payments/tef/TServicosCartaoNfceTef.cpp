#include "payments/tef/TServicosCartaoNfceTef.h"

#include "core/SessaoVenda.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TItemTEF.h"
#include "payments/tef/TTef.h"

bool TServicosCartaoNfceTef::PrimeiroCartao(TCartaoNfce& cartao) const
{
    if (!SessaoVenda.TEF || SessaoVenda.TEF->Itens.empty() || !SessaoVenda.TEF->Itens.front())
        return false;
    const TItemTEF& item = *SessaoVenda.TEF->Itens.front();
    cartao.DC = item.DC;
    cartao.CNPJ = item.CNPJ;
    cartao.Autorizacao = item.Autorizacao;
    cartao.Bandeira = item.Bandeira;
    return true;
}

QString TServicosCartaoNfceTef::TipoTef(int cupom) const
{
    return DMTef ? DMTef->TipoTef(cupom) : QStringLiteral("F");
}
