#pragma once
// The fiscal-document windows that the sales screen opens for a closed sale: the reprint of its
// DANFCe or extrato and the cancellation of a sale. Each is empty until the issuing services set
// it; the screen then answers "Função não habilitada!".

#include <functional>

struct TDocumentosVenda {
    // The reprint window for the document of that sale (model 59: its CF-e, else its NFC-e),
    // shown modally with the TEF receipts button and without "não imprimir"; false when the
    // document could not be loaded.
    std::function<bool(int venda)> ReimprimeDocumento;
    // The sale cancellation window, shown modally.
    std::function<void()> CancelaVenda;
};

TDocumentosVenda& DocumentosVenda();
