#include "core/Autentica.h"
#include "core/RotinasDocumento.h"
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"

#include "tests/sales/ItensTelaTeste.h"

#include <QLineEdit>

namespace {

class ItensGravacao : public TItensTelaTeste { };

TEST_F(ItensGravacao, CupomSoSeGravaComOPrimeiroItem)
{
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
    banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO) VALUES (2000000, 2, 7, '65')");
    tela->InsereNovoCupom();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_NOTA").toInt(), 1); // not written yet
    ASSERT_TRUE(Registra("7891000100103", 2));

    EXPECT_EQ(DaNota("COD_LOJA").toInt(), 1);
    EXPECT_EQ(DaNota("NF_SERIE").toInt(), 2);
    EXPECT_EQ(DaNota("NF_MODELO").toString(), "65");
    EXPECT_EQ(DaNota("NF_NUMERO").toInt(), 1); // the code of the receipt gives the number
    EXPECT_EQ(DaNota("NF_CNF").toInt(), 2000001);
    EXPECT_EQ(DaNota("CNPJ").toString(), "11222333000181");
    EXPECT_EQ(DaNota("IDH").toString().size(), 32);
    EXPECT_EQ(DaNota("ECF").toInt(), 0);
    EXPECT_EQ(DaNota("COD_VENDA").toInt(), 0);
    EXPECT_TRUE(DaNota("COD_CLI").isNull());
    EXPECT_EQ(DaNota("FLG_FORMA_PAG").toString(), "V");
    EXPECT_EQ(DaNota("COD_FUNC").toInt(), 15);
    EXPECT_EQ(DaNota("CHK_EXPORTADO").toString(), "T");
    EXPECT_EQ(DaNota("COD_VERSAO_APP").toInt(), 2026);
    EXPECT_EQ(LeDataHoraBanco(DaNota("DATA_EMISSAO")), QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    EXPECT_EQ(LeDataHoraBanco(DaNota("HORA_EMISSAO")).time(), QTime(10, 0));
    EXPECT_EQ(LeDataHoraBanco(DaNota("DATA_MOVIMENTO")).date(), QDate(2026, 12, 21));
    EXPECT_EQ(DaNota("CHK_STS_TELE").toString(), "F");
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 8.0);
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Ajustando numero da NFC" });
}

TEST_F(ItensGravacao, CupomDoSatNoEstadoDoCfe)
{
    SessaoVenda.UF_CFe = true;
    config->SatDefault = true;
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
    DMConnect->dbXml->Execute("DROP TABLE nfe_documento"); // no pending check in a CF-e state
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("10"));
    EXPECT_EQ(DaNota("NF_MODELO").toString(), "59");
}

TEST_F(ItensGravacao, ColunasDoItemEEstoqueComSelo)
{
    auto p = ProdutoComum(10, "7891000100103", "ARROZ", 4.0);
    p["PERC_ICMS_BRUTO"] = 25.0; // above the 18 % of its ICMS code: reduced base
    p["COD_DESCRICAO"] = 3;
    InsereProduto(*banco, p);
    DMDados->AutenticaProduto(10);
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("7891000100103", 3));
    EXPECT_EQ(SessaoVenda.iItem, 1);
    EXPECT_EQ(DoItem(1, "COD_VND_NOTA").toInt(), 2000001);
    EXPECT_EQ(DoItem(1, "COD_PROD").toInt(), 10);
    EXPECT_EQ(DoItem(1, "DESCPROD").toString(), "ARROZ");
    EXPECT_EQ(DoItem(1, "CODIGO_BARRAS").toString(), "7891000100103");
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_UNIT").toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 12.0);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_CUSTO").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_ICMS").toDouble(), 18.0);
    EXPECT_EQ(DoItem(1, "NF_CFOP").toString(), "5102");
    EXPECT_EQ(DoItem(1, "NF_CST_ICMS").toString(), "020");
    EXPECT_DOUBLE_EQ(DoItem(1, "PERC_ICMS_INTERNO").toDouble(), 25.0);
    EXPECT_TRUE(DoItem(1, "NF_CSOSN").isNull());
    EXPECT_EQ(DoItem(1, "COD_DESCRICAO").toInt(), 3);
    EXPECT_TRUE(DoItem(1, "NUM_COMANDA").isNull());
    // The item is stamped, the stock goes down and the product's stamp follows its new columns.
    const int item = DoItem(1, "COD_VND_ITEM").toInt();
    EXPECT_NE(DoItem(1, "AUTENTICA").toInt(), 0);
    EXPECT_EQ(DoItem(1, "AUTENTICA").toInt(), DMDados->AutenticaItem(item));
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO").toDouble(), 7.0);
    EXPECT_TRUE(DMDados->Chk_AutenticaProduto(10));
    EXPECT_EQ(DMDados->qrItem->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(DMDados->qrTotal->FieldByName("Total").AsFloat(), 12.0);

    // A comanda item with its price, fee and salesperson; the receipt's total follows.
    config->Regime_Trib = 1;
    ASSERT_TRUE(tela->LocalizaProduto("10"));
    tela->InsereNovoItem();
    ASSERT_TRUE(tela->GrvItem(3.5, 2, 0, 1.255, 7, 12, "F", 900));
    EXPECT_DOUBLE_EQ(DoItem(2, "VLR_PRECO_UNIT").toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(DoItem(2, "VLR_PRECO_TOTAL").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(DoItem(2, "VLR_TAXA_SERVICO").toDouble(), 1.26);
    EXPECT_EQ(DoItem(2, "COD_VEND").toInt(), 7);
    EXPECT_EQ(DoItem(2, "NUM_COMANDA").toInt(), 12);
    EXPECT_EQ(DoItem(2, "NF_CSOSN").toString(), "T");
    EXPECT_EQ(DoItem(2, "NF_CST_ICMS").toString(), "102");
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 19.0);
    EXPECT_TRUE(DaNota("DOCUMENTO").isNull() || DaNota("DOCUMENTO").toInt() == 0); // only the first item's
}

TEST_F(ItensGravacao, PrecoDeQuantidadeEDescontoPorUnidade)
{
    auto p = ProdutoComum(10, "7891000100103", "ARROZ", 4.0);
    p["QTDE_ESPECIAL"] = 3.0;
    p["VLR_PRECO_ESPECIAL"] = 10.0;
    InsereProduto(*banco, p);
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("10", 5));
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_UNIT").toDouble(), 3.6);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 18.0);
    EXPECT_NEAR(DoItem(1, "VLR_DESCONTO").toDouble(), 0.4, 1e-9);
    ASSERT_TRUE(Registra("10", 2)); // below the pack quantity
    EXPECT_DOUBLE_EQ(DoItem(2, "VLR_PRECO_TOTAL").toDouble(), 8.0);
    EXPECT_TRUE(DoItem(2, "VLR_DESCONTO").isNull());

    // A pack price not cheaper than the unit price does not apply.
    banco->Execute("UPDATE PRODUTO SET VLR_PRECO_ESPECIAL = 12");
    ASSERT_TRUE(Registra("10", 3));
    EXPECT_DOUBLE_EQ(DoItem(3, "VLR_PRECO_TOTAL").toDouble(), 12.0);

    ASSERT_TRUE(tela->LocalizaProduto("10"));
    tela->InsereNovoItem();
    ASSERT_TRUE(tela->GrvItem(0, 2, 0.5, 0, 0, 0, "F", 0));
    EXPECT_DOUBLE_EQ(DoItem(4, "VLR_PRECO_UNIT").toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(DoItem(4, "VLR_PRECO_TOTAL").toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(DoItem(4, "VLR_DESCONTO").toDouble(), 0.5);
}

TEST_F(ItensGravacao, EtiquetaDeBalancaDaQuantidadePeloValor)
{
    auto p = ProdutoComum(1234, DigitoGtin("201234000000"), "QUEIJO", 24.68);
    p["FLG_UNIDADE_VENDA"] = "KG";
    p["QTDE_ESPECIAL"] = 0.1; // never for a scale label
    p["VLR_PRECO_ESPECIAL"] = 1.0;
    InsereProduto(*banco, p);
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("2123400012349"));
    EXPECT_DOUBLE_EQ(DoItem(1, "QTDE_SAIDA").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 12.34);
    EXPECT_TRUE(DoItem(1, "VLR_DESCONTO").isNull());
    EXPECT_FALSE(SessaoVenda.IsBarrasBalanca);
    EXPECT_NEAR(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO").toDouble(), 9.5, 1e-9);
}

TEST_F(ItensGravacao, ItemRecusadoDeixaALinhaAbertaEOContadorParado)
{
    auto ruim = ProdutoComum(10, "7891000100103", "SEM NCM", 4.0);
    ruim["COD_NCM"] = "99999999";
    InsereProduto(*banco, ruim);
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    tela->InsereNovoCupom();
    ASSERT_TRUE(tela->LocalizaProduto("10"));
    tela->InsereNovoItem();
    EXPECT_FALSE(tela->GrvItem(0, 1, 0, 0, 0, 0, "F", 0));
    EXPECT_EQ(SessaoVenda.iItem, 0);
    EXPECT_EQ(DMDados->tbItem->State(), dsInsert);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_NOTA WHERE COD_VND_NOTA = 2000001").toInt(), 1); // written, no items
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 0);

    ASSERT_TRUE(Registra("11")); // the open row is reused
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 1);
    EXPECT_EQ(DoItem(1, "COD_PROD").toInt(), 11);
    EXPECT_EQ(SessaoVenda.iItem, 1);
}

TEST_F(ItensGravacao, ErroNaGravacaoNaoContaOItem)
{
    // A registered barcode with letters breaks the check-digit computation: the item is refused.
    InsereProduto(*banco, ProdutoComum(10, "78910A0100103", "COM LETRA", 4.0));
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    tela->InsereNovoCupom();
    EXPECT_FALSE(Registra("10"));
    EXPECT_EQ(SessaoVenda.iItem, 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 0);
    ASSERT_TRUE(Registra("11"));
    EXPECT_EQ(DoItem(1, "COD_PROD").toInt(), 11); // numbered 1: no gap
    EXPECT_EQ(SessaoVenda.iItem, 1);
}

TEST_F(ItensGravacao, VendaQueNaoSeGravouNaoRecebeItem)
{
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    banco->Execute("CREATE TRIGGER sem_espaco BEFORE INSERT ON VND_NOTA BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    // The operator gives up posting the sale row.
    operadorUi.DefineRegra([](const TPedidoOperador& pedido) {
        return TRespostaOperador { pedido.Texto.startsWith("Problemas ao gravar") ? mrNo : mrOk, {} };
    });
    tela->InsereNovoCupom();
    EXPECT_FALSE(Registra("11"));
    EXPECT_EQ(SessaoVenda.iItem, 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_NOTA").toInt(), 0);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 0);

    // The next item posts the sale row first.
    banco->Execute("DROP TRIGGER sem_espaco");
    ASSERT_TRUE(Registra("11"));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_NOTA WHERE COD_VND_NOTA = 2000001").toInt(), 1);
    EXPECT_EQ(DoItem(1, "COD_VND_NOTA").toInt(), 2000001);
    EXPECT_EQ(SessaoVenda.iItem, 1);
}

// The item's rows are one transaction: when the item is not recorded, neither is its part of the
// sale's total nor its stock, and the next item is numbered as if it had never been tried.
TEST_F(ItensGravacao, LinhasDoItemTodasOuNenhuma)
{
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("10"));
    const double estoque = Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 11").toDouble();
    operadorUi.DefineRegra([](const TPedidoOperador& pedido) {
        return TRespostaOperador { pedido.Texto.startsWith("Problemas ao gravar") ? mrNo : mrOk, {} };
    });
    auto nadaDoSegundo = [&](const char* caso) {
        EXPECT_EQ(SessaoVenda.iItem, 1) << caso;
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 1) << caso;
        EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 4.0) << caso;
        EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 11").toDouble(), estoque)
            << caso;
        EXPECT_FALSE(DMConnect->DBVenda->InTransaction()) << caso;
    };

    // The item row is refused: the total already written in the same transaction goes back.
    banco->Execute("CREATE TRIGGER sem_item BEFORE INSERT ON VND_ITEM BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    EXPECT_FALSE(Registra("11"));
    nadaDoSegundo("item refused");
    banco->Execute("DROP TRIGGER sem_item");

    // Everything posted, the commit refused (a deferred check): the item, the total and the stock go back.
    banco->Execute("PRAGMA foreign_keys = ON");
    banco->Execute("CREATE TABLE trava_pai (id INTEGER PRIMARY KEY)");
    banco->Execute("CREATE TABLE trava_item (item INT REFERENCES trava_pai (id) DEFERRABLE INITIALLY DEFERRED)");
    banco->Execute(
        "CREATE TRIGGER trava AFTER INSERT ON VND_ITEM BEGIN INSERT INTO trava_item VALUES (NEW.COD_VND_ITEM); END");
    EXPECT_FALSE(Registra("11"));
    nadaDoSegundo("commit refused");
    banco->Execute("DROP TRIGGER trava");

    ASSERT_TRUE(Registra("11"));
    EXPECT_EQ(SessaoVenda.iItem, 2);
    EXPECT_EQ(Valor("SELECT MAX(ITEM) FROM VND_ITEM").toInt(), 2);
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 11.0);
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 11").toDouble(), estoque - 1);
}

// An item is one action of the operator: when its writes keep failing (the sale's total, then the
// item), the operator who keeps answering yes is asked at most the bound for the whole item.
TEST_F(ItensGravacao, UmItemPerguntaNoMaximoOLimiteParaTodasAsSuasGravacoes)
{
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("10"));
    banco->Execute("CREATE TRIGGER sem_total BEFORE UPDATE ON VND_NOTA BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    banco->Execute("CREATE TRIGGER sem_item BEFORE INSERT ON VND_ITEM BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    int perguntas = 0;
    operadorUi.DefineRegra([&perguntas](const TPedidoOperador& pedido) {
        const bool pergunta = pedido.Texto.startsWith("Problemas ao gravar");
        perguntas += pergunta ? 1 : 0;
        return TRespostaOperador { pergunta ? mrYes : mrOk, {} };
    });
    EXPECT_FALSE(Registra("11"));
    EXPECT_EQ(perguntas, TDMDados::PerguntasGravacao);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 1);
}

// Under a transaction the caller holds, the item is part of it: recorded, and gone when the caller
// rolls back.
TEST_F(ItensGravacao, ItemNaTransacaoDoChamador)
{
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 4.0));
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    tela->InsereNovoCupom();
    ASSERT_TRUE(Registra("10"));
    banco->BeginTrans();
    ASSERT_TRUE(Registra("11"));
    EXPECT_TRUE(banco->InTransaction());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 2);
    banco->RollbackTrans();
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 1);
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 4.0);
}

} // namespace
