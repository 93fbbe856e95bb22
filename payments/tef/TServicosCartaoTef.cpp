#include "payments/tef/TServicosCartaoTef.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TItemTEF.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmDadosPos.h"
#include "payments/tef/TfmTef.h"

bool TServicosCartaoTef::GravaTEF(int Cupom, int TipoCartao, double Valor, const QString& Rede, const QString& CodRede,
    const QString& DebCre, const QString& Nsu, const QString& Aut, const QString& Adquirente, const QString& status,
    const QString& cnpj, int Parcelas)
{
    return DMDados
        && DMTef->GravaTEF(Cupom, 0, 0, TipoCartao, Valor, Rede, CodRede, DebCre, Nsu, Aut, Adquirente, status, cnpj,
            QString(), Parcelas);
}

bool TServicosCartaoTef::TefConfigurado()
{
    return ParametrosSistema.TefCartao && !SessaoVenda.ATef.isEmpty();
}

bool TServicosCartaoTef::GeraTEF(int documento, const QString& operacao, double valor, QString& dc, QString& nsu)
{
    if (!TfmTef::GeraTEF(documento, operacao, valor))
        return false;
    const TTef& tef = GaranteTefVenda();
    if (!tef.Itens.empty()) {
        dc = tef.Itens.front()->DC;
        nsu = tef.Itens.front()->NSU;
    }
    return true;
}

void TServicosCartaoTef::MostraDadosPos()
{
    ::MostraDadosPos();
}
