/*
 * Runs the sales data module against a real SQL engine: stock, receipt codes, item numbers, totals
 * and grids, kits, item notes and the consumer's identification. The tests put their rows in with
 * plain SQL or small helpers, call DMVendas, and read the outcome back with Valor or from the
 * datasets of DMDados. Some calls take the receipt as an argument, while the total and the grid
 * find it through SessaoVenda.iNota, which must be set first. Failures are expected as messages in
 * operadorUi, with the call returning normally.
 */
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "sales/TDMVendas.h"

#include "tests/sales/CupomBancoTeste.h"

namespace {

class CupomLinhas : public TBancoVendasTeste {
protected:
    // Fills only the code and the series, the two values that the choice of the next receipt code
    // is tested on.
    void InsereNota(int codigo, int serie)
    {
        banco->Execute(
            "INSERT INTO VND_NOTA (COD_VND_NOTA, NF_SERIE) VALUES (:c, :s)", { "c", "s" }, { codigo, serie });
    }
    // The flag is a QVariant so that a row can be live ('F'), cancelled ('T') or written with
    // NULL. The id given by the engine is returned, for tests that follow one row.
    int InsereItem(int nota, int produto, const QVariant& excluido, double qtde = 1, double total = 1)
    {
        banco->Execute("INSERT INTO VND_ITEM (COD_VND_NOTA, COD_PROD, CHK_EXCLUIDO, QTDE_SAIDA, VLR_PRECO_TOTAL) "
                       "VALUES (:n, :p, :e, :q, :t)",
            { "n", "p", "e", "q", "t" }, { nota, produto, excluido, qtde, total });
        return banco->UltimoId().toInt();
    }
};

TEST_F(CupomLinhas, EstoqueMoveFracoesSemPisoEReescreveSoOSeloValido)
{
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 5.0));
    InsereProduto(*banco, ProdutoComum(11, "7891000100110", "FEIJAO", 7.0));
    banco->Execute("UPDATE PRODUTO SET QTDE_ESTOQUE_LOJA = 0 WHERE COD_PROD = 11");
    // Only product 10 gets a valid stamp; 11 is left without one, to show that a stock movement
    // does not create it.
    DMDados->AutenticaProduto(10);
    ASSERT_TRUE(DMDados->Chk_AutenticaProduto(10));

    // true takes out and false puts back. From an initial stock of 10: 10 - 0.350 = 9.65, then
    // 9.65 + 1.275 = 10.925. The comparison allows 1e-9 because these fractions are not exact in
    // binary.
    DMVendas->AtualizaEstoqueProduto(10, 0.350, true);
    EXPECT_NEAR(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 10").toDouble(), 9.65, 1e-9);
    EXPECT_TRUE(DMDados->Chk_AutenticaProduto(10)); // the new last-sale date is stamped
    EXPECT_EQ(LeDataHoraBanco(Valor("SELECT DATA_ULT_SAIDA FROM PRODUTO WHERE COD_PROD = 10")),
        QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    DMVendas->AtualizaEstoqueProduto(10, 1.275, false);
    EXPECT_NEAR(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 10").toDouble(), 10.925, 1e-9);

    // A stamp already broken stays broken; the stock may go below zero without a word.
    DMVendas->AtualizaEstoqueProduto(11, 1, true);
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 11").toDouble(), -1.0);
    EXPECT_FALSE(DMDados->Chk_AutenticaProduto(11));
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
}

TEST_F(CupomLinhas, FalhaDoEstoqueAvisaESegue)
{
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 5.0));
    // The trigger refuses any update that names the stock column, so the failure comes from the
    // engine itself and the stock must still be 10 afterwards.
    banco->Execute(
        "CREATE TRIGGER trava BEFORE UPDATE OF QTDE_ESTOQUE_LOJA ON PRODUTO BEGIN SELECT RAISE(ABORT, 'travado'); END");
    DMVendas->AtualizaEstoqueProduto(10, 2, true);
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_TRUE(operadorUi.Textos().first().startsWith("Erro ao atualizar estoque do produto!\r"));
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 10").toDouble(), 10.0);
}

TEST_F(CupomLinhas, ProximoCupDaSerieEColisoes)
{
    // With no receipt in the series, the code starts at series * 1,000,000 + 1.
    EXPECT_EQ(DMVendas->ProximoCup(3), 3000001);
    InsereNota(3000041, 3);
    InsereNota(2000007, 2);
    // One more than the highest code of series 3 (3000041); the receipt of series 2 has no say.
    EXPECT_EQ(DMVendas->ProximoCup(3), 3000042);
    // 3,000,042 taken by a row of another series: one more than the highest code of the block.
    InsereNota(3000042, 9);
    InsereNota(3000100, 9);
    InsereNota(4000001, 4);
    // The highest code in the block of series 3 is 3000100, whatever series its row carries, hence
    // 3000101. 4000001 belongs to the next block and is ignored.
    EXPECT_EQ(DMVendas->ProximoCup(3), 3000101);
    EXPECT_EQ(DMVendas->ProximoCup(2), 2000008);
}

TEST_F(CupomLinhas, NumerosFiscaisDosItensVivos)
{
    InsereNota(2000001, 2);
    const int a = InsereItem(2000001, 10, "F");
    const int b = InsereItem(2000001, 11, "T");
    const int c = InsereItem(2000001, 12, QVariant()); // written without the flag: alive
    InsereItem(2000002, 12, "F");
    // The cancelled row gets a number beforehand, so that its 7 still being there shows that the
    // numbering passed over it.
    banco->Execute("UPDATE VND_ITEM SET NF_ITEM = 7 WHERE COD_VND_ITEM = :b", { "b" }, { b });
    DMVendas->AtualizaNumeroItem(2000001);
    auto numero
        = [&](int item) { return Valor("SELECT NF_ITEM FROM VND_ITEM WHERE COD_VND_ITEM = :i", { "i" }, { item }); };
    EXPECT_EQ(numero(a).toInt(), 1);
    EXPECT_EQ(numero(b).toInt(), 7);
    EXPECT_EQ(numero(c).toInt(), 2);
    // Numbered again after the first item was cancelled: only the row whose number changes is
    // written.
    banco->Execute("CREATE TABLE escritas (item INTEGER)");
    // Logs one row for each write of NF_ITEM, including a write that repeats the same number;
    // reading the numbers back could not reveal those.
    banco->Execute("CREATE TRIGGER conta_escritas AFTER UPDATE OF NF_ITEM ON VND_ITEM BEGIN "
                   "INSERT INTO escritas VALUES (NEW.COD_VND_ITEM); END");
    DMVendas->AtualizaNumeroItem(2000001);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM escritas").toInt(), 0);
    banco->Execute("UPDATE VND_ITEM SET CHK_EXCLUIDO = 'T' WHERE COD_VND_ITEM = :a", { "a" }, { a });
    DMVendas->AtualizaNumeroItem(2000001);
    // The cancelled row keeps its old 1 while c moves from 2 to 1, so a number is unique only
    // among the live items of a receipt.
    EXPECT_EQ(numero(a).toInt(), 1);
    EXPECT_EQ(numero(c).toInt(), 1);
    // A second write would make the text a list such as "1,3", which toInt turns into 0; equality
    // with c therefore proves exactly one write, and that it was c's.
    EXPECT_EQ(Valor("SELECT GROUP_CONCAT(item) FROM escritas").toInt(), c);

    // The item of receipt 2000002 was inserted after the others except c's, yet only this
    // receipt's rows count; a receipt with no items gives 0.
    EXPECT_EQ(DMVendas->UltimoItemGravado(2000001), c);
    EXPECT_EQ(DMVendas->UltimoItemGravado(2000009), 0);
}

TEST_F(CupomLinhas, TotalEGradeDaVendaAberta)
{
    InsereNota(2000001, 2);
    InsereProduto(*banco, ProdutoComum(10, "7891000100103", "ARROZ", 5.0));
    InsereItem(2000001, 10, "F", 2, 10.0);
    InsereItem(2000001, 10, "T", 1, 5.0);
    InsereItem(2000001, 10, QVariant(), 1, 5.0);
    SessaoVenda.iNota = 2000001;
    DMVendas->AtualizaTotal();
    // The live rows give 10.0 + 5.0 = 15.0, the NULL flag counting as live. Itens is the number of
    // rows, 2, not the quantity, which would be 3.
    EXPECT_DOUBLE_EQ(DMDados->qrTotal->FieldByName("Total").AsFloat(), 15.0);
    EXPECT_EQ(DMDados->qrTotal->FieldByName("Itens").AsInteger(), 2);

    DMDados->cdsGroupItens->CreateDataSet({ "Codigo", "Descricao", "Qtde", "Total", "Icone", "Indice" });
    DMDados->cdsGroupItens->Append();
    // A marker row with a code no product has: it survives while the panel is off, and its
    // disappearance later shows that the panel was filled anew.
    DMDados->cdsGroupItens->FieldByName("Codigo").SetValue(77);
    DMDados->cdsGroupItens->Post();
    DMVendas->AtualizaGridItens();
    // Unlike the total, the grid keeps the cancelled row and labels it.
    ASSERT_EQ(DMDados->qrItem->RecordCount(), 3);
    EXPECT_EQ(DMDados->qrItem->FieldByName("DESCRICAO").AsString(), "ARROZ");
    DMDados->qrItem->Next();
    EXPECT_EQ(DMDados->qrItem->FieldByName("STS_CANCEL").AsString(), "CANCELADO");
    EXPECT_EQ(DMDados->cdsGroupItens->RecordCount(), 1); // the shortcut panel is off: untouched

    ParametrosSistema.AtalhoAtivo = true;
    banco->Execute("INSERT INTO IMAGEM_DEPART VALUES (1, :b)", { "b" }, { QByteArray("BM\x01\x02", 4) });
    DMVendas->AtualizaGridItens();
    // The two live rows of product 10 become one group, with quantity 2 + 1 = 3 and total 15.0;
    // the cancelled row stays out and the marker is gone.
    ASSERT_EQ(DMDados->cdsGroupItens->RecordCount(), 1);
    EXPECT_EQ(DMDados->cdsGroupItens->FieldByName("Codigo").AsInteger(), 10);
    EXPECT_DOUBLE_EQ(DMDados->cdsGroupItens->FieldByName("Qtde").AsFloat(), 3.0);
    EXPECT_DOUBLE_EQ(DMDados->cdsGroupItens->FieldByName("Total").AsFloat(), 15.0);
    EXPECT_EQ(DMDados->cdsGroupItens->FieldByName("Icone").Value().toByteArray(), QByteArray("BM\x01\x02", 4));
}

TEST_F(CupomLinhas, KitsMarcamExatamenteOsItensDoKit)
{
    InsereNota(2000001, 2);
    InsereItem(2000001, 10, "F");
    // Must be taken before the kit's own items go in: GravaKitItem marks the rows recorded after
    // this one, here 11 and 12, and leaves the item sold earlier without a kit.
    const int ultimo = DMVendas->UltimoItemGravado(2000001);
    InsereItem(2000001, 11, "F");
    InsereItem(2000001, 12, "F");
    // The apostrophe would end a text literal if the name were pasted into the statement, so
    // reading it back whole shows that it was stored as plain data.
    DMVendas->GravaKIT(2000001, 5, 300, "CESTA D'AGUA; DROP TABLE KIT_VND", "C");
    DMVendas->GravaKitItem(2000001, 5, ultimo);
    EXPECT_EQ(Valor("SELECT NOME_KIT FROM KIT_VND WHERE ID_KIT = 5").toString(), "CESTA D'AGUA; DROP TABLE KIT_VND");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE ID_KIT = 5").toInt(), 2);
    EXPECT_TRUE(Valor("SELECT ID_KIT FROM VND_ITEM WHERE COD_VND_ITEM = :u", { "u" }, { ultimo }).isNull());

    // A kit id already used: the statement is shown and the import goes on.
    DMVendas->GravaKIT(2000001, 5, 301, "OUTRA", "C");
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_TRUE(operadorUi.Textos().first().startsWith("Erro ao gravar dados\rINSERT INTO KIT_VND"));
}

TEST_F(CupomLinhas, ObservacaoDoItemCriadaEAlterada)
{
    EXPECT_EQ(DMVendas->VerificaObsItem(8), "");
    DMVendas->GravaObsItem(8, "sem cebola, 'bem' passado");
    EXPECT_EQ(DMVendas->VerificaObsItem(8), "sem cebola, 'bem' passado");
    DMVendas->GravaObsItem(8, "outra");
    EXPECT_EQ(DMVendas->VerificaObsItem(8), "outra");
    // Saving a second note for the same item replaces the text in its row instead of adding
    // another.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM vnd_item_obs").toInt(), 1);
}

TEST_F(CupomLinhas, IdentificacaoDoConsumidor)
{
    InsereNota(2000001, 2);
    SessaoVenda.iNota = 2000001;
    DMVendas->GravaIDCupom(2000001, "52998224725", "ANA");
    DMVendas->GravaIDCupom(2000001, "52998224725", "ANA PAULA");
    // The second call for the same receipt changes the name in the existing row.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ID_CUPOM").toInt(), 1);
    EXPECT_EQ(Valor("SELECT NOME FROM ID_CUPOM").toString(), "ANA PAULA");
    EXPECT_EQ(Valor("SELECT COD_LOJA FROM ID_CUPOM").toInt(), 1);

    banco->Execute(
        "INSERT INTO ID_CUPOM (CUPOM, DOCUMENTO, NOME, EMAIL) VALUES (1, '52998224725', 'ANTIGA', 'a@x.com')");
    banco->Execute(
        "INSERT INTO ID_CUPOM (CUPOM, DOCUMENTO, NOME, EMAIL) VALUES (2, '52998224725', 'RECENTE', 'r@x.com')");
    // Marks the output arguments: when the document is not found, the caller's values must stay as
    // they were.
    QString nome = "fica";
    QString email = "fica";
    EXPECT_FALSE(DMVendas->AchaIDCupom("11144477735", nome, email));
    EXPECT_EQ(nome, "fica");
    EXPECT_TRUE(DMVendas->AchaIDCupom("52998224725", nome, email));
    // Three rows share the document, and the expected one is receipt 2, although 2000001 is a
    // higher code; the receipt code alone does not decide which is returned.
    EXPECT_EQ(nome, "RECENTE");
    EXPECT_EQ(email, "r@x.com");
}

TEST_F(CupomLinhas, AtualizaIdCupomComEnderecoEDocumentoVazio)
{
    InsereNota(2000001, 2);
    SessaoVenda.iNota = 2000001;
    // An earlier city code, there to show what an address without CodMuni does to it; the state's
    // code, by contrast, is converted from the text "41" to a number.
    SessaoVenda.VClienteNF.Cod_Cidade = 4106902;
    TREnderecoCep endereco;
    endereco.CEP = "80000000";
    endereco.Logradouro = "RUA XV";
    endereco.Municipio = "CURITIBA";
    endereco.UF = "PR";
    endereco.CodUF = "41";
    DMVendas->AtualizaIdCupom("52998224725", "", "ANA", endereco);
    EXPECT_EQ(SessaoVenda.VClienteNF.Cidade, "CURITIBA");
    EXPECT_EQ(SessaoVenda.VClienteNF.Cod_Cidade, 4106902); // an empty CodMuni keeps the old code
    EXPECT_EQ(SessaoVenda.VClienteNF.Cod_Uf, 41);
    EXPECT_TRUE(SessaoVenda.CpfNota);
    EXPECT_EQ(Valor("SELECT DOCUMENTO FROM ID_CUPOM WHERE CUPOM = 2000001").toString(), "52998224725");
    // An empty e-mail is stored as NULL, not as an empty text.
    EXPECT_TRUE(Valor("SELECT EMAIL FROM ID_CUPOM WHERE CUPOM = 2000001").isNull());

    // Validation off: the session loses the document, the row keeps it.
    DMVendas->AtualizaIdCupom("", "ana@x.com", "");
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "");
    EXPECT_TRUE(SessaoVenda.CpfNota);
    EXPECT_EQ(Valor("SELECT DOCUMENTO FROM ID_CUPOM WHERE CUPOM = 2000001").toString(), "52998224725");
    // The same row gains the e-mail while keeping its document, so an empty argument does not
    // erase what the row already has in that column.
    EXPECT_EQ(Valor("SELECT EMAIL FROM ID_CUPOM WHERE CUPOM = 2000001").toString(), "ana@x.com");

    // Validation on: the identification of the sale is removed.
    ParametrosSistema.ValidaDoc = true;
    DMVendas->AtualizaIdCupom("", "", "");
    EXPECT_FALSE(SessaoVenda.CpfNota);
    // The row goes away together with its document and e-mail, whereas the earlier call with an
    // empty document, made with ValidaDoc off, kept it.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ID_CUPOM WHERE CUPOM = 2000001").toInt(), 0);
}

} // namespace
