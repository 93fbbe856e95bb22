// The transaction data of a card payment: its items and products.

#include "tests/support/ImpressaoQt.h"
#include "core/RespostaTef.h"
#include "core/SessaoVenda.h"
#include "payments/tef/TTef.h"
#include "platform/db/TTabelaMemoria.h"
#include "platform/os/CodePage.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

TEST(TTef, ClearEsvaziaOsItensEGuardaOAprovado)
{
    TTef tef;
    EXPECT_EQ(tef.ItemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tef.AddItem(), i);
    tef.Numero = 4512;
    tef.Valor = 100;
    tef.ValorAprovado = 70;
    tef.TransacaoAprovada = true;
    tef.AddProd(1, "CAFE", 2, 1);
    tef.Clear();
    EXPECT_TRUE(tef.Itens.empty());
    EXPECT_EQ(tef.ItemCount(), 0);
    EXPECT_EQ(tef.ItemIndex(), -1);
    EXPECT_EQ(tef.Numero, 0);
    EXPECT_EQ(tef.Valor, 0);
    EXPECT_FALSE(tef.TransacaoAprovada);
    EXPECT_EQ(tef.ValorAprovado, 70); // left as it is
    EXPECT_EQ(tef.Produtos.size(), 1u);
}

TEST(TTef, NavegacaoPararNasPontas)
{
    TTef tef;
    tef.AddItem();
    tef.AddItem();
    tef.AddItem();
    EXPECT_EQ(tef.Last(), 2);
    EXPECT_EQ(tef.Next(), 2);
    EXPECT_EQ(tef.First(), 0);
    EXPECT_EQ(tef.Prior(), 0);
    EXPECT_EQ(tef.Next(), 1);
    int fase = 0;
    tef.OnFase = [&fase](TTef*, int valor) { fase = valor; };
    tef.SetFase(4);
    EXPECT_EQ(fase, 4);
    EXPECT_EQ(tef.Item(3), nullptr);
}

TEST(TTef, LinhaDeProdutos)
{
    TTef tef;
    EXPECT_EQ(tef.LinhaProd(), "");
    tef.AddProd(12, "CAFE", 7.5, 2);
    EXPECT_EQ(tef.LinhaProd(), "[CAFE;000012;2;7,50]");
    tef.AddProd(3, "PAO DE QUEIJO COM CATUPIRY", 1.25, 0.5);
    EXPECT_EQ(tef.Produtos.back()->Descricao, "PAO DE QUEIJO ");
    EXPECT_EQ(tef.LinhaProd(), "[CAFE;000012;2;7,50][PAO DE QUEIJO ;000003;0,5;1,25]");
    tef.ClearProd();
    EXPECT_TRUE(tef.Produtos.empty());

    TTabelaMemoria itens;
    itens.CreateDataSet({ "COD_PROD", "DESCRICAO", "VLR_TOTAL", "VLR_QTDE" });
    for (const auto& [codigo, descricao] : { std::pair { 7, "LEITE" }, std::pair { 8, "MANTEIGA" } }) {
        itens.Append();
        itens.FieldByName("COD_PROD").SetValue(codigo);
        itens.FieldByName("DESCRICAO").SetValue(QString(descricao));
        itens.FieldByName("VLR_TOTAL").SetValue(codigo * 1.5);
        itens.FieldByName("VLR_QTDE").SetValue(1);
        itens.Post();
    }
    tef.AddProd(1, "OUTRO", 1, 1);
    tef.CarregaProdutos(itens);
    EXPECT_EQ(tef.LinhaProd(), "[LEITE;000007;1;10,50][MANTEIGA;000008;1;12,00]");
}

TEST(TTef, RespostaDoItemSoDoMesmoCartao)
{
    // The answer file holds only the manager's last answer; another card's is not taken.
    TPastaTesteTerminal home;
    home.EscreveArquivo("Client/Resp/IntPos.001", "001-000 = 4512\r\n012-000 = 000222\r\n");
    TItemTEF primeiro;
    primeiro.Path = "C:\\Client";
    primeiro.NSU = "000111";
    primeiro.Lines = QStringList { "001-000 = 4512", "012-000 = 000111" };
    CarregaRespostaItemTef(primeiro);
    EXPECT_EQ(primeiro.Lines.last(), "012-000 = 000111");
    TItemTEF segundo;
    segundo.Path = "C:\\Client";
    segundo.NSU = "000222";
    CarregaRespostaItemTef(segundo);
    EXPECT_EQ(segundo.Lines, QStringList({ "001-000 = 4512", "012-000 = 000222" }));
}

TEST(TTef, AsViasDaVendaVemDosItensDoTef)
{
    TTef venda;
    TTef* tef = &venda;
    SessaoVenda.TEF = tef;
    tef->AddItem();
    tef->Itens[0]->Lines = QStringList { "028-000 = 2", "029-001 = \"UM\"", "029-002 = \"DOIS\"" };
    QStringList cliente, estabelecimento;
    SeparaViasTef(0, cliente, estabelecimento);
    EXPECT_EQ(cliente, QStringList({ "UM", "DOIS" }));
    EXPECT_EQ(estabelecimento, QStringList({ "UM", "DOIS" }));
    SessaoVenda.TEF = nullptr;
}
