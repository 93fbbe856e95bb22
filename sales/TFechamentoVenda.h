#pragma once
// The closing of the open sale: the checks of the change and of the payment mix, the authorisation
// of discounts and surcharges, the confirmation, the payment means that act at once (prepaid card,
// change donation, TEF card, Pix), the discounts carried into the items, the sale row posted
// unconfirmed and the issuing window; then either the completion of the issued sale with its
// receipts and the next receipt, or the sale left open. The sales screen owns it and calls
// FechaNota; the closing reaches the screen only through TTelaFechamento.
//
// The sale row's FLG_CONFIRMADA tells a later start what a closing that ended abruptly left: "F"
// (posted with its payments just before the document is issued) is a sale that may have no
// document; "T" is posted only together with the document's model, key and number, and in one
// transaction with the document's item tax values and payment forms, so a confirmed row always
// carries its document and its rows.
//
// The routines are defined by area: TFechamentoVenda.cpp (the run and the checks),
// TFechamentoVenda_Pagamentos.cpp (the payment means that act at once), TFechamentoVenda_Documento.cpp
// (the items, the row and the issuing window), TFechamentoVenda_Conclusao.cpp and
// TFechamentoVenda_Impressoes.cpp (the completion).

#include "sales/EtapaFechamento.h"

#include <QPointer>
#include <QString>

class TCampoBanco;
class TConsultaBanco;
class TPinturaAdiada;
class TTelaFechamento;
struct TWidgetsFechamento;

class TFechamentoVenda {
public:
    explicit TFechamentoVenda(TTelaFechamento& tela);
    virtual ~TFechamentoVenda();
    TFechamentoVenda(const TFechamentoVenda&) = delete;
    TFechamentoVenda& operator=(const TFechamentoVenda&) = delete;

    // Closes the open sale with the payment typed in the panel (tbNota in edit state); `iIt` (the
    // number of items) only goes to the log. Returns 0 on every path; the panel is disabled for the
    // whole call. An error is shown to the operator.
    virtual int FechaNota(int iIt);

    // The sale code as the change-voucher message shows it: 12345 as "12 345", 1234567 as
    // "1 234 567".
    static QString NumeroExibicaoVenda(int cupom);

private:
    void ExecutaFechamento(int itens);
    void Etapa(TEtapaFechamento etapa);
    // Leaving without closing: the panel's payments dropped, the sale open.
    void SaiFechamento();
    bool VerificaTrocoFechamento();
    bool AutorizaDescontosFechamento();
    bool VerificaFormasFechamento();
    void PreparaFechamento();
    // The operator's answer: 6 confirm, 1 confirm with the consumer's CPF, anything else not.
    int ConfirmaFechamento();
    bool DebitaPrePagoFechamento();
    void TrocoSolidarioFechamento();
    bool PagaTefFechamento();
    bool PagaPixFechamento();
    // In SAT states: the MF-e payment number of an earlier sale forgotten, and a card paid on a
    // stand-alone terminal ("Cartão POS") declared to the MF-e by the TEF window.
    void DeclaraCartaoPosFechamento();
    // False when an item's customer price could not be posted.
    bool DescontosItensFechamento();
    bool AplicaPrecoClienteFechamento();
    void ValoresTefFechamento();
    // Posts the row unconfirmed; false when it could not be posted (no document is then issued).
    bool GravaVendaNaoConfirmada();
    // The issuing window of the fiscal document: it reads the sale row, issues the document and
    // tells its outcome only through SessaoVenda.NFCE (CONFIRMADA, CHAVE, MODELO, DOCUMENTO, MODO).
    // True when the document was issued.
    bool EmiteDocumentoFiscal();
    void DocumentoNaoEmitido();
    void FimFechamento();

    // The completion of the issued sale.
    void ConcluiVendaEmitida();
    void ConfirmaNotaEmitida();
    void BaixaVouchersConclusao();
    void PagamentosCartaoConclusao();
    void DocumentoConclusao();
    void ValeTrocoConclusao();
    void TotaisClienteConclusao();
    void ParceirosConclusao();
    void FinalizaNotaConclusao();
    void ImpressoesConclusao();
    void ImprimeFichasConclusao();
    void PromocaoConclusao();
    void NovoCupomConclusao();
    // Posts the sale row of the issued sale; a row that could not be posted is logged with `etapa`
    // (the next start of the till completes it from the document).
    bool GravaNotaConclusao(const QString& etapa);

    // The sale row (tbNota) and its columns.
    static TConsultaBanco& Nota();
    static TCampoBanco Campo(const char* coluna);
    static double Valor(const char* coluna);
    static int Cupom();

    const TWidgetsFechamento& Widgets() const;

    TTelaFechamento& tela_;
    QPointer<TPinturaAdiada> pintura_; // of the screen, while the issuing window is over it

    // What this sale was already charged by the payment means that act at once and are not undone
    // when its document is not issued (a prepaid debit, a paid Pix charge, a donation sent), so that
    // the closing tried again does not charge them twice. Forgotten when the next receipt opens.
    struct TCobrancasFechamento {
        int Cupom = 0;
        bool PrePago = false;
        bool Pix = false;
        double ValorPix = 0.0;
        bool Doacao = false;
    } cobrancas_;
    TCobrancasFechamento& CobrancasDoCupom(int cupom);
};
