// The customer's price rules over the open sale's items: class discount, surcharge over cost, price
// conditions and differentiated prices, written in the item columns that promotions use.

#include "core/ErroIgnorado.h"
#include "core/FerramentasValores.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/TDMDados.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TDMVendas.h"

#include <cmath>

namespace {

// Amounts rounded to cents (ABNT NBR 5891), without the binary noise of the arithmetic.
double R(double valor)
{
    return std::nearbyint(ArredondaValor(1, valor) * 100.0) / 100.0;
}

// The rule letters of the customer's prices: "1" (class, cost surcharge or price condition) and "D"
// (differentiated price). Promotion kind D uses the same letter: its items carry no price of their
// own (vlr_preco_cli 0), a differentiated price always does (at least 0.01).
bool TemPrecoCliente(const QString& letra, double precoCliente)
{
    // An empty letter counts as well: the item has no promotion yet that the customer's price
    // would have to displace.
    return letra.isEmpty() || letra == QLatin1String("1") || (letra == QLatin1String("D") && precoCliente > 0);
}

// The defaults stand for a sale without a customer or with one that is not found: no class
// discount and no surcharge, while the items are still gone through.
struct TClientePreco {
    int Codigo = 0;
    bool TemClasse = false;
    double DescontoClasse = 0.0;
    double Acrescimo = 0.0;
};

} // namespace

// Returns the sum of the gains written to the items, where a price above the item's own counts as
// negative. The rules do not add up: class, cost surcharge, price condition and differentiated
// price are tried in this order, and a later one that applies replaces the price found so far.
double TDMVendas::DescontoClienteFidelidade(QChar FormaPag, bool IsPost)
{
    Q_UNUSED(IsPost)
    if (ParametrosSistema.NaoCalcularDesconto)
        return 0.0;
    // The promotion total is not reset here. It is reduced below when a customer's price displaces
    // a promotion, so the promotions must be evaluated before this method for the total to come
    // out right.
    TotaisDesconto.TotalDescontoFidelidade = 0;
    TotaisDesconto.TotalDescontoFidelidadePromocao = 0;
    TotaisDesconto.TotalDescontoFidelidadeOutros = 0;
    const int cupom = CupomAberto();

    // The sale's customer, its class discount and its surcharge over cost.
    TClientePreco cliente;
    if (DMDados->tbNota->Active() && !DMDados->tbNota->IsEmpty())
        cliente.Codigo = DMDados->tbNota->FieldByName(QStringLiteral("COD_CLI")).AsInteger();
    if (cliente.Codigo > 0) {
        const TResultadoSql r = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT CLIENTE.PERC_ACRESCIMO, CLASSE_CLIENTE.PERC_DESCONTO, CLASSE_CLIENTE.COD_CLASSE_CLI "
                           "FROM CLIENTE LEFT JOIN CLASSE_CLIENTE ON CLASSE_CLIENTE.COD_CLASSE_CLI = "
                           "CLIENTE.COD_CLASSE_CLI WHERE CLIENTE.COD_CLI = :piCli"),
            { QStringLiteral("piCli") }, { cliente.Codigo });
        if (!r.Linhas.isEmpty()) {
            cliente.Acrescimo = r.Linhas[0].value(0).toDouble();
            cliente.DescontoClasse = r.Linhas[0].value(1).toDouble();
            // The LEFT JOIN also returns a customer without a class, so the null class code is
            // what tells the two apart.
            cliente.TemClasse = !r.Linhas[0].value(2).isNull();
        }
    }
    const bool classe = FormaPag == QLatin1Char('V') || ParametrosSistema.DescontoPzo;

    const TResultadoSql itens = DMDados->ConexaoVenda().Consulta(
        QStringLiteral("SELECT COD_VND_ITEM, COD_PROD, CHK_EXCLUIDO, QTDE_SAIDA, VLR_PRECO_UNIT, FLG_UNIDADE_VENDA, "
                       "FLG_TIPO_PRECO, VLR_VALOR_LIST, VLR_PRECO_CLI FROM VND_ITEM WHERE COD_VND_NOTA = :piCupom "
                       "ORDER BY COD_VND_ITEM"),
        { QStringLiteral("piCupom") }, { cupom });
    // Gives qrProduto its SQL and the calculated PrecoReal, both of which the loop depends on.
    PreparaConsultasProduto();
    double resultado = 0.0;
    for (const auto& linha : itens.Linhas) {
        const int item = linha.value(0).toInt();
        const double u = linha.value(4).toDouble();
        const double n = linha.value(3).toDouble();
        const QString letraAtual = linha.value(6).toString();
        const double listaAtual = linha.value(7).toDouble();
        if (linha.value(2).toString() == QLatin1String("T"))
            continue;
        // The product query matches by code or by barcode; the filler barcode is there so that the
        // code alone picks the row.
        DMDados->AtribuiParametros(DMDados->qrProduto, { QStringLiteral("pCodigo"), QStringLiteral("pBarras") },
            { linha.value(1).toInt(), QStringLiteral("XyXyXyX") });
        DMDados->qrProduto->Open();
        if (DMDados->qrProduto->IsEmpty())
            continue;
        auto produto
            = [this](const char* campo) { return DMDados->qrProduto->FieldByName(QLatin1String(campo)).AsFloat(); };
        const double precoReal = produto("PrecoReal");
        // An item whose price was changed keeps it.
        if (std::abs(u - precoReal) >= 0.005)
            continue;
        const double custo = produto("VLR_ULTIMO_CUSTO");
        double p = R(u);
        if (classe) {
            const double base = ParametrosSistema.DescontoPromo ? precoReal : produto("VLR_PRECO");
            // The product's own percentage scales the class discount. A class discount of 10 on a
            // product with 50 gives 5 percent, so a base of 20.00 becomes 19.00; a product with 0
            // gets no discount.
            const double parte = cliente.TemClasse ? cliente.DescontoClasse * produto("PERC_DESCONTO") / 100.0 : 0.0;
            p = R((100.0 - parte) / 100.0 * base);
        }
        // The surcharge needs a known cost, otherwise the price found so far stays. A cost of 8.00
        // with 25 percent gives 10.00.
        if (cliente.Acrescimo > 0 && custo > 0)
            p = R(custo * (1 + cliente.Acrescimo / 100.0));
        const double precoVenda = classe && ParametrosSistema.DescontoPromo ? precoReal : produto("VLR_PRECO");
        const double condicao = PrecoCondicao(precoVenda, custo, cliente.Codigo,
            DMDados->qrProduto->FieldByName(QStringLiteral("COD_DEPART")).AsInteger(),
            DMDados->qrProduto->FieldByName(QStringLiteral("COD_SUBDEPART")).AsInteger());
        if (condicao > 0)
            p = condicao;
        QString letra = QStringLiteral("1");
        const TResultadoSql diferenciado = DMDados->ConexaoVenda().Consulta(
            QStringLiteral("SELECT VLR_PRECO FROM PRECO_DIFERENCIADO WHERE COD_CLI = :piCli AND COD_PROD = :piProd"),
            { QStringLiteral("piCli"), QStringLiteral("piProd") }, { cliente.Codigo, linha.value(1).toInt() });
        if (!diferenciado.Linhas.isEmpty()) {
            p = R(diferenciado.Linhas[0].value(0).toDouble());
            letra = QStringLiteral("D");
        }
        // Unless the setting allows increases, a customer's price above the item's is dropped: the
        // item's price stands and the letter is cleared.
        if (p > u && !ParametrosSistema.AcrescimoPrecoDiferenciado) {
            p = u;
            letra = QStringLiteral("");
        }
        // The one-cent floor also keeps a unit item's stored D price above zero, which
        // TemPrecoCliente relies on.
        if (linha.value(5).toString().compare(QLatin1String("UN"), Qt::CaseInsensitive) == 0) {
            if (p < 0.01)
                p = 0.01;
        } else if (u * 0.001 > p && n > 0) {
            // A weighed item keeps a total of about one cent.
            p = R(0.01 / n);
        }

        if (ValorDiferente(u, p)) {
            // Both totals are rounded before they are subtracted, so the gain matches the amounts
            // in cents. For 0.333 at 10.05 falling to 9.05 it is 3.35 - 3.01 = 0.34, while 0.333
            // times the difference would round to 0.33.
            const double g = R(R(n * u) - R(n * p));
            // An item without a promotion takes the customer's price at once. One with a promotion
            // gives it up for a differentiated price, for an increase or for a larger gain, and
            // otherwise keeps it.
            if (TemPrecoCliente(letraAtual, linha.value(8).toDouble())) {
                TotaisDesconto.TotalDescontoFidelidade += g;
                GravaPromocaoItem(item, g, p, letra);
                resultado += g;
            } else if (letra == QLatin1String("D") || g < 0 || listaAtual < g) {
                // The customer's price replaces the item's promotion, whose discount leaves the
                // promotion total.
                TotaisDesconto.TotalDescontoPromocao -= listaAtual;
                TotaisDesconto.TotalDescontoFidelidade += g;
                GravaPromocaoItem(item, g, p, letra);
                resultado += g;
            }
        } else if (letraAtual == QLatin1String("1")) {
            // A customer's price from an earlier run that no longer changes the item is cleared,
            // or its old discount would remain in the row.
            GravaPromocaoItem(item, 0, 0, QStringLiteral(""));
        }
    }
    // Gains and increases that cancel out can leave a tiny binary remainder, which is returned as
    // a plain zero.
    return std::abs(resultado) < 0.01 ? 0.0 : resultado;
}
