/*
 * Holds the NFC-e and SAT components with their settings, and gives database, log and status
 * services around them. The two connections and the two controls are lent by the caller:
 * IniciaConexao has to come before the methods that use the database, while the log methods do
 * without a memo. Database failures are written to the log and come back as false, or as nothing
 * at all, so callers do not get an exception for them.
 */
#include "nfce/TDMFiscal.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/RotinasEstrutura.h"
#include "core/TConfigNFE.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "nfce/ConfigFiscalNfe.h"
#include "nfce/StatusTerminalNfc.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "sat/TVEZuSAT.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>

TDMFiscal* DMFiscal = nullptr;

TDMFiscal::TDMFiscal(QObject* parent)
    : QObject(parent)
    , acNfc_(std::make_unique<TVEZuNFe>())
    , nfSat_(std::make_unique<TVEZuSAT>())
{
    // Starting values, so that the component is usable before CarregaConfigNFC applies the store's
    // configuration.
    TConfiguracoesNFe& conf = acNfc_->Configuracoes();
    conf.Geral().SetModeloDF(TnfModeloDF::moNFCe);
    conf.Geral().VersaoQRCode = TnfVersaoQrCode::veqr000;
    conf.Arquivos().SalvarEvento = true;
    conf.WebServices().SetUF(QStringLiteral("AM"));
    conf.WebServices().SetTimeOut(10000);

    TVEZuSAT& sat = *nfSat_;
    // The library is looked for by its name in the terminal's folder or the system's search path.
    sat.SetNomeDLL(QStringLiteral("SAT.DLL"));
    sat.Config.infCFe_versaoDadosEnt = 0.05;
    sat.Config.SetEhUTF8(true);
    TVEZuSATConfigArquivos& arquivos = sat.ConfigArquivos;
    arquivos.SalvarCFe = true;
    arquivos.SalvarCFeCanc = true;
    arquivos.SepararPorModelo = true;
    arquivos.SepararPorAno = true;
    arquivos.SetSepararPorMes(true);
    arquivos.PrefixoArqCFe = QStringLiteral("CFe-");
    arquivos.PrefixoArqCFeCanc = QStringLiteral("CancCFe-");
}

TDMFiscal::~TDMFiscal()
{
    DataModuleDestroy();
}

void TDMFiscal::IniciaConexao(TConexaoBanco* ConnectionXml, TConexaoBanco* ConectionVenda)
{
    ConexaoXml = ConnectionXml;
    ConexaoVenda = ConectionVenda;
}

void TDMFiscal::IniciaControles(QProgressBar* Gauge, QPlainTextEdit* Memo)
{
    Progresso = Gauge;
    MemoLog = Memo;
}

// Only lets go of the pointers; the connections are neither closed nor deleted here. After this
// the database methods behave as if IniciaConexao had not run.
void TDMFiscal::DataModuleDestroy()
{
    ConexaoXml = nullptr;
    ConexaoVenda = nullptr;
}

void TDMFiscal::CarregaConfigFiscal()
{
    // Without the configuration object or the sales connection there is nothing to fill, and the
    // call ends without a log line.
    if (!ParametrosSistema.NF_Config || !ConexaoVenda)
        return;
    try {
        if (!LeConfigFiscal(ConexaoVenda, *ParametrosSistema.NF_Config, false))
            GravaLog(QStringLiteral("Configuração fiscal (nfe_cfg) não encontrada!"));
    } catch (const EErroBanco& erro) {
        GravaLog(erro.Message());
    } catch (const std::exception& erro) {
        GravaLog(QString::fromLocal8Bit(erro.what()));
    }
}

void TDMFiscal::CarregaConfigNFC()
{
    if (ParametrosSistema.NF_Config)
        ConfiguraComponenteNfc(*acNfc_, *ParametrosSistema.NF_Config);
    // Set after the configuration is applied, so this time-out holds whatever the configuration
    // put there.
    acNfc_->Configuracoes().WebServices().SetTimeOut(10000);
}

// The date passed in is ignored; the folders are set by ConfiguraPastasNfc from the component
// alone.
void TDMFiscal::ConfiguraPastaMes(const QDateTime&)
{
    ConfiguraPastasNfc(*acNfc_);
}

bool TDMFiscal::CarregaXmlBco(int Cupom, int TipoEmissao)
{
    // Cleared before anything can fail, so that a false result never leaves the document of an
    // earlier sale loaded.
    acNfc_->NotasFiscais().Clear();
    try {
        if (!ConexaoXml)
            throw std::runtime_error("banco de documentos não conectado");
        const TResultadoSql linha = ConexaoXml->Consulta(QStringLiteral("select flg_enviada, documento_xml from "
                                                                        "nfe_documento where cod_vnd_nota = :piCup "
                                                                        "and modo_emissao = :piMod"),
            { QStringLiteral("piCup"), QStringLiteral("piMod") }, { Cupom, TipoEmissao });
        if (linha.Linhas.isEmpty()) {
            GravaLog(QStringLiteral("Documento não encontrado!"));
            return false;
        }
        QString texto = linha.Linhas.first().value(1).toString();
        // Only the text of issue mode 1 goes through the dialect's conversion; other modes are
        // loaded as they are stored.
        if (TipoEmissao == 1)
            texto = ConexaoXml->Dialeto().XmlDoBanco(texto);
        // The result of the load is not examined: true means that the row was found and nothing
        // was raised.
        acNfc_->NotasFiscais().LoadFromString(texto);
        return true;
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("CarregaXmlBco: ") + MensagemErro(erro));
        return false;
    }
}

// False covers a missing connection, a failed query and a document that does not exist; only the
// failed query leaves a log line.
bool TDMFiscal::AchaDocNfc(int Cupom, int TipoEmissao)
{
    try {
        if (!ConexaoXml)
            return false;
        return !ConexaoXml
                    ->Consulta(QStringLiteral("select cod_vnd_nota from nfe_documento where cod_vnd_nota = :piCup "
                                              "and modo_emissao = :piMod"),
                        { QStringLiteral("piCup"), QStringLiteral("piMod") }, { Cupom, TipoEmissao })
                    .Linhas.isEmpty();
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AchaDocNfc: ") + MensagemErro(erro));
        return false;
    }
}

QString TDMFiscal::ADDBancoXmlSql(const QString& sSQL, const QString& sBanco)
{
    QString texto = sSQL;
    // "select x from nfe_documento" with the bank B becomes "select x from B.dbo.nfe_documento".
    // Each occurrence is replaced in any letter case, but only with a single space after "from"; a
    // name already qualified does not match and stays.
    return texto.replace(QStringLiteral("from nfe_documento"),
        QStringLiteral("from ") + sBanco + QStringLiteral(".dbo.nfe_documento"), Qt::CaseInsensitive);
}

namespace {

bool ExecutaNa(TConexaoBanco* conexao, const QString& sql)
{
    try {
        // Thrown to the handler below, so a missing connection is logged like a failed statement.
        if (!conexao)
            throw std::runtime_error("conexão não iniciada");
        conexao->Execute(sql);
        return true;
    } catch (const std::exception& erro) {
        GravaLog(MensagemErro(erro));
        return false;
    }
}

} // namespace

bool TDMFiscal::ExecutaComandoSqlVenda(const QString& sSql)
{
    return ExecutaNa(ConexaoVenda, sSql);
}

bool TDMFiscal::ExecutaComandoSqlXml(const QString& sSql)
{
    return ExecutaNa(ConexaoXml, sSql);
}

void TDMFiscal::AddLog(const QString& Text)
{
    // Without a memo the text is dropped.
    if (MemoLog)
        MemoLog->appendPlainText(Text);
}

int TDMFiscal::AppendLog(const QString& Text, int Linha)
{
    if (!MemoLog)
        return -1;
    QTextDocument* documento = MemoLog->document();
    const bool vazio = documento->isEmpty();
    if (Linha < 0 || Linha >= documento->blockCount() || vazio) {
        MemoLog->appendPlainText(Text);
    } else {
        QTextCursor cursor(documento->findBlockByNumber(Linha));
        cursor.movePosition(QTextCursor::EndOfBlock);
        // Continues an existing line: "Enviando" followed by "ok" reads "Enviando ok".
        cursor.insertText(QStringLiteral(" ") + Text);
    }
    // The index of the last line, not of the one changed: with three lines it is 2. Passed back as
    // Linha right after an append, it continues the line just added.
    return documento->blockCount() - 1;
}

void TDMFiscal::AtualizaStatusTerminal()
{
    try {
        if (!ConexaoVenda)
            return;
        // Counted before the row is written so that it carries the fresh number. Without the XML
        // connection the previous count is written again; if the count raises, the row is not
        // written.
        if (ConexaoXml)
            StatusTerminal.qtde_pendente = ContaNfcPendente(*ConexaoXml);
        GravaStatusTerminal(*ConexaoVenda, StatusTerminal, true);
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("AtualizaStatusTerminal: ") + MensagemErro(erro));
    }
}

QString TDMFiscal::FormataCSC(const QString& UF, const QString& Token)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::FormataCSC(UF, Token);
}
