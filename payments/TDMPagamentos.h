#pragma once
// The payments area of the data module: the payment partners' settings, the loyalty partners,
// Pix, the prepaid cards and the vouchers.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class TModulosSistema;

class TDMPagamentos : public QObject {
public:
    explicit TDMPagamentos(QObject* parent = nullptr);
    ~TDMPagamentos() override;
    TDMPagamentos(const TDMPagamentos&) = delete;
    TDMPagamentos& operator=(const TDMPagamentos&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The settings of the payment partners that the till start-up loads: the automatic voucher, the
    // bank's Pix provider and the points partner.
public:
    // The first adm_voucher_auto row into VoucherAuto; errors ignored.
    void CarregaConfigVoucherAuto();
    // Refreshes pse_config from the cloud, then reads the store's row into ConfigPense; errors ignored.
    void CarregaPenseConfig();
    [[nodiscard]] bool KVapi_ImportaPenseConfig();
    void AtualizaPenseConfig(const struct TPenseConfig& cCfg);
    // With AtivaDotz, the first dotz_cfg row into ConfigDotz; errors reach the caller.
    void CarregaDotz();

    // The points partner (Dotz): its OAuth2 token and the consumer's opt-in. The client credentials are those that
    // CarregaDotz read; the address is an installation setting (payments/ConfigParceiros.h).
public:
    // Asks the partner for an access token (client credentials); `token` stays empty when none came.
    // A request that fails is shown; an answer that cannot be read raises "Erro ao obter Token: ...".
    void ObterTokenDotz(QString& token);
    // 2 when the consumer of the CPF has consented, 1 when not, 0 when the answer says neither or no
    // token came; a failure raises "Erro ao obter optin: ...". Each call asks for its own token.
    int VerificaOptin(const QString& CPF);
    // Asks the partner to request the consumer's consent by SMS; true when it reports success. A
    // failure raises "Erro ao obter optin: ...".
    bool EnviaOptin(const QString& CPF, const QString& Telefone);

    // The two Pix providers of a sale (the bank's, Pense Bank, and the wallet, MinaCash): the fee, the
    // charges made, checked and refunded, and the records of paid charges (pse_pix, mch_pix). Every
    // charge's QR text is a BR Code checked here before anyone sees it.
public:
    // The bank's fee of a charge: the percent rounded by ABNT, then the minimum, then the maximum.
    double CalculaTaxaPense(double Valor);
    // A new bank charge of `Valor` with the alias `Id`, alive `Tempo` seconds; fills CobrancaPix.
    bool GeraZerudAvi(const QString& Id, int Tempo, double Valor);
    // True when the charge is paid (CobrancaPix then holds the payment); an answer that cannot be
    // read raises.
    bool VerificaPagamentoZerudAvi(const QString& sHash);
    // Refunds a paid bank charge; on success marks the sale's pse_pix rows refunded.
    bool DevolveZerudAvi(const QString& sHash);
    // The sale's pse_pix row into CobrancaPix (reset first).
    void CarregaZerudAvi(int cupom);
    bool VerificaNotaComPIX(int cupom);
    // One pse_pix row; false (the error shown) when it was not written.
    [[nodiscard]] bool GravaPagtoPix(int cod_vnd_nota, const QString& hash, int id_pagamento, const QString& alias,
        double valor, double valor_pago, const QString& chk_pago, const QString& chk_devolvido, double tarifa_sh);
    // A new wallet payment request; fills ConfigMinaCash.QrCode and CobrancaPix.
    bool GeraMinaCash(const QString& Id, int Tempo, double Valor);
    bool VerificaPagamentoMinaCash(const QString& sHash);
    // One mch_pix row; false (the error shown) when it was not written.
    [[nodiscard]] bool GravaPagtoCart(
        int cod_vnd_nota, const QString& hash, int id_pagamento, double valor, const QString& pago);
    // Always 0: no amount of approved Pix is looked up when a closing starts.
    double VerificaPixAprovado(int cupom);
    // The alias of a new charge of the sale (at most 15 characters): the sale code (unique over the
    // tills, whose codes carry their series) and the seconds since 2020, never the same twice in a run.
    QString AliasCobrancaPix(int cupom);

    // The prepaid cards' side of the data module: the pick lists of the prepaid and POS windows, the
    // local table of prepaid product discounts, the prepaid discount of an item and of the open sale,
    // and the records of card movements and of the cash a top-up brings into the till.
public:
    // Refreshes cpp_produto_desconto from the service; false when the service had no list.
    bool AtualizaTabelaDescontoPrePago();
    // "cnpj-nome" of each active entity; an answer of exactly "-777" keeps the list as it was.
    void CarregaEntidades(QStringList& lista);
    // The top-up values as "R$ #0.00"; "-777" keeps the list as it was.
    void CarregaRecargas(QStringList& lista);
    // The active terminals of cad_pos: code with at least 2 digits, "|", network, "|", serial.
    void CarregaPOS(QStringList& lista);
    // The brands of tef_bandeiras shown at the till (a null flag counts as "T").
    void CarregaBandeiras(QStringList& lista);
    // The prepaid discount percent of a product today; 0 when none.
    double DescontoItemPrepago(int cod_prod);
    // The prepaid discount of the open sale's live items.
    double DescontoPrepago();
    // One cpp_movimentacao row; a top-up ("C") also records its cash in the till. False when a row
    // was not written (the error shown).
    bool GravaMovimentoPrePago(const QString& hash, const QString& num_cartao, const QString& identificacao,
        const QString& forma_pag, const QDateTime& data, double valor, int cod_usuario, int doc_venda, int doc_credito);
    // One saida_caixa row: its code taken once, on insert, and used as its gnf and coo. False when
    // it was not written.
    bool GravaRecargasSuprimento(const QString& descricao, const QString& status, double valor, int cod_pag);

    // The vouchers of the open sale (the automatic courtesy voucher) and the change donation's hand-off.
public:
    // The courtesy voucher of the open sale under VoucherAuto; 0 below the minimum, with the rule
    // switched off and for a cancelled sale.
    double ValorVoucherAuto();
    // True when the sale has an item of the product that was not cancelled: a fidelity voucher's
    // reward product must be bought, not merely rung up and cancelled. False on a database error.
    bool AchaItemCupom(int cupom, int cod_prod);
    // Hands a change donation of the sale on: records it in troco_solidario (sale, charity, amount)
    // for the back office to pass to the charity. False (nothing recorded) when it was not written.
    bool EnviaTrocoSolidario(int Documento, double Valor);
};

extern TDMPagamentos* DMPagamentos;
