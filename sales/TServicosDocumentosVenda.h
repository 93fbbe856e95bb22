#pragma once
// The fiscal-document windows of the sales screen that this program carries: the DANFCe window of
// the document just issued, the reprint of a closed sale's document, the sale cancellation and the
// pending documents. Put in use by the program's composition root.

#include "nfce/TServicosNfcPendentes.h"

class TServicosDocumentosVenda : public TServicosNfcPendentes {
public:
    bool Ativo() const override;
    // Loads the stored document of the sale and shows the window in its reprint form, with
    // SessaoVenda.NFCE.REIMPRIME_DANFE set while it shows.
    void ReimprimeDocumento(int venda) override;
    void AbreImprimeDanfe(bool imprime) override;
    // The cancellation window over the last sale closed (F3 there loads another).
    void CancelaVenda() override;
};
