/*
 * Forwards each printing request to the global DMImpressao or DMNfce and returns its answer
 * unchanged. Both pointers are used unchecked, so they must exist before a call.
 */
#include "nfce/TServicosImpressaoLoja.h"

#include "nfce/TDMNfce.h"
#include "printing/TDMImpressao.h"

void TServicosImpressaoLoja::GravaStatusImpressao(int cupom, const QString& status)
{
    DMImpressao->GravaStatusImpressao(cupom, status);
}

void TServicosImpressaoLoja::ImprimeResumoItensSenha(int cupom)
{
    DMImpressao->ImprimeResumoItensSenha(cupom);
}

bool TServicosImpressaoLoja::GeraDanfeNfcPdf()
{
    return DMNfce->GeraDanfeNfcPdf();
}

bool TServicosImpressaoLoja::StatusGaveta()
{
    return DMImpressao->StatusGaveta();
}
