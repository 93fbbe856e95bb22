/*
 * Runs TPrograma from start to end inside the test process, on a temporary home and with a
 * scripted operator in place of a person. The tests follow the order of the start, the windows and
 * records left after the program's destructor, and what a second start does while a first one is
 * running. Much of the state is global, such as the window pointers, SessaoVenda and the log
 * capture, so most tests keep the program in an inner block and check those globals after it
 * closes.
 */
#include "app/TPrograma.h"

#include "core/SessaoVenda.h"
#include "core/TEmpresa.h"
#include "core/TUsuario.h"
#include "core/TfmConfirmaVenda.h"
#include "core/TfmIni.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TfmTef.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/TInstanciaUnica.h"
#include "sales/TFVendas.h"
#include "sales/TfmAtendimento.h"
#include "sales/TfmLogon.h"
#include "sales/TfmPromo.h"
#include "sales/TfmRefer.h"
#include "sat/TfmStatusSat.h"

#include "tests/sales/LogonReal.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TJanelasReais.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TerminalDemo.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <initializer_list>

#include <gtest/gtest.h>

namespace {

// The demo operator logs on; every other request is answered "OK".
void LogonDemo(TOperadorRoteirizado& operador)
{
    // The answer carries the operator's code and password on two lines. Other windows get an empty
    // text, so a start that asks for more than the logon still goes on.
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
    });
}

} // namespace

TEST(TPrograma, CriaOsModulosNaOrdemComAsLinhasDoLog)
{
    TPastaTesteTerminal home;
    ASSERT_TRUE(PreparaTerminalDemo(home.Caminho()));
    TOperadorRoteirizado operador;
    LogonDemo(operador);
    QStringList log;
    CapturaLog(&log);
    {
        TPrograma programa;
        ASSERT_TRUE(programa.Inicia());
        ASSERT_NE(FVendas, nullptr);
        EXPECT_EQ(fmIni, nullptr); // the sales screen frees the splash
        EXPECT_NE(fmNfce, nullptr);
    }
    // The capture holds a pointer to the local list, so it is switched off before the list goes
    // out of scope. Doing it after the block also keeps the lines written while the program
    // closes.
    CapturaLog(nullptr);
    EXPECT_EQ(FVendas, nullptr);
    const QStringList esperado
        = { "*************** NorvaNFC 3.3.5 *********************", "--------------- 3.3.5.0 ---------------------",
              "Criando RST", "Criando ADO", "Criando DMD", "Criando FIS", "Criando VND" };
    // Only the first seven lines are compared, in order; later stages may add lines without
    // breaking the test.
    EXPECT_EQ(log.mid(0, esperado.size()), esperado);
    // The logon is the only thing that the start may ask the operator. The check stops the test
    // here if the list is empty, as the next line reads its first entry.
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, "TfmLogon");
    EXPECT_TRUE(QFile::exists(ArquivoLog()));
}

// The program's windows are made by its stages and go with them; the records of the sale point to
// objects held elsewhere: a store and an operator that are not the program's are filled and left
// whole.
TEST(TPrograma, AsJanelasSaoDasEtapasEOsRegistrosNaoSaoDonos)
{
    TPastaTesteTerminal home;
    ASSERT_TRUE(PreparaTerminalDemo(home.Caminho()));
    TOperadorRoteirizado operador;
    LogonDemo(operador);
    CapturaLog(nullptr);
    // Windows that exist before the program are noted, so that the last check blames the program
    // only for those it left behind.
    const QList<QWidget*> antes = QApplication::topLevelWidgets();
    TEmpresa loja;
    TUsuario usuario;
    // Both records are set before the start to objects on the test's stack. The program has to
    // fill them through these pointers, neither replacing nor deleting them.
    SessaoVenda.Empresa = &loja;
    SessaoVenda.FuncLogon = &usuario;
    {
        TPrograma programa;
        ASSERT_TRUE(programa.Inicia());
        EXPECT_EQ(fmIni, nullptr);
        for (QWidget* janela : std::initializer_list<QWidget*> { fmConfirmaVenda, fmNfce, fmRefer, fmTef, fmPromo })
            EXPECT_NE(janela, nullptr);
        EXPECT_EQ(SessaoVenda.Empresa, &loja);
        EXPECT_EQ(SessaoVenda.FuncLogon, &usuario);
    }
    // Read after the program is gone: the data it loaded stays in the test's objects, while the
    // session's pointers to them are cleared and cannot dangle once the test returns.
    EXPECT_EQ(loja.Fantasia, "Mercado Demo");
    EXPECT_EQ(usuario.Codigo, 1);
    EXPECT_EQ(SessaoVenda.Empresa, nullptr);
    EXPECT_EQ(SessaoVenda.FuncLogon, nullptr);
    // Covers fmAtendimento and fmStatusSat too, which are not among the windows checked while the
    // program was running; their pointers must be null whether or not this start created them.
    for (QWidget* janela : std::initializer_list<QWidget*> {
             fmIni, FVendas, fmConfirmaVenda, fmNfce, fmRefer, fmTef, fmPromo, fmAtendimento, fmStatusSat })
        EXPECT_EQ(janela, nullptr);
    for (QWidget* janela : QApplication::topLevelWidgets())
        EXPECT_TRUE(antes.contains(janela)) << janela->metaObject()->className() << " "
                                            << qPrintable(janela->objectName()) << " is left after the program";
}

// The test itself holds the registration as first instance, so Inicia must give up early. That is
// why the home is not prepared with the demo data here.
TEST(TPrograma, SegundaInstanciaTrazAPrimeiraESaiSemBanner)
{
    TPastaTesteTerminal home;
    TInstanciaUnica primeira;
    ASSERT_TRUE(primeira.Registra());
    QSignalSpy ativacao(&primeira, &TInstanciaUnica::AtivacaoPedida);

    TOperadorRoteirizado operador;
    QStringList log;
    CapturaLog(&log);
    {
        TPrograma segunda;
        EXPECT_FALSE(segunda.Inicia());
    }
    CapturaLog(nullptr);
    // An empty log shows that the second instance left before writing the banner that a normal
    // start puts first.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(operador.Textos(), QStringList({ QString::fromUtf8("Nenhum formulário em primeiro plano.") }));
    // The request reaches the first instance through the event loop, which this wait runs for up
    // to 2 seconds.
    EXPECT_TRUE(ativacao.wait(2000));
    EXPECT_EQ(FVendas, nullptr);
}

// A second start while the first one waits at its logon window (another program's window in front
// meanwhile) brings forward the logon window, which holds the keyboard, not the empty sales screen
// behind it; the logon then goes on with the keys.
TEST(TPrograma, SegundoInicioTrazOLogonAbertoParaAFrente)
{
    TPastaTesteTerminal home;
    ASSERT_TRUE(PreparaTerminalDemo(home.Caminho()));
    TOperadorRoteirizado operador;
    TJanelasReais reais(operador, { QStringLiteral("TfmLogon") });
    QString ativaDepois; // the window active once the request was answered
    // This function runs while Inicia, further down, is waiting at the logon window. What it finds
    // is kept in ativaDepois and checked once Inicia returns.
    TLogonReal logon([&](TfmLogon& fm) {
        QWidget outroPrograma;
        outroPrograma.show();
        outroPrograma.activateWindow();
        // The other window must really be active first; otherwise the change of window awaited
        // below would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&outroPrograma));
        TInstanciaUnica segunda;
        ASSERT_TRUE(segunda.AtivaOutraInstancia());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() != &outroPrograma; }, 2000));
        ativaDepois = QString::fromLatin1(QApplication::activeWindow()->metaObject()->className());
        // Typing the code and the password by keys shows that the logon window still works after
        // being brought forward; without a completed logon Inicia would not succeed.
        QTest::keyClicks(fm.EdFunCod, "1");
        QTest::keyClick(fm.EdFunCod, Qt::Key_Return);
        QTest::keyClicks(fm.EdFunSen, "1234");
        QTest::keyClick(fm.EdFunSen, Qt::Key_Return);
    });
    TPrograma programa;
    ASSERT_TRUE(programa.Inicia());
    EXPECT_EQ(ativaDepois, QStringLiteral("TfmLogon"));
    ASSERT_NE(FVendas, nullptr);
    // With no operator in the session the value is 0, so the test fails with a message instead of
    // following a null pointer.
    EXPECT_EQ(SessaoVenda.FuncLogon ? SessaoVenda.FuncLogon->Codigo : 0, 1);
}

// The limit counts characters, not bytes: 300 are cut to 255, and a short text with accents comes
// back unchanged.
TEST(TPrograma, BannerCortadoEm255Caracteres)
{
    EXPECT_EQ(TextoLog(QString(300, 'x')).size(), 255);
    EXPECT_EQ(TextoLog(QString::fromUtf8("ação")), QString::fromUtf8("ação"));
}
