// What the management and grouping windows read and write: the grid of a comanda or group, its
// totals, the service charge and the group links.

#include "core/ParametrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"
#include "restaurant/ComandasSql.h"
#include "restaurant/TDMRestaurante.h"

namespace {

// "CMD_NOTA.NUM_COMANDA IN (:pc0, :pc1, ...)" with its parameters.
QString FiltroComandas(const QList<int>& comandas, QStringList& nomes, QVariantList& valores)
{
    // For comandas 12 and 15 the text ends in "IN (:pc0, :pc1)", the names are pc0 and pc1 and the
    // values 12 and 15. An empty list would give "IN ()", which is not valid SQL, so the callers
    // return before they get here.
    QStringList marcas;
    for (int i = 0; i < comandas.size(); ++i) {
        nomes << QStringLiteral("pc%1").arg(i);
        valores << comandas[i];
        marcas << QLatin1Char(':') + nomes.last();
    }
    return QStringLiteral("CMD_NOTA.NUM_COMANDA IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Takes the first column alone, so a query may select others for its grouping or order. A null
// becomes 0.
QList<int> Inteiros(const TResultadoSql& resultado)
{
    QList<int> numeros;
    for (const auto& linha : resultado.Linhas)
        numeros << linha.value(0).toInt();
    return numeros;
}

} // namespace

void TDMRestaurante::AbreGradeComanda(int Comanda)
{
    // An empty text in qrStsCart is the sign that ChkSqlCart still has to run.
    if (DMDados->qrStsCart->SQL().isEmpty())
        ChkSqlCart();
    // The text goes in before the parameter, since piCmd exists only in this version of it.
    // AbreGradeGrupo puts its own text in the same query, so the grid holds whichever of the two
    // was opened last.
    DMDados->qrGridMultiCmd->SetSQL(TextoGradeComandas(QStringLiteral("CMD_NOTA.NUM_COMANDA = :piCmd")));
    DMDados->qrGridMultiCmd->ParamByName(QStringLiteral("piCmd")).Value = Comanda;
    DMDados->qrGridMultiCmd->Open();
}

// Same steps as AbreGradeComanda, but the rows are chosen by the group link, so the grid covers
// all comandas of the group.
void TDMRestaurante::AbreGradeGrupo(int Vinculo)
{
    if (DMDados->qrStsCart->SQL().isEmpty())
        ChkSqlCart();
    DMDados->qrGridMultiCmd->SetSQL(TextoGradeComandas(QStringLiteral("CMD_NOTA.COD_VINCULO = :piVinc")));
    DMDados->qrGridMultiCmd->ParamByName(QStringLiteral("piVinc")).Value = Vinculo;
    DMDados->qrGridMultiCmd->Open();
}

// Binds and opens only: the text of qrTotalCmd is not set here, so it must be in place by the time
// the parameters are assigned.
void TDMRestaurante::AbreTotalComanda(int Documento)
{
    if (DMDados->qrStsCart->SQL().isEmpty())
        ChkSqlCart();
    DMDados->AtribuiParametros(
        DMDados->qrTotalCmd, { QStringLiteral("psDoc"), QStringLiteral("pdAgora") }, { Documento, Agora() });
    DMDados->qrTotalCmd->Open();
}

// Sums price times quantity and, apart from it, the service charge. Items of 2 x 10.00 and 1 x
// 5.00 with charges of 2.00 and 0.50 give a Total of 25.00, which excludes the charge, and a
// Servico of 2.50.
void TDMRestaurante::TotalGrupoComandas(int Vinculo, double& Total, double& Servico)
{
    const TResultadoSql r = ConexaoComandas().Consulta(QStringLiteral("SELECT SUM(") + PrecoEfetivoProduto()
            + QStringLiteral(" * CMD_ITEM.VLR_QTDE), SUM(CMD_ITEM.ACRESCIMO) FROM CMD_NOTA "
                             "INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
                             "LEFT OUTER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD "
                             "WHERE CMD_NOTA.COD_VINCULO = :piVinc AND CMD_NOTA.CHK_BAIXA = 'F' "
                             "AND CMD_ITEM.CHK_BAIXA = 'F' AND ISNULL(CMD_ITEM.CHK_CANCELADO, 'F') <> 'T'"),
        { QStringLiteral("piVinc"), QStringLiteral("pdAgora") }, { Vinculo, Agora() });
    // A SUM without GROUP BY returns one row even when nothing matches, with nulls that become 0
    // here.
    Total = r.Linhas.value(0).value(0).toDouble();
    Servico = r.Linhas.value(0).value(1).toDouble();
}

// Gives one number per document, so a comanda with two documents in the group appears twice. The
// link is the only condition; CHK_BAIXA is not looked at.
QList<int> TDMRestaurante::ComandasDoVinculo(int Vinculo)
{
    return Inteiros(ConexaoComandas().Consulta(
        QStringLiteral("SELECT NUM_COMANDA FROM CMD_NOTA WHERE COD_VINCULO = :piVinc ORDER BY DOCUMENTO"),
        { QStringLiteral("piVinc") }, { Vinculo }));
}

// Adding writes price x quantity x rate into each item: 10.00 x 2 at a TaxaServico of 10 gives
// 2.00. It overwrites the former charge, so running it twice does not charge twice.
bool TDMRestaurante::ServicoComandas(bool adiciona, int Documento, int Vinculo)
{
    // A positive link takes precedence over the document. The column name cannot be a parameter,
    // so it is joined into the text from these two constants, while the number is bound as piAlvo.
    const QString alvo = Vinculo > 0 ? QStringLiteral("COD_VINCULO") : QStringLiteral("DOCUMENTO");
    const QString documentos = QStringLiteral(" WHERE DOCUMENTO IN (SELECT DOCUMENTO FROM CMD_NOTA WHERE ") + alvo
        + QStringLiteral(" = :piAlvo)");
    const int valorAlvo = Vinculo > 0 ? Vinculo : Documento;
    TConexaoBanco* conexao = DMConnect ? DMConnect->DBComanda : nullptr;
    // Removal clears every item of the target, cancelled ones too; adding skips the cancelled.
    if (!adiciona)
        return ExecutaSqlConexao(QStringLiteral("UPDATE CMD_ITEM SET ACRESCIMO = 0") + documentos, conexao,
            { QStringLiteral("piAlvo") }, { valorAlvo });
    // The charge of the current product prices, in floating point, not rounded.
    return ExecutaSqlConexao(QStringLiteral("UPDATE CMD_ITEM SET ACRESCIMO = (SELECT ") + PrecoEfetivoProduto()
            + QStringLiteral(" FROM PRODUTO WHERE PRODUTO.COD_PROD = CMD_ITEM.COD_PROD) * CMD_ITEM.VLR_QTDE * :pnTaxa")
            + documentos + QStringLiteral(" AND ISNULL(CHK_CANCELADO, 'F') <> 'T'"),
        conexao, { QStringLiteral("pdAgora"), QStringLiteral("pnTaxa"), QStringLiteral("piAlvo") },
        { Agora(), ParametrosSistema.TaxaServico / 100.0, valorAlvo });
}

QList<int> TDMRestaurante::ComandasSemGrupo()
{
    // A null link and a zero link both mean no group. The inner joins leave out a comanda without
    // an open item, and the GROUP BY reduces its many items to one row per document.
    const TResultadoSql r = ConexaoComandas().Consulta(QStringLiteral(
        "SELECT CMD_NOTA.NUM_COMANDA, CMD_NOTA.DOCUMENTO FROM CMD_NOTA "
        "INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
        "INNER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD "
        "WHERE CMD_NOTA.CHK_BAIXA = 'F' AND CMD_ITEM.CHK_BAIXA = 'F' AND ISNULL(CMD_NOTA.COD_VINCULO, 0) = 0 "
        "GROUP BY CMD_NOTA.NUM_COMANDA, CMD_NOTA.DOCUMENTO ORDER BY CMD_NOTA.NUM_COMANDA, CMD_NOTA.DOCUMENTO"));
    return Inteiros(r);
}

// Each text has the size of the group and then its members: comandas 12 and 15 give "02 - 0012 |
// 0015". The link number is not part of the text.
QStringList TDMRestaurante::GruposComandas()
{
    const QList<int> vinculos = Inteiros(ConexaoComandas().Consulta(
        QStringLiteral("SELECT CMD_NOTA.COD_VINCULO FROM CMD_NOTA INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = "
                       "CMD_ITEM.DOCUMENTO WHERE CMD_NOTA.CHK_BAIXA = 'F' AND CMD_ITEM.CHK_BAIXA = 'F' "
                       "AND CMD_NOTA.COD_VINCULO > 0 GROUP BY CMD_NOTA.COD_VINCULO ORDER BY CMD_NOTA.COD_VINCULO")));
    QStringList grupos;
    for (int vinculo : vinculos) {
        QStringList membros;
        const QList<int> comandas = ComandasDoVinculo(vinculo);
        for (int comanda : comandas)
            membros << FormatFloat(QStringLiteral("0000"), comanda);
        grupos << FormatFloat(QStringLiteral("00"), comandas.size()) + QStringLiteral(" - ")
                + membros.join(QStringLiteral(" | "));
    }
    return grupos;
}

QList<int> TDMRestaurante::ComandasDoGrupo(int Comanda)
{
    int documento = 0;
    int vinculo = 0;
    // Both results start at 0, so a comanda that is not found ends in an empty list. One with a
    // document but no link is returned alone.
    AchaVinculoComanda(Comanda, documento, vinculo);
    if (vinculo <= 0)
        return documento > 0 ? QList<int> { Comanda } : QList<int>();
    return ComandasDoVinculo(vinculo);
}

void TDMRestaurante::AgrupaComandas(const QList<int>& Comandas)
{
    if (Comandas.isEmpty())
        return;
    QStringList nomes;
    QVariantList valores;
    const QString filtro = FiltroComandas(Comandas, nomes, valores);
    TConexaoBanco& conexao = ConexaoComandas();
    const TResultadoSql documentos = conexao.Consulta(QStringLiteral("SELECT DOCUMENTO, COD_VINCULO FROM CMD_NOTA "
                                                                     "WHERE CHK_BAIXA = 'F' AND ")
            + filtro + QStringLiteral(" ORDER BY COD_VINCULO, DOCUMENTO"),
        nomes, valores);
    if (documentos.Linhas.isEmpty())
        return;
    const QVector<QVariant>& primeiro = documentos.Linhas.first();
    // The group takes its number from the first row: its link if it has one, otherwise its
    // document number. Documents 40 and 55 without a link both get 40; if both are already linked
    // to 30, they keep 30. Changing the ORDER BY above would change which number wins.
    const int vinculo = primeiro.value(1).toInt() != 0 ? primeiro.value(1).toInt() : primeiro.value(0).toInt();
    // One update runs per document, so the transaction keeps a failure from leaving half a group.
    conexao.BeginTrans();
    try {
        for (const auto& linha : documentos.Linhas)
            conexao.Execute(QStringLiteral("UPDATE CMD_NOTA SET COD_VINCULO = :piVinc WHERE DOCUMENTO = :piDoc"),
                { QStringLiteral("piVinc"), QStringLiteral("piDoc") }, { vinculo, linha.value(0) });
        conexao.CommitTrans();
    } catch (...) {
        conexao.RollbackTrans();
        throw;
    }
    // Reached only after the commit; a failed grouping is rethrown above and leaves no log entry.
    GravaLog(QStringLiteral("Comandas agrupadas no vínculo ") + QString::number(vinculo));
}

void TDMRestaurante::DesagrupaComandas(const QList<int>& Comandas)
{
    if (Comandas.isEmpty())
        return;
    QStringList nomes;
    QVariantList valores;
    const QString filtro = FiltroComandas(Comandas, nomes, valores);
    // Only the comandas passed in lose their link, and only on open documents; the other members
    // stay grouped. The zero written here is what ComandasSemGrupo looks for. A single statement
    // needs no transaction of its own.
    ConexaoComandas().Execute(
        QStringLiteral("UPDATE CMD_NOTA SET COD_VINCULO = 0 WHERE CHK_BAIXA = 'F' AND ") + filtro, nomes, valores);
}
