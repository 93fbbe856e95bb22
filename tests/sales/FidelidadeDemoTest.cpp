// The customer's prices and the loyalty partners through the real closing on the demo terminal
// home: the best of class discount, differentiated price and promotion wins for a customer, the
// discount partner's discounts go into the items and the purchase is registered at the fake
// partner when the sale is issued, the loyalty partner credits the points, and a partner that is
// down leaves the sale going on without its discount.

#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/RegistrosVenda.h"
#include "core/TDMDados.h"

#include "tests/sales/DescontosDemoTeste.h"

#include <QLabel>

#include <nlohmann/json.hpp>

namespace {

using FidelidadeDemo = DescontosDemoTeste;

const char* const Arroz = "7891000100103"; // 24.90
const char* const Feijao = "7891000100110"; // 8.49
const char* const Cafe = "7891000100127"; // 17.90
const char* const Refri = "7891000100134"; // 9.99

TEST_F(FidelidadeDemo, ParaOClienteVenceOMelhorEntreClasseDiferenciadoEPromocao)
{
    // The demo customer in a class of 10 %; rice takes half of it, coffee all of it.
    Sql("INSERT INTO CLASSE_CLIENTE (COD_CLASSE_CLI, PERC_DESCONTO) VALUES (2, 10)");
    Sql("UPDATE CLIENTE SET COD_CLASSE_CLI = 2 WHERE COD_CLI = 1");
    Sql("UPDATE PRODUTO SET PERC_DESCONTO = 50 WHERE COD_PROD = 1");
    Sql("UPDATE PRODUTO SET PERC_DESCONTO = 100 WHERE COD_PROD = 3");
    Sql("INSERT INTO PRECO_DIFERENCIADO (COD_CLI, COD_PROD, VLR_PRECO) VALUES (1, 2, 7.00)");
    Promocao(1, "P", 1, 10, 0, { 1 }); // rice 2.49 off
    Promocao(2, "P", 1, 20, 0, { 2 }); // beans 1.70 off
    Promocao(3, "D", 1, 1.00, 0, { 3 }); // coffee 1.00 off
    Registra(Arroz);
    Registra(Feijao);
    Registra(Cafe);
    SessaoVenda.Cliente_Identificado_Ini = 1;
    tela->IniciaFechamento();

    // Rice keeps its promotion (the class gives 1.24); the differentiated price replaces the
    // beans' promotion although it gives less; coffee's class discount (1.79) beats the 1.00 of its
    // promotion of kind D, whose discount leaves the promotion total.
    EXPECT_EQ(Itens(), QStringList({ "1|2.49|0|P", "2|1.49|7|D", "3|1.79|16.11|1" }));
    EXPECT_NEAR(TotaisDesconto.TotalDescontoPromocao, 2.49, 1e-9);
    EXPECT_NEAR(TotaisDesconto.TotalDescontoFidelidade, 3.28, 1e-9);
    EXPECT_TRUE(SessaoVenda.DescontoFidelidade);
    EXPECT_NEAR(Nota("VLR_TOTAL"), 51.29 - 5.77, 1e-9);
    EXPECT_EQ(tela->lbDesconto->text(), "R$ 5,77");

    PagaEmDinheiroEFecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(Itens("COD_PROD, ROUND(VLR_PRECO_UNIT, 4), ROUND(VLR_PRECO_TOTAL, 4)"),
        QStringList({ "1|22.41|22.41", "2|7|7", "3|16.11|16.11" }));
    EXPECT_NEAR(DaNota("VLR_TOTAL").toDouble(), 45.52, 1e-9);
}

TEST_F(FidelidadeDemo, UmDescontoManualDaVendaFicaComOsPrecosDoCliente)
{
    Sql("INSERT INTO PRECO_DIFERENCIADO (COD_CLI, COD_PROD, VLR_PRECO) VALUES (1, 2, 7.00)");
    Registra(Feijao);
    SessaoVenda.Cliente_Identificado_Ini = 1;
    SessaoVenda.IsChangeDesc = true;
    tela->IniciaFechamento();
    TConsultaBanco& nota = *DMDados->tbNota;
    nota.FieldByName("VLR_DESCONTO").SetValue(0.50);
    nota.FieldByName("VLR_TROCO").SetValue(Nota("VLR_TROCO") - 0.50);
    PagaEmDinheiroEFecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_DOUBLE_EQ(DaNota("VLR_DESCONTO").toDouble(), 0.50);
    EXPECT_DOUBLE_EQ(DaNota("VLR_DINHEIRO").toDouble(), 6.50);
    // The customer's prices marked the sale: its share of the sale-level discount leaves the real
    // share alone.
    EXPECT_EQ(Itens("VLR_PRECO_TOTAL, VLR_RATEIO, VLR_RATEIO_REAL"), QStringList({ "7|-0.5|" }));
}

TEST_F(FidelidadeDemo, ODescontoDoParceiroVaiAosItensEACompraERegistradaAoEmitir)
{
    TParceirosFalsos& falsos = Parceiros();
    falsos.DescontosCresce({ { "4", 1, 1.99 } });
    SessaoCresce.Ativo = true;
    SessaoVenda.VClienteNF.Documento = "52998224725";
    Registra(Refri);
    Registra(Arroz);
    tela->IniciaFechamento();
    EXPECT_EQ(Itens(), QStringList({ "4|1.99|8|C", "1|||" }));
    EXPECT_NEAR(Nota("VLR_TOTAL"), 34.89 - 1.99, 1e-9);

    PagaEmDinheiroEFecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_EQ(Itens("COD_PROD, VLR_PRECO_UNIT"), QStringList({ "4|8", "1|24.9" }));
    const auto pedidos = falsos.Recebidas("/cresce/admin/api/v2/shops");
    ASSERT_EQ(pedidos.size(), 2);
    const auto registro = nlohmann::ordered_json::parse(pedidos[1].Corpo.toStdString());
    EXPECT_EQ(registro["registration"], "52998224725");
    EXPECT_EQ(registro["payment"]["coupon"], "1000001");
    EXPECT_DOUBLE_EQ(registro["payment"]["total"].get<double>(), 32.90);
    // The partner's code of the registration is kept in CCF.
    EXPECT_EQ(DaNota("CCF").toInt(), 200);
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

TEST_F(FidelidadeDemo, OsPontosSaoCreditadosAoConcluirAVenda)
{
    Parceiros();
    ParametrosSistema.AtivaFideliMax = true;
    ConsumidorFidelidade.TipoDocumento = "C";
    ConsumidorFidelidade.DocumentoChave = "52998224725";
    ConsumidorFidelidade.Nome = "MARIA";
    ConsumidorFidelidade.Pontuar = true;
    Registra(Arroz);
    tela->IniciaFechamento();
    PagaEmDinheiroEFecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    const auto pontos = Pontuacoes();
    ASSERT_EQ(pontos.size(), 1u);
    const auto& corpo = pontos[0];
    EXPECT_EQ(corpo["cpf"], "52998224725");
    EXPECT_DOUBLE_EQ(corpo["pontuacao_reais"].get<double>(), 24.90);
    EXPECT_EQ(corpo["tipo_compra"], "NF:1000001");
    EXPECT_TRUE(operador.Textos().contains("Fidelimax:MARIA\rSaldo: 123,5"))
        << operador.Textos().join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(ConsumidorFidelidade.Saldo, 123.5);
    EXPECT_FALSE(ConsumidorFidelidade.Pontuar);
}

TEST_F(FidelidadeDemo, UmParceiroForaDoArDeixaAVendaSeguirSemODesconto)
{
    TParceirosFalsos& falsos = Parceiros();
    falsos.DescontosCresce({ { "4", 1, 1.99 } });
    falsos.DerrubaCresce();
    SessaoCresce.Ativo = true;
    SessaoVenda.VClienteNF.Documento = "52998224725";
    Registra(Refri);
    tela->IniciaFechamento();
    EXPECT_TRUE(operador.Textos().contains("Problema ao consultar cresce vendas:\rcode: 0"));
    EXPECT_NEAR(Nota("VLR_TOTAL"), 9.99, 1e-9);
    PagaEmDinheiroEFecha();
    EXPECT_EQ(DaNota("FLG_CONFIRMADA").toString(), "T");
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 9.99);
    EXPECT_EQ(DaNota("CCF").toInt(), 0);
    EXPECT_EQ(SessaoVenda.iNota, Cupom + 1);
}

} // namespace
