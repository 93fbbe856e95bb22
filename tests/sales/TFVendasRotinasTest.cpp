// The small routines of the sales screen that other areas call: the CFOP/CST check, the decimal
// places of a typed amount, the withdrawal alarm, the NCM list file, the form's key preview and the
// outside programs that the start-up starts.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/Processos.h"
#include "platform/os/Servicos.h"
#include "sales/TFVendas.h"
#include "sales/TTrackBar.h"

#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TProcessosFalsos.h"
#include "tests/support/TRelogioTeste.h"
#include "tests/support/TServicosFalsos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Calls the sales screen's helper routines directly, on a screen built without the sales database
// fixture. Input goes in through the global records, the configuration object or files of a
// temporary home folder; results come back as return values, widget state, log lines or the calls
// that fake process and service managers recorded. The screen is a member, so it already exists
// when SetUp resets the globals, and TearDown resets them again before the screen and the
// configuration are destroyed.
class Rotinas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
        // Must follow the resets above, since assigning a fresh record would overwrite this
        // pointer. TearDown's reset drops it again before config is gone.
        ParametrosSistema.NF_Config = &config;
    }
    void TearDown() override
    {
        ParametrosSistema = TParametrosSistema();
        SessaoVenda = TSessaoVenda();
    }
    // Declared before the screen so that it is destroyed after it.
    TConfigNFE config;
    TFVendas tela { nullptr, false };
};

struct TCasoCfop {
    const char* Cfop;
    const char* Cst;
    int Regime;
    bool Valido;
};

} // namespace

TEST_F(Rotinas, ValidaCfopCstPorRegime)
{
    // The same pair can change its answer with the regime: 5102/102 passes under 1 and 2 but not
    // under 3, and 5102/000 passes under 3 but not under 1. Regime 2 takes codes of both kinds,
    // 5405/060 as well as 5102/102. A code that is too short, such as 510 or 10, is refused.
    const TCasoCfop casos[] = {
        { "5102", "060", 3, false },
        { "5405", "060", 3, true },
        { "5102", "102", 3, false },
        { "5102", "102", 1, true },
        { "5102", "000", 1, false },
        { "5102", "000", 3, true },
        { "5405", "500", 1, true },
        { "5656", "500", 1, true },
        { "5102", "500", 1, false },
        { "9999", "103", 1, true },
        { "6108", "900", 1, true },
        { "5115", "041", 3, true },
        { "5102", "070", 3, false },
        { "510", "102", 1, false },
        { "5102", "10", 1, false },
        { "5102", "103", 3, false },
        { "5405", "060", 2, true },
        { "5102", "102", 2, true },
    };
    for (const TCasoCfop& caso : casos) {
        config.Regime_Trib = caso.Regime;
        EXPECT_EQ(tela.ValidaCfopCst(QString::fromLatin1(caso.Cfop), QString::fromLatin1(caso.Cst)), caso.Valido)
            << caso.Cfop << "/" << caso.Cst << " regime " << caso.Regime;
    }
}

TEST_F(Rotinas, VerificaCasasDepoisDaVirgula)
{
    // True means too many decimals: 12,345 has three where two are allowed, while exactly two
    // still pass as false. In the fourth-digit-and-beyond case below, the first 10 characters are
    // 1,12345678, which leaves 8 decimals against a limit of 10.
    EXPECT_TRUE(tela.VerificaCasas(QStringLiteral("12,345"), 2));
    EXPECT_FALSE(tela.VerificaCasas(QStringLiteral("12,34"), 2));
    EXPECT_FALSE(tela.VerificaCasas(QStringLiteral("12"), 2));
    EXPECT_FALSE(tela.VerificaCasas(QStringLiteral("12.345"), 2)); // a point is no decimal separator here
    EXPECT_FALSE(tela.VerificaCasas(QStringLiteral("1,123456789012"), 10)); // only 10 characters count
    EXPECT_TRUE(tela.VerificaCasas(QStringLiteral("1,12"), 1));
}

TEST_F(Rotinas, AlarmeDeSangriaEMarcadorDoCaixa)
{
    // The alarm needs a total above the limit: 600 against 500 starts it, 500 against 500 stops
    // it. A limit of 0 switches it off even at 9000, yet the gauge still follows the total.
    ParametrosSistema.ValorSangria = 500;
    SessaoVenda.nTotalSangria = 600;
    SessaoVenda.nTotalVenda = 1250;
    tela.ChkSan();
    EXPECT_TRUE(tela.tmSang->isActive());
    EXPECT_EQ(tela.tbVal->Position(), 44);
    EXPECT_EQ(tela.tbVal->SelStart(), 38);
    SessaoVenda.nTotalSangria = 500;
    tela.ChkSan();
    EXPECT_FALSE(tela.tmSang->isActive());
    ParametrosSistema.ValorSangria = 0;
    SessaoVenda.nTotalSangria = 9000;
    tela.ChkSan();
    EXPECT_FALSE(tela.tmSang->isActive());
    EXPECT_EQ(tela.tbVal->Position(), 0); // the gauge stops at its end
}

TEST_F(Rotinas, ListaNcmTrocadaSoComMaisDeDezLinhas)
{
    TPastaTesteTerminal home;
    tela.ListNcm->addItem(QStringLiteral("00000000"));
    QByteArray dez;
    // Ten lines, 10063021 to 10063030, each with its line break. The break after the last one must
    // not count as an eleventh line, or the list would be replaced too early.
    for (int i = 0; i < 10; ++i)
        dez += QByteArray::number(10063021 + i) + "\r\n";
    home.EscreveArquivo(QStringLiteral("norvancm.nvq"), dez);
    tela.CarregaArquivoNCM();
    ASSERT_EQ(tela.ListNcm->count(), 1);
    // The eleventh line makes the file acceptable. The count of 11 shows that the old entry is
    // gone, and the first item's text shows that the byte order mark and the carriage return are
    // stripped.
    home.EscreveArquivo(QStringLiteral("norvancm.nvq"), "\xEF\xBB\xBF" + dez + "22021000\r\n");
    tela.CarregaArquivoNCM();
    ASSERT_EQ(tela.ListNcm->count(), 11);
    EXPECT_EQ(tela.ListNcm->item(0)->text(), QStringLiteral("10063021"));
    EXPECT_EQ(tela.ListNcm->item(10)->text(), QStringLiteral("22021000"));
}

TEST_F(Rotinas, TeclasQueAFormaRetem)
{
    tela.show();
    // Focus needs a window that is really on screen, and the keys below depend on which field has
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    tela.activateWindow();
    QList<int> noCodigo, naQuantidade;
    tela.RegistraTeclas(tela.EdBarras, [&](QKeyEvent& tecla) {
        noCodigo << tecla.key();
        return false;
    });
    tela.RegistraTeclas(tela.dbQtde, [&](QKeyEvent& tecla) {
        naQuantidade << tecla.key();
        return false;
    });
    tela.EdBarras->setFocus();
    QTest::keyClick(tela.EdBarras, Qt::Key_F10);
    tela.dbQtde->setFocus();
    QTest::keyClick(tela.dbQtde, Qt::Key_F10);
    QTest::keyClick(tela.dbQtde, Qt::Key_Alt);
    QTest::keyClick(tela.dbQtde, Qt::Key_F2);
    // F10 reaches the handler of the code field but not that of the quantity field, where Alt is
    // held back as well and only F2 gets through.
    EXPECT_EQ(noCodigo, QList<int>({ Qt::Key_F10 }));
    EXPECT_EQ(naQuantidade, QList<int>({ Qt::Key_F2 }));

    // Escape moves this from 1 to 2 once; at 2 a further Escape changes nothing.
    SessaoVenda.iCancelAguardaZ = 1;
    QTest::keyClick(tela.dbQtde, Qt::Key_Escape);
    EXPECT_EQ(SessaoVenda.iCancelAguardaZ, 2);
    QTest::keyClick(tela.dbQtde, Qt::Key_Escape);
    EXPECT_EQ(SessaoVenda.iCancelAguardaZ, 2);
}

TEST_F(Rotinas, EnviadorDePendentesIniciadoQuandoNaoRoda)
{
    TPastaTesteTerminal home;
    TProcessosFalsos processos;
    // The manager and the log list are locals installed by pointer, so both must be unhooked at
    // the end of the test, before they are destroyed.
    DefineGerenciadorProcessos(&processos);
    QStringList log;
    CapturaLog(&log);

    tela.VerificaNFCContingencia();
    EXPECT_TRUE(processos.iniciados.isEmpty());
    EXPECT_EQ(log.last(), QStringLiteral("NorvaNFCPendente não encontrado!"));

    home.EscreveArquivo(QStringLiteral("NorvaNFCPendente"), "#!/bin/sh\n");
    tela.VerificaNFCContingencia();
    EXPECT_EQ(processos.iniciados, QStringList({ home.Caminho() + QStringLiteral("NorvaNFCPendente|") }));
    EXPECT_EQ(log.last(), QStringLiteral("NorvaNFCPendente Carregado!"));

    // The fake does not list what it started, so the running process is entered by hand. The count
    // of starts then has to stay at 1.
    processos.ativos << TProcessoSistema { 42, QStringLiteral("NorvaNFCPendente"), QString() };
    tela.VerificaNFCContingencia();
    EXPECT_EQ(processos.iniciados.size(), 1);
    EXPECT_EQ(log.last(), QStringLiteral("NorvaNFCPendente já está ativo!"));

    CapturaLog(nullptr);
    DefineGerenciadorProcessos(nullptr);
}

TEST_F(Rotinas, ServicoDoBancoIniciadoQuandoParado)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TServicosFalsos servicos;
    DefineGerenciadorServicos(&servicos);
    // The Windows names of the instances' services map to units of this machine.
    GravaValorInstalacao(QStringLiteral("SERVICOS"), QStringLiteral("MSSQL$Norva"), QStringLiteral("mssql-norva"));
    GravaValorInstalacao(QStringLiteral("SERVICOS"), QStringLiteral("MSSQL$Vorel"), QStringLiteral("mssql-vorel"));
    // The instance name is looked up as MSSQL$ plus the name, which leads to this unit. In state 4
    // it is left alone with no waiting; in state 1, below, it is started and at least 3000 passes
    // on the test clock.
    servicos.estados[QStringLiteral("mssql-norva")] = 4;
    tela.VerificaInstanciaBanco(QStringLiteral("Norva"));
    EXPECT_TRUE(servicos.iniciados.isEmpty());
    EXPECT_EQ(relogio.Esperado(), 0);

    const QString unidade = QStringLiteral("mssql-vorel");
    servicos.estados[unidade] = 1;
    tela.VerificaInstanciaBanco(QStringLiteral("Vorel"));
    EXPECT_EQ(servicos.iniciados, QStringList({ unidade }));
    EXPECT_GE(relogio.Esperado(), 3000);
    DefineGerenciadorServicos(nullptr);
}
