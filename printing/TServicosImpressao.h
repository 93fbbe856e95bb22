#pragma once
// The printing services of the data module that the sale calls: the items' order-printing status,
// the kitchen's item summary with the order number, the PDF of the DANFE just issued and the cash
// drawer's sensor. The services in use by default are those of a terminal without them: nothing is
// recorded or printed (logged as not available), no PDF is made and the drawer reads as closed.
// The program puts the terminal's own (nfce/TServicosImpressaoLoja) in their place with
// DefineServicosImpressao.

#include <QString>

class TServicosImpressao {
public:
    virtual ~TServicosImpressao() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The order-printing status of the sale's items (TDMDados.GravaStatusImpressao).
    virtual void GravaStatusImpressao(int cupom, const QString& status);
    // The kitchen's item summary with the order number (TDMImpressao.ImprimeResumoItensSenha).
    virtual void ImprimeResumoItensSenha(int cupom);
    // The PDF of the DANFE of the document just issued (TDMDados.GeraDanfeNfcPdf); true when made.
    virtual bool GeraDanfeNfcPdf();
    // Whether the cash drawer is open (TDMDados.StatusGaveta); it may raise.
    virtual bool StatusGaveta();
};

// The services in use.
TServicosImpressao& ServicosImpressao();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosImpressao(TServicosImpressao* servicos);
