/*
 * Runs the pending-documents window until it closes, ignoring its result.
 */
#include "nfce/TServicosNfcPendentes.h"

#include "nfce/TfmNfcPendente.h"

void TServicosNfcPendentes::MostraNfcPendentes(QWidget* pai)
{
    TfmNfcPendente janela(pai);
    janela.exec();
}
