// The discount partner (Cresce Vendas) on a fake partner over loopback HTTPS: the discount query and
// the discounts written onto the sale's items, the purchase registration with its payments and the
// cancellation, the barcode check and the demo mode.

#include "core/LogDiario.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosPagamento.h"
#include "core/TDMConnect.h"
#include "payments/CresceVendas.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/fakes/parceiros/TAmbienteParceiros.h"

#include <QFile>

namespace {

using CresceVendas = TAmbienteParceiros;

// The discount query and the purchase registration are both posted to this path, so the tests tell
// them apart by the order in which they arrive.
const QString Loja = QStringLiteral("/cresce/admin/api/v2/shops");

// Follows one query from the request to the item rows, the session total and the daily log.
TEST_F(CresceVendas, AConsultaLevaOsItensComAsCredenciaisDaLojaEGravaOsDescontosNosItens)
{
    // Rice by its product code (fewer than 8 characters), beans by their barcode.
    parceiros.DescontosCresce({ { "1", 2, 4.00 }, { "7891000100110", 1, 1.49 } });
    Venda({ { 1, 2, 24.90 }, { 2, 1, 8.49 } });
    EXPECT_EQ(ConsultaDescontoCresce(Cupom, "52998224725"), 200);

    const auto pedidos = parceiros.Recebidas(Loja);
    // ASSERT guards the indexing below: with no request received, pedidos[0] would be out of
    // range.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Cabecalho("X-AdminUser-Email"), "admin@loja.test");
    EXPECT_EQ(pedidos[0].Cabecalho("X-AdminUser-Token"), "crc-segredo");
    const auto corpo = Corpo(pedidos[0]);
    // The list comparison checks the order of the keys as well, and an extra or missing key fails
    // it.
    EXPECT_EQ(Chaves(corpo), QStringList({ "registration", "items" }));
    EXPECT_EQ(corpo["registration"], "52998224725");
    ASSERT_EQ(corpo["items"].size(), 2u);
    // A department without sub-department sends none; the demo barcodes are GS1 codes.
    EXPECT_EQ(Chaves(corpo["items"][0]),
        QStringList({ "category", "product_name", "code", "unit_type", "unit_value", "quantity" }));
    EXPECT_EQ(corpo["items"][0]["category"], "Mercearia");
    EXPECT_EQ(corpo["items"][0]["code"], "7891000100103");
    EXPECT_DOUBLE_EQ(corpo["items"][0]["unit_value"].get<double>(), 24.90);
    EXPECT_DOUBLE_EQ(corpo["items"][0]["quantity"].get<double>(), 2.0);

    // VLR_VALOR_LIST holds the discount of the whole item and VLR_PRECO_CLI the unit price after
    // it. Rice has 4.00 over 2 units, so 24.90 - 2.00 = 22.90; beans have 1.49 on one unit, so
    // 8.49 - 1.49 = 7.00.
    EXPECT_EQ(Linhas("SELECT COD_PROD, VLR_VALOR_LIST, VLR_PRECO_CLI, FLG_TIPO_PRECO FROM VND_ITEM ORDER BY COD_PROD"),
        QStringList({ "1|4|22.9|C", "2|1.49|7|C" }));
    // The sum of both items' discounts, 4.00 + 1.49.
    EXPECT_DOUBLE_EQ(SessaoCresce.TotalDesconto, 5.49);
    // The exchange is in the daily partner log, without the consumer's CPF.
    QFile diario(ArquivoLogDiario());
    ASSERT_TRUE(diario.open(QIODevice::ReadOnly));
    const QByteArray texto = diario.readAll();
    // This check must find the masked field first; on an empty log the two checks for absence
    // below would pass without proving anything.
    EXPECT_TRUE(texto.contains("\"registration\":\"***\"")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("52998224725"));
    EXPECT_FALSE(texto.contains("crc-segredo"));
}

TEST_F(CresceVendas, UmProdutoEmDoisItensTemODescontoRepartidoPelasQuantidades)
{
    // Quantity 3 over items of 2 and 2: both items in full, at (unit − discounted unit) × 2.
    parceiros.DescontosCresce({ { "5", 3, 2.00 } });
    Venda({ { 5, 2, 2.50 }, { 5, 2, 2.50 } });
    ConsultaDescontoCresce(Cupom, "52998224725");
    // Each item gets 0.50 off on each of its 2 units, so 1.00 and a unit price of 2.00. Together
    // they take exactly the 2.00 the partner gave, although their 4 units exceed its quantity of
    // 3.
    EXPECT_EQ(Linhas("SELECT VLR_VALOR_LIST, VLR_PRECO_CLI FROM VND_ITEM ORDER BY COD_VND_ITEM"),
        QStringList({ "1|2", "1|2" }));
}

TEST_F(CresceVendas, UmItemJaDescontadoFicaComOSeuEOTotalNaoFicaNegativo)
{
    parceiros.DescontosCresce({ { "1", 1, 3.00 }, { "2", 1, 0.50 } });
    Venda({ { 1, 1, 24.90 }, { 2, 1, 8.49 } });
    // The item must have its own discount before the query runs, since the query decides then
    // which items it may write to.
    DMConnect->DBVenda->Execute("UPDATE VND_ITEM SET VLR_DESCONTO = 1 WHERE COD_PROD = 1");
    ConsultaDescontoCresce(Cupom, "52998224725");
    EXPECT_EQ(
        Linhas("SELECT COD_PROD, VLR_VALOR_LIST FROM VND_ITEM ORDER BY COD_PROD"), QStringList({ "1|0", "2|0.5" }));
    // Only what was written onto the items.
    EXPECT_DOUBLE_EQ(SessaoCresce.TotalDesconto, 0.50);
}

TEST_F(CresceVendas, CodigosDoParceiroSoChegamAoBancoComoParametros)
{
    // Pasted into the SQL text, the first two codes would turn the condition into one that is true
    // for every row. As parameters they match no product, and the real code after them still gets
    // its discount.
    parceiros.DescontosCresce({ { "1 OR 1=1", 1, 1.00 }, { "0' OR '1'='1", 1, 1.00 }, { "2", 1, 0.49 } });
    Venda({ { 1, 1, 24.90 }, { 2, 1, 8.49 } });
    EXPECT_EQ(ConsultaDescontoCresce(Cupom, "52998224725"), 200);
    // Product 1 staying at 0 shows that neither odd code reached its row.
    EXPECT_EQ(
        Linhas("SELECT COD_PROD, VLR_VALOR_LIST FROM VND_ITEM ORDER BY COD_PROD"), QStringList({ "1|0", "2|0.49" }));
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PRODUTO"), QStringList({ "6" }));
}

TEST_F(CresceVendas, UmParceiroForaDoArNaoDaDescontoEAVisaOOperador)
{
    parceiros.DerrubaCresce();
    Venda({ { 1, 1, 24.90 } });
    // With no answer from the partner there is no status to return, so the result is 0, the same
    // number the operator's message shows.
    EXPECT_EQ(ConsultaDescontoCresce(Cupom, "52998224725"), 0);
    EXPECT_TRUE(operador.Textos().contains("Problema ao consultar cresce vendas:\rcode: 0"))
        << operador.Textos().join(" / ").toStdString();
    // The sale goes on at full price: the item keeps its row and no discount is left in the
    // session.
    EXPECT_EQ(Linhas("SELECT VLR_VALOR_LIST FROM VND_ITEM"), QStringList({ "0" }));
    EXPECT_DOUBLE_EQ(SessaoCresce.TotalDesconto, 0.0);
}

TEST_F(CresceVendas, ORegistroLevaCadaCartaoComOSeuValorADataEmUtcEOsDescontos)
{
    parceiros.DescontosCresce({ { "1", 1, 1.00 } }, 2.00);
    Venda({ { 1, 2, 24.90 } });
    SessaoCresce.Documento = "52998224725";
    // The query comes before the registration, because the discounts it brings are sent again with
    // the purchase.
    ConsultaDescontoCresce(Cupom, SessaoCresce.Documento);
    // The change is stored as a negative amount, so cash is 10 + (-1.20) = 8.80. The two card rows
    // below add up to VLR_CARTAO, 20 + 10 = 30, which leaves the 7 in tickets without a row.
    DMConnect->DBVenda->Execute("UPDATE VND_NOTA SET VLR_DESCONTO = 2, VLR_DINHEIRO = 10, VLR_TROCO = -1.2, "
                                "VLR_CARTAO = 30, VLR_TICKETS = 7 WHERE COD_VND_NOTA = 1000001");
    DMConnect->DBVenda->Execute("INSERT INTO CAD_TEF (COD_VND_NOTA, CCD, FLG_DC, NUM_CARTAO, VLR_VALOR) VALUES "
                                "(1000001, 1, 'D', '498765******1234', 20), (1000001, 2, 'C', '5432', 10)");
    EXPECT_EQ(RegistraCompraCresce(Cupom, SessaoCresce.Documento), 200);

    const auto pedidos = parceiros.Recebidas(Loja);
    ASSERT_EQ(pedidos.size(), 2);
    // Request 0 is the discount query and request 1 the registration.
    const auto corpo = Corpo(pedidos[1]);
    EXPECT_EQ(Chaves(corpo), QStringList({ "registration", "payment", "discounts", "items" }));
    EXPECT_EQ(Chaves(corpo["payment"]), QStringList({ "coupon", "total", "date", "paymethods" }));
    EXPECT_EQ(corpo["payment"]["coupon"], "1000001");
    // Two units at 24.90 make 49.80, less the sale's discount of 2.00.
    EXPECT_DOUBLE_EQ(corpo["payment"]["total"].get<double>(), 47.80);
    // The comparison goes down to the millisecond, so it holds only while relogio gives the code
    // and the test the same time. The local time is converted to UTC before the "Z" is written.
    EXPECT_EQ(QString::fromStdString(corpo["payment"]["date"].get<std::string>()),
        relogio.Agora().toUTC().toString("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    const auto& formas = corpo["payment"]["paymethods"];
    ASSERT_EQ(formas.size(), 4u);
    EXPECT_EQ(formas[0]["paymethod"], "1");
    EXPECT_DOUBLE_EQ(formas[0]["value"].get<double>(), 8.80);
    // Each card with its own amount and bin; the tickets the card rows do not cover as one more card.
    EXPECT_EQ(formas[1]["paymethod"], "3");
    // The bin is the first six digits, taken from the masked number.
    EXPECT_EQ(formas[1]["bin"], "498765");
    EXPECT_DOUBLE_EQ(formas[1]["value"].get<double>(), 20.0);
    EXPECT_EQ(formas[1]["splits"], 1);
    EXPECT_EQ(formas[2]["paymethod"], "2");
    // NUM_CARTAO has only four digits here, too few for a bin, and "123456" is sent in its place.
    EXPECT_EQ(formas[2]["bin"], "123456");
    EXPECT_DOUBLE_EQ(formas[2]["value"].get<double>(), 10.0);
    EXPECT_DOUBLE_EQ(formas[3]["value"].get<double>(), 7.0);
    // Two entries are sent for one discounted product: the product's own and one under the code
    // "0".
    ASSERT_EQ(corpo["discounts"].size(), 2u);
    EXPECT_EQ(corpo["discounts"][0]["code"], "1");
    EXPECT_EQ(corpo["discounts"][1]["code"], "0");
    // The item goes out at its gross value, 2 x 24.90; the discounts are listed apart.
    EXPECT_DOUBLE_EQ(corpo["items"][0]["total_value"].get<double>(), 49.80);
}

TEST_F(CresceVendas, UmaVendaSemCpfRegistraSemConsumidorNemDescontos)
{
    Venda({ { 1, 1, 24.90 } });
    DMConnect->DBVenda->Execute("UPDATE VND_NOTA SET VLR_DINHEIRO = 24.90 WHERE COD_VND_NOTA = 1000001");
    RegistraCompraCresce(Cupom, QString());
    const auto pedidos = parceiros.Recebidas(Loja);
    ASSERT_EQ(pedidos.size(), 1);
    // The key is still sent, with an empty text, when the sale has no consumer.
    EXPECT_EQ(Corpo(pedidos[0])["registration"], "");
    EXPECT_TRUE(Corpo(pedidos[0])["discounts"].empty());
}

TEST_F(CresceVendas, ACancelamentoRecusadoMostraOCodigo)
{
    parceiros.Servidor.Responde(
        "POST", "/cresce/admin/api/v2/shops/cancel", RespostaParceiro(R"({"response":{"code":404}})"));
    // The 404 is read from the code inside the JSON body, and the same number goes to the
    // operator.
    EXPECT_EQ(CancelaCompraCresce(Cupom), 404);
    EXPECT_EQ(Corpo(parceiros.Recebidas("/cresce/admin/api/v2/shops/cancel").value(0))["coupon"], "1000001");
    EXPECT_TRUE(operador.Textos().contains("Problemas ao enviar cresce vendas:\rcode: 404"));
}

TEST_F(CresceVendas, NoModoDemoVaiAoEnderecoDeDemonstracaoELeARespostaFixa)
{
    // These settings must be written before the query, which reads its address and credentials
    // from them.
    GravaValorInstalacao("CRESCEVENDAS", "UrlDemo", parceiros.Servidor.Endereco() + "/demo");
    GravaValorInstalacao("CRESCEVENDAS", "CnpjDemo", "11.222.333/0001-81");
    GravaValorInstalacao("CRESCEVENDAS", "EmailDemo", "demo@cresce.test");
    GravaValorInstalacao("CRESCEVENDAS", "TokenDemo", "demo-token");
    Venda({ { 1, 1, 24.90 } });
    EXPECT_EQ(ConsultaDescontoCresce(Cupom, "52998224725"), 200);
    const auto pedidos = parceiros.Recebidas("/demo/admin/api/v2/shops");
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].Cabecalho("X-AdminUser-Token"), "demo-token");
    // Nothing may reach the store's real path in demo mode. The test sets up no discount at the
    // partner either, so the one on the item below comes from the fixed answer.
    EXPECT_TRUE(parceiros.Recebidas(Loja).isEmpty());
    // The sample answer discounts the demo's first product.
    EXPECT_EQ(Linhas("SELECT VLR_VALOR_LIST, FLG_TIPO_PRECO FROM VND_ITEM"), QStringList({ "1|C" }));
}

TEST(CodigoBarrasValido, CodigosGs1ECodigosDaLoja)
{
    // The product code is part of each case because the same barcode can be refused for one
    // product and accepted for another, as 7890000000015 is for products 1 and 2.
    struct TCaso {
        const char* Codigo;
        int Produto;
        bool Valido;
    };
    // 01234565 and 01234566 differ only in the check digit, which for 0123456 is 5: 3 x (0 + 2 + 4
    // + 6) + (1 + 3 + 5) = 45, and 5 more reach a multiple of ten. The last row has a letter where
    // a digit must stand.
    const TCaso casos[] = {
        { "7891000100103", 1, true },
        { "789100010010", 1, false }, // 12 characters
        { "1500000000005", 1, false }, // a prefix GS1 leaves unassigned
        { "7890000000015", 1, false }, // "000" in places 4 to 6 and the product's own code
        { "7890000000015", 2, true },
        { "01234565", 1, true }, // UPC-E
        { "01234566", 1, false },
        { "07891000100107", 1, true },
        { "0123456X", 1, false },
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(CodigoBarrasValido(caso.Codigo, caso.Produto), caso.Valido) << caso.Codigo;
}

} // namespace
