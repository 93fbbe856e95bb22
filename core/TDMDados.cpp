/*
 * Creates the shared queries and memory tables and gives the program its guarded ways to write:
 * failures become retries, log lines and a return value. DMConnect has to exist before the
 * constructor runs, since the queries take their connection from it then. GravaRegistro passes a
 * dataset's post to GravaComTentativas, which runs it on the sales connection in a transaction or
 * a savepoint; single statements for the three databases share ExecutaNaConexao and are tried
 * once. The REST calls turn an exception of the client into a message, log lines and a fixed
 * answer.
 */
#include "core/TDMDados.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TConexaoRest.h"
#include "core/TDMConnect.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <QLabel>

#include <nlohmann/json.hpp>

TDMDados* DMDados = nullptr;

namespace {

QString MensagemDoErro(const std::exception& erro)
{
    if (const auto* banco = dynamic_cast<const EErroBanco*>(&erro))
        return banco->Message();
    return QString::fromLocal8Bit(erro.what());
}

bool ExecutaNaConexao(
    TConexaoBanco* conexao, const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra)
{
    try {
        // Raised inside the try so that a missing connection takes the same path as a refused
        // statement: log, optional message, False.
        if (!conexao)
            throw EErroBanco(QStringLiteral("conexão inexistente"));
        conexao->Execute(sql, nomes, valores);
        return true;
    } catch (const std::exception& erro) {
        // The statement itself (never the values of its parameters) is shown only when asked.
        GravaLog(QStringLiteral("Erro ao gravar dados: ") + MensagemDoErro(erro));
        if (mostra)
            MensagemEsc(QStringLiteral("Erro ao gravar dados\r") + sql);
        return false;
    }
}

} // namespace

TDMDados::TDMDados(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMDados"));
    TConexaoBanco* venda = DMConnect ? DMConnect->DBVenda : nullptr;
    TConexaoBanco* comanda = DMConnect ? DMConnect->DBComanda : nullptr;
    TConexaoBanco* xml = DMConnect ? DMConnect->dbXml : nullptr;
    TConexaoBanco* servidor = DMConnect ? DMConnect->DBServer : nullptr;
    auto consulta = [this](TConexaoBanco* conexao, const char* nome) {
        return new TConsultaBanco(conexao, QString::fromLatin1(nome), this);
    };
    auto memoria = [this](const char* nome) { return new TTabelaMemoria(QString::fromLatin1(nome), this); };

    qrEmp = consulta(venda, "qrEmp");
    qrConfig = consulta(venda, "qrConfig");
    qrProduto = consulta(venda, "qrProduto");
    qrProd = consulta(venda, "qrProd");
    qrCons = consulta(venda, "qrCons");
    qrPesquisaGeral = consulta(venda, "qrPesquisaGeral");
    qrBarrasVinc = consulta(venda, "qrBarrasVinc");
    qrRefer = consulta(venda, "qrRefer");
    qrCli = consulta(venda, "qrCli");
    qrPesqCli = consulta(venda, "qrPesqCli");
    qrSenha = consulta(venda, "qrSenha");
    qrSenhaCli = consulta(venda, "qrSenhaCli");
    qrFunPag = consulta(venda, "qrFunPag");
    tbNota = consulta(venda, "tbNota");
    tbItem = consulta(venda, "tbItem");
    qrItem = consulta(venda, "qrItem");
    qrTotal = consulta(venda, "qrTotal");
    qrTotItens = consulta(venda, "qrTotItens");
    qrQtdExp = consulta(venda, "qrQtdExp");
    qrNotaExp = consulta(venda, "qrNotaExp");
    qrItemExp = consulta(venda, "qrItemExp");
    tbPgto = consulta(venda, "tbPgto");
    qrSan = consulta(venda, "qrSan");
    qrSan2 = consulta(venda, "qrSan2");
    qrIdCupom = consulta(venda, "qrIdCupom");
    qrCesta = consulta(venda, "qrCesta");
    qrBandeiras = consulta(venda, "qrBandeiras");
    qrProtNfc = consulta(venda, "qrProtNfc");
    qrStsSat = consulta(venda, "qrStsSat");
    qrCartaoSatPendente = consulta(venda, "qrCartaoSatPendente");
    qrSequencialPdv = consulta(venda, "qrSequencialPdv");
    qrSysVX = consulta(venda, "qrSysVX");
    ReceitaGera = consulta(venda, "ReceitaGera");

    qrCart = consulta(comanda, "qrCart");
    qrStsCart = consulta(comanda, "qrStsCart");
    qrBxItCrt = consulta(comanda, "qrBxItCrt");
    qrChkCrt = consulta(comanda, "qrChkCrt");
    qrNotaCMD = consulta(comanda, "qrNotaCMD");
    qrRcNota = consulta(comanda, "qrRcNota");
    qrRcItem = consulta(comanda, "qrRcItem");
    qrRcNum = consulta(comanda, "qrRcNum");
    qrGridCmd = consulta(comanda, "qrGridCmd");
    qrGridMultiCmd = consulta(comanda, "qrGridMultiCmd");
    qrTotalCmd = consulta(comanda, "qrTotalCmd");
    qrCMD_Aberta = consulta(comanda, "qrCMD_Aberta");
    qrCMD_Transf = consulta(comanda, "qrCMD_Transf");
    qrDocPendentes = consulta(comanda, "qrDocPendentes");
    TextAgrupa = consulta(comanda, "TextAgrupa");
    TextNaoAgrupa = consulta(comanda, "TextNaoAgrupa");
    TextAgrupaConferencia = consulta(comanda, "TextAgrupaConferencia");
    TextSqlOrcamento = consulta(comanda, "TextSqlOrcamento");

    qrNfcPendente = consulta(xml, "qrNfcPendente");
    qrNFCInfo = consulta(xml, "qrNFCInfo");
    qrXml = consulta(xml, "qrXml");
    qrXmlNav = consulta(xml, "qrXmlNav");
    ComandoBancoXml = consulta(xml, "ComandoBancoXml");
    ComandoBancoXml_Until = consulta(xml, "ComandoBancoXml_Until");

    cmdPDV = consulta(venda, "cmdPDV");
    cmdPDV->SetSQL(QStringLiteral("INSERT INTO ID_PDV (ID, SEQUENCIAL, DESCRICAO) VALUES(:psID, :piSeq, :psDes)"));
    OBJETOS_CONEXAO_LOCAL = consulta(venda, "OBJETOS_CONEXAO_LOCAL");
    OBJETOS_CONEXAO_SERVIDOR = consulta(servidor, "OBJETOS_CONEXAO_SERVIDOR");
    OBJETOS_CONEXAO_COMANDAS = consulta(comanda, "OBJETOS_CONEXAO_COMANDAS");
    TextSqlProcedureReplica = consulta(venda, "TextSqlProcedureReplica");

    // The alias QtdeReg is the field name that QtdeNaoExportadas reads; change both together.
    qrQtdExp->SetSQL(QStringLiteral(
        "SELECT Count(VND_NOTA.COD_VND_NOTA) AS QtdeReg FROM VND_NOTA WHERE VND_NOTA.CHK_EXPORTADO = 'F'"));

    cdsProd = memoria("cdsProd");
    cdsProd->DefineOrigem(qrProd);
    tbCons = memoria("tbCons");
    tbCons->DefineOrigem(qrCons);
    cdsNota = memoria("cdsNota");
    cdsItem = memoria("cdsItem");
    cdsDepart = memoria("cdsDepart");
    cdsProdImage = memoria("cdsProdImage");
    cdsGroupItens = memoria("cdsGroupItens");
    cdsSH = memoria("cdsSH");
    cdsRfid = memoria("cdsRfid");
    cdsCred = memoria("cdsCred");
    cdsPos = memoria("cdsPos");
    cdsDeb = memoria("cdsDeb");
    cdsDescontoProdPrePago = memoria("cdsDescontoProdPrePago");
    cdsNfeCfg = memoria("cdsNfeCfg");
    cdsNfeTerminal = memoria("cdsNfeTerminal");
    cdsDelivery = memoria("cdsDelivery");

    DataModuleCreate();
}

TDMDados::~TDMDados()
{
    DataModuleDestroy();
}

void TDMDados::DataModuleCreate()
{
    // Both totals share this tail, so they cover the same sales: one operator, one movement date,
    // excluded coupons left out. With 100 received and a change of -20 the cash total counts 80.
    const QString fimTotais
        = QStringLiteral(" FROM VND_NOTA WHERE VND_NOTA.COD_FUNC = :piFun  AND VND_NOTA.DATA_MOVIMENTO = :pdDat  "
                         "AND VND_NOTA.CHK_CUPOM_EXCLUIDO = 'F'");
    // The cash in the drawer: cheques and Pix are not cash (the change given out is negative).
    SQLTotalDinheiro = QStringLiteral("SELECT Sum(VLR_DINHEIRO + VLR_TROCO) AS SomadeTotal") + fimTotais;
    SQLTotalVendas = QStringLiteral("SELECT Sum(VLR_TOTAL - VLR_DESCONTO) AS SomaDeTotal") + fimTotais;
    SQLIconeDepart = QStringLiteral("SELECT ICONE_DEPART FROM IMAGEM_DEPART WHERE COD_DEPART = :piDep");
    // A QLabel needs an existing QApplication; having no parent, this one is freed by
    // DataModuleDestroy.
    LabelAuxiliar = new QLabel();
}

void TDMDados::DataModuleDestroy()
{
    delete LabelAuxiliar;
    LabelAuxiliar = nullptr;
}

void TDMDados::CarregaAtalhos() { }

bool TDMDados::GravaRegistro(TConjuntoDados* dataset, const QString& texto)
{
    if (!dataset || (dataset->State() != dsInsert && dataset->State() != dsEdit))
        return true;
    // A post whose transaction did not commit left nothing in the database: the dataset goes back to
    // its insert or edit state with its values, for the next try or a post once space is back.
    const TConjuntoDados::TAntesDoPost antes = dataset->AntesDoPost();
    return GravaComTentativas(
        dataset->objectName(), texto, [dataset] { dataset->Post(); },
        [dataset, &antes] {
            // A Post that failed by itself may have left the state unchanged, and then there is
            // nothing to restore; one that succeeded before the commit failed has moved on and is
            // put back. Capturing `antes` by reference works because the callback runs only inside
            // this call.
            if (dataset->State() != antes.Estado)
                dataset->VoltaAntesDoPost(antes);
        });
}

// Each failed try is undone, then repeated after a pause; when the tries run out the operator is
// asked, and a yes refills them while a no ends the loop with False. Outside a TAcaoOperador three
// yes answers allow 10 + 3 x 10 = 40 tries, unless the disk is full.
bool TDMDados::GravaComTentativas(const QString& nome, const QString& texto, const std::function<void()>& grava,
    const std::function<void()>& desfeita)
{
    TConexaoBanco* venda = DMConnect ? DMConnect->DBVenda : nullptr;
    // Inside a transaction the caller holds, each try is a savepoint of it: a failed try undoes only
    // itself, and the caller's work commits or rolls back as one.
    const bool doChamador = venda && venda->InTransaction();
    const QString ponto = QStringLiteral("norva_grava_registro");
    int tentativas = TentativasGravacao;
    int perguntasDaGravacao = 0;
    // The reference decides how long the count lives: inside a TAcaoOperador it is the member
    // shared by the writes of that action, otherwise a local that starts at 0. If one write of the
    // action used up three questions, the next one that runs out of tries is only logged.
    int& perguntas = acoesOperador_ > 0 ? perguntasAcao_ : perguntasDaGravacao;
    while (tentativas > 0) {
        // Tells whether the transaction or savepoint was really opened: when BeginTrans or
        // MarcaPonto itself raises, or there is no connection, the catch must not undo anything.
        bool iniciou = false;
        try {
            if (!venda)
                throw EErroBanco(QStringLiteral("conexão de vendas inexistente"));
            if (doChamador)
                venda->MarcaPonto(ponto);
            else
                venda->BeginTrans();
            iniciou = true;
            grava();
            if (doChamador)
                venda->LiberaPonto(ponto);
            else
                venda->CommitTrans();
            return true;
        } catch (const std::exception& erro) {
            const QString mensagem = MensagemDoErro(erro);
            const auto* banco = dynamic_cast<const EErroBanco*>(&erro);
            // A full disk stays full for longer than the quick tries: the operator hears of it at once.
            const bool cheio = banco && banco->DiscoCheio();
            // ParametrosSistema.GravaLog is a switch, GravaLog the function: ordinary failures are
            // logged here only with the switch on, a full disk in either case.
            if (ParametrosSistema.GravaLog || cheio)
                GravaLog(nome + QStringLiteral(": ") + texto + QLatin1Char('\r') + mensagem);
            if (cheio) {
                // Zero skips the remaining tries and goes on to the question; with a disk that
                // stays full, three yes answers make four tries in all.
                tentativas = 0;
            } else {
                Espera(200);
                --tentativas;
            }
            // The undo comes before any question, so no transaction of this method stays open
            // while the operator thinks it over.
            if (iniciou && !doChamador)
                venda->RollbackTrans();
            if (iniciou && doChamador) {
                try {
                    venda->DesfazAtePonto(ponto);
                } catch (const std::exception&) {
                    // The engine ended the caller's transaction: no try can be part of it any more.
                    if (desfeita)
                        desfeita();
                    if (cheio)
                        MensagemEsc(mensagem);
                    return false;
                }
            }
            // Runs after the undo, so the callback finds the database already back where it was
            // before the try.
            if (iniciou && desfeita)
                desfeita();
            if (tentativas > 0)
                continue;
            // The operator may ask for a few more rounds, not for ever; the record then stays unwritten
            // (a dataset keeps its values in insert or edit state, for a post once space is back).
            if (perguntas >= PerguntasGravacao) {
                GravaLog(nome + QStringLiteral(": ") + texto + QStringLiteral(" não gravado após ")
                    + QString::number(perguntas) + QStringLiteral(" novas tentativas"));
                return false;
            }
            ++perguntas;
            if (MensagemBox(QStringLiteral("Problemas ao gravar o registro! Tenta Novamente?\r") + mensagem,
                    nome + QStringLiteral(": ") + texto, MB_YESNO | MB_ICONEXCLAMATION)
                == IDYES)
                tentativas = TentativasGravacao;
        }
    }
    return false;
}

TDMDados::TAcaoOperador::TAcaoOperador()
    : dados_(DMDados)
{
    // The count is tested before it grows: the outermost object sees 0 and resets the questions, a
    // nested one sees 1 or more and leaves them.
    if (dados_ && dados_->acoesOperador_++ == 0)
        dados_->perguntasAcao_ = 0;
}

TDMDados::TAcaoOperador::~TAcaoOperador()
{
    // DMDados may have been cleared or replaced meanwhile; the comparison keeps the old module's
    // counter from being touched then.
    if (dados_ && dados_ == DMDados)
        --dados_->acoesOperador_;
}

void TDMDados::AtribuiParametros(TConsultaBanco* query, const QStringList& nomes, const QVariantList& valores)
{
    query->Close();
    // QVariantList::value gives an invalid QVariant past the end, so a name without a value is set
    // to that instead of failing; surplus values are ignored. The caller opens or runs the query
    // afterwards.
    for (int i = 0; i < nomes.size(); ++i)
        query->ParamByName(nomes[i]).Value = valores.value(i);
}

bool TDMDados::ExecutaComandoSql(const QString& sql, bool mostra)
{
    return ExecutaComandoSql(sql, {}, {}, mostra);
}

bool TDMDados::ExecutaComandoSql(const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra)
{
    return ExecutaNaConexao(DMConnect ? DMConnect->DBVenda : nullptr, sql, nomes, valores, mostra);
}

bool TDMDados::ExecutaComandasComandoSql(const QString& sql, bool mostra)
{
    return ExecutaComandasComandoSql(sql, {}, {}, mostra);
}

bool TDMDados::ExecutaComandasComandoSql(
    const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra)
{
    return ExecutaNaConexao(DMConnect ? DMConnect->DBComanda : nullptr, sql, nomes, valores, mostra);
}

bool TDMDados::ExecutaXmlComandoSql(const QString& sql, bool mostra)
{
    return ExecutaXmlComandoSql(sql, {}, {}, mostra);
}

bool TDMDados::ExecutaXmlComandoSql(
    const QString& sql, const QStringList& nomes, const QVariantList& valores, bool mostra)
{
    return ExecutaNaConexao(DMConnect ? DMConnect->dbXml : nullptr, sql, nomes, valores, mostra);
}

int TDMDados::ProximoCodigo(const QString& tabela, const QString& coluna)
{
    TConsultaBanco qr(DMConnect ? DMConnect->DBVenda : nullptr, QStringLiteral("qrProximoCodigo"));
    // Names cannot be SQL parameters, so they are joined into the text. max() over an empty table
    // still returns one row, holding NULL, hence the IsNull test below; with 41 as the largest
    // code the answer is 42, and stays 42 until a higher one is written.
    qr.SetSQL(QStringLiteral("select max(") + coluna + QStringLiteral(") as num from ") + tabela);
    qr.Open();
    if (qr.IsEmpty() || qr.FieldByName(QStringLiteral("num")).IsNull())
        return 1;
    return qr.FieldByName(QStringLiteral("num")).AsInteger() + 1;
}

int TDMDados::QtdeNaoExportadas()
{
    try {
        // Closing first makes Open run the count again instead of keeping the earlier result.
        qrQtdExp->Close();
        qrQtdExp->Open();
        return qrQtdExp->FieldByName(QStringLiteral("QtdeReg")).AsInteger();
    } catch (...) {
        GravaErroIgnorado(QStringLiteral("QtdeNaoExportadas: quantidade não lida"));
        // A count is never negative, so -1 cannot be mistaken for a result; 0 means that
        // everything is exported.
        return -1;
    }
}

QString TDMDados::FormataValorSql(double valor)
{
    // FloatToStr may write a decimal comma, which SQL would read as a separator: 12,5 becomes
    // 12.5.
    return FloatToStr(valor).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TDMDados::ExecutaApiRest(
    const QString& endereco, const QString& metodo, const QString& token, const QString& parametros)
{
    // Stays the answer when there is no client or the call raises, so a caller that parses it gets
    // an empty array.
    QString resposta = QStringLiteral("[]");
    try {
        // ApiRest takes its arguments in another order than this method; all four are QString
        // here, so the compiler would not notice a swap.
        if (ConexaoRest)
            resposta = ConexaoRest->ApiRest(endereco, parametros, token, metodo);
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Problemas em função WEB!"));
        GravaLog(endereco);
        GravaLog(QString::fromUtf8(erro.what()));
    }
    return resposta;
}

nlohmann::ordered_json TDMDados::ExecutaRest(const QString& funcao, const nlohmann::ordered_json& parametros)
{
    // The cloud access token sent as "par3" never reaches the log.
    nlohmann::ordered_json registrados = parametros;
    // The mask goes on a copy, so the call below still sends the real value. is_object is tested
    // first because assigning by a text key raises on an array.
    if (registrados.is_object() && registrados.contains("par3"))
        registrados["par3"] = "*****";
    GravaLog(funcao + QLatin1Char(':') + QString::fromStdString(registrados.dump()));
    try {
        // Without a client the answer is a null JSON value too, but no message is shown.
        if (!ConexaoRest)
            return nlohmann::ordered_json();
        const QString base = ValorInstalacao(QStringLiteral("NUVEM"), QStringLiteral("UrlDados"));
        return ConexaoRest->ExecutaComandoRest(base, funcao, parametros, QString(), QString(), 10000);
    } catch (const std::exception& erro) {
        MensagemEsc(QStringLiteral("Erro ao gravar dados WEB!"));
        GravaLog(QString::fromUtf8(erro.what()));
        return nlohmann::ordered_json();
    }
}
