// The discounts of the open sale on the demo terminal home, routine by routine: promotion and
// customer-price amounts carried into the items' prices, the prepaid programme's percent, the
// customer's price rules in their edge cases, the loyalty discount applied to the receipt, and the
// promotion partner's promotions refreshed through the cloud.

#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/TDMDados.h"
#include "payments/TServicosFechamento.h"
#include "sales/TDMVendas.h"

#include "tests/sales/DescontosDemoTeste.h"

#include <QLabel>

namespace {

using DescontosVendaDemo = DescontosDemoTeste;

// The item rows below name these products by COD_PROD: rice is 1, beans 2 and bread 6.
const char* const Arroz = "7891000100103"; // 24.90
const char* const Feijao = "7891000100110"; // 8.49
const char* const Pao = "7891000100158"; // 16.90 per kg

TEST_F(DescontosVendaDemo, OsValoresDosItensVaoAosPrecos)
{
    // Rice ends at its customer price: 10 becomes 8 with a discount of 2, and the 5 in
    // VLR_VALOR_LIST plays no part.
    Registra(Arroz);
    Registra(Feijao, 2);
    // A promotion price of 8.00 on 10.00 whatever the amount says; a surcharge of 3.00 on two units.
    Sql("UPDATE VND_ITEM SET VLR_PRECO_UNIT = 10, VLR_PRECO_TOTAL = 10, VLR_PRECO_CLI = 8, VLR_VALOR_LIST = 5 "
        "WHERE COD_PROD = 1");
    // A negative VLR_VALOR_LIST is a surcharge on the whole line. The 3.00 is spread over two
    // units, so VLR_ACRESCIMO gets 1.50, the unit price goes from 5 to 6.50 and the line from 10
    // to 13.
    Sql("UPDATE VND_ITEM SET VLR_PRECO_UNIT = 5, VLR_PRECO_TOTAL = 10, VLR_VALOR_LIST = -3 WHERE COD_PROD = 2");
    DescontosVenda().ExecutaDescontoPromocao();
    // A null column reads as empty text between the bars, so a row with a discount shows no
    // surcharge and the other way round.
    EXPECT_EQ(Itens("COD_PROD, VLR_DESCONTO, VLR_ACRESCIMO, VLR_PRECO_UNIT, VLR_PRECO_TOTAL"),
        QStringList({ "1|2||8|8", "2||1.5|6.5|13" }));
    // The receipt total is recomputed from the new line totals: 8 + 13.
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 21.00);
    EXPECT_TRUE(DescontosAplicados[1]);
}

// Fixes the prepaid percent at 10 for whatever item is asked about; the rest of the closing
// services keep the base class's behaviour.
class TPrePagoDezPorCento final : public TServicosFechamento {
public:
    double DescontoItemPrepago(int) override { return 10.0; }
};

TEST_F(DescontosVendaDemo, ODescontoDoPrePagoAbaixoDeUmCentavoNaoEAplicado)
{
    TPrePagoDezPorCento prepago;
    // The services are reached through a registered pointer to this local object, so it must be
    // taken back before the object goes out of scope.
    DefineServicosFechamento(&prepago);
    Registra(Arroz);
    // 16.90 times 0.003 rounds to 0.05, and 10% of that is half a cent. The item therefore keeps
    // its price and gets no "p" mark.
    Registra(Pao, 0.003); // 0.05
    // The amount matches the discounted sale: 24.90 less 2.49 is 22.41, plus 0.05 for the bread.
    // It ends up in VLR_VALE.
    SessaoPrePago.ValorDebito = 22.46;
    DescontosVenda().ExecutaDescontoPrepago();
    DefineServicosFechamento(nullptr);
    EXPECT_EQ(Itens("COD_PROD, ISNULL(VLR_DESCONTO, 0), ROUND(VLR_PRECO_UNIT, 4), ROUND(VLR_PRECO_TOTAL, 4), "
                    "FLG_TIPO_PRECO"),
        QStringList({ "1|2.49|22.41|22.41|p", "6|0|16.9|0.05|" }));
    EXPECT_DOUBLE_EQ(Nota("VLR_VALE"), 22.46);
    // Clears the messages recorded so far, so that the comparison below sees just what the second
    // run says: a discount already made is refused, not applied on top of the first.
    operador.Limpa();
    DescontosVenda().ExecutaDescontoPrepago();
    EXPECT_EQ(operador.Textos(), QStringList({ "Desconto já efetuado!" }));
}

TEST_F(DescontosVendaDemo, PrecosDoClienteNosCasosDeBorda)
{
    Sql("INSERT INTO CLASSE_CLIENTE (COD_CLASSE_CLI, PERC_DESCONTO) VALUES (2, 10)");
    Sql("UPDATE CLIENTE SET COD_CLASSE_CLI = 2 WHERE COD_CLI = 1");
    // The product's percent scales the percent of the customer's class: 50% of 10% leaves 5%,
    // which on 24.90 gives the 1.24 expected for rice.
    Sql("UPDATE PRODUTO SET PERC_DESCONTO = 50");
    Sql("INSERT INTO PRECO_DIFERENCIADO (COD_CLI, COD_PROD, VLR_PRECO) VALUES (1, 6, 0)");
    Registra(Arroz);
    Registra(Feijao);
    Registra(Pao, 0.125);
    // Beans at a price typed by hand are never re-priced.
    Sql("UPDATE VND_ITEM SET VLR_PRECO_UNIT = 8.00, VLR_PRECO_TOTAL = 8.00 WHERE COD_PROD = 2");
    // The discount call takes no customer argument. The customer comes from COD_CLI of the open
    // receipt record, so changing that field is enough to switch rules between the calls below.
    DMDados->tbNota->Edit();
    DMDados->tbNota->FieldByName("COD_CLI").SetValue(1);
    // The result is the sum of the line discounts given, 1.24 for rice and 2.10 for bread; the
    // beans add nothing.
    EXPECT_NEAR(DMVendas->DescontoClienteFidelidade('V', false), 1.24 + 2.10, 1e-9);
    // A weighed item whose differentiated price is 0 keeps a total of about one cent.
    EXPECT_EQ(Itens(), QStringList({ "1|1.24|23.66|1", "2|||", "6|2.1|0.08|D" }));

    // A customer without rules: the customer's price goes, the differentiated one stays.
    DMDados->tbNota->FieldByName("COD_CLI").SetValue(0);
    // The call returns 0 although the bread row still holds its 2.10, so the result must not be
    // read as the sum of the discounts stored in the rows.
    EXPECT_NEAR(DMVendas->DescontoClienteFidelidade('V', false), 0.0, 1e-9);
    EXPECT_EQ(Itens(), QStringList({ "1|0|0|", "2|||", "6|2.1|0.08|D" }));

    // Rules switched off change nothing.
    ParametrosSistema.NaoCalcularDesconto = true;
    // Customer 1 has rules again, so without the switch the rice would get its 1.24 back.
    DMDados->tbNota->FieldByName("COD_CLI").SetValue(1);
    EXPECT_EQ(DMVendas->DescontoClienteFidelidade('V', false), 0.0);
    EXPECT_EQ(Itens(), QStringList({ "1|0|0|", "2|||", "6|2.1|0.08|D" }));
}

TEST_F(DescontosVendaDemo, UmPrecoDiferenciadoAcimaSoSobeComOAcrescimoLigado)
{
    // The differentiated price of 9.00 is above the shelf price of 8.49, so applying it would
    // raise the price.
    Sql("INSERT INTO PRECO_DIFERENCIADO (COD_CLI, COD_PROD, VLR_PRECO) VALUES (1, 2, 9.00)");
    Registra(Feijao, 2);
    DMDados->tbNota->Edit();
    DMDados->tbNota->FieldByName("COD_CLI").SetValue(1);
    ParametrosSistema.AcrescimoPrecoDiferenciado = false;
    EXPECT_EQ(DMVendas->DescontoClienteFidelidade('V', false), 0.0);
    // With the surcharge off the row stays as it was rung up, its discount columns still null
    // rather than 0.
    EXPECT_EQ(Itens(), QStringList({ "2|||" }));
    ParametrosSistema.AcrescimoPrecoDiferenciado = true;
    // Runs the same rules, but leaves the result in TotaisDesconto and on the sale screen's labels
    // instead of returning it.
    DescontosVenda().ConsultaDescontoFidelidade('V');
    // A surcharge is a negative discount for the whole line: 2 x (8.49 - 9.00) = -1.02.
    EXPECT_NEAR(TotaisDesconto.TotalDescontoFidelidade, -1.02, 1e-9);
    EXPECT_EQ(Itens(), QStringList({ "2|-1.02|9|D" }));
    // The sign picks the label: a negative total is shown as a surcharge and the discount label
    // reads zero.
    EXPECT_EQ(tela->lbAcrescimo->text(), "-R$ 1,02");
    EXPECT_EQ(tela->lbDesconto->text(), "R$ 0.00");
}

TEST_F(DescontosVendaDemo, ODescontoDoClienteNaVendaAPrazo)
{
    Registra(Arroz);
    DMVendas->AtualizaTotal();
    // Both discounts come off the items' 24.90: 24.90 - 1.00 - 0.90 = 23.00 in VLR_TOTAL.
    TotaisDesconto.TotalDescontoPromocao = 1.00;
    TotaisDesconto.TotalDescontoFidelidade = 0.90;
    DMDados->tbNota->Edit();
    // The surcharge and the delivery fee stay out of VLR_TOTAL and are added to the credit amount:
    // 23.00 + 0.50 + 2.00 = 25.50 in VLR_PRAZO.
    DMDados->tbNota->FieldByName("VLR_ACRESCIMO").SetValue(0.50);
    DMDados->tbNota->FieldByName("VLR_TAXA_ENTREGA").SetValue(2.00);
    DescontosVenda().AplicaDescontoFidelidade("P");
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 23.00);
    EXPECT_DOUBLE_EQ(Nota("VLR_PRAZO"), 25.50);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 0.0);
    EXPECT_EQ(DMDados->tbNota->FieldByName("FLG_FORMA_PAG").AsString(), "P");
}

TEST_F(DescontosVendaDemo, AsPromocoesDoParceiroSoSaoLidasQuandoOHashMuda)
{
    TParceirosFalsos& falsos = Parceiros();
    ParametrosSistema.AtivaScanntech = true;
    // This first request brings just the hash. The three lists are asked for when it differs from
    // the one stored locally.
    falsos.Servidor.Responde("GET", "/api/scanntech/carregapromocao", RespostaParceiro(R"({"hash":"h2"})"));
    falsos.Servidor.Responde("GET", "/api/scanntech/getpromocao",
        RespostaParceiro(R"({"promocao":[{"id_promo":71,"tipo":"LLEVA_PAGA","qtde_limite":2,"qtde_leva":3,)"
                         R"("qtde_paga":2,"vlr_preco":0,"vlr_desconto":0},{"id_promo":72,"tipo":"DESCUENTO_FIJO",)"
                         R"("qtde_leva":2,"vlr_desconto":1.5},{"id_promo":73,"tipo":"OUTRO"}]})"));
    // This answer has another shape than the others: an array whose "result" is a string that
    // itself holds JSON, so it has to be parsed twice.
    falsos.Servidor.Responde("GET", "/api/scanntech/getpromocaoitem",
        RespostaParceiro(R"([{"result":"{\"promocaoitem\":[{\"id_promo\":71,\"codigo_barras\":\"7891000100141\"},)"
                         R"({\"id_promo\":71,\"codigo_barras\":\"0000000000000\"},)"
                         R"({\"id_promo\":72,\"codigo_barras\":\"7891000100103\"}]}"}])"));
    falsos.Servidor.Responde("GET", "/api/scanntech/getpromocaopresente",
        RespostaParceiro(R"({"promocaoitem":[{"id_promo":72,"codigo_barras":"7891000100110","perc_desconto":50}]})"));
    // A promotion from an earlier load, with origin "s". It is missing from the full listing
    // below, which shows that a refresh replaces the old rows.
    Sql("INSERT INTO promocao_qtde (id_promo, flg_tipo, chk_ativo, flg_origem) VALUES (70, 'S', 'T', 's')");

    DMVendas->CarregaScanntech();
    // Turns each row into one text with bars between the columns, so a whole table can be compared
    // in a single literal.
    auto linhas = [this](const char* sql) {
        QStringList r;
        for (const auto& linha : DMConnect->DBVenda->Consulta(sql).Linhas) {
            QStringList v;
            for (const QVariant& c : linha)
                v << c.toString();
            r << v.join('|');
        }
        return r;
    };
    // LLEVA_PAGA is stored as type S with 100 percent, DESCUENTO_FIJO as D with its amount of 1.5
    // in perc_desconto. A type that isn't recognised is stored too, with an empty flag, and
    // numbers absent from the answer become 0.
    EXPECT_EQ(linhas("SELECT id_promo, id_agenda, descricao, qtde_limite, qtde_prod, perc_desconto, flg_tipo, "
                     "flg_origem FROM promocao_qtde ORDER BY id_promo"),
        QStringList(
            { "71|5000|LLEVA_PAGA|2|3|100|S|s", "72|5000|DESCUENTO_FIJO|0|2|1.5|D|s", "73|5000|OUTRO|0|0|0||s" }));
    // Unknown barcodes are skipped; ids count the partner's list from 5000.
    EXPECT_EQ(linhas("SELECT id, id_promo, cod_prod FROM promocao_qtde_item ORDER BY id"),
        QStringList({ "5000|71|5", "5002|72|1" }));
    // The gifts are numbered from 5000 on their own, apart from the items.
    EXPECT_EQ(linhas("SELECT id, id_promo, cod_prod, perc_desconto FROM promocao_qtde_presente"),
        QStringList({ "5000|72|2|50" }));
    // This one schedule row is what the promotions' id_agenda of 5000 points to.
    EXPECT_EQ(
        linhas("SELECT descricao, seg FROM promocao_agenda WHERE id_agenda = 5000"), QStringList({ "Scanntech|T" }));
    EXPECT_EQ(DMVendas->HashPromocaoScannLocal(), "h2");

    // The same hash again: nothing else is asked and no table changes.
    Sql("DELETE FROM promocao_qtde_presente");
    DMVendas->CarregaScanntech();
    // The counts cover both loads: the hash was asked for twice, the promotions once.
    EXPECT_EQ(falsos.Recebidas("/api/scanntech/getpromocao").size(), 1);
    EXPECT_EQ(falsos.Recebidas("/api/scanntech/carregapromocao").size(), 2);
    EXPECT_TRUE(linhas("SELECT id FROM promocao_qtde_presente").isEmpty());
    EXPECT_EQ(falsos.Recebidas("/api/scanntech/carregapromocao").value(0).Parametro("cnpj"), "11222333000181");
}

} // namespace
