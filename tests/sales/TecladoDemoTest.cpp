// A sale rung up with the keyboard on the demo terminal home after its start-up and the logon:
// scans, a typed code with its quantity, a multiplier and a weighed product in grams; the screen is
// saved as a picture (under Xvfb, as the X server shows it). Also with nobody activating the screen
// after the logon window, as on a display without a window manager.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TUsuario.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TBarraStatus.h"
#include "sales/TFVendas.h"
#include "sales/TGradeDados.h"

#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class TecladoDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        // The demo operator logs on with code and password; every other request is answered OK.
        operador.DefineRegra([](const TPedidoOperador& p) {
            return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
        });
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        ASSERT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tela.get()));
        tela->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return tela->isActiveWindow(); }, 2000));
        tela->FocusBarras();
        QApplication::processEvents();
        operador.Limpa();
    }
    void Le(const QString& codigo)
    {
        tela->EdBarras->setFocus();
        QTest::keyClicks(tela->EdBarras, codigo);
        QTest::keyClick(tela->EdBarras, Qt::Key_Return);
        QApplication::processEvents();
    }
    QVariant Valor(const QString& sql) { return DMConnect->DBVenda->Consulta(sql).Linhas.value(0).value(0); }
    // The window as the screen shows it: from the X server under Xvfb, else drawn by the widgets.
    QImage Tela()
    {
        QApplication::processEvents();
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            return tela->screen()->grabWindow(tela->winId()).toImage();
        return tela->grab().toImage();
    }
};

TEST_F(TecladoDemo, TresItensNaTela)
{
    Le("7891000100103"); // rice, scanned
    tela->EdBarras->setFocus();
    QTest::keyClicks(tela->EdBarras, "2*");
    Le("7891000100110"); // two bags of beans, with the multiplier
    Le("3"); // coffee by its code, then its quantity
    ASSERT_TRUE(tela->dbQtde->hasFocus());
    EXPECT_EQ(tela->dbQtde->selectedText(), tela->dbQtde->text()); // typing replaces the quantity
    QTest::keyClicks(tela->dbQtde, "1");
    QTest::keyClick(tela->dbQtde, Qt::Key_Return);
    QApplication::processEvents();

    EXPECT_EQ(SessaoVenda.iItem, 3);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VND_ITEM").toInt(), 3);
    EXPECT_EQ(tela->dbgItem->Modelo()->rowCount(), 3);
    // 24.90 + 2 x 8.49 + 17.90
    EXPECT_EQ(tela->DBSubtotal->text(), QStringLiteral("59,78"));
    EXPECT_NEAR(Valor("SELECT VLR_TOTAL FROM VND_NOTA").toDouble(), 59.78, 0.001);
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    EXPECT_TRUE(operador.Pedidos().isEmpty()) << operador.Textos().join('|').toStdString();

    // Every column, the item total last, fits in the grid without scrolling.
    EXPECT_LE(tela->dbgItem->horizontalHeader()->length(), tela->dbgItem->viewport()->width());
    // So does the key help of the status bar's first panel.
    const QLabel* ajuda = tela->sbStatus->Panel(0);
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->text().contains(QStringLiteral("Funções Item")));
    EXPECT_LE(ajuda->fontMetrics().horizontalAdvance(ajuda->text()), ajuda->contentsRect().width());

    const QImage imagem = Tela();
    ASSERT_FALSE(imagem.isNull());
    EXPECT_TRUE(imagem.save(PastaArtefatos() + QStringLiteral("vendas-tres-itens.png")));
}

TEST_F(TecladoDemo, PaoPorQuiloEmGramas)
{
    ParametrosSistema.QtdeSemPonto = true;
    Le("6");
    QTest::keyClicks(tela->dbQtde, "1500");
    EXPECT_EQ(tela->rxPco->text(), QStringLiteral("R$ 25,35"));
    QTest::keyClick(tela->dbQtde, Qt::Key_Return);
    EXPECT_NEAR(Valor("SELECT QTDE_SAIDA FROM VND_ITEM").toDouble(), 1.5, 1e-9);
    EXPECT_NEAR(Valor("SELECT VLR_PRECO_TOTAL FROM VND_ITEM").toDouble(), 25.35, 1e-9);
}

// The logon typed in the real logon window; once it closes nothing activates the sales screen, and
// the keys still reach its code field.
// The test screen is 800 x 600, so the sales screen runs at 80 %, as on a 1024 x 768 terminal: the key
// help and the product search fit whole.
TEST_F(TecladoDemo, TelaPequenaMostraAAjudaEAConsultaInteiras)
{
    ASSERT_EQ(tela->EscalaPercentual(), 80);
    EXPECT_EQ(tela->size(), QSize(1024, 768));
    const QLabel* ajuda = tela->sbStatus->Panel(0);
    ASSERT_NE(ajuda, nullptr);
    auto cabe
        = [ajuda] { return ajuda->fontMetrics().horizontalAdvance(ajuda->text()) <= ajuda->contentsRect().width(); };
    EXPECT_TRUE(ajuda->text().endsWith(QStringLiteral("[F1]-Mais Funções"))) << ajuda->text().toStdString();
    EXPECT_TRUE(cabe()) << ajuda->text().toStdString();

    Le("0"); // the product search
    ASSERT_EQ(tela->PageMeio->currentWidget(), tela->PageCons);
    EXPECT_TRUE(ajuda->text().endsWith(QStringLiteral("[F5]-Atualiza produtos"))) << ajuda->text().toStdString();
    EXPECT_TRUE(cabe()) << ajuda->text().toStdString();
    const QHeaderView* colunas = tela->dbgCons->horizontalHeader();
    EXPECT_LE(colunas->length(), tela->dbgCons->viewport()->width());
    EXPECT_GT(colunas->sectionSize(2), 2 * colunas->sectionSize(4)); // the description takes the room left

    // Back on the sale, the help is shown in its own font again.
    QTest::keyClick(tela->dbgCons, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(cabe()) << ajuda->text().toStdString();
}

// A quick close in cash that the operator does not confirm goes back to the code field with the help
// of a sale with items, though the field never lost the screen's focus.
TEST_F(TecladoDemo, FechaRapidoNaoConfirmadoVoltaComAAjuda)
{
    Le("7891000100141");
    ASSERT_EQ(SessaoVenda.iItem, 1);
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { p.Janela == "TfmConfirmaVenda" ? mrNo : mrOk, QString() };
    });
    QTest::keyClick(tela->EdBarras, Qt::Key_F10);
    QApplication::processEvents();
    ASSERT_TRUE(log.contains("Nao confirmou fechamento"));
    EXPECT_EQ(tela->focusWidget(), tela->EdBarras);
    EXPECT_TRUE(tela->sbStatus->Texto(0).startsWith("[Enter]-Fecha Nota")) << tela->sbStatus->Texto(0).toStdString();
}

// Esc on the code field leaves the till only without a sale open: with an item rung up it says so,
// asks nothing and the sale stays as it was.
TEST_F(TecladoDemo, EscComVendaAbertaDizPorQueNaoSai)
{
    Le("7891000100103");
    ASSERT_EQ(SessaoVenda.iItem, 1);
    operador.Limpa();
    QTest::keyClick(tela->EdBarras, Qt::Key_Escape);
    EXPECT_EQ(operador.Textos(), QStringList { "Operação não pode ser realizada com cupom aberto!" });
    EXPECT_EQ(operador.Pedidos().value(0).Janela, "MensagemEsc");
    EXPECT_FALSE(tela->Terminado());
    EXPECT_EQ(
        Valor("SELECT CHK_CUPOM_EXCLUIDO FROM VND_NOTA WHERE COD_VND_NOTA = " + QString::number(SessaoVenda.iNota))
            .toString(),
        "F");
}

TEST_F(TecladoDemo, CodigoDesconhecidoNaoEhEncontrado)
{
    for (const QString codigo : { "7890000000000", "' OR '1'='1' --", "1'; DROP TABLE PRODUTO; --" }) {
        operador.Limpa();
        Le(codigo);
        EXPECT_EQ(operador.Textos(), QStringList { "Produto não encontrado!" }) << codigo.toStdString();
        EXPECT_EQ(SessaoVenda.iItem, 0) << codigo.toStdString();
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM PRODUTO").toInt(), 6);

    // A lookup that fails is logged; the operator still reads only that the product was not found.
    DMConnect->DBVenda->Execute("DROP TABLE BARRAS_VINCULADA");
    operador.Limpa();
    log.clear();
    Le("7890000000000");
    EXPECT_EQ(operador.Textos(), QStringList { "Produto não encontrado!" });
    EXPECT_TRUE(log.filter("BARRAS_VINCULADA").size() == 1) << log.join('\n').toStdString();
}

class TecladoSemGerenciador : public InicioCaixaTeste { };

TEST_F(TecladoSemGerenciador, PrimeiroItemDepoisDoLogonEntra)
{
    DigitaLogonReal("1", "1234");
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    QApplication::processEvents();
    ASSERT_FALSE(tela->isActiveWindow());
    ASSERT_EQ(tela->focusWidget(), tela->EdBarras);
    EXPECT_TRUE(tela->sbStatus->Texto(0).contains(QStringLiteral("[F1]-Mais Funções")))
        << tela->sbStatus->Texto(0).toStdString();

    QTest::keyClicks(tela->EdBarras, "7891000100103");
    QTest::keyClick(tela->EdBarras, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(SessaoVenda.iItem, 1);
    EXPECT_EQ(DMConnect->DBVenda->Consulta("SELECT COUNT(*) FROM VND_ITEM").Linhas.value(0).value(0).toInt(), 1);
    EXPECT_EQ(tela->DBSubtotal->text(), QStringLiteral("24,90"));
    EXPECT_EQ(tela->focusWidget(), tela->EdBarras);
    EXPECT_TRUE(tela->sbStatus->Texto(0).contains(QStringLiteral("Funções Item")))
        << tela->sbStatus->Texto(0).toStdString();
    EXPECT_TRUE(operador.Pedidos().isEmpty()) << operador.Textos().join('|').toStdString();
}

} // namespace
