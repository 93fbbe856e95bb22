#pragma once
// The fiscal-document windows of the sales screen that this program carries: the DANFCe window of
// the document just issued and the reprint of a closed sale's document. Put in use by the program's
// composition root.

#include "nfce/TServicosDocumentos.h"

class TServicosDocumentosVenda : public TServicosDocumentos {
public:
    bool Ativo() const override;
    // Loads the stored document of the sale and shows the window in its reprint form, with
    // SessaoVenda.NFCE.REIMPRIME_DANFE set while it shows.
    void ReimprimeDocumento(int venda) override;
    void AbreImprimeDanfe(bool imprime) override;
    // Not carried yet: "Função não habilitada!".
    void CancelaVenda() override;
};
