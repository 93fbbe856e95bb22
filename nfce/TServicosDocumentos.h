#pragma once
// The fiscal-document windows that the sales screen opens and that this program does not carry
// yet: the reprint of a closed sale's DANFCe or extrato, the DANFCe of the document just issued,
// the cancellation of a sale and the pending documents. The services in use by default are those
// of a store without them: no window is shown (the screen's key then answers "Função não
// habilitada!"; the closing logs that there is nothing to print). The issuing services (or a test)
// are put in their place with DefineServicosDocumentos.

class QWidget;

class TServicosDocumentos {
public:
    virtual ~TServicosDocumentos() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The reprint window for the document of that sale (model 59: its CF-e, else its NFC-e),
    // shown modally with the TEF receipts button and without "não imprimir".
    virtual void ReimprimeDocumento(int venda);
    // The sale cancellation window, shown modally.
    virtual void CancelaVenda();
    // The DANFCe / extrato reprint window of the document just issued (AbreImprimeDanfe): it loads
    // the document and, with `imprime`, prints at once.
    virtual void AbreImprimeDanfe(bool imprime);
    // The pending-documents window (TfmNfcPendente) over `pai`, shown modally.
    virtual void MostraNfcPendentes(QWidget* pai);
};

// The services in use.
TServicosDocumentos& ServicosDocumentos();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosDocumentos(TServicosDocumentos* servicos);
