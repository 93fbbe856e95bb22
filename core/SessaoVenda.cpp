/*
 * Defines the global sale record and empties its SAT document.
 */
#include "core/SessaoVenda.h"

TSessaoVenda SessaoVenda;

void LimpaSatDocumento()
{
    TSatXml& doc = SessaoVenda.NFCE.SAT_DOCUMENTO;
    // Both values are copied out first because the assignment below resets every field.
    const QString protCancel = doc.PROT_CANCEL;
    const int versaoSat = doc.COD_VERSAO_SAT;
    doc = TSatXml {};
    doc.PROT_CANCEL = protCancel;
    doc.COD_VERSAO_SAT = versaoSat;
}
