/*
 * Drives the product lookup of the sales screen key by key and checks the highlighted row, the
 * cdsProd dataset behind the grid and the messages raised. The fixture stores five products and a
 * linked barcode, then opens the lookup; its helpers call the grid's key handlers directly,
 * without going through window focus. The searched text is kept in SessaoVenda.sSeek, while
 * TipoPesquisa and the dataset's index reflect how it is being matched. The last test works on the
 * barcode window alone.
 */
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"
#include "sales/TBarraStatus.h"
#include "sales/TGradeDados.h"
#include "sales/TfmConsultaBarras.h"

#include "tests/sales/ItensTelaTeste.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

class ItensConsulta : public TItensTelaTeste {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        InsereProduto(*banco, ProdutoComum(1, "7891000100103", "ARROZ", 6.0));
        InsereProduto(*banco, ProdutoComum(2, "7891000100110", "FEIJAO", 7.5));
        // The apostrophe lets the reference search prove that a quote is matched as plain text.
        InsereProduto(*banco, ProdutoComum(3, "7891000100127", "OLEO D'OURO", 9.0));
        InsereProduto(*banco, ProdutoComum(1234, "2012340000007", "QUEIJO", 25.0));
        banco->Execute("UPDATE PRODUTO SET FLG_UNIDADE_VENDA = 'KG' WHERE COD_PROD = 1234");
        // A price of zero, for the choice that has to be refused.
        InsereProduto(*banco, ProdutoComum(5, "7891000100509", "BRINDE", 0.0));
        // The second value is the product: this barcode leads to product 2, FEIJAO.
        banco->Execute("INSERT INTO BARRAS_VINCULADA VALUES (1, 2, '7899999999994')");
        tela->IniciaConsulta();
    }
    // Follows the handlers' contract: a true result from dbgConsKeyDown means the key was
    // consumed, and dbgConsKeyPress is then not called.
    void Tecla(int tecla, const QString& texto = QString())
    {
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        if (!tela->dbgConsKeyDown(evento))
            tela->dbgConsKeyPress(evento);
    }
    void Digita(const QString& texto)
    {
        // A digit gets its own key code, so 7 becomes Qt::Key_0 + 7. Other characters share Key_A,
        // and the text alone tells them apart.
        for (QChar c : texto)
            Tecla(c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, c);
    }
    // Reads column 2, the description, of the grid's current row.
    QString Destacado()
    {
        return tela->dbgCons->Modelo()->index(tela->dbgCons->currentIndex().row(), 2).data().toString();
    }
};

TEST_F(ItensConsulta, AbrePelaDescricaoEBuscaOInicio)
{
    EXPECT_EQ(tela->PageMeio->currentIndex(), 1);
    EXPECT_EQ(DMDados->cdsProd->IndexName(), "Descricao");
    EXPECT_EQ(tela->sbStatus->Texto(0),
        "Digite a descrição do produto  [F7]-Consulta código barras  [F3]-Tipo consulta  [F5]-Atualiza produtos");
    EXPECT_EQ(Destacado(), "ARROZ");
    Digita("fe");
    EXPECT_EQ(tela->edPesquisa->text(), "Pesquisando: fe");
    EXPECT_EQ(Destacado(), "FEIJAO");
    // Two backspaces remove the two letters of "fe", so Q starts a new search instead of extending
    // the old one.
    Tecla(Qt::Key_Backspace);
    Tecla(Qt::Key_Backspace);
    Digita("Q");
    EXPECT_EQ(Destacado(), "QUEIJO");
}

TEST_F(ItensConsulta, ReferenciaFiltraEmQualquerPartePorTextoSimples)
{
    Tecla(Qt::Key_F3);
    EXPECT_EQ(SessaoVenda.TipoPesquisa, "REFERENCIA");
    Digita("o");
    EXPECT_EQ(DMDados->cdsProd->RecordCount(), 4); // arrOz, feijaO, Oleo, brindE? no: queijO
    // The text is now "o'", which no description contains; even OLEO D'OURO has its quote after a
    // D.
    Digita("'");
    EXPECT_EQ(DMDados->cdsProd->RecordCount(), 0);
    Tecla(Qt::Key_Backspace);
    Tecla(Qt::Key_Backspace);
    Digita("d'o");
    ASSERT_EQ(DMDados->cdsProd->RecordCount(), 1);
    EXPECT_EQ(Destacado(), "OLEO D'OURO");
    // Going back to INICIO also drops the filter left by "d'o": all five products are listed
    // again.
    Tecla(Qt::Key_F3);
    EXPECT_EQ(SessaoVenda.TipoPesquisa, "INICIO");
    EXPECT_EQ(DMDados->cdsProd->RecordCount(), 5);
}

TEST_F(ItensConsulta, SeteDigitosAbremAConsultaDeBarras)
{
    // Six digits are the last step before the limit: the dataset has moved to the barcode index,
    // but no window has been asked for yet.
    Digita("789100");
    EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
    EXPECT_EQ(DMDados->cdsProd->IndexName(), "Codigo_Barras");
    // The seventh digit asks for the barcode window with 7891000, after which the search text is
    // empty and the sale page is back with a quantity of 1,000.
    Digita("0");
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_EQ(operadorUi.Pedidos().first().Janela, "TfmConsultaBarras");
    EXPECT_EQ(operadorUi.Pedidos().first().Valor, "7891000");
    EXPECT_TRUE(SessaoVenda.sSeek.isEmpty());
    EXPECT_EQ(tela->PageMeio->currentIndex(), 0);
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
}

TEST_F(ItensConsulta, EnterEscolheOProdutoDestacado)
{
    Digita("fe");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(tela->PageMeio->currentIndex(), 0);
    EXPECT_EQ(tela->EdBarras->text(), "2");
    EXPECT_EQ(DMDados->qrProduto->FieldByName("COD_PROD").AsInteger(), 2);
    EXPECT_EQ(tela->DBPro2->text(), "FEIJAO");
    EXPECT_EQ(tela->DbUn2->text(), "UN");
    EXPECT_EQ(DMDados->tbItem->State(), dsInsert);

    // Opened again because the choice above went back to the sale page. Here "b" finds BRINDE,
    // whose zero price is refused, and after Escape no code is left in EdBarras.
    tela->IniciaConsulta();
    Digita("b");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Preço Inválido!" });
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(tela->PageMeio->currentIndex(), 0);
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
}

TEST_F(ItensConsulta, ConferenciasDePrecoPeloTextoProcurado)
{
    // The text searched in the barcode index: the barcode, a scale label or a linked barcode.
    DMDados->cdsProd->SetIndexName("Codigo_Barras");
    SessaoVenda.sSeek = "7891000100110";
    DMDados->cdsProd->FindNearest(SessaoVenda.sSeek);
    // RecNo counts from 1 and grid rows from 0, hence the subtraction.
    tela->dbgCons->setCurrentIndex(tela->dbgCons->Modelo()->index(DMDados->cdsProd->RecNo() - 1, 0));
    tela->dbgConsDblClick();
    // A scale label: 1234 after the leading 2 is the product, and 1250 before the last digit is
    // the total of 12,50. At 25,00 per KG that makes 12.50 / 25.00 = 0,500 KG.
    SessaoVenda.sSeek = "2123400012505";
    DMDados->cdsProd->SetIndexName("Codigo_Barras");
    tela->dbgConsDblClick();
    SessaoVenda.sSeek = "7899999999994";
    DMDados->cdsProd->SetIndexName("Codigo_Barras");
    tela->dbgConsDblClick();
    // The formats differ by message: the barcode one pads the code and price (0002, 7,50), while
    // the linked one shows them bare (2, 7,5).
    EXPECT_EQ(operadorUi.Textos(),
        QStringList({ "CONSULTA CÓDIGO DE BARRAS\rProduto: 0002-FEIJAO\r\rPreço: R$ 7,50\r",
            "CONSULTA PRODUTOS BALANÇA\rProduto: 1234-QUEIJO\r\rPreço: R$ 25,00\rQtde: 0,500 KG\r"
            "Total: R$ 12,50",
            "CONSULTA CÓDIGO VINCULADO\rProduto: 2-FEIJAO\r\rPreço: 7,5\r" }));
    EXPECT_EQ(tela->PageMeio->currentIndex(), 0);
}

TEST_F(ItensConsulta, JanelaDeConsultaDeBarras)
{
    const QDate hoje(2026, 12, 21);
    // The promotion runs from the 21st to three days later, so the window must show 5,00 instead
    // of 6,00 and 24/12/2026 as its end.
    banco->Execute("UPDATE PRODUTO SET VLR_PRECO_PROMOCAO = 5, DATA_PROM_INICIAL = :i, DATA_PROM_FINAL = :f "
                   "WHERE COD_PROD = 1",
        { "i", "f" }, { QDateTime(hoje, QTime(0, 0)), QDateTime(hoje.addDays(3), QTime(0, 0)) });
    TfmConsultaBarras consulta;
    consulta.edBarras->setText("2123400012505");
    consulta.Consulta();
    EXPECT_EQ(consulta.edCod->text(), "1234");
    EXPECT_EQ(consulta.edTot->text(), "R$ 12,50");
    EXPECT_EQ(consulta.edQtde->text(), "0,500");
    EXPECT_EQ(consulta.edDepto->text(), "1-MERCEARIA");
    // The same window is used again, so the empty quantity checked below shows that the 0,500 of
    // the scale label was cleared.
    consulta.edBarras->setText("7899999999994");
    consulta.Consulta();
    EXPECT_EQ(consulta.edDesc->text(), "FEIJAO");
    EXPECT_EQ(consulta.lbMsg->text(), "Vinculado!");
    EXPECT_TRUE(consulta.edQtde->text().isEmpty());
    consulta.edBarras->setText("7891000100103");
    consulta.Consulta();
    EXPECT_EQ(consulta.edPreco->text(), "R$ 5,00");
    EXPECT_EQ(consulta.lbPromo->text(), "24/12/2026");
    consulta.edBarras->setText("7890000000000");
    consulta.Consulta();
    EXPECT_EQ(consulta.lbMsg->text(), "Produto não encontrado!");
}

} // namespace
