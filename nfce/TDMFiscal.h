#pragma once
// The fiscal data module: the document store, the send queue and the contingency. It works on two
// connections of the connection module that the till start-up lends it.

#include <QObject>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <memory>

class QPlainTextEdit;
class QProgressBar;
class TConexaoBanco;
class TNFe;
class TVEZuNFe;
class TVEZuSAT;
enum class TnfFormaPagamento : uint8_t;
enum class TnfBandeiraCartao : uint8_t;

class TDMFiscal : public QObject {
    Q_OBJECT
public:
    explicit TDMFiscal(QObject* parent = nullptr);
    ~TDMFiscal() override;

    TConexaoBanco* ConexaoXml = nullptr; // the fiscal XML database (not owned)
    TConexaoBanco* ConexaoVenda = nullptr; // the sales database (not owned)
    // The progress and the visible log of a queue pass; they belong to the pending-documents window
    // and become null when it frees them.
    QPointer<QProgressBar> Progresso;
    QPointer<QPlainTextEdit> MemoLog;

    // The module's own fiscal component, so that the queue never disturbs the issuing window's.
    TVEZuNFe& AcNFC() const { return *acNfc_; }
    // A second SAT component with the module's file settings (saved sales and cancellations by
    // model, year and month, "CFe-"/"CancCFe-" names, answers in UTF-8); no model, receipt or mail.
    TVEZuSAT& nfSat() const { return *nfSat_; }

    void IniciaConexao(TConexaoBanco* ConnectionXml, TConexaoBanco* ConectionVenda);
    void IniciaControles(QProgressBar* Gauge, QPlainTextEdit* Memo);
    void DataModuleDestroy();
    // The terminal's fiscal configuration applied to the module's component (no state override,
    // no printer or SAT settings; the time-out stays 10 s). It leaves CFG_NFC_CARREGADA alone.
    void CarregaConfigNFC();
    void ConfiguraPastaMes(const QDateTime& Dat);
    // The row (Cupom, TipoEmissao) of the XML connection's current database into the module's
    // component; relabelled for the component for mode 1 only. "Documento não encontrado!" is
    // logged and false given when there is none.
    bool CarregaXmlBco(int Cupom, int TipoEmissao);
    // True when the row (Cupom, TipoEmissao) exists in the XML connection's current database.
    bool AchaDocNfc(int Cupom, int TipoEmissao);
    // The statement with every "from nfe_documento" naming the table of that database.
    static QString ADDBancoXmlSql(const QString& sSQL, const QString& sBanco);
    // One statement on the connection; a failure is logged and gives false.
    bool ExecutaComandoSqlVenda(const QString& sSql);
    bool ExecutaComandoSqlXml(const QString& sSql);
    void AddLog(const QString& Text);
    // No memo: -1. Line below 0: the text as a new last line; otherwise appended to that line after
    // a blank. The index of the last line.
    int AppendLog(const QString& Text, int Linha);
    // StatusTerminal into the terminal's own row, with the pending count; an error is logged.
    void AtualizaStatusTerminal();
    static QString FormataCSC(const QString& UF, const QString& Token);
    // The first nfe_cfg row into ParametrosSistema.NF_Config, without the mail settings, on
    // ConexaoVenda; a missing row or a database error is logged.
    void CarregaConfigFiscal();

    // One vnd_nota_forma_pag row per payment of the first document of the component (the document
    // just issued), on the sales connection, in place of the rows the sale had (a confirmation
    // repeated writes them once), in one transaction: a failure is logged and raised, the sale's
    // earlier rows left as they were.
    void GravaFormaPag(int cupom, TVEZuNFe* NF);
    void GravaFormaPag(int cupom, const TNFe& NFe);
    // The same for an issued CF-e: the sale's earlier rows are replaced, in one transaction.
    void GravaFormaPagCFe(int cupom, const class TCFe& CFe);
    // The numeric payment code of a payment kind (1 cash ... 99 other).
    static int TPagToPag(TnfFormaPagamento forma);
    // The card data of a sale's first cad_tef row; an empty acquirer CNPJ is looked up in the
    // acquirers' table by the network code, else by the acquirer's name. True when a CNPJ is known;
    // false, with the four texts empty, when the sale has no card row or it cannot be read.
    bool DadosTef(int cupom, QString& cnpj, QString& bandeira, QString& autorizacao, QString& flg_dc);
    // The card brand named in a free text.
    static TnfBandeiraCartao AchaBandeira(const QString& Bandeira);

    // The send queue of the documents not yet authorised.
#include "nfce/TDMFiscal_Fila.inc"

private:
    std::unique_ptr<TVEZuNFe> acNfc_;
    std::unique_ptr<TVEZuSAT> nfSat_;
};

extern TDMFiscal* DMFiscal;
