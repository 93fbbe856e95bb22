// The items and the header that the conference and budget of a comanda print.

#include "core/TDMConnect.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/Relogio.h"
#include "restaurant/ComandasSql.h"
#include "restaurant/ItensConferencia.h"
#include "restaurant/TDMRestaurante.h"

namespace {

// The text ends in "AND ", so whoever appends it must add a condition right after. The inner join
// drops an item whose product is not in PRODUTO, while the outer join keeps an item without a
// known attendant, with a null name.
const char* const Juncao = " FROM CMD_NOTA INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
                           "INNER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD "
                           "LEFT OUTER JOIN FUNCIONARIO ON CMD_ITEM.COD_VEND = FUNCIONARIO.COD_FUNC "
                           "WHERE CMD_NOTA.CHK_BAIXA = 'F' AND CMD_ITEM.CHK_BAIXA = 'F' AND ";

// The columns of one item, in the order that LeItens reads.
QString ColunasItem(const QString& preco)
{
    // The price expression goes in twice, for the unit price and for the line total. The same
    // columns form the second half of the union in TextoAgrupado, so a change of their number or
    // order must be made there too.
    return QStringLiteral(
               "CMD_NOTA.DOCUMENTO, CMD_NOTA.NUM_COMANDA, CMD_ITEM.HORA, CMD_ITEM.COD_PROD, PRODUTO.DESCRICAO, ")
        + preco
        + QStringLiteral(" AS VLR_PRECO, PRODUTO.FLG_UNIDADE_VENDA, CMD_ITEM.VLR_QTDE, FUNCIONARIO.NOME, "
                         "CMD_ITEM.ACRESCIMO, CMD_ITEM.VLR_QTDE * ")
        + preco + QStringLiteral(" AS PRECO_TOTAL, CMD_ITEM.CHK_CANCELADO, CMD_ITEM.AUTONUM");
}

// Products sold by unit summed into one row each, united with one row per item of other units.
QString TextoAgrupado(const QString& preco, const QString& filtro, const QString& ordem)
{
    // Zeros and an empty name fill the columns that a summed row cannot have, so that both halves
    // of the union match. Two items of 2 and 3 units of a product at 5.00 become one row with
    // quantity 5 and total 25.00. The price stands outside the sums, so the product columns it
    // uses must be in the GROUP BY. The order applies to the outer SELECT and therefore names a
    // result column without its table.
    return QStringLiteral("SELECT * FROM (SELECT 0 AS DOCUMENTO, 0 AS NUM_COMANDA, MAX(CMD_ITEM.HORA) AS HORA, "
                          "CMD_ITEM.COD_PROD, PRODUTO.DESCRICAO, ")
        + preco
        + QStringLiteral(" AS VLR_PRECO, PRODUTO.FLG_UNIDADE_VENDA, SUM(CMD_ITEM.VLR_QTDE) AS VLR_QTDE, '' AS NOME, "
                         "SUM(CMD_ITEM.ACRESCIMO) AS ACRESCIMO, SUM(CMD_ITEM.VLR_QTDE * ")
        + preco + QStringLiteral(") AS PRECO_TOTAL, CMD_ITEM.CHK_CANCELADO, 0 AS AUTONUM") + QLatin1String(Juncao)
        + filtro
        + QStringLiteral(" AND PRODUTO.FLG_UNIDADE_VENDA = 'UN' GROUP BY CMD_ITEM.COD_PROD, PRODUTO.DESCRICAO, "
                         "PRODUTO.VLR_PRECO, PRODUTO.VLR_PRECO_PROMOCAO, PRODUTO.DATA_PROM_FINAL, "
                         "PRODUTO.FLG_UNIDADE_VENDA, CMD_ITEM.CHK_CANCELADO UNION ALL SELECT ")
        + ColunasItem(preco) + QLatin1String(Juncao) + filtro
        + QStringLiteral(" AND PRODUTO.FLG_UNIDADE_VENDA <> 'UN') AS ITENS ORDER BY ") + ordem;
}

// Reads by position, so it serves the detailed and the grouped text alike. A null number becomes 0
// and a null text becomes empty.
QList<TItemConferencia> LeItens(const TResultadoSql& resultado)
{
    QList<TItemConferencia> itens;
    for (const auto& l : resultado.Linhas) {
        TItemConferencia item;
        item.Documento = l.value(0).toInt();
        item.Comanda = l.value(1).toInt();
        item.Hora = LeDataHoraBanco(l.value(2));
        item.Produto = l.value(3).toInt();
        item.Descricao = l.value(4).toString();
        item.Preco = l.value(5).toDouble();
        item.Unidade = l.value(6).toString();
        item.Quantidade = l.value(7).toDouble();
        item.Atendente = l.value(8).toString();
        item.Servico = l.value(9).toDouble();
        item.PrecoTotal = l.value(10).toDouble();
        // Anything other than "T", null included, counts as not cancelled.
        item.Cancelado = l.value(11).toString() == QLatin1String("T");
        itens << item;
    }
    return itens;
}

} // namespace

// A positive Vinculo selects the whole group and Documento is then ignored. The detailed list has
// one row per item in AUTONUM order; the other one is grouped and sorted by description.
QList<TItemConferencia> TDMRestaurante::ItensConferencia(bool analitico, int Documento, int Vinculo)
{
    // ISNULL keeps the items whose cancel flag was never filled in; a plain comparison with 'F'
    // would lose them.
    const QString filtro = (Vinculo > 0 ? QStringLiteral("CMD_NOTA.COD_VINCULO = :piAlvo")
                                        : QStringLiteral("CMD_NOTA.DOCUMENTO = :piAlvo"))
        + QStringLiteral(" AND ISNULL(CMD_ITEM.CHK_CANCELADO, 'F') = 'F'");
    const QString preco = PrecoEfetivoProduto();
    const QString sql = analitico ? QStringLiteral("SELECT ") + ColunasItem(preco) + QLatin1String(Juncao) + filtro
            + QStringLiteral(" ORDER BY CMD_ITEM.AUTONUM")
                                  : TextoAgrupado(preco, filtro, QStringLiteral("DESCRICAO"));
    // No text written here names :pdAgora; it is bound for the price expression.
    return LeItens(ConexaoComandas().Consulta(
        sql, { QStringLiteral("piAlvo"), QStringLiteral("pdAgora") }, { Vinculo > 0 ? Vinculo : Documento, Agora() }));
}

// Selects by comanda number, so the items of all its open documents come together. Cancelled items
// are not filtered out: they get rows of their own, marked by Cancelado.
QList<TItemConferencia> TDMRestaurante::ItensOrcamento(int Comanda)
{
    QList<TItemConferencia> itens = LeItens(
        ConexaoComandas().Consulta(TextoAgrupado(QStringLiteral("PRODUTO.VLR_PRECO"),
                                       QStringLiteral("CMD_NOTA.NUM_COMANDA = :piCmd"), QStringLiteral("COD_PROD")),
            { QStringLiteral("piCmd") }, { Comanda }));
    // The product as the till sells it now: its barcode, description and sale price.
    for (TItemConferencia& item : itens) {
        const TResultadoSql produto = DMConnect->DBVenda->Consulta(
            QStringLiteral("SELECT CODIGO_BARRAS, DESCRICAO, VLR_PRECO, VLR_PRECO_PROMOCAO, DATA_PROM_INICIAL, "
                           "DATA_PROM_FINAL FROM PRODUTO WHERE COD_PROD = :piProd"),
            { QStringLiteral("piProd") }, { item.Produto });
        // A product that the sale database does not have keeps the description and list price read
        // from the comanda.
        if (produto.Linhas.isEmpty())
            continue;
        const auto& p = produto.Linhas.first();
        item.Barras = p.value(0).toString().trimmed();
        item.Descricao = p.value(1).toString();
        const QDateTime inicio = LeDataHoraBanco(p.value(4));
        const QDateTime fim = LeDataHoraBanco(p.value(5));
        // Both dates must be valid and both days are included, because only the date part is
        // compared. With a list price of 10.00 and a promotion of 8.00 from the 1st to the 5th,
        // the item costs 8.00 all day on the 5th and 10.00 on the 6th. A null or zero promotion
        // price leaves the list price.
        const bool promocao = p.value(3).toDouble() > 0 && inicio.isValid() && fim.isValid() && Hoje() >= inicio.date()
            && Hoje() <= fim.date();
        item.Preco = promocao ? p.value(3).toDouble() : p.value(2).toDouble();
    }
    return itens;
}

TCabecalhoOrcamento TDMRestaurante::CabecalhoOrcamento(int Documento)
{
    TCabecalhoOrcamento cabecalho;
    const TResultadoSql r = ConexaoComandas().Consulta(
        QStringLiteral("SELECT CMD_NOTA.DOCUMENTO, CMD_NOTA.NUM_COMANDA, CMD_NOTA.COD_FUNC, CMD_NOTA.OBS, "
                       "CMD_NOTA.TELEFONE, CMD_NOTA.CNPJ_CPF, CMD_NOTA.CONTATO, FUNCIONARIO.NOME FROM CMD_NOTA "
                       "LEFT OUTER JOIN FUNCIONARIO ON CMD_NOTA.COD_FUNC = FUNCIONARIO.COD_FUNC "
                       "WHERE CMD_NOTA.DOCUMENTO = :piDoc"),
        { QStringLiteral("piDoc") }, { Documento });
    // An unknown document gives a header with its default values, not an error.
    if (r.Linhas.isEmpty())
        return cabecalho;
    const auto& l = r.Linhas.first();
    cabecalho.Documento = l.value(0).toInt();
    cabecalho.Comanda = l.value(1).toInt();
    cabecalho.Funcionario = l.value(2).toInt();
    cabecalho.Obs = l.value(3).toString();
    cabecalho.Telefone = l.value(4).toString();
    cabecalho.CnpjCpf = l.value(5).toString();
    cabecalho.Contato = l.value(6).toString();
    // The outer join also returns documents without an employee; the seller's name is taken only
    // for a positive code.
    if (cabecalho.Funcionario > 0)
        cabecalho.Vendedor = l.value(7).toString();
    return cabecalho;
}
