// The comanda queries of the data module and the look-ups and single writes on a comanda.

#include "restaurant/TDMRestaurante.h"

#include "core/ErroIgnorado.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/Relogio.h"
#include "printing/TDMImpressao.h"
#include "restaurant/ComandasSql.h"

// Null until CriaAreas has passed it to CriaArea; the module must exist before it is used.
TDMRestaurante* DMRestaurante = nullptr;

TDMRestaurante::TDMRestaurante(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMRestaurante"));
}

TDMRestaurante::~TDMRestaurante() = default;

void TDMRestaurante::CriaAreas(TModulosSistema& modulos)
{
    TDMImpressao::CriaAreas(modulos);
    modulos.CriaArea(DMRestaurante);
}

namespace {

// The document and item columns that both import texts give.
const char* const ColunasDocumento
    = "CMD_NOTA.NUM_COMANDA, CMD_NOTA.VLR_SINAL, CMD_ITEM.COD_PROD, CMD_ITEM.VLR_PRECO, CMD_ITEM.COD_VEND, "
      "CMD_NOTA.MESA, CMD_ITEM.CHK_CANCELADO, CMD_ITEM.COD_FUN_CANC, CMD_NOTA.COO, CMD_NOTA.ECF, CMD_NOTA.CER, "
      "CMD_NOTA.FLG_TIPO_DOC, CMD_NOTA.CNPJ_CPF, CMD_NOTA.CONTATO, PRODUTO.DESCRICAO, CMD_ITEM.CHK_PRECO_COMANDA";

// Stops inside the WHERE clause, so each text goes on with AND.
const char* const Origem
    = " FROM CMD_NOTA INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
      "INNER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD WHERE CMD_NOTA.NUM_COMANDA = :psCart ";

// Keeps AUTONUM for each row, the key by which BaixaItemCrt settles a single item.
QString TextoNaoAgrupado()
{
    return QStringLiteral(
               "SELECT CMD_ITEM.DOCUMENTO, CMD_ITEM.AUTONUM, CMD_NOTA.CUPOM, CMD_ITEM.VLR_QTDE AS SomaDeQtde, "
               "CMD_ITEM.CHK_BAIXA, CMD_ITEM.NUM_ITEM, CMD_ITEM.ACRESCIMO, ")
        + QLatin1String(ColunasDocumento) + QLatin1String(Origem)
        + QStringLiteral("AND (CMD_NOTA.CHK_BAIXA = 'F' OR CMD_NOTA.CHK_BAIXA IS NULL) "
                         "AND (CMD_ITEM.CHK_BAIXA = 'F' OR CMD_ITEM.CHK_BAIXA IS NULL)");
}

// Unit items are summed under AUTONUM 0, so such a row can't be settled through BaixaItemCrt; the
// update in qrBxItCrt goes by document and product instead. Items of other units keep their own
// row and AUTONUM.
QString TextoAgrupado()
{
    // Used both as select list and as GROUP BY: a column added here must be in neither SUM nor
    // MAX, and rows that differ in it are no longer added together. The two halves of the union
    // must also keep the same column order.
    const QString colunas = QLatin1String(ColunasDocumento)
        + QStringLiteral(", CMD_ITEM.DATA, PRODUTO.FLG_UNIDADE_VENDA, CMD_ITEM.CMD_ORIGEM");
    const QString abertos = QStringLiteral("AND CMD_NOTA.CHK_BAIXA = 'F' AND CMD_ITEM.CHK_BAIXA = 'F' ");
    // The union is ordered from outside, by the product code of its rows.
    return QStringLiteral(
               "SELECT * FROM (SELECT CMD_ITEM.DOCUMENTO, 0 AS AUTONUM, SUM(CMD_ITEM.VLR_QTDE) AS SomaDeQtde, "
               "SUM(CMD_ITEM.ACRESCIMO) AS ACRESCIMO, MAX(CMD_ITEM.HORA) AS HORA, ")
        + colunas + QLatin1String(Origem) + abertos
        + QStringLiteral("AND PRODUTO.FLG_UNIDADE_VENDA = 'UN' GROUP BY CMD_ITEM.DOCUMENTO, ") + colunas
        + QStringLiteral(" UNION ALL SELECT CMD_ITEM.DOCUMENTO, CMD_ITEM.AUTONUM, CMD_ITEM.VLR_QTDE AS SomaDeQtde, "
                         "CMD_ITEM.ACRESCIMO, CMD_ITEM.HORA, ")
        + colunas + QLatin1String(Origem) + abertos
        + QStringLiteral("AND PRODUTO.FLG_UNIDADE_VENDA <> 'UN') AS ITENS ORDER BY COD_PROD");
}

// The open items of open documents with their product and waiter, as the grids show them.
QString TextoGrade(const QString& colunasExtras, const QString& filtro, const QString& ordem)
{
    // `filtro` and `ordem` are pasted into the text, so values belong in parameters, and a filter
    // with OR needs its own parentheses because AND conditions follow it. `colunasExtras` is empty
    // or starts with a comma. The outer join keeps items whose seller has no FUNCIONARIO row.
    // PRECO_TOTAL uses the product's price; the price stored on the item comes as VLR_PRECO_ITEM.
    return QStringLiteral(
               "SELECT CMD_NOTA.DOCUMENTO, CMD_NOTA.FLG_TIPO_DOC, CMD_NOTA.NUM_COMANDA, CMD_ITEM.DATA, CMD_ITEM.HORA, "
               "CMD_ITEM.COD_PROD, PRODUTO.DESCRICAO, PRODUTO.VLR_PRECO, CMD_ITEM.VLR_QTDE, "
               "CMD_ITEM.VLR_PRECO AS VLR_PRECO_ITEM, CMD_ITEM.COD_VEND, SUBSTRING(FUNCIONARIO.NOME, 1, 10) AS NOME, "
               "CMD_ITEM.CMD_ORIGEM, CMD_ITEM.CHK_CANCELADO, CMD_ITEM.AUTONUM, CMD_ITEM.ACRESCIMO, CMD_NOTA.COO, "
               "CMD_NOTA.MESA, CMD_NOTA.NUM_OCUPANTE, CMD_ITEM.VLR_QTDE * PRODUTO.VLR_PRECO AS PRECO_TOTAL")
        + colunasExtras
        + QStringLiteral(" FROM CMD_NOTA INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
                         "INNER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD "
                         "LEFT OUTER JOIN FUNCIONARIO ON CMD_ITEM.COD_VEND = FUNCIONARIO.COD_FUNC WHERE ")
        + filtro + QStringLiteral(" AND CMD_NOTA.CHK_BAIXA = 'F' AND CMD_ITEM.CHK_BAIXA = 'F' ORDER BY ") + ordem;
}

// StatusMesa of a grid row: where the item came from and whether it was cancelled.
TConjuntoDados::TCalculaCampos StatusMesa(const QString& antes, const QString& depois)
{
    // The texts are captured by copy because the function is run after this call has returned.
    // With "Transferencia (" and ")", an item from comanda 12 that was cancelled reads
    // "Transferencia (12)  Cancelado".
    return [antes, depois](const TConjuntoDados& dados, TLinhaDados& linha) {
        const int origem = linha.value(dados.IndiceCampo(QStringLiteral("CMD_ORIGEM"))).toInt();
        const QString cancelado = linha.value(dados.IndiceCampo(QStringLiteral("CHK_CANCELADO"))).toString();
        QString texto;
        if (origem > 0)
            texto = antes + QString::number(origem) + depois;
        if (cancelado == QLatin1String("T"))
            texto += QStringLiteral("  Cancelado");
        const int campo = dados.IndiceCampo(QStringLiteral("StatusMesa"));
        // A row with neither origin nor cancellation is left untouched, and the text is cut to 40
        // characters.
        if (!texto.isEmpty() && campo >= 0)
            linha[campo] = texto.left(40);
    };
}

} // namespace

// Raises instead of returning a null connection, so the methods below need no test of their own;
// those that catch nothing pass the error to their caller.
TConexaoBanco& ConexaoComandas()
{
    if (!DMConnect || !DMConnect->DBComanda)
        throw EErroBanco(QStringLiteral("conexão de comandas inexistente"));
    return *DMConnect->DBComanda;
}

// The promotional price counts when it is above 0 and its final date is not before :pdAgora; a
// null in either falls to the normal price. With a price of 10 and a promotion of 8 the result is
// 8 up to the final date, then 10. Every query that embeds this text must bind pdAgora.
QString PrecoEfetivoProduto()
{
    return QStringLiteral("(CASE WHEN PRODUTO.DATA_PROM_FINAL >= :pdAgora AND PRODUTO.VLR_PRECO_PROMOCAO > 0 "
                          "THEN PRODUTO.VLR_PRECO_PROMOCAO ELSE PRODUTO.VLR_PRECO END)");
}

// Turns a failed statement into a log line and false, so callers must test the result to notice
// it.
bool ExecutaSqlConexao(
    const QString& Sql, TConexaoBanco* Conexao, const QStringList& nomes, const QVariantList& valores)
{
    try {
        // Raised inside the try, so a null connection ends in the log and in false like any other
        // failure.
        if (!Conexao)
            throw EErroBanco(QStringLiteral("conexão inexistente"));
        Conexao->Execute(Sql, nomes, valores);
        return true;
    } catch (const EErroBanco& erro) {
        GravaLog(erro.Message().left(255));
        return false;
    } catch (const std::exception& erro) {
        GravaLog(QString::fromLocal8Bit(erro.what()).left(255));
        return false;
    }
}

void TDMRestaurante::ChkSqlCart()
{
    // TDMDados::ChkSqlCart fills the same two objects; whichever runs first sets the text, and the
    // other leaves it.
    if (DMDados->TextAgrupa->SQL().isEmpty())
        DMDados->TextAgrupa->SetSQL(TextoAgrupado());
    if (DMDados->TextNaoAgrupa->SQL().isEmpty())
        DMDados->TextNaoAgrupa->SetSQL(TextoNaoAgrupado());
    // qrStsCart stands for the whole block: once it has a text, none of the queries below is set
    // again. A new query that needs setting once belongs inside.
    if (DMDados->qrStsCart->SQL().isEmpty()) {
        DMDados->qrStsCart->SetSQL(
            QStringLiteral("SELECT STS_TERMINAL, BLOQUEADA FROM COMANDA WHERE NUM_COMANDA = :psNum"));
        // Settles all rows of the product in that document, which suits the grouped rows that
        // carry no AUTONUM.
        DMDados->qrBxItCrt->SetSQL(
            QStringLiteral("UPDATE CMD_ITEM SET CHK_BAIXA = 'T' WHERE DOCUMENTO = :piDoc AND COD_PROD = :piProd"));
        // Counts a null CHK_BAIXA as open, so 0 means that no item of the document is left to
        // settle.
        DMDados->qrChkCrt->SetSQL(QStringLiteral("SELECT COUNT(*) AS EmAberto FROM CMD_ITEM WHERE DOCUMENTO = :piDoc "
                                                 "AND ISNULL(CHK_BAIXA, 'F') = 'F'"));
        DMDados->qrNotaCMD->SetSQL(
            QStringLiteral("SELECT DOCUMENTO, CUPOM, CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = :piDoc"));
        DMDados->qrNotaCMD->DefineTabela(QStringLiteral("CMD_NOTA"));
        DMDados->qrNotaCMD->DefineChave({ QStringLiteral("DOCUMENTO") });
        DMDados->qrGridCmd->SetSQL(TextoGrade(QString(), QStringLiteral("CMD_NOTA.NUM_COMANDA = :psCart"),
            QStringLiteral("CMD_ITEM.CMD_ORIGEM, CMD_ITEM.COD_PROD")));
        DMDados->qrGridCmd->DefineCamposCalculados(
            { QStringLiteral("StatusMesa") }, StatusMesa(QStringLiteral("Transf. da mesa "), QString()));
        // Only the calculated field is set here for qrGridMultiCmd, not its SQL.
        DMDados->qrGridMultiCmd->DefineCamposCalculados(
            { QStringLiteral("StatusMesa") }, StatusMesa(QStringLiteral("Transferencia ("), QStringLiteral(")")));
        // Needs psDoc and, through PrecoEfetivoProduto, pdAgora. It values items at the product's
        // present price, not at the one stored on the item, and leaves cancelled items out, a null
        // flag counting as not cancelled. Without matching items both sums come back null.
        DMDados->qrTotalCmd->SetSQL(QStringLiteral("SELECT SUM(") + PrecoEfetivoProduto()
            + QStringLiteral(" * CMD_ITEM.VLR_QTDE) AS SomaTotal, SUM(CMD_ITEM.ACRESCIMO) AS SomaServico "
                             "FROM CMD_ITEM LEFT OUTER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD "
                             "WHERE CMD_ITEM.DOCUMENTO = :psDoc AND CMD_ITEM.CHK_BAIXA = 'F' "
                             "AND ISNULL(CMD_ITEM.CHK_CANCELADO, 'F') <> 'T'"));
    }
    DMDados->qrCart->SetSQL(QString());
    // Stands outside the block above so that AgrupaItem is looked at again on each call.
    DMDados->qrCart->SetSQL(ParametrosSistema.AgrupaItem ? DMDados->TextAgrupa->SQL() : DMDados->TextNaoAgrupa->SQL());
}

// Sorted by comanda first, so that the items of each comanda stay together when the filter spans
// several. The filter is placed and limited to open items as TextoGrade does it.
QString TextoGradeComandas(const QString& filtro)
{
    return TextoGrade(QStringLiteral(", PRODUTO.FLG_UNIDADE_VENDA, CMD_NOTA.COD_VINCULO"), filtro,
        QStringLiteral("CMD_NOTA.NUM_COMANDA, CMD_ITEM.COD_PROD"));
}

// Only CHK_BAIXA 'F' counts as open; a document with a null there isn't found. A database error
// passes to the caller and is not reported as false.
bool TDMRestaurante::AchaComanda(int Comanda)
{
    return !ConexaoComandas()
                .Consulta(
                    QStringLiteral("SELECT DOCUMENTO FROM CMD_NOTA WHERE NUM_COMANDA = :piCmd AND CHK_BAIXA = 'F'"),
                    { QStringLiteral("piCmd") }, { Comanda })
                .Linhas.isEmpty();
}

// The reference is trimmed before the comparison. As 0 stands for both an unknown card and a
// failed query, the caller can't tell them apart; only the failure is recorded.
int TDMRestaurante::AchaComandaReferencia(const QString& Referencia)
{
    try {
        const TResultadoSql r
            = ConexaoComandas().Consulta(QStringLiteral("SELECT NUM_COMANDA FROM COMANDA WHERE id_referencia = :psRef"),
                { QStringLiteral("psRef") }, { Referencia.trimmed() });
        return r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(0).toInt();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("AchaComandaReferencia %1: comanda não lida").arg(Referencia));
        return 0;
    }
}

// CHK_BAIXA is not tested, so a document that is already settled is found too. If several match,
// the first row returned counts, in no fixed order.
int TDMRestaurante::AchaDocumentoComandaCupom(int Cupom, int Comanda)
{
    const TResultadoSql r = ConexaoComandas().Consulta(
        QStringLiteral("SELECT DOCUMENTO FROM CMD_NOTA WHERE CUPOM = :piCup AND NUM_COMANDA = :piCmd"),
        { QStringLiteral("piCup"), QStringLiteral("piCmd") }, { Cupom, Comanda });
    return r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(0).toInt();
}

// Both results come from the same row, so they belong together. If the query raises, neither
// argument has been changed.
void TDMRestaurante::AchaVinculoComanda(int Comanda, int& Documento, int& Vinculo)
{
    const TResultadoSql r = ConexaoComandas().Consulta(QStringLiteral("SELECT DOCUMENTO, COD_VINCULO FROM CMD_NOTA "
                                                                      "WHERE NUM_COMANDA = :piCmd AND CHK_BAIXA = 'F'"),
        { QStringLiteral("piCmd") }, { Comanda });
    Documento = r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(0).toInt();
    Vinculo = r.Linhas.isEmpty() ? 0 : r.Linhas.first().value(1).toInt();
}

// Touches COO alone: a settled document stays settled, as CHK_BAIXA is not reset.
void TDMRestaurante::AbreMesa(int Documento)
{
    ConexaoComandas().Execute(QStringLiteral("UPDATE CMD_NOTA SET COO = 0 WHERE DOCUMENTO = :piDoc"),
        { QStringLiteral("piDoc") }, { Documento });
}

// Settles the item only; the CHK_BAIXA of its document is not changed, even when this was the last
// open item.
void TDMRestaurante::BaixaItemCrt(int Item)
{
    // Kept outside the try so that the error message can show the statement.
    const QString sql = QStringLiteral("UPDATE CMD_ITEM SET CHK_BAIXA = 'T' WHERE AUTONUM = :piItem");
    try {
        // The connection is fetched inside the try, so a missing one is shown to the operator as
        // well; exceptions other than EErroBanco still pass to the caller.
        ConexaoComandas().Execute(sql, { QStringLiteral("piItem") }, { Item });
    } catch (const EErroBanco& erro) {
        MensagemEnter(QStringLiteral("Erro ao gravar dados\r") + sql + QLatin1Char('\r') + erro.Message());
    }
}

// Stores the number as given, without a range check, and lets database errors pass.
void TDMRestaurante::GravaOcupantes(int Documento, int Qtde)
{
    ConexaoComandas().Execute(QStringLiteral("UPDATE CMD_NOTA SET NUM_OCUPANTE = :piQtd WHERE DOCUMENTO = :piDoc"),
        { QStringLiteral("piQtd"), QStringLiteral("piDoc") }, { Qtde, Documento });
}

// Returns normally even when the release failed, so the caller learns nothing of it; the reason is
// only in the log.
void TDMRestaurante::LiberaComanda(int Comanda)
{
    try {
        // Fetched inside the try so that a missing connection is logged too and can't stop the
        // caller.
        TConexaoBanco* conexao = &ConexaoComandas();
        const QStringList nome { QStringLiteral("piCmd") };
        const bool existe
            = !conexao
                   ->Consulta(
                       QStringLiteral("SELECT num_comanda FROM ctr_cmd WHERE num_comanda = :piCmd"), nome, { Comanda })
                   .Linhas.isEmpty();
        // A comanda that has no ctr_cmd row yet gets one that is already released. ultima_data is
        // written only on that insert; the update leaves the former date.
        if (existe)
            conexao->Execute(
                QStringLiteral("UPDATE ctr_cmd SET flg_status = 'L' WHERE num_comanda = :piCmd"), nome, { Comanda });
        else
            conexao->Execute(QStringLiteral("INSERT INTO ctr_cmd (num_comanda, flg_status, ultima_data) "
                                            "VALUES (:piCmd, 'L', :pdData)"),
                { QStringLiteral("piCmd"), QStringLiteral("pdData") }, { Comanda, Agora() });
    } catch (const std::exception& erro) {
        GravaLog(QStringLiteral("LiberaComanda: ") + QString::fromLocal8Bit(erro.what()).left(200));
    }
}
