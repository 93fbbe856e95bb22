// The sales screen as a window: its components, the payment panel hidden until the closing, the
// keys that reach the components' handlers and the end of the program when it closes.

#include "sales/TFVendas.h"

#include "platform/db/TTabelaMemoria.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TBarraStatus.h"
#include "sales/TGradeDados.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/PinturasJanelas.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(TFVendasTela, ComponentesComOsNomesDaTela)
{
    TFVendas tela(nullptr, false);
    for (const char* nome : { "EdBarras", "dbQtde", "dbgItem", "DBSubtotal", "sbStatus", "PnTroco", "PageTroco",
             "DbDnh", "DbTkt", "DbChq", "DbCrt", "DbVtk", "edCliCod", "sgTef", "lbHomologa", "tbVal", "GridCart",
             "dbgCons", "PageCabec", "PageMeio", "ListNcm", "tmSystem", "tmSang" }) {
        EXPECT_NE(tela.findChild<QObject*>(QString::fromLatin1(nome)), nullptr) << nome;
    }
    EXPECT_EQ(tela.sbStatus->PanelCount(), 4);
    EXPECT_EQ(tela.EdBarras->maxLength(), 14);
    EXPECT_EQ(tela.PageTroco->count(), 4);
    EXPECT_EQ(tela.PageTroco->widget(3), tela.PagePrePago);
    EXPECT_EQ(tela.tmSystem->interval(), 1000);
    EXPECT_FALSE(tela.tmSystem->isActive());
}

TEST(TFVendasTela, PainelDePagamentoEscondidoAteOFechamento)
{
    TFVendas tela(nullptr, false);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    EXPECT_TRUE(tela.EdBarras->isVisible());
    EXPECT_FALSE(tela.PnTroco->isVisible());
    EXPECT_FALSE(tela.pnDesc->isVisibleTo(tela.PnTroco));
    tela.PnTroco->show();
    EXPECT_TRUE(tela.DbDnh->isVisible());
    // The panel lies over the item grid, inside the window.
    EXPECT_TRUE(tela.centralWidget()->rect().contains(tela.PnTroco->geometry()));
    tela.grab().save(PastaArtefatos() + QStringLiteral("vendas-pagamento.png"));
}

// A window over the screen (a question, the issuing window) and gone again repaints of the screen
// only the field that loses and gets back the focus: behind another window the screen keeps its
// colours, and so the cells and the column titles of its grids.
TEST(TFVendasTela, JanelaPorCimaRepintaDaTelaSoOCampoComOFoco)
{
    TFVendas tela(nullptr, false);
    tela.show();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    tela.EdBarras->setFocus();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    TPinturasJanelas pinturas;
    QWidget outra;
    outra.resize(200, 100);
    outra.show();
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    outra.hide();
    tela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    QStringList pintados;
    for (const TPinturasJanelas::TPassada& p : pinturas.Passadas(&tela))
        pintados << p.Widgets;
    EXPECT_TRUE(pintados.contains(QStringLiteral("EdBarras")));
    EXPECT_FALSE(pintados.contains(QStringLiteral("qt_scrollarea_viewport"))) << pintados.join(' ').toStdString();
}

TEST(TFVendasTela, TeclaChegaUmaVezAoTratadorDoComponente)
{
    TFVendas tela(nullptr, false);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.activateWindow();
    tela.EdBarras->setFocus();
    QStringList recebidas;
    tela.RegistraTeclas(tela.EdBarras, [&](QKeyEvent& tecla) {
        recebidas << QString::number(tecla.key());
        return tecla.key() == Qt::Key_Return; // Enter is handled, the rest goes on to the field
    });
    int entradas = 0;
    tela.RegistraFoco(tela.dbQtde, [&] { ++entradas; }, {});
    QTest::keyClick(tela.EdBarras, Qt::Key_A);
    QTest::keyClick(tela.EdBarras, Qt::Key_Return);
    EXPECT_EQ(recebidas, QStringList({ QString::number(Qt::Key_A), QString::number(Qt::Key_Return) }));
    EXPECT_EQ(tela.EdBarras->text(), QStringLiteral("a"));
    tela.dbQtde->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(entradas, 1);
}

TEST(TFVendasTela, ErroDeUmTratadorDeTeclaEhRegistradoMostradoEATelaContinua)
{
    TFVendas tela(nullptr, false);
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.activateWindow();
    tela.EdBarras->setFocus();
    TTabelaMemoria tabela(QStringLiteral("cdsTeste"));
    tabela.CreateDataSet({ QStringLiteral("COD_PROD") });
    tela.RegistraTeclas(tela.EdBarras, [&](QKeyEvent& tecla) {
        if (tecla.key() == Qt::Key_F5)
            tabela.FieldByName(QStringLiteral("DESCRICAO")); // a field the dataset does not have
        return false;
    });
    TOperadorRoteirizado operador;
    QStringList log;
    CapturaLog(&log);
    QTest::keyClick(tela.EdBarras, Qt::Key_F5);
    QApplication::processEvents();
    QTest::keyClick(tela.EdBarras, Qt::Key_A);
    CapturaLog(nullptr);

    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("Erro não tratado em QLineEdit EdBarras (KeyPress): ")));
    EXPECT_TRUE(log[0].contains(QStringLiteral("campo 'DESCRICAO' não encontrado")));
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, QStringLiteral("ErroEvento"));
    EXPECT_TRUE(operador.Pedidos()[0].Texto.contains(QStringLiteral("cdsTeste: campo 'DESCRICAO' não encontrado")));
    // The window goes on: the next key reaches the field.
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(tela.EdBarras->text(), QStringLiteral("a"));
}

TEST(TFVendasTela, FecharATelaEncerraOPrograma)
{
    auto* tela = new TFVendas(nullptr, false);
    tela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tela));
    QSignalSpy fim(qApp, &QCoreApplication::aboutToQuit);
    QTimer::singleShot(0, tela, [tela] { tela->close(); });
    // The loop that the program runs ends when its main window closes.
    // A guard of this test only: it must not end a later test's loops.
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guarda.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    delete tela;
}
