#pragma once
// The print window of a sale's fiscal document, which lives with the sales screen, as the delivery
// order window opens it (F4). The service in use by default is that of a till without it: no window
// is shown (the call is logged as not available). The sales area's service (or a test) is put in its
// place with DefineServicosReimpressao.

class TServicosReimpressao {
public:
    virtual ~TServicosReimpressao() = default;

    // False: the service in use is that of a till without it.
    virtual bool Ativo() const;
    // The print window in its reprint form for the document of the sale (model 59: its CF-e, else its
    // NFC-e), shown modally; a sale whose document cannot be loaded (0: none) opens it empty, and the
    // operator picks a document there.
    virtual void MostraImprimirDanfe(int venda);
};

// The service in use.
TServicosReimpressao& ServicosReimpressao();
// Puts a service in use (nullptr: the default one); the caller keeps ownership.
void DefineServicosReimpressao(TServicosReimpressao* servicos);
