#pragma once
// The shared data module: the datasets of the sales, comanda and XML databases, the fiscal component
// they hand on, and the core's own routines: posting with retries, running one statement on a
// connection, query parameters, the next code of a table, numbers for SQL, the two generic REST calls,
// the row stamps, the supervisor's authorisation, the structure upgrade, the tax tables and the cloud
// services. Each area above core keeps its routines on a data class of its own library (TDMNfce,
// TDMVendas, ...), which reaches these datasets and routines through DMDados.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include <nlohmann/json_fwd.hpp>

class QDate;
class QLabel;
class TConjuntoDados;
class TConexaoBanco;
class TConsultaBanco;
class TTabelaMemoria;
class TVEZuNFe;

class TDMDados : public QObject {
public:
    explicit TDMDados(QObject* parent = nullptr);
    ~TDMDados() override;

    // Queries of the sales database (DMConnect->DBVenda).
    TConsultaBanco *qrEmp, *qrConfig, *qrProduto, *qrProd, *qrCons, *qrPesquisaGeral, *qrBarrasVinc, *qrRefer, *qrCli,
        *qrPesqCli, *qrSenha, *qrSenhaCli, *qrFunPag, *tbNota, *tbItem, *qrItem, *qrTotal, *qrTotItens, *qrQtdExp,
        *qrNotaExp, *qrItemExp, *tbPgto, *qrSan, *qrSan2, *qrIdCupom, *qrCesta, *qrBandeiras, *qrProtNfc, *qrStsSat,
        *qrCartaoSatPendente, *qrSequencialPdv, *qrSysVX, *ReceitaGera;
    // Queries of the comanda database (DMConnect->DBComanda).
    TConsultaBanco *qrCart, *qrStsCart, *qrBxItCrt, *qrChkCrt, *qrNotaCMD, *qrRcNota, *qrRcItem, *qrRcNum, *qrGridCmd,
        *qrGridMultiCmd, *qrTotalCmd, *qrCMD_Aberta, *qrCMD_Transf, *qrDocPendentes, *TextAgrupa, *TextNaoAgrupa,
        *TextAgrupaConferencia, *TextSqlOrcamento;
    // Queries and commands of the XML database (DMConnect->dbXml).
    TConsultaBanco *qrNfcPendente, *qrNFCInfo, *qrXml, *qrXmlNav, *ComandoBancoXml, *ComandoBancoXml_Until;
    // Other commands: cmdPDV and the texts of the structure upgrade on the local, server and comanda
    // connections.
    TConsultaBanco *cmdPDV, *OBJETOS_CONEXAO_LOCAL, *OBJETOS_CONEXAO_SERVIDOR, *OBJETOS_CONEXAO_COMANDAS,
        *TextSqlProcedureReplica;
    // Client datasets: cdsProd and tbCons take the rows of qrProd and qrCons; the others are filled by code.
    TTabelaMemoria *cdsProd, *tbCons, *cdsNota, *cdsItem, *cdsDepart, *cdsProdImage, *cdsGroupItens, *cdsSH, *cdsRfid,
        *cdsCred, *cdsPos, *cdsDeb, *cdsDescontoProdPrePago, *cdsNfeCfg, *cdsNfeTerminal, *cdsDelivery;

    // The NF-e/NFC-e fiscal component. This module only holds it: the fiscal services make it as a
    // child of this module (so that it goes with the module) and configure and use it.
    TVEZuNFe* AcNFC = nullptr;

    QString SQLIconeDepart; // department icons of the product lookup
    QString SQLTotalDinheiro; // cash of an operator's movement day (:piFun, :pdDat)
    QString SQLTotalVendas; // sales of an operator's movement day (:piFun, :pdDat)
    QLabel* LabelAuxiliar = nullptr; // a label without owner, for the issuing window

    void DataModuleCreate();
    void DataModuleDestroy();
    // Called at start-up; performs nothing.
    void CarregaAtalhos();

    // Posts a dataset in insert or edit state: 10 tries 200 ms apart, each in a transaction of the
    // sales connection, then the operator is asked whether to try again (at most PerguntasGravacao
    // times, for the write or, while a TAcaoOperador lives, for the whole action; a full disk goes to
    // the operator at once, saying where). True at once in browse state; false when the record was
    // not written, the dataset then still in insert or edit state.
    [[nodiscard]] bool GravaRegistro(TConjuntoDados* dataset, const QString& texto);
    static constexpr int TentativasGravacao = 10;
    static constexpr int PerguntasGravacao = 3;
    // One action of the operator (a closing, an item) while the object lives: every write of it that
    // fails shares one allowance of PerguntasGravacao questions, so that a full disk asks the
    // operator that many times for the action, not for each of its writes; a write that finds the
    // allowance spent is left unwritten (logged). Objects made inside it belong to the outer one.
    class TAcaoOperador {
    public:
        TAcaoOperador();
        ~TAcaoOperador();
        TAcaoOperador(const TAcaoOperador&) = delete;
        TAcaoOperador& operator=(const TAcaoOperador&) = delete;

    private:
        TDMDados* dados_;
    };
    // The same for the statements that `grava` runs, all in one transaction of each try; `desfeita`
    // runs after each try that was undone.
    [[nodiscard]] bool GravaComTentativas(const QString& nome, const QString& texto, const std::function<void()>& grava,
        const std::function<void()>& desfeita = {});
    // Closes the query and sets each named parameter to the value of the same index.
    void AtribuiParametros(TConsultaBanco* query, const QStringList& nomes, const QVariantList& valores);
    // Run one statement on the sales, comanda or XML connection; on an error log it, show the
    // statement when `mostra` is set, and give False. Values from outside go only as parameters.
    [[nodiscard]] bool ExecutaComandoSql(const QString& sql, bool mostra);
    [[nodiscard]] bool ExecutaComandoSql(
        const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra);
    [[nodiscard]] bool ExecutaComandasComandoSql(const QString& sql, bool mostra);
    [[nodiscard]] bool ExecutaComandasComandoSql(
        const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra);
    [[nodiscard]] bool ExecutaXmlComandoSql(const QString& sql, bool mostra);
    [[nodiscard]] bool ExecutaXmlComandoSql(
        const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra);
    // The largest value of the column plus 1; 1 for an empty table or a null. The names are the
    // program's own constants.
    int ProximoCodigo(const QString& tabela, const QString& coluna);
    // Sales not yet exported; -1 on any error.
    int QtdeNaoExportadas();
    // The number as the program writes it, with a decimal point.
    QString FormataValorSql(double valor);
    // The maker's cloud API through the REST client; "[]" unless the call gave an answer.
    QString ExecutaApiRest(
        const QString& endereco, const QString& metodo, const QString& token, const QString& parametros);
    // A function of the maker's data service; no array (null) on an error.
    nlohmann::ordered_json ExecutaRest(const QString& funcao, const nlohmann::ordered_json& parametros);

    // Row stamps (AUTENTICA) of the sales connection: sales, sale items, products and cash movements.
    // Each routine reads the row by its key, joins the texts of the stamped columns, and writes the
    // stamp back; the stamp is the answer, 0 when the row is missing or the update failed. An error
    // while reading the row reaches the caller; an error of the update is swallowed.
public:
    // Stamps the VND_NOTA row; with `itens`, also every VND_ITEM row of the sale (cancelled ones too).
    int AutenticaCupom(int nota, bool itens);
    int AutenticaItem(int item);
    int AutenticaProduto(int produto);
    // True when the product exists and its stored stamp (NULL counts as 0) matches its columns.
    bool Chk_AutenticaProduto(int produto);
    // Reads the first row of `select`, joins the texts of `colunas` in order and runs `update` with
    // the stamp's digits in place of its one "%s".
    int AutenticaTable(const QString& tabela, const QString& select, const QStringList& colunas, const QString& update);
    int AutenticaSaida(int saida);
    // The sales connection (DMConnect->DBVenda); EErroBanco when there is none.
    static TConexaoBanco& ConexaoVenda();

    // The users' passwords and rights (table SENHA) as the logon and the authorization dialogs read
    // them, and the record of each supervisor authorization (table log_autoriza).
public:
    // One authorization as log_autoriza keeps it.
    struct TAutorizacao {
        QString tipo; // the kind, two letters ("CI", "DN", "VL", ...)
        QString status; // the outcome, two letters ("AS", "NS", "D", ...)
        double valor = 0.0;
        int cod_autoriza = 0; // who authorized; 0 when refused
        int cod_func = 0; // the logged operator
    };

    // Opens qrSenha on the employee (FLG_ORIGEM 'F') whose code or badge is the text; true when a
    // row was found. A text that is not a whole number, or an error, leaves the query closed.
    bool AbreSenhaUsuario(const QString& texto);
    // Whether the employee of the qrSenha row is on leave: DATA_AFASTAMENTO holds a date after
    // 9 January 1900 (older values are the back office's empty dates).
    bool UsuarioAfastado();
    // The same with qrSenhaCli on the customers (FLG_ORIGEM 'C').
    bool AbreSenhaCliente(const QString& texto);
    // Logs the authorization and writes its log_autoriza row; false when the row was not written.
    [[nodiscard]] bool GravaAutorizacao(int cod_vnd_nota, int item, const TAutorizacao& autorizacao);

    // The structure upgrade of the sales, XML, archive and comanda databases.
public:
    // The whole upgrade, once per start before the configuration is read. Every step creates only what
    // is missing; a step that fails is logged or ignored and the next start tries it again.
    void VerificaEstrutura();
    // The three tables of the current half-year's XML database and of the archive, and the copy of the
    // documents that older versions kept in the sales database into the XML database of their half-year.
    void VerificaEstruturaXMl();
    // The columns of the comanda database.
    void VerificaEstruturaCMD();
    // Widens nfe_cfg.token_uf to 36 characters when it is narrower than 35.
    void VerificaCampoToken();
    // The series of sales recorded without one: the sale code divided by 1,000,000.
    void VerificaSerieNull();
    // The instance named by the connection's Data Source (after the first backslash, at most 100
    // characters), or the whole Data Source when it names none.
    QString AchaInstanciaBanco(TConexaoBanco* conexao);

private:
    // The operator's action under way (nesting depth) and the questions it asked so far.
    int acoesOperador_ = 0;
    int perguntasAcao_ = 0;
    // The steps of the sales database, the XML databases and the tax tables.
    void VerificaEstruturaVenda();
    // CriaBanco that logs and shows its failure instead of raising; True when the database is there.
    [[nodiscard]] bool CriaBancoRelatando(const QString& banco, const QString& pasta);
    // Creates the XML tables missing in that database (USE on the XML connection).
    void VerificaTabelasXml(const QString& banco);
    // Copies the documents of the sales database's own nfe_documento, from 2023 on, into the XML
    // database of each one's half-year when that database has none of that half-year yet.
    void CopiaDocumentosLegados();

public:
    // The tax reference tables of the sales database.
public:
    // Fills produto_cest from "NorvaCest.dll" beside the program when it is empty or cannot be read;
    // a missing or refused file raises.
    void VerificaCest();
    // Fills ncm_list from "ncmlist.dll" beside the program when it is empty; every error is ignored.
    void CarregaNCM0104();
    // Rewrites the 27 built-in rows of icms_uf unless the ICMS rate of AL reads exactly 17.
    void AtualizaIcmsUF();
    // Rewrites the 20 built-in rows of fcp_ncm unless the FCP of NCM "1" in AL reads exactly 1.
    void AtualizaFcpNcm();
    // The ICMS and FCP rates of the state (0 and 0 without a row); an error leaves both as they were.
    void AchaIcmsUF(const QString& uf, double& icms, double& fcp);
    // The FCP rate of the longest prefix of the NCM's digits (8 down to 1) that has a row for the
    // state; 0 when none has one or the state is not one of the 27.
    double AchaFcpNcm(const QString& ncm, const QString& uf);

    // The maker's cloud and the world around the till: the cloud API login and the status of its calls,
    // the terminal statistics, downloads, the DANFE sent to the customer by messaging, the version
    // check, the back-office integrator's status and the store server's stock.
public:
    // The bearer token of the cloud API: the one kept in SessaoApi while it is less than a day old,
    // otherwise a new login; empty when none could be had. An answer of the login that is no JSON
    // text raises.
    QString KVapi_GetToken();
    // The HTTP status of the last cloud API call; for 400 to 999 the operator is shown the address
    // less the base address, the status and its text.
    int TrataRetornoKVApi();
    // Sends the CNPJ, the last NFC-e number, the version and the terminal token to the maker's
    // server REST ("updstanfeterminal").
    void GravaEstatistica();
    // Downloads the address into the file (replaced); True, or EFalhaTransferencia.
    bool BaixaArquivo(const QString& sUrl, const QString& sFile);
    // Publishes the DANFE PDF by FTP under a name that cannot be guessed and asks the cloud to send
    // its address to the customer of the messaging interaction. Only an error of the login raises.
    void EnviaDanfeZap(const QString& Arquivo);

    // True when the cloud offers a version above VersaoSistema.VersaoLocal; `status` 1 essential,
    // 2 important.
    bool VerificaVersao(int& status);
    // "ON-LINE", "OFF-LINE", "OFF" or "???" from INTEGRADOR_STATUS.
    void StatusIntegrador(QString& texto);
    // Reloads cdsProd when the integrator has refreshed the product table.
    void VerificaAtualizacaoProduto();
    void GravaStatusAtualizacaoProduto();
    // The store server's total stock of the product; 0 when none is known.
    double ConsultaEstoqueServidor(int produto);
    // Performs nothing.
    void ManutencaoTabelas();
};

extern TDMDados* DMDados;
