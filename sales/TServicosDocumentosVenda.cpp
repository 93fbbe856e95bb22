/*
 * Routes document requests to the sales area's reprint, print and cancellation windows.
 */
#include "sales/TServicosDocumentosVenda.h"

#include "core/SessaoVenda.h"
#include "sales/TfmExc.h"
#include "sales/TfmImprimeDanfe.h"

bool TServicosDocumentosVenda::Ativo() const
{
    return true;
}

void TServicosDocumentosVenda::ReimprimeDocumento(int venda)
{
    MostraReimpressaoVenda(venda, false);
}

void TServicosDocumentosVenda::AbreImprimeDanfe(bool imprime)
{
    ::AbreImprimeDanfe(imprime);
}

void TServicosDocumentosVenda::CancelaVenda()
{
    // The sale before the current number: with iNota at 501 the window opens on sale 500.
    MostraCancelamentoVenda(SessaoVenda.iNota - 1);
}
