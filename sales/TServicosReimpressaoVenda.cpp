/*
 * Opens the same reprint routine as TServicosDocumentosVenda, but with true as its flag.
 */
#include "sales/TServicosReimpressaoVenda.h"

#include "sales/TfmImprimeDanfe.h"

void TServicosReimpressaoVenda::MostraImprimirDanfe(int venda)
{
    MostraReimpressaoVenda(venda, true);
}
