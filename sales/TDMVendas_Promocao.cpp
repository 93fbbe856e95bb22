// The evaluation of the quantity and price promotions over the open sale's items.

#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/RotinasValores.h"
#include "core/TDMDados.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "platform/os/Relogio.h"
#include "sales/TDMVendas.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// R2: amounts rounded to cents (ABNT NBR 5891).
double R2(double valor)
{
    return std::nearbyint(ArredondaValor(1, valor) * 100.0) / 100.0;
}

// The conditions of an active promotion of the kind whose agenda is valid today (weekday column "T"
// and today inside its window), for the promotion `pq` joined to its agenda `a`. The weekday column is
// one of the program's own names. Dates are compared through the day's bounds so that a stored day
// without time counts as the whole day.
QString CondicaoPromocao()
{
    return QStringLiteral("pq.flg_tipo = :psTipo AND pq.chk_ativo = 'T' AND a.%1 = 'T' AND a.data_ini <= :pdFimHoje "
                          "AND a.data_fin > :pdFimOntem")
        .arg(NomeDiaSemana(Hoje()));
}

QStringList NomesCondicao()
{
    return { QStringLiteral("psTipo"), QStringLiteral("pdFimHoje"), QStringLiteral("pdFimOntem") };
}

QVariantList ValoresCondicao(const QString& tipo)
{
    // 23:59:59.997: the last instant both engines keep apart from the next day.
    const QTime fim(23, 59, 59, 997);
    return { tipo, QDateTime(Hoje(), fim), QDateTime(Hoje().addDays(-1), fim) };
}

// The table whose products take part in a promotion of the kind.
QString TabelaProdutos(const QString& tipo)
{
    return tipo == QLatin1String("L") ? QStringLiteral("promocao_lista_produtos")
                                      : QStringLiteral("promocao_qtde_item");
}

// The sale's live items; an item with a manual discount takes part only in list promotions.
QString CondicaoItem(const QString& tipo)
{
    QString condicao = QStringLiteral("i.COD_VND_NOTA = :piCupom AND ISNULL(i.CHK_EXCLUIDO, 'F') = 'F'");
    if (tipo != QLatin1String("L"))
        condicao += QStringLiteral(" AND ISNULL(i.VLR_DESCONTO, 0) = 0");
    return condicao;
}

struct TCandidata {
    int Promocao = 0;
    QString Unidade;
    double Vendida = 0.0;
    double Conjunto = 0.0;
    double Desconto = 0.0;
    double Preco = 0.0;
    double Limite = 0.0;
};

struct TItemPromocao {
    int Codigo = 0;
    double Quantidade = 0.0;
    double Unitario = 0.0;
    double Acrescimo = 0.0;
    double Percentual = 0.0; // the gift's own percent (kind R)
};

} // namespace

double TDMVendas::DescontoPromocao(const QString& Tipo)
{
    const int cupom = CupomAberto();
    const QString tabela = TabelaProdutos(Tipo);
    const bool lista = Tipo == QLatin1String("L");
    QStringList nomes = NomesCondicao() << QStringLiteral("piCupom");
    QVariantList valores = ValoresCondicao(Tipo) << cupom;

    // The candidates: per promotion and unit of sale, the quantity sold of its products.
    QList<TCandidata> candidatas;
    try {
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT pq.id_promo, ISNULL(i.FLG_UNIDADE_VENDA, '') AS unidade, SUM(i.QTDE_SAIDA) AS "
                           "vendida, MIN(pq.qtde_prod) AS conjunto, pq.perc_desconto, pq.vlr_preco, "
                           "MAX(pq.qtde_limite) AS limite FROM promocao_qtde pq "
                           "INNER JOIN promocao_agenda a ON a.id_agenda = pq.id_agenda "
                           "INNER JOIN VND_ITEM i ON EXISTS (SELECT 1 FROM %1 pi WHERE pi.id_promo = pq.id_promo "
                           "AND pi.cod_prod = i.COD_PROD AND pi.chk_ativo = 'T') "
                           "WHERE %2 AND %3 "
                           "GROUP BY pq.id_promo, ISNULL(i.FLG_UNIDADE_VENDA, ''), pq.perc_desconto, pq.vlr_preco %4 "
                           "ORDER BY pq.id_promo")
                .arg(tabela, CondicaoPromocao(), CondicaoItem(Tipo),
                    lista ? QString() : QStringLiteral("HAVING SUM(i.QTDE_SAIDA) >= MIN(pq.qtde_prod)")),
            nomes, valores);
        for (const auto& linha : r.Linhas) {
            candidatas.push_back({ linha.value(0).toInt(), linha.value(1).toString(), linha.value(2).toDouble(),
                linha.value(3).toDouble(), linha.value(4).toDouble(), linha.value(5).toDouble(),
                linha.value(6).toDouble() });
        }
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("DescontoPromocao ") + Tipo + QStringLiteral(": nenhuma promoção"));
        return 0.0;
    }

    double total = 0.0;
    for (TCandidata& c : candidatas) {
        double quantidade = c.Vendida;
        if (lista) {
            int listas = 0;
            try {
                listas = DMDados->ConexaoVenda()
                             .Consulta(QStringLiteral(
                                           "SELECT COUNT(DISTINCT l.id_lista) FROM promocao_lista_produtos l WHERE "
                                           "l.id_promo = :piPromo AND l.chk_ativo = 'T' AND EXISTS (SELECT 1 FROM "
                                           "VND_ITEM i WHERE i.COD_PROD = l.cod_prod AND i.COD_VND_NOTA = :piCupom "
                                           "AND ISNULL(i.CHK_EXCLUIDO, 'F') = 'F')"),
                                 { QStringLiteral("piPromo"), QStringLiteral("piCupom") }, { c.Promocao, cupom })
                             .Linhas.value(0)
                             .value(0)
                             .toInt();
            } catch (const std::exception&) {
                GravaErroIgnorado(
                    QStringLiteral("DescontoPromocao: listas da promoção %1 não contadas").arg(c.Promocao));
                listas = 0;
            }
            // A list promotion that the sale does not satisfy ends this kind's evaluation.
            if (!RequisitoPromocaoLista(cupom, c.Promocao) || listas == 0 || listas < c.Conjunto)
                return total;
            quantidade = listas;
        }

        // The value scale: the tier of the largest quantity reached replaces price, discount and set.
        try {
            const TResultadoSql escala = DMDados->ConexaoVenda().Consulta(
                DMDados->ConexaoVenda().Dialeto().PrimeirasLinhas(
                    QStringLiteral("SELECT vlr_preco, vlr_desconto, qtde_prod FROM promocao_escala_valor WHERE "
                                   "id_promo = :piPromo AND chk_ativo = 'T' AND qtde_prod <= :pnQtde "
                                   "ORDER BY qtde_prod DESC"),
                    1),
                { QStringLiteral("piPromo"), QStringLiteral("pnQtde") }, { c.Promocao, quantidade });
            if (!escala.Linhas.isEmpty()) {
                c.Preco = escala.Linhas[0].value(0).toDouble();
                c.Desconto = escala.Linhas[0].value(1).toDouble();
                c.Conjunto = escala.Linhas[0].value(2).toDouble();
            }
        } catch (const std::exception&) {
            GravaErroIgnorado(QStringLiteral("DescontoPromocao: escala de valor não lida"));
        }

        // A set of no units would make every quantity infinitely many sets: it counts as one unit.
        const double k = c.Conjunto > 0 ? c.Conjunto : 1.0;
        const bool inteiros = Tipo == QLatin1String("D") || Tipo == QLatin1String("J") || Tipo == QLatin1String("R")
            || Tipo == QLatin1String("S");
        double q = lista ? 1.0 : (inteiros ? std::floor(c.Vendida / k + 1e-9) : c.Vendida / k);
        // The units the promotion covers (k × q), kept exact for the kinds whose q is a ratio.
        double unidades = inteiros || lista ? k * q : c.Vendida;
        double verba = c.Desconto * q;
        if (c.Limite > 0 && c.Limite < q) {
            q = c.Limite;
            unidades = k * q;
            verba = c.Desconto * c.Limite;
        }
        if (q <= 0)
            continue;

        // The items of the promotion, in the order of the kind.
        QString origem = QStringLiteral("promocao_qtde_item");
        QString ordem = QStringLiteral("i.QTDE_SAIDA DESC");
        QString percentual = QStringLiteral("0");
        if (lista) {
            origem = QStringLiteral("promocao_lista_produtos");
            ordem = QStringLiteral("i.VLR_PRECO_UNIT DESC");
        } else if (Tipo == QLatin1String("S")) {
            ordem = QStringLiteral("i.VLR_PRECO_UNIT");
        } else if (Tipo == QLatin1String("R")) {
            origem = QStringLiteral("promocao_qtde_presente");
            percentual
                = QStringLiteral("(SELECT MAX(pi.perc_desconto) FROM promocao_qtde_presente pi WHERE "
                                 "pi.id_promo = pq.id_promo AND pi.cod_prod = i.COD_PROD AND pi.chk_ativo = 'T')");
        }
        // Gifts are other products, of any unit; the others are the candidate's unit of sale.
        const QString unidade = Tipo == QLatin1String("R")
            ? QString()
            : QStringLiteral(" AND ISNULL(i.FLG_UNIDADE_VENDA, '') = :psUnidade");
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT i.COD_VND_ITEM, i.QTDE_SAIDA, i.VLR_PRECO_UNIT, ISNULL(i.VLR_ACRESCIMO, 0), %1 "
                           "FROM VND_ITEM i INNER JOIN promocao_qtde pq ON pq.id_promo = :piPromo "
                           "INNER JOIN promocao_agenda a ON a.id_agenda = pq.id_agenda "
                           "WHERE %2 AND %3%4 AND EXISTS (SELECT 1 FROM %5 pi WHERE pi.id_promo = pq.id_promo "
                           "AND pi.cod_prod = i.COD_PROD AND pi.chk_ativo = 'T') ORDER BY %6, i.COD_VND_ITEM")
                .arg(percentual, CondicaoPromocao(), CondicaoItem(Tipo), unidade, origem, ordem),
            QStringList(nomes) << QStringLiteral("piPromo") << QStringLiteral("psUnidade"),
            QVariantList(valores) << c.Promocao << c.Unidade);
        QList<TItemPromocao> itens;
        for (const auto& linha : r.Linhas) {
            itens.push_back({ linha.value(0).toInt(), linha.value(1).toDouble(), linha.value(2).toDouble(),
                linha.value(3).toDouble(), linha.value(4).toDouble() });
        }

        const double d = c.Desconto;
        double usadas = 0.0;
        for (qsizetype indice = 0; indice < itens.size(); ++indice) {
            if (std::abs(q) < 1e-9)
                break;
            const TItemPromocao& item = itens[indice];
            const double u = item.Unitario;
            const double n = item.Quantidade;
            const bool ultima = indice == itens.size() - 1;
            double g = 0.0;
            double l = 0.0;
            if (Tipo == QLatin1String("S") || Tipo == QLatin1String("R")) {
                const double percentualItem = Tipo == QLatin1String("R") ? item.Percentual : d;
                l = std::min(n, q);
                if (Tipo == QLatin1String("R"))
                    l = std::min(l, unidades - usadas);
                usadas += l;
                g = R2(u * percentualItem / 100.0) * l;
                // The item keeps at least one cent.
                if (g >= n * u - 1e-9)
                    g = n * u - 0.01;
                q -= l;
            } else if (Tipo == QLatin1String("F")) {
                l = std::min(n, unidades - usadas);
                usadas += l;
                g = R2((u - c.Preco) * l);
            } else if (lista) {
                l = n;
                const double g1 = R2(u * d / 100.0 * l);
                const double novoUnitario = l > 0 ? u - g1 / l : u;
                g = R2(u * l) - R2(novoUnitario * l);
            } else if (unidades > usadas + 1e-9) {
                l = std::min(n, unidades - usadas);
                usadas += l;
                if (Tipo == QLatin1String("P")) {
                    g = R2(R2(u * d / 100.0) * l);
                } else if (Tipo == QLatin1String("J")) {
                    g = R2((u - item.Acrescimo - c.Preco) * l);
                } else if (Tipo == QLatin1String("D")) {
                    // Each item takes its share of the set's amount; the item that completes the sets
                    // (or the last one) takes what is left, so the shares add up to the amount.
                    const bool completa = std::abs(usadas - unidades) < 1e-9;
                    if (ultima || completa) {
                        g = verba;
                        verba = 0.0;
                    } else {
                        g = R2(d / k * l);
                        verba -= g;
                    }
                }
            }
            if (g > 0) {
                GravaPromocaoItem(item.Codigo, R2(g), Tipo == QLatin1String("F") ? c.Preco : 0.0, Tipo);
                total += g;
            }
        }
    }
    return total;
}

bool TDMVendas::RequisitoPromocaoLista(int Cupom, int Promo)
{
    try {
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT COUNT(DISTINCT l.id_lista), COUNT(DISTINCT CASE WHEN EXISTS (SELECT 1 FROM VND_ITEM "
                           "i WHERE i.COD_PROD = l.cod_prod AND i.COD_VND_NOTA = :piCupom AND ISNULL(i.CHK_EXCLUIDO, "
                           "'F') = 'F') THEN l.id_lista END) FROM promocao_lista_produtos l WHERE l.id_promo = "
                           ":piPromo AND l.chk_obrigatorio = 'T' AND l.chk_ativo = 'T'"),
            { QStringLiteral("piCupom"), QStringLiteral("piPromo") }, { Cupom, Promo });
        if (r.Linhas.isEmpty())
            return false;
        return r.Linhas[0].value(0).toInt() - r.Linhas[0].value(1).toInt() < 1;
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("RequisitoPromocaoLista"));
        return false;
    }
}

void TDMVendas::GravaPromocaoItem(int Item, double Desconto, double Preco, const QString& Tipo)
{
    // A failure is logged by the statement; the item keeps its former discount.
    cupomGrade_ = 0;
    (void)DMDados->ExecutaComandoSql(QStringLiteral("UPDATE VND_ITEM SET vlr_valor_list = :pnDesconto, vlr_preco_cli = "
                                                    ":pnPreco, flg_tipo_preco = :psTipo WHERE cod_vnd_item = :piItem"),
        { QStringLiteral("pnDesconto"), QStringLiteral("pnPreco"), QStringLiteral("psTipo"), QStringLiteral("piItem") },
        { Desconto, Preco, Tipo.isNull() ? QString(QLatin1String("")) : Tipo, Item }, false);
}

double TDMVendas::CalculaDescontoPromocao(int cupom)
{
    try {
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT SUM(vlr_valor_list) FROM VND_ITEM WHERE COD_VND_NOTA = :piCupom AND "
                           "ISNULL(CHK_EXCLUIDO, 'F') = 'F'"),
            { QStringLiteral("piCupom") }, { cupom });
        return r.Linhas.value(0).value(0).toDouble();
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("CalculaDescontoPromocao"));
        return 0.0;
    }
}
