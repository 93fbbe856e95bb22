/*
 * Builds the two SELECT texts that read the open items of a comanda and puts one of them into
 * qrCart. ChkSqlCart fills TextAgrupa and TextNaoAgrupa only while they are empty, then chooses by
 * ParametrosSistema.AgrupaItem at each call, so a change of that setting counts from the next
 * call. Either text expects the comanda number in the parameter psCart.
 */
#include "core/TDMDados.h"

#include "core/ParametrosSistema.h"
#include "platform/db/TConsultaBanco.h"

namespace {

// The document and item columns that both texts give.
const char* const ColunasDocumento
    = "CMD_NOTA.NUM_COMANDA, CMD_NOTA.VLR_SINAL, CMD_ITEM.COD_PROD, CMD_ITEM.VLR_PRECO, CMD_ITEM.COD_VEND, "
      "CMD_NOTA.MESA, CMD_ITEM.CHK_CANCELADO, CMD_ITEM.COD_FUN_CANC, CMD_NOTA.COO, CMD_NOTA.ECF, CMD_NOTA.CER, "
      "CMD_NOTA.FLG_TIPO_DOC, CMD_NOTA.CNPJ_CPF, CMD_NOTA.CONTATO, PRODUTO.DESCRICAO, CMD_ITEM.CHK_PRECO_COMANDA";

// Ends inside the WHERE clause with a trailing space, so further conditions must begin with AND.
const char* const Origem
    = " FROM CMD_NOTA INNER JOIN CMD_ITEM ON CMD_NOTA.DOCUMENTO = CMD_ITEM.DOCUMENTO "
      "INNER JOIN PRODUTO ON CMD_ITEM.COD_PROD = PRODUTO.COD_PROD WHERE CMD_NOTA.NUM_COMANDA = :psCart ";

// One row per item; a null CHK_BAIXA counts as open here, while the grouped text takes only 'F'.
QString TextoNaoAgrupado()
{
    return QStringLiteral(
               "SELECT CMD_ITEM.DOCUMENTO, CMD_ITEM.AUTONUM, CMD_NOTA.CUPOM, CMD_ITEM.VLR_QTDE AS SomaDeQtde, "
               "CMD_ITEM.CHK_BAIXA, CMD_ITEM.NUM_ITEM, CMD_ITEM.ACRESCIMO, ")
        + QLatin1String(ColunasDocumento) + QLatin1String(Origem)
        + QStringLiteral("AND (CMD_NOTA.CHK_BAIXA = 'F' OR CMD_NOTA.CHK_BAIXA IS NULL) "
                         "AND (CMD_ITEM.CHK_BAIXA = 'F' OR CMD_ITEM.CHK_BAIXA IS NULL)");
}

QString TextoAgrupado()
{
    // These columns also form the GROUP BY, so one added here splits the groups further:
    // quantities 1 and 2 of a product become one row of 3 only if price, seller, date and the rest
    // agree.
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

} // namespace

void TDMDados::ChkSqlCart()
{
    if (TextAgrupa->SQL().isEmpty())
        TextAgrupa->SetSQL(TextoAgrupado());
    if (TextNaoAgrupa->SQL().isEmpty())
        TextNaoAgrupa->SetSQL(TextoNaoAgrupado());
    qrCart->SetSQL(QString());
    qrCart->SetSQL(ParametrosSistema.AgrupaItem ? TextAgrupa->SQL() : TextNaoAgrupa->SQL());
}
