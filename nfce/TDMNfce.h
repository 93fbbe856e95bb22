#pragma once
// The NFC-e area of the data module: the fiscal configuration, the numbering, the documents in
// the XML databases and their sending, the item taxes, the mail of the documents and their
// printing.

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QDate;
class QLabel;
class TConsultaBanco;
class TVEZuNFe;
class TVEZuNFeDANFCeFortes;
class TVEZuSATExtratoFortes;

class TModulosSistema;
struct TTabela;

// The items of one document that vnd_item_imp_nf has rows of, as TDMNfce::AchaItensFiscal read
// them (none read yet when `Itens` is empty).
struct TItensFiscaisLidos {
    int Modelo = 0;
    int Serie = 0;
    int Numero = 0;
    std::optional<QSet<int>> Itens;
};

class TDMNfce : public QObject {
public:
    explicit TDMNfce(QObject* parent = nullptr);
    ~TDMNfce() override;
    TDMNfce(const TDMNfce&) = delete;
    TDMNfce& operator=(const TDMNfce&) = delete;

    // Makes, in `modulos`, the data objects of the areas below this one and then this one's.
    static void CriaAreas(TModulosSistema& modulos);

    // The fiscal data of an issued sale: the tax values of each item of the
    // document, the approximate taxes of the sale, whether the terminal is sending on line, and the
    // sale's document in the XML database of the half-year.
public:
    // Writes each item's tax values of the first document of the component into vnd_item_imp_nf
    // (updated when the document's row of the item exists, else inserted), all in one transaction
    // (a savepoint of the caller's): every item or none. A failure is logged and raised, nothing of
    // the step written.
    void AtualizaItensFiscal(int Cupom, TVEZuNFe* NF);
    void AtualizaItensFiscal(int Cupom, const class TNFe& NFe);
    // The sale's live items (CHK_EXCLUIDO not "T") numbered 1 to n in NF_ITEM by their order of entry
    // (COD_VND_ITEM), in one statement; an item already carrying its number is not written again and
    // excluded items keep theirs. A failure is logged and leaves the numbers as they were.
    void NumeraItens(int Cupom);
    // The same for an issued CF-e, keyed by model 59, the terminal's series, the CF-e's number (nCFe)
    // and the item's position; only the ICMS and PIS values of a CF-e are written. A failed item
    // shows "Erro ao gravar dados" (the reason goes to the log) and the others follow.
    void AtualizaItensFiscalCF(int Cupom, const class TCFe& CFe);
    // Whether vnd_item_imp_nf has the row of that item of the document (model, series, number).
    // The document's rows are read into `Lidos` at the first question about the document and the
    // other items are answered from there: one query per document, however many items it has. A
    // read error reaches the caller.
    bool AchaItensFiscal(int Modelo, int Serie, int Numero, int Item, TItensFiscaisLidos& Lidos);
    // The document totals from its items (the first document of AcNFC when none is given): the
    // sums of each item's PIS, COFINS, ICMS, base, exempted ICMS, FCP, approximate taxes, amount,
    // discount and other charges, each rounded to 2 decimals before it is added; vNF the sum of the
    // rounded net amounts plus the freight already in the totals. Other totals are left alone.
    static void RecalculaTributos(class TNFe& NFe);
    void RecalculaTributos();
    // The ICMS of the sale's live taxed items ((rate / 100) x (total + share)); 0 when none.
    double TotalIcmsCupom(int Cupom);
    // The approximate state and federal taxes of the open sale by the products' IBPT rates; a failed
    // read of a product ends the sum with what was added.
    void CalcTrib(double& nEst, double& nFed);
    // True when the terminal's own status row (by StatusTerminal.token32) says on line (mode 1) with
    // its last transmission under 8 s.
    bool VerificaNotaOnLine();
    // Writes StatusTerminal into the terminal's own nfe_terminal_status row, without waiting for the
    // disk (the next write that waits takes it there); an error is shown ("Erro ao gravar dados") and
    // the caller goes on.
    void AtualizaStatusTerminal();
    // cod_status of the sale's document of that emission mode (1 normal, 9 off line); -777 when
    // there is none, and then a CF-e of the sale already issued (SAT answer 6000) sets
    // SessaoVenda.ForcarFechamento. A database error gives what was reached: 0 before the first
    // answer, so that a document that could not be looked for is not taken as missing.
    int AchaDocNfc(int Cupom, int TipoEmissao);
    // The sale's documents left in generation ('G') become to be sent ('F').
    void VerificaStatusDocumento(int Cupom);

    // The sale confirmed by its authorised NFC-e wherever the document reached the store (the send
    // queue, the tools window) or the sale was left unconfirmed (the program ended, or the disk was
    // full, after the document was stored): the sale row confirmed with the document's key, number
    // and model together with the document's item tax values and payment forms, as the closing
    // writes them, in one transaction of the sales connection, so that a sale is never confirmed
    // without its rows. The document is stored first (its own database): a sale found unconfirmed
    // with its stored authorised document is confirmed by the next start of the till.
public:
    // With that document (authorised); true when written, false (logged, nothing written) when the
    // sale has no row or a write failed.
    bool ConfirmaVendaDocumento(int Cupom, const class TNFe& NFe);
    // With the sale's stored authorised document ('C' in the XML database of its half-year) when its
    // protocol authorises it (100 or 150) for its own key and digest; false when there is none or a
    // write failed (logged, the sale left as it was).
    bool ConfirmaVendaAutorizada(int Cupom);
    // Every sale of the series left unconfirmed (FLG_CONFIRMADA 'F') that has its stored authorised
    // document; the number confirmed.
    int ConfirmaVendasAutorizadas(int Serie);

    // The terminal's fiscal configuration (nfe_cfg, nfe_terminal, nfe_cfg_adicional), the ICMS codes
    // and the state rates that it reads, the state's contingency, the status service and the checks of
    // the tax tables that the till start-up runs.
public:
    // Loads nfe_cfg and the active model-65 nfe_terminal row into ParametrosSistema.NF_Config, with
    // the mail settings, the regime of the store and the state's ICMS and FCP rates.
    void CarregaConfigFiscal();
    QString FormataCSC(const QString& UF, const QString& Token);
    // Configures the fiscal component AcNFC (made when there is none) from NF_Config, then the fiscal
    // data module's component, and sets ParametrosSistema.CFG_NFC_CARREGADA. In homologation a store
    // whose CNPJ is the software house's sends to RS. The web-service time-out is 25 s.
    void CarregaConfigNFC();
    // The file folders of AcNFC (the date is not used).
    void ConfiguraPastaMes(const QDateTime& Dat);
    // The text of the component's state into LabelStatusNfc, painted at once when it is shown.
    void AcNFCStatusChange();
    // The status texts of the component's states ("..." idle; empty for a state without one).
    static QString TextoStatusNfc(int estado);
    QLabel* LabelStatusNfc = nullptr; // the status text of the fiscal component, made on first use
    // The ICMS percentages of codes 1 to 19 into SessaoVenda.vIcms; an error reaches the caller.
    void CarregaIcms();
    // nfe_cfg.regime_trib; 0 on any error.
    int RegimeTributario();
    // Downloads the store's additional settings and tasks from the cloud and stores them.
    void KVapi_ImportaConfiguracoesAdicionais();
    void AtualizaConfiguracoesAdicionais(const struct TConfig& cCfg, const QString& sConfig, const QString& sTarefas);
    // Refreshes nfe_cfg_adicional from the cloud, reads it into ConfiguracaoAdicional and applies a
    // regime change that has come due; never raises.
    void CarregaConfiguracoesAdicionais();
    void AtualizaRegimeTributario(int Regime, const QString& cnpj);
    // Writes the DANFE printing options of NF_Config (imp_forma, imp_modelo, imp_offline) into the
    // store's nfe_cfg row; false when the statement failed (the failure is shown).
    [[nodiscard]] bool GravaCfgImp();
    // Writes the mail settings of NF_Config.ConfigEmail into the store's nfe_cfg row, the password
    // in the form the back office reads; false when the statement failed (the failure is shown).
    [[nodiscard]] bool GravaCfgEmail();
    // Compares the NCM table file with the version the cloud publishes and downloads a newer one;
    // never raises.
    void VerificaTabelasNFE();
    // With the versions the cloud publishes: downloads the NCM table file when its version differs
    // from the stored one (no row counts as different) and stores the version once the new file is
    // in place; a failed download keeps the file and the version. A database error reaches the caller.
    void AtualizaTabelasNFC(const TTabela& Tabelas);
    // Loads of the tax tables that the terminal offers and that do nothing: the tables come with
    // the structure upgrade and the cloud's NCM file.
    void CarregaNCM();
    void CarregaCEST();
    void CarregaVersaoTabelaNFE();
    void CarregaDadosTrib(int Codigo);
    // True when the state's tax authority is in contingency; sets SessaoVenda.VersaoMinima. False on
    // any failure.
    bool VerificaContingenciaUF(const QString& uf);
    // True when the status service runs; installs or starts it when it does not (then False).
    bool VerificaServicoStatus();
    // Fills cad_cst from NorvaCst.dll once, for the store's state; never raises.
    void AtualizaCstBeneficio();

    TConsultaBanco* qrListaIcms = nullptr; // ICMS codes 1 to 19, made on first use

    // Numbering of the NFC-e sales and the pending documents (sales and XML connections).
public:
    // The next NFC-e number of a series: the highest model-65 number of the series plus 1. With
    // `Ajusta`, outside SP and CE, a receipt being inserted whose code does not match series ×
    // 1,000,000 + that number gives the number of its code instead ("Ajustando numero da NFC"),
    // unless a model-65 sale of the series already has that number: a number once used is never
    // handed out again. Raises what the query raises.
    int ProximaNfc(int Serie, bool Ajusta);
    // nf_modelo of the sale; 0 when it is missing or the read fails.
    int AchaModeloNota(int Cupom);
    // data_emissao of the sale; an invalid date-time when it is missing or the read fails.
    QDateTime AchaDataNota(int Cupom);
    // The payments of the first document of the fiscal component (of `NFe`): their sum, and the
    // shortfall against the note total plus the change (above 0.008) added to the first positive
    // payment, the payments of means "other" before it described "Voucher".
    double SomaPag();
    void VerificaPagNF();
    void RecalculaPag();
    static double SomaPag(const class TNFe& NFe);
    static void VerificaPagNF(class TNFe& NFe);
    static void RecalculaPag(class TNFe& NFe);
    // Opens qrNfcPendente on the model-65 documents not yet authorised ('F', 'R' and '?', whose
    // outcome is unknown) and those whose deferred cancellation is still to be sent, of the current
    // half-year and, when it exists, of the previous one; one row per sale. True when there is any.
    // The two arguments do not change the query.
    bool VerificaNFCPendente(int NumNotas, bool MostraSemStatus);

    // The store of the sale's fiscal documents in the XML database of the sale's half-year: the
    // documents (nfe_documento, one row per sale and emission mode), the cancellations (nfe_cancelada)
    // and the voided numbers (nfe_Inutiliza), and loading a stored document into the fiscal component.
public:
    // The table of the XML database of the sale's half-year (by the sale's date; today's when it has
    // none), named with its database.
    QString TabelaXmlDoCupom(int Cupom, const QString& tabela);
    // Inserts or rewrites the row (Cupom, iTipoEmis) in the database of the sale's half-year. The
    // key and the digest written are those of the XML stored (the ones given when the XML carries
    // none); the first date stays. False, with the error shown, when the row could not be written:
    // the caller does not go on as if the document were stored.
    [[nodiscard]] bool GravaDocNfc(int Cupom, const QString& sChave, const QString& sXml, const QString& Sts,
        const QString& sProt, const QString& sDig, int iTipoEmis, int iTempoTransm);
    // digest_value of the row in the XML database of the sale's half-year; empty when none.
    QString AchaDigNfc(int Cupom, int TipoEmissao);
    // The text between "<DigestValue>" and "</DigestValue>"; empty when the XML has none.
    static QString AchaDigestValue(const QString& xml);
    // Sets flg_enviada of the row; false when the statement failed (logged).
    bool AlteraStatusDocNfc(int Cupom, int TipoEmissao, const QString& Status);
    // Records an error number on the row unless it already holds a time-out (12002).
    void GravaCodErroDocNfc(int Cupom, int TipoEmissao, int Erro);
    // The key into the sale's vnd_nota row, to be exported again.
    bool AtualizaChaveNFC(int Cupom, const QString& Chave);
    // The sale's stored document into the fiscal component: its authorised model-65 row, else the
    // row of the highest letter. "Documento não encontrado!" and false when there is none.
    bool CarregaXmlBco(int Cupom, bool IsDig);
    // The sale's stored document with ChaveOld replaced by ChaveNew and the emission type of the new
    // key, signed again, into the fiscal component (a document whose key changed carries a signature
    // of its own, never a digest copied from elsewhere). False when there is no document or it
    // could not be signed (shown).
    bool CarregaXmlBcoChave(int Cupom, const QString& ChaveOld, const QString& ChaveNew);
    // The key with its emission-type digit toggled (9 to 1, anything else to 9) and its check digit
    // worked out again.
    static QString ChaveNfeOfToChaveNfeOn(const QString& Chave);
    // Inserts or rewrites the sale's nfe_cancelada row; false, with the error shown, when it failed.
    [[nodiscard]] bool GravaDocNfcCancelada(
        int Cupom, int Modelo, const QString& sChave, const QString& sXml, const QString& sProt);
    // Tipo 1: the cancellation protocol on every row of the sale; otherwise a mode-0 row holding it.
    bool GravaProtocoloCancNFE(int Cupom, const QString& Protocolo, int Tipo);
    // A nfe_Inutiliza row of the current half-year for the voided range of the terminal's series,
    // with the fiscal component's voiding answer (procInutNFe) and protocol; false, with the error
    // shown, when it failed.
    [[nodiscard]] bool GravaDocNfcInutilizada(int NfIni, int NfFin);
    // Voids the numbers NFCIni to NFCFin of the terminal's series (model 65, this year) at the
    // authority and records the range. A refusal is shown and nothing is recorded; outside list
    // mode the voided range, its reception and protocol are shown. True when voided and recorded.
    bool InutilizaNFCFaixa(int NFCIni, int NFCFin, bool Lista);
    // Voids each number of the list in order, one at a time; a line that is not a number is skipped
    // and a refusal does not stop the next line. The count of numbers voided and recorded.
    int InutilizaNFCLista(const QStringList& Lista);
    // The number of documents the send queue takes: the sales with a model-65 'F' or 'R' document in
    // the current half-year plus those of the previous one (when it exists); -1 on an error.
    int QtdeNfcPendente();

    // The hand-off of a fiscal document to the outside electronic-document service through its
    // request rows (nfe_documento_eletronico, on the SAT hand-off connection), and the protocol queries
    // of a stored NFC-e at the tax authority.
public:
    // Inserts the request `id` with the document XML: the first document of the fiscal component
    // for model 65, the CF-e of `Sat` for model 59. False when a request with that id exists, when
    // there is no document or when the insert failed (logged, nothing shown).
    bool EnviaDocumentoEletronico(const QString& id, int Modelo, int Cliente, class TVEZuSAT* Sat = nullptr);
    // The request's progress text; status := its finished flag ('T' when finished). An unknown id
    // (or a failed read) gives an empty text and leaves status as it was.
    QString StsDocumentoEletronico(const QString& sID, QString& status);
    // The answer of the request: true when it was issued ('C'); the outputs are filled from the row
    // whenever it exists.
    bool ProcessaRespostaDocumentoEletronico(const QString& Id, QString& Serie, QString& Chave, QString& Xml,
        QString& Protocolo, int& Documento, int& Nfe, int& Modelo);
    // Marks the request cancelled by the operator ('X') on the connection where the request lives;
    // false when it could not be written.
    bool CancelaProcessoDocumentoEletronico(const QString& sId);
    // The cStat of the authority's protocol query of the stored NFC-e of that series and number; -1
    // when it is not stored ("Nota não encontrada!"), nothing could be asked or the query failed.
    int ConsultaNotaSefaz(int Nota, int Serie);
    // The same for the stored document of the sale iNot; -1 on any failure.
    int ConsultaNFC(int iNot);
    // The protocol query of the key with the fiscal component; its cStat, -1 when it has none.
    int ConsultaChaveSefaz(const QString& Chave);

    // What the lookup of a stored NFC-e shows: its row and the values read from its XML.
    struct TInfoNfc {
        int Cupom = 0;
        QString Status; // flg_enviada
        int ModoEmissao = 0;
        QString Xml; // as the fiscal component reads it
        QDateTime DataEmissao;
        QString serie, nNF, nProt, dhRecbto, cStat, xMotivo, Id, vNF;
    };
    // The sale's row in the XML database of its half-year, highest status letter first; false when
    // there is none (a failed read is logged).
    bool LeInfoNfc(int Cupom, TInfoNfc& Info);

    // The stored fiscal documents of a period for the export of the tools window: NFC-e, CF-e and
    // cancellations of the XML database of the period's half-year.
public:
    enum class TTipoXml { NFC, CFE, CNC, INU };
    struct TXmlExportado {
        int Cupom = 0;
        QDateTime Data; // emission, or cancellation for CNC
        bool Cancelamento = false;
        QString Id; // the file name without ".xml"
        QString Xml;
    };
    // The documents of the kind whose date lies from Inicio to Fim (both days whole), in the database
    // of Inicio's half-year. NFC with ApenasComProtocolo keeps only the documents stored with their
    // protocol (nfeProc). A failed read is logged and gives what was read.
    QList<TXmlExportado> ListaXmlPeriodo(const QDate& Inicio, const QDate& Fim, TTipoXml Tipo, bool ApenasComProtocolo);

    // Tax codes of a sale item: CFOP, CST or CSOSN from the product's tax situation letter (T taxed,
    // F tax substitution, I exempt, N not taxed), the reduced-base test and the CEST of an NCM.
public:
    // The CFOP ("5101" own production, "5102" resale, "5405" for letter F) and the CST (regime
    // normal) or CSOSN (Simples Nacional) of an item. With chk_cst_cadastro "T" a three-character CST
    // of the current qrProduto row wins. A letter outside T, F, I, N leaves `Cst` as it came; `iPis`
    // and `iCofins` are left as they came.
    void AchaCfopCstItem(
        int Produto, int Depart, const QString& SitTrib, QString& Cfop, QString& Cst, int& iPis, int& iCofins);
    // True when the regime is not Simples Nacional (1), the letter is "T", the gross rate is above 0
    // and exceeds the normal rate by more than 1 point.
    bool VerificaReducaoBaseCalculo(int CRT, const QString& SitTrib, double nBruto, double nNormal);
    // The CEST of the longest prefix (8 down to 2 digits) of the NCM's digits found in produto_cest;
    // empty when none.
    void AchaCest(const QString& ncm, QString& cest);
    // Whether the store produces the product: types 3 to 6 of cod_tipo_prod; the department's
    // production flag when the type cannot be read; false for a missing product. Kitchen tickets use
    // it too.
    bool ProdutoProducao(int Produto, int Depart);
    // The state of the store (two letters, upper case); empty when the store is not loaded.
    QString UfLoja() const;
    // The code of the product's letter for the configured regime; the text stays as it came when the
    // product is not found.
    void CstSitTrib(const QString& Produto, QString& Cst);
    // The benefit code and whether it exempts ICMS from the cad_cst row of the CST; both cleared
    // first, a failed read counting as no row.
    void AchaCstBeneficio(const QString& Cst, QString& Beneficio, bool& Desonera);
    // Whether an item under tax substitution has a reduced effective base: its product's gross ICMS
    // rate is above 0 and above the item's ICMS rate by more than 1 point.
    bool VerificaReducaoBaseEfetiva(double PercIcmsBruto, double IcmsItem);
    // The NCM that the item carries: 19012000 becomes 19012010; an expired code of ncm_list gives
    // its successor.
    void VerificaNCMValido(const QString& NCM, QString& Resultado);
    // The ICMS percentage of an ICMS code; 0 when it has no row.
    double AchaIcms(int Codigo);
    // Corrections of the items of a built NFC-e (the first document of AcNFC when none is given)
    // before it is signed: the codes the terminal issues and the product's own, the benefit codes
    // and the exempted ICMS, a negative effective base, and the NCM, barcode and CEST of the product.
    void VerificaCSTCadastro(class TNFe& NFe);
    void VerificaCSTBeneficio(class TNFe& NFe);
    static void VerificaImpostosItens(class TNFe& NFe);
    void VerificaNCMCadastro(class TNFe& NFe, bool CorrigeNcm, bool CorrigeBarras);
    void VerificaCSTCadastro();
    void VerificaCSTBeneficio();
    void VerificaImpostosItens();
    void VerificaNCMCadastro(bool CorrigeNcm, bool CorrigeBarras);

    // The mail of the sale's fiscal document to the consumer.
public:
    // Applies NF_Config.ConfigEmail to the module's mail component (made on first use, the design
    // values until then) and links it to the fiscal component AcNFC and the SAT holder.
    void ConfiguraEmailFiscal();
    // Sends Email the document of the sale just issued: the NFC-e with its DANFE as PDF, or the
    // CF-e with its extract as PDF (#NFC_XML/SAT/ExtratoCFe.pdf beside the program). Any
    // failure ends in the message "Falha ao enviar email!" and false; the sale goes on.
    bool EnviaEmail(const QString& Email);

    // Printing the sale's fiscal document in the background.
public:
    // Queues the print of the loaded document and returns at once: model 59 the extract of the
    // CF-e, any other model the DANFCe of each document loaded in AcNFC through its linked DANFE.
    // The job runs on the GUI thread; a failure is logged and shown ("Erro ao imprimir Danfe!"),
    // never taken for a printed receipt.
    void ImprimeDanfe_TK(int modelo);
    // The body of that job, run at once; raises what the report raises.
    void ImprimeDanfe(int modelo);
    // The DANFE of the first document in AcNFC as a PDF file, DANFE_PDF/<key digits>-nfe.pdf in the
    // terminal's folder, through the report form (the receipt printer's DANFCe is linked back
    // afterwards when the terminal prints on it, also when the PDF fails); true when written. A
    // failure is logged and the caller goes on.
    bool GeraDanfeNfcPdf();

    // The report forms of the fiscal documents and the terminal's printing settings.
public:
    // The DANFCe and the CF-e extrato as report forms (a printer of the system, the PDF files);
    // made by CriaRelatoriosDanfe, owned by the module.
    TVEZuNFeDANFCeFortes* DanfeFortes = nullptr;
    TVEZuSATExtratoFortes* SATExtratoFortes = nullptr;
    // Makes the two report forms once with their design settings (later calls do nothing).
    void CriaRelatoriosDanfe();
    // Applies the printing settings of ParametrosSistema.NF_Config: paper, margins and the parts
    // printed into the DANFCe and extrato components; on a receipt-printer terminal the receipt
    // printer's port, dialect and sizes, and its DANFCe and extrato become those of AcNFC and the
    // SAT holder; otherwise the report forms do. Then the linked DANFE's printer, margins, logo and
    // the program's credit line.
    void AtualizaConfiguracaoDanfe();

private:
    std::unique_ptr<TVEZuNFeDANFCeFortes> danfeFortes_;
    std::unique_ptr<TVEZuSATExtratoFortes> extratoFortes_;
};

extern TDMNfce* DMNfce;
