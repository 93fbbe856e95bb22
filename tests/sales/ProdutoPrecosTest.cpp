/*
 * Checks how the sales module prices and finds products against a test database: the promotion
 * window and its rounding, the in-memory product list, lookup by code or barcode, cost, customers'
 * price conditions, and the photos shown for a department. Tests write their rows first, through
 * the fixture's database or straight into the in-memory table, and then ask the data modules for
 * results. The clock and the terminal settings are shared state that the product query sees each
 * time it is opened, so a test can change either one and read the same row again.
 */
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "sales/TDMVendas.h"

#include "tests/sales/CupomBancoTeste.h"

#include <utility>

namespace {

class ProdutoPrecos : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the product queries are then prepared before a test binds
        // parameters to them.
        TBancoVendasTeste::SetUp();
        DMVendas->PreparaConsultasProduto();
    }
    // PrecoReal of a product read by code.
    double PrecoReal(int codigo)
    {
        // Closing before binding makes Open run the query afresh, so a second call sees a changed
        // row, clock or number of decimals.
        DMDados->qrProduto->Close();
        DMDados->qrProduto->ParamByName("pCodigo").Value = codigo;
        // The row may match on code or on barcode; this text equals no barcode inserted here,
        // which leaves the code alone to select it.
        DMDados->qrProduto->ParamByName("pBarras").Value = "XyXyXyX";
        DMDados->qrProduto->Open();
        return DMDados->qrProduto->FieldByName("PrecoReal").AsFloat();
    }
    // Updates an existing product, so the product must be inserted first. Both dates are stored as
    // midnight of their day, and a later call replaces the earlier promotion.
    void Promocao(int codigo, double preco, const QDate& inicio, const QDate& fim)
    {
        banco->Execute("UPDATE PRODUTO SET VLR_PRECO_PROMOCAO = :p, DATA_PROM_INICIAL = :i, DATA_PROM_FINAL = :f "
                       "WHERE COD_PROD = :c",
            { "p", "i", "f", "c" }, { preco, QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(0, 0)), codigo });
    }
};

TEST_F(ProdutoPrecos, JanelaDaPromocaoComOsDoisDiasIncluidos)
{
    const QDate hoje(2026, 12, 21);
    InsereProduto(*banco, ProdutoComum(1, "7891000100103", "ARROZ", 6.0));
    // The window starts and ends on the same day, the fixture's own, so it holds only if both
    // limits are inclusive.
    Promocao(1, 4.99, hoje, hoje);
    EXPECT_DOUBLE_EQ(PrecoReal(1), 4.99);
    // One second into the day after the end the normal 6.00 is back; the next step tries the last
    // second before the start day.
    relogio.Define(QDateTime(hoje.addDays(1), QTime(0, 0, 1)));
    EXPECT_DOUBLE_EQ(PrecoReal(1), 6.0);
    relogio.Define(QDateTime(hoje.addDays(-1), QTime(23, 59, 59)));
    EXPECT_DOUBLE_EQ(PrecoReal(1), 6.0);
    // A promotion without a final date does not apply. The clock returns to noon of the start day
    // so that only the missing date can explain the 6.00.
    banco->Execute("UPDATE PRODUTO SET DATA_PROM_FINAL = NULL");
    relogio.Define(QDateTime(hoje, QTime(12, 0)));
    EXPECT_DOUBLE_EQ(PrecoReal(1), 6.0);
}

TEST_F(ProdutoPrecos, PrecoRealNasCasasDoTerminal)
{
    const QDate hoje(2026, 12, 21);
    InsereProduto(*banco, ProdutoComum(1, "7891000100103", "ARROZ", 6.0));
    Promocao(1, 4.996, hoje.addDays(-3), hoje.addDays(3));
    EXPECT_DOUBLE_EQ(PrecoReal(1), 5.00);
    // The stored price stays 4.996; only the terminal's decimals change, giving 5.00 with two and
    // 4.996 with three. The setting goes back to two for the cases below.
    ParametrosSistema.Decimais = 3;
    EXPECT_DOUBLE_EQ(PrecoReal(1), 4.996);
    ParametrosSistema.Decimais = 2;
    Promocao(1, 4.995, hoje.addDays(-3), hoje.addDays(3)); // a half goes away from zero
    EXPECT_DOUBLE_EQ(PrecoReal(1), 5.00);
    // Rounded straight to two decimals this would be 4.99; passing through 4.9950 first is what
    // lifts it to 5.00.
    Promocao(1, 4.99496, hoje.addDays(-3), hoje.addDays(3)); // first a 4-decimal amount: 4.9950
    EXPECT_DOUBLE_EQ(PrecoReal(1), 5.00);
}

TEST_F(ProdutoPrecos, ListaDeProdutosComSeusCamposCalculados)
{
    // This text reappears in ARROZ's SitTrib below, so it has to be set before the list is built.
    SessaoVenda.vIcms[1] = "18,00";
    InsereProduto(*banco, ProdutoComum(1, "7891000100103", "ARROZ", 6.0));
    auto kg = ProdutoComum(2, "2000020000000", "QUEIJO", 40.0);
    kg["FLG_UNIDADE_VENDA"] = "KG";
    kg["QTDE_ESTOQUE_LOJA"] = 2.5;
    kg["COD_DEPART"] = 2;
    // A blank tax situation shows as a question mark followed by blanks in SitTrib, with no rate.
    kg["FLG_SITUACAO_TRIB"] = " ";
    kg["COD_ICMS"] = 19;
    InsereProduto(*banco, kg);
    auto inativo = ProdutoComum(3, "7891000100301", "INATIVO", 1.0);
    inativo["CHK_ATIVO"] = "F";
    InsereProduto(*banco, inativo);
    // Negative stock is listed as "0", not as -3.
    banco->Execute("UPDATE PRODUTO SET QTDE_ESTOQUE_LOJA = -3 WHERE COD_PROD = 1");

    DMVendas->AtualizaListaProdutos();
    TTabelaMemoria* cds = DMDados->cdsProd;
    // Three products were inserted; the inactive one is left out of the list.
    ASSERT_EQ(cds->RecordCount(), 2);
    // The index puts ARROZ before QUEIJO, which the checks before and after Next rely on.
    cds->SetIndexName("Descricao");
    EXPECT_EQ(cds->FieldByName("DESCRICAO").AsString(), "ARROZ");
    EXPECT_EQ(cds->FieldByName("Estoque").AsString(), "0");
    EXPECT_EQ(cds->FieldByName("SitTrib").AsString(), "T  18,00");
    EXPECT_EQ(cds->FieldByName("Observacao").AsString(), "T  T");
    EXPECT_DOUBLE_EQ(cds->FieldByName("PrecoVenda").AsFloat(), 6.0);
    cds->Next();
    // A product sold by KG shows its stock with three decimals, while ARROZ above shows a plain
    // "0".
    EXPECT_EQ(cds->FieldByName("Estoque").AsString(), "2,500");
    EXPECT_EQ(cds->FieldByName("SitTrib").AsString(), "?       ");
    EXPECT_EQ(cds->FieldByName("Observacao").AsString(), "T  P");
}

TEST_F(ProdutoPrecos, ConsultaBarrasPorCodigoBarrasOuVinculado)
{
    const QDate hoje(2026, 12, 21);
    auto p = ProdutoComum(123456, "7891000100103", "ARROZ", 6.0);
    p["CHK_ATIVO"] = "F"; // inactive products are found too
    InsereProduto(*banco, p);
    Promocao(123456, 5.5, hoje, hoje.addDays(9));
    banco->Execute("INSERT INTO BARRAS_VINCULADA VALUES (1, 123456, '7899999999994')");
    int codigo = 0;
    int depart = 0;
    QString descricao, nomeDepart, unidade;
    double preco = 0;
    // Starts as true so that the false expected after the first lookup must have been written by
    // the call.
    bool vinc = true;
    QDateTime fim;
    ASSERT_TRUE(DMVendas->ConsultaBarras("123456", codigo, depart, descricao, nomeDepart, unidade, preco, vinc, fim));
    EXPECT_EQ(codigo, 123456);
    EXPECT_EQ(nomeDepart, "MERCEARIA");
    EXPECT_FALSE(vinc);
    // The price returned is the promotional one, and the last argument receives the promotion's
    // final day.
    EXPECT_DOUBLE_EQ(preco, 5.5);
    EXPECT_EQ(fim.date(), hoje.addDays(9));
    ASSERT_TRUE(
        DMVendas->ConsultaBarras("7899999999994", codigo, depart, descricao, nomeDepart, unidade, preco, vinc, fim));
    // The flag tells that the match came through BARRAS_VINCULADA; the data are still those of the
    // product the barcode is linked to.
    EXPECT_TRUE(vinc);
    EXPECT_EQ(descricao, "ARROZ");
    // Neither text that is not a number nor an unknown barcode finds a product; both return false.
    EXPECT_FALSE(DMVendas->ConsultaBarras("12ab", codigo, depart, descricao, nomeDepart, unidade, preco, vinc, fim));
    EXPECT_FALSE(
        DMVendas->ConsultaBarras("7890000000000", codigo, depart, descricao, nomeDepart, unidade, preco, vinc, fim));

    EXPECT_EQ(DMVendas->AchaCodigoProduto("7891000100103"), 123456);
    EXPECT_EQ(DMVendas->AchaCodigoProduto("7899999999994"), 123456);
    // SQL inside the text is taken as a barcode that matches nothing, and 0 stands for not found.
    EXPECT_EQ(DMVendas->AchaCodigoProduto("' OR 1=1 --"), 0);
}

TEST_F(ProdutoPrecos, CustoNuncaNegativo)
{
    InsereProduto(*banco, ProdutoComum(1, "7891000100103", "ARROZ", 6.0));
    EXPECT_DOUBLE_EQ(DMVendas->AchaCusto(1), 3.0);
    // A negative stored cost is raised to zero. An unknown product also gives zero, so the result
    // alone does not tell the two apart.
    banco->Execute("UPDATE PRODUTO SET VLR_ULTIMO_CUSTO = -2");
    EXPECT_DOUBLE_EQ(DMVendas->AchaCusto(1), 0.0);
    EXPECT_DOUBLE_EQ(DMVendas->AchaCusto(99), 0.0);
}

// One price condition and the price it must give for a sale price of 10.00 and a cost of 4.00.
// Tipo A adds the percentage and D takes it off; Base V starts from the sale price and C from the
// cost, in either letter case. For example, "a" with "c" and 25 gives 4.00 + 25% = 5.00.
struct TCasoCondicao {
    const char* Tipo;
    const char* Base;
    double Percentual;
    double Esperado;
};

class CondicaoPreco : public ProdutoPrecos, public ::testing::WithParamInterface<TCasoCondicao> { };

TEST_P(CondicaoPreco, PrecoDaCondicaoDoCliente)
{
    banco->Execute("INSERT INTO CONDICAO_PRECO VALUES (1, 'ATACADO', 'T', 1)");
    banco->Execute("INSERT INTO CLIENTE_CONDICAO_PRECO VALUES (42, 1, 1)");
    // The subdepartment is NULL, yet the condition applies to the call below, which asks for
    // subdepartment 3 of department 5.
    banco->Execute("INSERT INTO CONDICAO_PRECO_DEPART (COD_CONDICAO_PRECO, COD_DEPART, COD_SUBDEPART, FLG_TIPO, "
                   "FLG_PRECO, PERC_VALOR) VALUES (1, 5, NULL, :t, :b, :p)",
        { "t", "b", "p" }, { GetParam().Tipo, GetParam().Base, GetParam().Percentual });
    EXPECT_DOUBLE_EQ(DMVendas->PrecoCondicao(10.0, 4.0, 42, 5, 3), GetParam().Esperado);
}

// Results never fall under one cent in this table: an unknown type such as X also ends at 0.01.
INSTANTIATE_TEST_SUITE_P(Tabela, CondicaoPreco,
    ::testing::Values(TCasoCondicao { "A", "V", 10, 11.0 }, TCasoCondicao { "a", "c", 25, 5.0 },
        TCasoCondicao { "D", "V", 15, 8.5 }, TCasoCondicao { "D", "C", 12.5, 3.5 },
        TCasoCondicao { "D", "V", 99.96, 0.01 }, // 0.004 becomes 0.01
        TCasoCondicao { "X", "V", 10, 0.01 }));

TEST_F(ProdutoPrecos, CondicaoInativaOuDeOutroDepartamentoNaoVale)
{
    banco->Execute("INSERT INTO CONDICAO_PRECO VALUES (1, 'A', NULL, 1), (2, 'B', 'T', 1)");
    banco->Execute("INSERT INTO CLIENTE_CONDICAO_PRECO VALUES (42, 1, 1), (42, 2, 1)");
    banco->Execute("INSERT INTO CONDICAO_PRECO_DEPART (COD_CONDICAO_PRECO, COD_DEPART, COD_SUBDEPART, FLG_TIPO, "
                   "FLG_PRECO, PERC_VALOR) VALUES (1, 5, 0, 'D', 'V', 10), (2, 6, 0, 'D', 'V', 10), "
                   "(2, 5, 4, 'D', 'V', 20)");
    // Condition 1 is not active and condition 2 covers only subdepartment 4 here, so nothing
    // applies. Zero means no condition, unlike the 0.01 floor of a computed price.
    EXPECT_DOUBLE_EQ(DMVendas->PrecoCondicao(10.0, 4.0, 42, 5, 3), 0.0);
    // Subdepartment 4 matches the active condition: 10.00 less 20% is 8.00. Customer 7, in the
    // next call, has no condition linked.
    EXPECT_DOUBLE_EQ(DMVendas->PrecoCondicao(10.0, 4.0, 42, 5, 4), 8.0);
    EXPECT_DOUBLE_EQ(DMVendas->PrecoCondicao(10.0, 4.0, 7, 6, 0), 0.0);
}

} // namespace

namespace {

TEST_F(ProdutoPrecos, FotosDosProdutosSeguemODepartamentoSobOCursor)
{
    TTabelaMemoria& fotos = *DMDados->cdsProdImage;
    fotos.CreateDataSet({ "Codigo", "Descricao", "Valor", "CodDepart", "Imagem" });
    for (const auto& [codigo, depart] : { std::pair { "1", 1 }, { "2", 2 }, { "3", 2 } }) {
        fotos.Append();
        fotos.FieldByName("Codigo").SetValue(QString::fromLatin1(codigo));
        fotos.FieldByName("CodDepart").SetValue(depart);
        fotos.Post();
    }
    // Walks the table from its first row each time, so the result depends on which rows are
    // visible and not on where the cursor was.
    auto mostrados = [&fotos] {
        QStringList codigos;
        for (fotos.First(); !fotos.Eof(); fotos.Next())
            codigos << fotos.FieldByName("Codigo").AsString();
        return codigos;
    };
    // The departments by description: MERCEARIA (1), then PADARIA (2).
    TConsultaBanco& departamentos = *DMVendas->qrDepImage;
    // Opening places the cursor on the first department, and that alone already narrows the photos
    // to it.
    departamentos.Open();
    EXPECT_EQ(mostrados(), QStringList({ "1" }));
    departamentos.Next();
    EXPECT_EQ(mostrados(), QStringList({ "2", "3" }));
    departamentos.Next(); // no row further: the cursor stays
    EXPECT_EQ(mostrados(), QStringList({ "2", "3" }));
    departamentos.Prior();
    EXPECT_EQ(mostrados(), QStringList({ "1" }));
}

} // namespace
