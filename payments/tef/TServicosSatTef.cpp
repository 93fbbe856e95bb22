#include "payments/tef/TServicosSatTef.h"

#include "core/SessaoVenda.h"
#include "core/TfmIni.h"
#include "payments/tef/TItemTEF.h"
#include "payments/tef/TTef.h"
#include "sat/TfmStatusSat.h"

void TServicosSatTef::MostraStatusSat()
{
    // Under the splash, centred.
    ::MostraStatusSat(fmIni ? fmIni->y() + fmIni->height() + 5 : 0, 0);
}

void TServicosSatTef::FechaStatusSat()
{
    ::FechaStatusSat();
}

bool TServicosSatTef::PrimeiroCartaoTef(TCartaoTefSat& cartao)
{
    if (!SessaoVenda.TEF || SessaoVenda.TEF->Itens.empty())
        return false;
    const TItemTEF& item = *SessaoVenda.TEF->Itens.front();
    cartao.Rede = item.Rede;
    cartao.NSU = item.NSU;
    cartao.Autorizacao = item.Autorizacao;
    cartao.Bandeira = item.Bandeira;
    cartao.DC = item.DC;
    cartao.Adquirente = item.Adquirente;
    return true;
}
