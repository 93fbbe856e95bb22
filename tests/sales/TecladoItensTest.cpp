// The item grid of the sales screen worked with the keyboard: the rules of an item's cancellation,
// the discount and surcharge keys, the note and the seller, and how cancelled items are drawn.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "sales/TDMVendas.h"
#include "sales/TfmAtendimento.h"

#include "tests/sales/TecladoTeste.h"

#include <QLabel>

namespace {

class TecladoItens : public TTecladoTeste {
protected:
    void SetUp() override
    {
        TTecladoTeste::SetUp();
        ParametrosSistema.ExcluiItem = true;
        ParametrosSistema.DescontoItem = true;
        ParametrosSistema.AcrescimoItem = true;
        ParametrosSistema.IdentificaVend = true;
    }
    // Marks an item cancelled in the database, as a cancellation does.
    void CancelaNoBanco(int item)
    {
        banco->Execute(
            "UPDATE VND_ITEM SET CHK_EXCLUIDO = 'T', COD_FUNC_CANCEL = 3 WHERE ITEM = :i", { "i" }, { item });
        DMVendas->AtualizaGridItens();
        tela->dbgItem->Recarrega();
    }
};

TEST_F(TecladoItens, UnicoItemNaoSeCancela)
{
    Le("7891000100103");
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(
        Mensagens(), QStringList { "Um único item não pode ser cancelado!\rFinalize a venda e cancele o cupom." });
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    // A cancelled item does not count: with one live item left the same answer.
    Le("7891000200209");
    Le("7891000300305");
    CancelaNoBanco(2);
    CancelaNoBanco(3);
    operadorUi.Limpa();
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_F6);
    EXPECT_EQ(
        Mensagens(), QStringList { "Um único item não pode ser cancelado!\rFinalize a venda e cancele o cupom." });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE CHK_EXCLUIDO = 'T'").toInt(), 2);
}

TEST_F(TecladoItens, CancelamentoPedeConfirmacaoEAutorizacao)
{
    Le("7891000100103");
    Le("7891000200209");
    NoItem(2);
    operadorUi.Responde(mrNo);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(Mensagens(), QStringList { "Cancelar o Item 2\rFEIJAO?" });
    EXPECT_EQ(operadorUi.Pedidos().first().Janela, "MensagemSat");
    EXPECT_EQ(Janelas().size(), 1); // no authorization asked after No

    // Yes asks a supervisor; nothing changes unless one grants it.
    operadorUi.Limpa();
    operadorUi.Responde(mrYes);
    operadorUi.Responde(mrCancel);
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM WHERE CHK_EXCLUIDO = 'T'").toInt(), 0);
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 14.0);
    EXPECT_TRUE(tela->EdBarras->hasFocus());
}

TEST_F(TecladoItens, ItemCanceladoDeixaOsTotaisCertos)
{
    Le("7891000100103"); // 4.00
    Le("7891000200209"); // 10.00
    Le("7891000300305"); // 20.00
    ASSERT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 34.0);
    ASSERT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 20").toDouble(), 9.0);
    operadorUi.Responde(mrYes);
    operadorUi.Responde(mrOk, Supervisor);
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(Janelas(), (QStringList { "MensagemSat", "TfmAutoriza" }));

    EXPECT_EQ(DoItem(2, "CHK_EXCLUIDO").toString(), "T");
    EXPECT_EQ(DoItem(2, "CHK_CANCELADO_ECF").toString(), "T");
    EXPECT_EQ(DoItem(2, "COD_FUNC_CANCEL").toInt(), 25);
    // The stamp of the cancelled item matches its columns.
    EXPECT_EQ(DoItem(2, "AUTENTICA").toInt(), DMDados->AutenticaItem(DoItem(2, "COD_VND_ITEM").toInt()));
    // The stock comes back, the sale total leaves the item out.
    EXPECT_DOUBLE_EQ(Valor("SELECT QTDE_ESTOQUE_LOJA FROM PRODUTO WHERE COD_PROD = 20").toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 24.0);
    EXPECT_DOUBLE_EQ(DMDados->qrTotal->FieldByName("Total").AsFloat(), 24.0);
    EXPECT_EQ(tela->DBSubtotal->text(), "24,00");
    EXPECT_EQ(DMDados->tbNota->State(), dsEdit);
    EXPECT_TRUE(tela->dbgItemDrawColumnCell(LinhaDoItem(2)));
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    // The supervisor's consent is on record with the item and its value.
    const auto registro
        = banco->Consulta("SELECT tipo, status, cod_autoriza, cod_vnd_nota, item, valor FROM log_autoriza").Linhas;
    ASSERT_EQ(registro.size(), 1);
    EXPECT_EQ(registro.first().value(0).toString(), "CI");
    EXPECT_EQ(registro.first().value(2).toInt(), 25);
    EXPECT_EQ(registro.first().value(4).toInt(), 2);
    EXPECT_DOUBLE_EQ(registro.first().value(5).toDouble(), 10.0);

    // A second cancellation leaves one live item; a third is refused.
    operadorUi.Limpa();
    operadorUi.Responde(mrYes);
    operadorUi.Responde(mrOk, Supervisor);
    NoItem(3);
    Tecla(tela->dbgItem, Qt::Key_F6);
    EXPECT_DOUBLE_EQ(DaNota("VLR_TOTAL").toDouble(), 4.0);
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(Mensagens().last(), "Um único item não pode ser cancelado!\rFinalize a venda e cancele o cupom.");
    EXPECT_EQ(DoItem(1, "CHK_EXCLUIDO").toString(), "F"); // still live: the column's default
}

TEST_F(TecladoItens, CancelamentoRecusadoPelaConfiguracaoOuPelaNota)
{
    Le("7891000100103");
    Le("7891000200209");
    ParametrosSistema.ExcluiItem = false;
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(Mensagens().last(), "Função não habilitada!");
    ParametrosSistema.ExcluiItem = true;
    SessaoVenda.ForcarFechamento = true;
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Delete);
    EXPECT_EQ(Mensagens().last(), "Não permitido! Encerre a nota!");
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Minus);
    EXPECT_EQ(Mensagens().last(), "Não permitido! Encerre a nota!");
    EXPECT_EQ(Mensagens().size(), 3);
}

TEST_F(TecladoItens, ItemCanceladoNaoRecebeNada)
{
    Le("7891000100103");
    Le("7891000200209");
    Le("7891000300305");
    CancelaNoBanco(2);
    // Drawn struck out, and no key of the grid acts on it.
    EXPECT_TRUE(tela->dbgItemDrawColumnCell(LinhaDoItem(2)));
    EXPECT_FALSE(tela->dbgItemDrawColumnCell(LinhaDoItem(1)));
    for (Qt::Key tecla : { Qt::Key_Delete, Qt::Key_F6, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_F3 }) {
        NoItem(2);
        Tecla(tela->dbgItem, tecla);
    }
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
}

TEST_F(TecladoItens, DescontoOuAcrescimoUmaVezPorItem)
{
    Le("7891000100103");
    Le("7891000200209");
    banco->Execute("UPDATE VND_ITEM SET VLR_DESCONTO = 1 WHERE ITEM = 1");
    banco->Execute("UPDATE VND_ITEM SET VLR_ACRESCIMO = 2 WHERE ITEM = 2");
    DMVendas->AtualizaGridItens();
    tela->dbgItem->Recarrega();
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_Plus);
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Minus);
    EXPECT_EQ(Mensagens(), (QStringList { "Este item já tem desconto!", "Este item já tem acréscimo!" }));
    // Switched off, the keys are no item keys.
    ParametrosSistema.DescontoItem = false;
    operadorUi.Limpa();
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Minus);
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
}

TEST_F(TecladoItens, DescontoAbreAJanelaDoItem)
{
    Le("7891000100103");
    Le("7891000200209");
    operadorUi.Responde(mrCancel);
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Minus);
    ASSERT_EQ(Janelas(), QStringList { "TfmDescItem" });
    EXPECT_EQ(operadorUi.Pedidos().first().Texto, "DESCONTO");
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    EXPECT_DOUBLE_EQ(DoItem(2, "VLR_PRECO_UNIT").toDouble(), 10.0);
}

TEST_F(TecladoItens, ObservacaoDoItemPeloAsteriscoDoTeclado)
{
    Le("7891000100103");
    Le("7891000200209");
    operadorUi.Responde(mrOk, "SEM CASCA");
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Asterisk, Qt::KeypadModifier);
    ASSERT_EQ(Janelas(), QStringList { "TfmObs" });
    EXPECT_EQ(operadorUi.Pedidos().first().Texto, "FEIJAO");
    const int codigo = DoItem(2, "COD_VND_ITEM").toInt();
    EXPECT_EQ(DMVendas->VerificaObsItem(codigo), "SEM CASCA");
    // The window opens with the note stored; Esc leaves it.
    operadorUi.Limpa();
    operadorUi.Responde(mrCancel, "OUTRA");
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_Asterisk, Qt::KeypadModifier);
    EXPECT_EQ(operadorUi.Pedidos().first().Valor, "SEM CASCA");
    EXPECT_EQ(DMVendas->VerificaObsItem(codigo), "SEM CASCA");
}

TEST_F(TecladoItens, VendedorDoItemPorCodigoOuCracha)
{
    Le("7891000100103");
    Le("7891000200209");
    operadorUi.Responde(mrOk, "12");
    NoItem(2);
    Tecla(tela->dbgItem, Qt::Key_F3);
    EXPECT_EQ(Janelas(), QStringList { "TfmAtendimento" });
    EXPECT_EQ(DoItem(2, "COD_VEND").toInt(), 12);
    EXPECT_TRUE(DoItem(1, "COD_VEND").isNull());
    // The badge's 7 digits are a barcode, and the code replaces them.
    operadorUi.Responde(mrOk, "1234567");
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_F3);
    EXPECT_EQ(DoItem(1, "COD_VEND").toInt(), 12);
    EXPECT_EQ(fmAtendimento->dbVend->text(), "12");
    EXPECT_EQ(fmAtendimento->lbVend->text(), "JOAO VENDEDOR");
    // Without the seller setting F3 does nothing.
    ParametrosSistema.IdentificaVend = false;
    operadorUi.Limpa();
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_F3);
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
    // Esc goes back to the code field.
    NoItem(1);
    Tecla(tela->dbgItem, Qt::Key_Escape);
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    // The window is kept until the screen goes.
    EXPECT_NE(fmAtendimento, nullptr);
    tela.reset();
    EXPECT_EQ(fmAtendimento, nullptr);
}

} // namespace
