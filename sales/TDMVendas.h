#pragma once
// The sales area of the data module: the rows of the open sale, its cancellation, discounts
// and payments, the products and prices, the operator, the till's cash, the balances, the
// customers, the customer terminal and the promotions.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QDate;
class TConjuntoDados;
class TConsultaBanco;

class TModulosSistema;

class TDMVendas : public QObject {
public:
    explicit TDMVendas(QObject* parent = nullptr);
    ~TDMVendas() override;
    TDMVendas(const TDMVendas&) = delete;
    TDMVendas& operator=(const TDMVendas&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The rows of the open sale (sales connection): its receipt and item queries, the stock of the
    // products sold, the item grid and the total, the code of a new sale, the fiscal item numbers, the
    // consumer identification row, the kits and the item observations.
public:
    TConsultaBanco* qrGroupItens = nullptr; // the sale's items grouped by product (piCup)
    TConsultaBanco* qrIdentCli = nullptr; // the identification row of the open sale (piCup)
    // Gives the sale queries their texts (once): tbNota and tbItem (piNot), qrItem (iCupom),
    // qrTotal (prNota), qrIdCupom, qrGroupItens and qrIdentCli (piCup).
    void PreparaConsultasVenda();
    // The code of the open sale: tbNota's COD_VND_NOTA, else SessaoVenda.iNota.
    int CupomAberto();

    // Moves the store stock of a product (`Baixa`: the stock leaves), keeping fractions; a valid row
    // stamp is written again. A failure is shown and the sale goes on.
    void AtualizaEstoqueProduto(int Produto, double Qtde, bool Baixa);
    // The item grid (qrItem) and, with the shortcut panel, the items grouped by product
    // (cdsGroupItens) read again in full, at the first row.
    void AtualizaGridItens();
    // The same after only the item `Item` was recorded or changed: that row (and its product's
    // group) read again by its key and put in place; a grid not read for the open sale, or changed
    // since by a statement, is read again in full.
    void AtualizaGridItem(int Item);
    void AtualizaTotal();
    // The next free code of the series' block (series × 1,000,000 + 1 ...); not reserved.
    int ProximoCup(int Serie);
    int UltimoItemGravado(int Cupom);
    // NF_ITEM 1, 2, 3 ... to the items not excluded, in recording order (TDMNfce::NumeraItens), and
    // the grid read again.
    void AtualizaNumeroItem(int Cupom);

    void GravaIDCupom(int Cupom, const QString& Doc, const QString& Nome);
    bool AchaIDCupom(const QString& cnpj, QString& sNom, QString& sEm);
    void AtualizaIdCupom(
        const QString& Cpf, const QString& Email, const QString& Nome, const struct TREnderecoCep& Endereco);
    void AtualizaIdCupom(const QString& Cpf, const QString& Email, const QString& Nome);
    // The consumer identification of the sale cleared: qrIdentCli and qrFunPag closed, every code,
    // text and the delivery fee of SessaoVenda.VClienteNF emptied, SessaoVenda.CpfNota off.
    void LimpaIdentifica();

    void GravaKIT(int Cupom, int IdKit, int CodKit, const QString& NomeKit, const QString& Tipo);
    void GravaKitItem(int Cupom, int Kit, int UltItem);

    QString VerificaObsItem(int cod_vnd_item);
    void GravaObsItem(int cod_vnd_item, const QString& Text);

private:
    QVariantList LinhaGrupoGrade(TConsultaBanco& grupos); // a row of cdsGroupItens
    bool PoeItemNaGrade(int cupom, int item);
    TConsultaBanco* qrItemGrade = nullptr; // one row of the item grid (piIte)
    TConsultaBanco* qrGrupoGrade = nullptr; // one product's group (piCup, piPro)
    int cupomGrade_ = 0; // the sale the item grid was read for; 0: to be read again
    int cupomGrupos_ = 0; // the same for the grouped items
    void GravaIdentificacao(
        const QString& Cpf, const QString& Email, const QString& Nome, const struct TREnderecoCep* Endereco);

public:
    // The sale rows of an issued CF-e (its XML): the VND_NOTA row, confirmed, with the CF-e's
    // number, key, series and payments, and one VND_ITEM row per item. A failed row is shown and
    // the next one follows; no stock moves.
    void GeraMovimentoCFe(int Cupom, int cod_fun, int cod_cli, int nf_serie, const QString& Xml);

    // The rows of a cancelled sale: the sale and its items marked cancelled,
    // the stock given back, the till's running totals and a credit sale's balance taken back.
public:
    // Opens qrNotEx on the sale (its VND_NOTA row) and qrIteEx on its items not excluded, with the
    // product's description; true when the sale exists.
    bool AbreNotaExclusao(int Cupom);
    void AbreItensExclusao(int Cupom);
    // The sale on which qrNotEx stands becomes cancelled: the sale and its items not yet excluded
    // are marked, the stock of each item comes back, the sale's total leaves the till's running
    // totals and, for a credit sale ("P") of a customer, the customer's balance. IsComanda tells
    // whether an item came from a comanda. The fiscal side is the caller's.
    void GrvExc(bool& IsComanda);

    TConsultaBanco* qrNotEx = nullptr; // the sale to cancel (:piCup), made on first use
    TConsultaBanco* qrIteEx = nullptr; // its items not excluded (:piCup), made on first use

    // Apportionment of the sale-level discount, surcharge and delivery fee over the items, and the
    // clearing of the items' customer prices.
public:
    // Spreads VLR_ACRESCIMO − VLR_DESCONTO + VLR_TAXA_ENTREGA of the sale of tbNota over its live
    // items by their share of VLR_TOTAL into VLR_RATEIO (and VLR_RATEIO_REAL, unless customer
    // re-pricing marked the sale), each truncated to cents; the cents lost go to one item of the
    // tax group with the largest total. The items are written in one transaction; a database error
    // reaches the caller.
    void GravaRateio();
    // Clears VLR_PRECO_CLI, VLR_VALOR_LIST and FLG_TIPO_PRECO of every item of the sale; an error is
    // only logged.
    void ZeraDescontoItem(int Cupom);

    // The payment of the open sale: the sum of the service fees
    // of its items, which the closing proposes as the sale's surcharge.
public:
    TConsultaBanco* qrTaxaCrt = nullptr; // SomaDeTaxas of the sale's live items (piCup)
    // Opens qrTaxaCrt for the sale (the query is made at the first call).
    void AbreTaxaCrt(int Cupom);

    // Products and prices of the sales connection: the effective price (regular, or promotional inside
    // its date window), the product list of the consultation, barcode resolution, the production test,
    // customer price conditions and the last cost.
public:
    // Queries of the product lookup that the module makes on first use.
    TConsultaBanco* qrEmb = nullptr; // products by package barcode (psBar)
    TConsultaBanco* qrIcms = nullptr; // the ICMS rate of a code (piCod)
    TConsultaBanco* qrDepImage = nullptr; // departments with their icon
    // Gives the product queries their texts and calculated fields (once).
    void PreparaConsultasProduto();
    // The price of a product row: the promotional price from DATA_PROM_INICIAL to DATA_PROM_FINAL
    // (both days included), else VLR_PRECO.
    static double PrecoJanela(const TConjuntoDados& dataset, const QVariantList& linha, bool* promocao = nullptr);
    // PrecoReal of qrProduto: the price of the window as a 4-decimal amount, rounded to
    // ParametrosSistema.Decimais decimals (halves away from zero).
    void qrProdutoCalcFields(const TConjuntoDados& DataSet, QVariantList& linha);
    // PrecoVenda, Observacao, Estoque and SitTrib of the product list.
    void cdsProdCalcFields(const TConjuntoDados& DataSet, QVariantList& linha);
    // Reads the product list cdsProd again from qrProd (active products for sale).
    void AtualizaListaProdutos();
    // Shows in cdsProdImage the products of the department under the cursor of `DataSet`.
    void qrDepImageAfterScroll(TConjuntoDados* DataSet);
    // The product of a barcode, its own or a linked one; 0 when unknown.
    int AchaCodigoProduto(const QString& Barras);
    // The product of a code (under 7 characters) or a barcode (own or linked: `vinc`), found even
    // when inactive; the promotion end date only when the promotion applies.
    bool ConsultaBarras(const QString& Barras, int& cod_prod, int& cod_depart, QString& descricao, QString& nome_depart,
        QString& unidade, double& preco, bool& vinc, QDateTime& Promocao);
    // The price of the customer's first applicable price condition for the department and
    // sub-department (at least 0.01); 0 when none applies.
    double PrecoCondicao(double PrecoVenda, double PrecoCusto, int codcli, int coddepart, int codsubdepart);
    // The product's last cost; 0 when negative or when the product is missing.
    double AchaCusto(int cod_prod);

    // The operator's rights (table SENHA) and the data of the movement start: the state of a sale,
    // the operator's cash and sales of a day, and the departments that forbid selling below zero stock.
public:
    TConsultaBanco* qrChkSts = nullptr; // one sale's payments and state (piNot); made on first use
    TConsultaBanco* qrEstNeg = nullptr; // one department's stock rule (piDep); made on first use

    // Fills DireitosUsuario with the rights of the employee `User`; all false when there is no row.
    void CarregaPerfilUsuario(int User);
    // Opens qrChkSts on the sale; true when it has a row.
    bool AbreChkSts(int nota);
    // True when the department may not sell below zero stock.
    bool DepartamentoNaoVendeNegativo(int departamento);
    // The operator's cash in the drawer on that movement day (cash and change of the sales, plus
    // supplies, minus the movements paid in cash) and net sales, through qrSan and qrSan2 (left open).
    void TotaisOperador(int funcionario, const QDate& dia, double& sangria, double& vendas);

    // The till's cash movements: supplies, withdrawals, bills paid and employees' advances (SAIDA_CAIXA
    // and VALE), the balances that limit a withdrawal, the payment groups and the special shift of the
    // movement date.
public:
    // "000-GERAL" and then one item per payment group: its code in three digits, "-" and its
    // description, by description.
    void DadosPag(QStringList& Lista);
    // The operator's movements of that movement day other than supplies, in that form: 0 and 1 the
    // cash ones (no form, 0 or 1), 2 cheques, 3 and 4 tickets and cards, any other form every one.
    double ValorSangria(int operador, int FormaPag, const QDate& Data);
    // The operator's supplies of that movement day.
    double ValorSuprimento(int operador, const QDate& Data);
    // What the operator's sales of that movement day that were not cancelled brought in that form:
    // below 2 the cash (with the change, which is negative), 2 cheques (or Pix), 3 and 4 tickets and
    // cards through the TEF.
    double SaldoVendas(int operador, int FormaPag, const QDate& Data);
    // The running balance of the movements since the start (SessaoVenda.nTotalSangria).
    double LimiteSangria();
    // True when the operator has a sale emitted today that belongs to yesterday's movement (a shift
    // that crossed midnight); false when there is none or the query fails.
    bool TemMovimentoTurnoEspecial(int cod_func);
    // Records the movement by the logged operator under SessaoVenda.Codigo_Autorizacao on the
    // movement date, in one transaction with its receipt numbers (COO and GNF, the code that the
    // database gave the row, so that no two tills share one) and, for an advance, its VALE row; then
    // stamps the row. The code of the row; 0 when it was not recorded.
    int GravaSaidaCaixa(const struct TSaidaCaixa& Saida);
    // The employee whose code or badge was typed; false when there is none.
    bool AchaFuncionarioVale(int Codigo, const QString& Barras, int& Funcionario, QString& Nome);
    // The sales summary of the operator's movement day; false when no sale of that day has a
    // document number.
    bool ResumoVendasOperador(int operador, const QDate& Dia, struct TResumoVendas& Resumo);

    // The balances of the till's credit: whether the sale's customer may buy on credit (through the
    // maker's credit-sales library, or the store's server that knows the debts in every store), and
    // what an employee may still take as an advance (the store server's database).
public:
    // The credit check for the customer open in qrCli and the sale total of qrTotal; fills
    // SessaoVenda.nTotalDebito and dDataPrimeiroCupom. `Status` goes to the library.
    bool NewSaldoPrazo(bool Status);
    // The store server's decision for the customer (qrCli's limits), with its message to the
    // operator when refused.
    bool SaldoPrazoRest(int Cliente);
    // The customer's open debts in every store into cdsDeb and DebitoCliente; the store's server is
    // found through the prepaid library and cached in ParametrosSistema.UrlRest.
    void CarregaDebitosRest(int Cliente);
    // What the employee may still take as an advance: the percentage ParametrosSistema.PercVale of
    // the salary less the advances not yet settled. On a failure, shown to the operator, 0 and
    // `consultou` false.
    double SVR_ConsultaSaldoVales(int Funcionario, bool* consultou = nullptr);

    // The customers, dependants and consumers of the sale (sales connection): the customer by code,
    // card code or document, the customer search, a customer registered on the store server, the
    // consumers and templates of the fingerprint readers, the postal-code lookup and the messaging
    // interaction of a receipt. Every value typed or read from outside reaches SQL as a parameter.
public:
    // Gives qrCli (piCli, psCli), qrFunPag (piCod, psBar) and qrPesqCli (psDado) their texts.
    void PreparaConsultasCliente();
    // COD_CLI and NOME of the customer whose CNPJ_CPF is the document; 0 (name untouched) when none.
    int AchaCliCPF(const QString& Doc, QString& nome);
    // The consumer enrolled by fingerprint under that id; false when there is none.
    bool AchaConsumidor(int Id, QString& Documento, QString& Endereco, QString& Nome);
    // The one enroll_tmp row (id 777) with this program's handle and the consumer to enrol.
    [[nodiscard]] bool GravaTmpConsumidor(const QString& sDoc, const QString& sNom, const QString& sEnd);
    [[nodiscard]] bool AtualizaConsumidor(
        int Id, const QString& Documento, const QString& Endereco, const QString& Nome);
    // Reloads the fingerprint indexes: 1 the employees not on leave, 2 the active customers.
    void CarregaTemplate();
    // The address of the postal code by the lookup of the terminal's settings; true only when
    // exactly one address was found.
    bool AchaEnderecoPorCep(const QString& cep, struct TREnderecoCep& Endereco);
    // The messaging interaction row of this till follows the new receipt.
    void IniciaInteracao(int cupom);
    // The paying customer of a card code (up to 8 characters) or document: an active customer, else
    // an active dependant (Dependente filled); 0 when neither.
    int AchaClienteDependente(const QString& Doc);
    // Opens qrPesqCli with the text (the caller adds the wildcards).
    void PesquisaClientes(const QString& Text);
    [[nodiscard]] bool GravaClienteNovo(int cod_cli, const QString& codigo_barras, const QString& endereco,
        const QString& bairro, const QString& cidade, const QString& cep, const QString& telefone, const QString& uf,
        const QString& cnpj_cpf, const QString& rg_ie, const QString& celular, const QString& email, const QString& obs,
        const QString& cod_uf, const QString& complemento, const QString& numero, const QString& cod_cidade,
        const QString& nome, const QString& razao_social);
    // The consumer that the messaging service identified for the receipt, into Interacao.
    void VerificaRestIdentificacao(int cupom);

    // The serial customer terminal (the LmCard reader): the commands sent to it and the answer frames
    // that it sends back, collected into LeitorLM. A CPF that the consumer typed there identifies the
    // sale's consumer.
public:
    // Sends the command of its first letter (F, C, E, N, S, P, G); the port is opened at the first
    // command, on LeitorLM.Porta, and the terminal given two seconds.
    void EnviaComandoLM(const QString& TipoComando);
    // The bytes that arrived on the port, read and handled one by one.
    void cPortLMRxChar(int Count);
    // The port of the terminal; made at the first command and closed with the module.
    class TPortaSerialAssincrona* cPortLM = nullptr;

    // The promotions and the customer's prices of the open sale: the promotion
    // partner's promotions refreshed through the maker's cloud, the evaluation of each promotion kind over
    // the sale's items, the item columns they write (vlr_valor_list, vlr_preco_cli, flg_tipo_preco) and
    // the customer's price rules that may replace them.
public:
    // With AtivaScanntech: asks the cloud for the hash of the partner's promotions and, when it is not
    // the stored one, reads the promotions, their items and their gifts and stores them. Any failure
    // keeps the stored promotions.
    void CarregaScanntech();
    // Replaces the partner's rows (origin "s") by these and stores the hash; texts from the partner
    // travel as parameters.
    void GravaSctPromocao(const struct TSct_promocoes& cPromo, const struct TSct_promocaoItens& cPromoItem,
        const struct TSct_promocaoItens& cPromoPresente, const QString& Hash);
    // The stored hash of the partner's promotions; empty when none.
    QString HashPromocaoScannLocal();
    // Deletes the gift, item and promotion rows of that origin.
    void LimpaPromocao(const QString& Origem);
    // The agenda 5000 of the partner's promotions (every day from 2021 to 2050) when missing.
    void CriaAgendaTodoDia();

    // Evaluates the promotions of one kind (F, J, S, P, L, D or R) valid today over the open sale's
    // items and writes each item's discount; the total granted by this call. An error of the item
    // query reaches the caller.
    double DescontoPromocao(const QString& Tipo);
    // True when every required list of the promotion has a live item in the sale; false on an error.
    bool RequisitoPromocaoLista(int Cupom, int Promo);
    // One item's promotion or customer-price discount, price and rule letter.
    void GravaPromocaoItem(int Item, double Desconto, double Preco, const QString& Tipo);
    // The sum of vlr_valor_list of the sale's live items; 0 on an error.
    double CalculaDescontoPromocao(int cupom);

    // Re-prices the open sale's items by its customer's rules (class discount, surcharge over cost,
    // price conditions, differentiated prices) for the payment kind ('V' paid at once); the total of
    // the discounts written (negative: a net surcharge), 0 below one cent. `IsPost` has no effect.
    double DescontoClienteFidelidade(QChar FormaPag, bool IsPost);
};

extern TDMVendas* DMVendas;
