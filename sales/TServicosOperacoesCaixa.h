#pragma once
// The windows and reports of other areas that the cash-movement window opens and that this program
// does not carry yet: the receiving of credit-sale debts, the prepaid cards, the NFC-e tools and
// the accounting summary of a period. The services in use by default are those of a store without
// them: each call answers false (the window then says "Função não habilitada!"). A store's own
// services (or a test) are put in their place with DefineServicosOperacoesCaixa.

#include <QDate>

class TServicosOperacoesCaixa {
public:
    virtual ~TServicosOperacoesCaixa() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // The credit-sale receiving window ("Recebimento de convênio"), modal.
    virtual bool RecebeConvenio();
    // The prepaid-card window on its first function (SessaoPrePago.Funcao 0), modal.
    virtual bool CartaoPrePago();
    // The NFC-e tools window, modal.
    virtual bool FerramentasNfc();
    // The accounting summary of the period: printed, or saved as a PDF when `grava` is set.
    virtual bool ImprimeResumoContabel(bool grava, const QDate& inicio, const QDate& fim);
};

// The services in use.
TServicosOperacoesCaixa& ServicosOperacoesCaixa();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosOperacoesCaixa(TServicosOperacoesCaixa* servicos);
