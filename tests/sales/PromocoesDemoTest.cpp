// The promotions of each kind on the demo terminal home, evaluated when the closing starts: the
// discount each item receives, the sale's promotion total and the receipt's total; and the
// discounts carried into the items' prices when the sale is closed and issued, once.

#include "tests/sales/DescontosDemoTeste.h"

#include "core/Mensagens.h"
#include "core/RegistrosVenda.h"

#include <vector>

namespace {

// One promotion as a case describes it. Conjunto is the number of units in a set; Desconto is a
// percentage for S, L and P but an amount of money for D; Preco is the fixed unit price of F and
// J. Produtos stays empty for L, whose products come from the lists inserted in Antes.
struct TPromocaoCaso {
    int Id;
    const char* Tipo;
    double Conjunto, Desconto, Preco;
    std::vector<int> Produtos;
    // The most sets that receive the discount; 0 sets no limit. Seven units in sets of three make
    // two sets, or one with a limit of 1.
    int Limite = 0;
    // The calendar the promotion follows. A case that needs another one inserts it in Antes and
    // gives its id here.
    int Agenda = 1;
};

struct TItemCaso {
    const char* Barras;
    double Quantidade;
};

// One scenario, from the promotions to the discounts expected. The item rows in Esperado follow
// the order of ringing up, and the letter is empty where no promotion reached the item.
struct TCaso {
    const char* Nome;
    std::vector<TPromocaoCaso> Promocoes;
    QStringList Antes; // statements of the back office before the items are rung up
    std::vector<TItemCaso> Itens;
    QStringList Depois; // statements on the items before the closing starts
    QStringList Esperado; // "product|discount|letter" per item
    double Total;
};

// These are products 1 to 5 in this order: Itens names them by barcode, Produtos and Esperado by
// code. The prices beside them hold unless a case changes them in Antes.
const char* const Arroz = "7891000100103"; // 24.90
const char* const Feijao = "7891000100110"; // 8.49
const char* const Cafe = "7891000100127"; // 17.90
const char* const Refri = "7891000100134"; // 9.99
const char* const Agua = "7891000100141"; // 2.50

// Chained arg calls fill the lowest marker first, so the values go in as row id, promotion, list,
// product and the T or F that makes the list obligatory.
const QString Lista = QStringLiteral("INSERT INTO promocao_lista_produtos (id, id_promo, id_lista, cod_prod, "
                                     "chk_obrigatorio, chk_ativo) VALUES (%1, %2, %3, %4, '%5', 'T')");

// The calendar cases depend on the demo's day being Monday, 2026-12-21: one calendar excludes
// Mondays and the other ended on the 20th.
std::vector<TCaso> Casos()
{
    // Some of the sums: J has two full sets in seven units, so 6 x (2.50 - 2.00) = 3.00 and the
    // seventh unit pays in full. L takes 10% of 24.90 and of 8.49, that is 2.49 + 0.85 = 3.34. The
    // scale row replaces 10% by 20% from six units on: 15.00 gives 3.00, while five units give
    // 1.25. With the manually discounted row left out, three bottles remain, one set and 2.50 off;
    // counting it would make two sets.
    return {
        { "S leve 3 pague 2: 7 unidades de um produto dão 2 conjuntos", { { 1, "S", 3, 100, 0, { 5 } } },
            { "UPDATE PRODUTO SET VLR_PRECO = 4.00 WHERE COD_PROD = 5" }, { { Agua, 7 } }, {}, { "5|8|S" }, 8.00 },
        { "S leve 3 pague 2: as unidades mais baratas saem primeiro", { { 1, "S", 3, 100, 0, { 4, 5 } } }, {},
            { { Refri, 3 }, { Agua, 3 } }, {}, { "4|0|", "5|5|S" }, 5.00 },
        { "S leve 3 pague 1: o item fica com um centavo", { { 1, "S", 3, 200, 0, { 4, 5 } } },
            { "UPDATE PRODUTO SET VLR_PRECO = 5.00 WHERE COD_PROD = 4",
                "UPDATE PRODUTO SET VLR_PRECO = 3.00 WHERE COD_PROD = 5" },
            { { Refri, 2 }, { Agua, 1 } }, {}, { "4|0|", "5|2.99|S" }, 2.99 },
        { "S com limite de um conjunto", { { 1, "S", 3, 100, 0, { 5 }, 1 } }, {}, { { Agua, 7 } }, {}, { "5|2.5|S" },
            2.50 },
        { "D 10,00 a cada 3: o último item leva o resto", { { 1, "D", 3, 10, 0, { 1, 2, 3 } } }, {},
            { { Arroz, 1 }, { Feijao, 1 }, { Cafe, 1 } }, {}, { "1|3.33|D", "2|3.33|D", "3|3.34|D" }, 10.00 },
        { "F preço fixo de 1,99", { { 1, "F", 1, 0, 1.99, { 5 } } },
            { "UPDATE PRODUTO SET VLR_PRECO = 2.49 WHERE COD_PROD = 5" }, { { Agua, 4 } }, {}, { "5|2|F" }, 2.00 },
        { "J preço fixo das unidades de conjuntos completos", { { 1, "J", 3, 0, 2.00, { 5 } } }, {}, { { Agua, 7 } },
            {}, { "5|3|J" }, 3.00 },
        { "L com as duas listas obrigatórias", { { 10, "L", 2, 10, 0, {} } },
            { Lista.arg(1).arg(10).arg(1).arg(1).arg("T"), Lista.arg(2).arg(10).arg(2).arg(2).arg("T") },
            { { Arroz, 1 }, { Feijao, 1 } }, {}, { "1|2.49|L", "2|0.85|L" }, 3.34 },
        { "L sem uma lista obrigatória não dá desconto nem avalia a seguinte",
            { { 10, "L", 1, 10, 0, {} }, { 11, "L", 1, 10, 0, {} } },
            { Lista.arg(1).arg(10).arg(1).arg(1).arg("T"), Lista.arg(2).arg(10).arg(2).arg(2).arg("T"),
                Lista.arg(3).arg(11).arg(1).arg(3).arg("F") },
            { { Arroz, 1 }, { Cafe, 1 } }, {}, { "1|0|", "3|0|" }, 0.0 },
        { "Escala de 6 unidades troca o percentual", { { 1, "P", 1, 10, 0, { 5 } } },
            { "INSERT INTO promocao_escala_valor (id, id_promo, qtde_prod, vlr_desconto, vlr_preco, chk_ativo) "
              "VALUES (1, 1, 6, 20, 0, 'T')" },
            { { Agua, 6 } }, {}, { "5|3|P" }, 3.00 },
        { "Escala de 6 unidades ignorada com 5", { { 1, "P", 1, 10, 0, { 5 } } },
            { "INSERT INTO promocao_escala_valor (id, id_promo, qtde_prod, vlr_desconto, vlr_preco, chk_ativo) "
              "VALUES (1, 1, 6, 20, 0, 'T')" },
            { { Agua, 5 } }, {}, { "5|1.25|P" }, 1.25 },
        { "Agenda que não vale às segundas", { { 1, "P", 1, 10, 0, { 1 }, 0, 2 } },
            { "INSERT INTO promocao_agenda (id_agenda, data_ini, data_fin, dom, seg, ter, qua, qui, sex, sab) VALUES "
              "(2, '2026-01-01 00:00:00.000', '2026-12-31 00:00:00.000', 'T', 'F', 'T', 'T', 'T', 'T', 'T')" },
            { { Arroz, 1 } }, {}, { "1|0|" }, 0.0 },
        { "Agenda que terminou ontem", { { 1, "P", 1, 10, 0, { 1 }, 0, 3 } },
            { "INSERT INTO promocao_agenda (id_agenda, data_ini, data_fin, dom, seg, ter, qua, qui, sex, sab) VALUES "
              "(3, '2026-01-01 00:00:00.000', '2026-12-20 00:00:00.000', 'T', 'T', 'T', 'T', 'T', 'T', 'T')" },
            { { Arroz, 1 } }, {}, { "1|0|" }, 0.0 },
        { "Um item com desconto manual fica fora e não conta para o conjunto", { { 1, "S", 3, 100, 0, { 5 } } }, {},
            { { Agua, 3 }, { Agua, 3 } },
            { "UPDATE VND_ITEM SET VLR_DESCONTO = 0.1, VLR_PRECO_UNIT = 2.4, VLR_PRECO_TOTAL = 7.2 WHERE COD_VND_ITEM "
              "= "
              "(SELECT MIN(COD_VND_ITEM) FROM VND_ITEM)" },
            { "5|0|", "5|2.5|S" }, 2.50 },
    };
}

// GoogleTest finds this overload through the namespace of TCaso and prints the case's name on a
// failure, as the test names carry only an index.
void PrintTo(const TCaso& caso, std::ostream* saida)
{
    *saida << caso.Nome;
}

class PromocoesDemo : public DescontosDemoTeste, public ::testing::WithParamInterface<TCaso> { };

TEST_P(PromocoesDemo, DescontoDeCadaItemAoIniciarOFechamento)
{
    const TCaso& caso = GetParam();
    for (const TPromocaoCaso& p : caso.Promocoes)
        Promocao(p.Id, p.Tipo, p.Conjunto, p.Desconto, p.Preco, {}, p.Limite, p.Agenda);
    // The row id joins promotion and product, 1 and 5 giving 105, which stays unique while product
    // codes are below 100.
    for (const TPromocaoCaso& p : caso.Promocoes) {
        for (const int produto : p.Produtos)
            Sql("INSERT INTO promocao_qtde_item (id, id_promo, cod_prod, chk_ativo) VALUES (:i, :p, :c, 'T')",
                { "i", "p", "c" }, { p.Id * 100 + produto, p.Id, produto });
    }
    // Price changes have to be in place before the items are rung up: the first case expects 8.00
    // off from the new price of 4.00, not from 2.50.
    for (const QString& sql : caso.Antes)
        Sql(sql);
    for (const TItemCaso& item : caso.Itens)
        Registra(item.Barras, item.Quantidade);
    for (const QString& sql : caso.Depois)
        Sql(sql);
    // Summed after the statements on the items and before the closing starts, so a manual price
    // counts but a promotion does not. In the manual discount case this is 7.20 + 7.50 = 14.70,
    // and the sale must then total 12.20.
    const double itens
        = DMConnect->DBVenda
              ->Consulta("SELECT SUM(VLR_PRECO_TOTAL) FROM VND_ITEM WHERE COD_VND_NOTA = :c", { "c" }, { Cupom })
              .Linhas.value(0)
              .value(0)
              .toDouble();
    tela->IniciaFechamento();
    // ISNULL makes an item that received no discount compare as 0.
    EXPECT_EQ(Itens("COD_PROD, ISNULL(VLR_VALOR_LIST, 0), FLG_TIPO_PRECO"), caso.Esperado);
    // The tolerance absorbs binary rounding in sums such as 3.33 + 3.33 + 3.34.
    EXPECT_NEAR(TotaisDesconto.TotalDesconto, caso.Total, 1e-9);
    EXPECT_NEAR(Nota("VLR_TOTAL"), itens - caso.Total, 1e-9);
}

// Test names accept only letters, digits and underscores, so the index is used instead of the
// case's descriptive name. A case inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Tabela, PromocoesDemo, ::testing::ValuesIn(Casos()),
    [](const ::testing::TestParamInfo<TCaso>& caso) { return "Caso" + std::to_string(caso.index); });

using PromocoesFechamentoDemo = DescontosDemoTeste;

TEST_F(PromocoesFechamentoDemo, OFechamentoLevaODescontoAosPrecosDosItensUmaVezSo)
{
    // Three bottles make one set with one unit free: 7.50 - 2.50 + 24.90 = 29.90.
    Promocao(1, "S", 3, 100, 0, { 5 });
    Registra(Agua, 3);
    Registra(Arroz);
    tela->IniciaFechamento();
    // The total is already reduced when the closing starts, and it must be the same after payment;
    // a discount taken again at the end would show as 27.40.
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 29.90);
    PagaEmDinheiroEFecha();
    ASSERT_EQ(janela->Vistos.size(), 1);
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 29.90);
    // 2.50 off three bottles: 0.8333... off each.
    EXPECT_EQ(
        Itens("COD_PROD, ROUND(VLR_PRECO_UNIT, 4), VLR_PRECO_TOTAL"), QStringList({ "5|1.6667|5", "1|24.9|24.9" }));
    // Closing also moves the session on to the next sale's number.
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

TEST_F(PromocoesFechamentoDemo, UmaSegundaAplicacaoNaMesmaVendaSoAvisa)
{
    Promocao(1, "S", 3, 100, 0, { 5 });
    Registra(Agua, 3);
    tela->IniciaFechamento();
    // Called directly, without payment, this first call carries the discount into the item prices.
    DescontosVenda().ExecutaDescontoPromocao();
    const QStringList depoisDaPrimeira = Itens("VLR_PRECO_UNIT, VLR_PRECO_TOTAL, VLR_DESCONTO");
    // Clears the operator's messages so that the text checked below can come only from the second
    // call.
    operador.Limpa();
    DescontosVenda().ExecutaDescontoPromocao();
    EXPECT_EQ(operador.Textos(), QStringList({ "Desconto já efetuado!" }));
    // Unit price, total and discount must match the snapshot; a second application would lower
    // them again.
    EXPECT_EQ(Itens("VLR_PRECO_UNIT, VLR_PRECO_TOTAL, VLR_DESCONTO"), depoisDaPrimeira);
}

} // namespace
