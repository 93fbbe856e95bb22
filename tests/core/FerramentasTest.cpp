/*
 * Exercises the terminal's helpers for SQL dates, ISO dates, files, the cash drawer, windows,
 * keyboard and the prepaid session. Where a helper depends on settings, the test writes them
 * first, either in a temporary home's installation settings or in global records such as
 * ParametrosSistema, and then calls it. Ports, clock and operator are replaced by test objects
 * that live as long as their scope, so they must exist before the call. The window tests use real
 * Qt widgets and may skip when the platform does not cooperate.
 */
#include "core/FerramentasGaveta.h"
#include "core/FerramentasPrePago.h"
#include "core/FerramentasSistema.h"
#include "core/FerramentasSql.h"
#include "core/FerramentasTela.h"
#include "core/FerramentasTexto.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "platform/maker/Qelprepago.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TPortaGravadora.h"
#include "tests/support/TRelogioTeste.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(FormataDataSql, TextosDeCadaMotor)
{
    TPastaTesteTerminal home;
    const QDateTime momento(QDate(2026, 12, 21), QTime(10, 5, 9));
    // The engine setting counts from the next call on, so one test can go through both formats:
    // day first with slashes for mssql, year first with dashes for sqlite.
    GravaValorInstalacao("BANCO", "Motor", "mssql");
    EXPECT_EQ(FormataDataSql(momento), "'21/12/2026'");
    EXPECT_EQ(FormataDataSql(momento.date()), "'21/12/2026'");
    EXPECT_EQ(FormataDataSqlInv(momento), "'2026/12/21'");
    EXPECT_EQ(FormataHoraSql(momento), "'10:05:09'");
    EXPECT_EQ(FormataHoraSql(QTime(23, 59, 58)), "'23:59:58'");
    EXPECT_EQ(FormataDataHoraSql(momento), "'21/12/2026 10:05:09'");

    GravaValorInstalacao("BANCO", "Motor", "sqlite");
    EXPECT_EQ(FormataDataSql(momento), "'2026-12-21'");
    EXPECT_EQ(FormataDataSqlInv(momento.date()), "'2026-12-21'");
    // On sqlite a time alone is written as a full timestamp on the fixed day 1900-01-01; on mssql
    // it stays a bare time.
    EXPECT_EQ(FormataHoraSql(momento), "'1900-01-01 10:05:09'");
    EXPECT_EQ(FormataDataHoraSql(momento), "'2026-12-21 10:05:09'");
}

TEST(FormataDataSql, DataZeroOuAntesENull)
{
    TPastaTesteTerminal home;
    for (const char* motor : { "mssql", "sqlite" }) {
        GravaValorInstalacao("BANCO", "Motor", motor);
        // Day 1899-12-30, anything before it and an invalid date all become the bare word Null,
        // without quotes, on both engines.
        EXPECT_EQ(FormataDataSql(QDate(1899, 12, 30)), "Null");
        EXPECT_EQ(FormataDataSql(QDate(1899, 12, 29)), "Null");
        EXPECT_EQ(FormataDataSql(QDate()), "Null");
        EXPECT_EQ(FormataDataSqlInv(QDateTime()), "Null");
    }
    // The first day that is written as a date. The loop ended on sqlite, hence the dashes.
    EXPECT_EQ(FormataDataSql(QDate(1899, 12, 31)), "'1899-12-31'");
}

TEST(IsoParaData, SempreEmUtc)
{
    // 17:07:34 at three hours behind UTC is 20:07:34 UTC; a text without an offset is taken as UTC
    // already, not as local time.
    const QDateTime esperado(QDate(2022, 1, 6), QTime(20, 7, 34), Qt::UTC);
    EXPECT_EQ(IsoParaData("2022-01-06T17:07:34-03:00"), esperado);
    EXPECT_EQ(IsoParaData("2022-01-06T20:07:34Z"), esperado);
    EXPECT_EQ(IsoParaData("2022-01-06T20:07:34"), esperado);
    EXPECT_EQ(IsoParaData("2022-01-06T20:07:34.250Z").time().msec(), 250);
    EXPECT_EQ(IsoParaData("2022-01-06"), QDateTime(QDate(2022, 1, 6), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(IsoParaData("2022-01-06T17:07:34-03:00").timeSpec(), Qt::UTC);
    EXPECT_THROW(IsoParaData("06/01/2022"), std::invalid_argument);
    EXPECT_THROW(IsoParaData(""), std::invalid_argument);
}

TEST(VerificaEmail, ArrobaPontoESeteCaracteres)
{
    // Each refused address fails for one reason only: six characters, no at sign, no dot.
    EXPECT_TRUE(VerificaEmail("a@b.com")); // exactly 7
    EXPECT_FALSE(VerificaEmail("a@b.co"));
    EXPECT_FALSE(VerificaEmail("ab.cdef"));
    EXPECT_FALSE(VerificaEmail("a@bcdef"));
    QString destino = "antigo";
    CopiaTexto("novo", destino);
    EXPECT_EQ(destino, "novo");
}

TEST(Ferramentas, RelogioArquivosECliSiTef)
{
    TPastaTesteTerminal home;
    TRelogioTeste relogio(QDateTime(QDate(2026, 12, 21), QTime(10, 0, 7, 250)));
    // Seconds and milliseconds within the current minute: 7 * 1000 + 250 = 7250. The hour adds
    // nothing, so the value starts over each minute and 59999 is its maximum.
    EXPECT_EQ(SegundosMs(), 7250);
    relogio.Define(QDateTime(QDate(2026, 12, 21), QTime(10, 0, 59, 999)));
    EXPECT_EQ(SegundosMs(), 59999);

    home.EscreveArquivo("xml/a.xml", "1");
    home.EscreveArquivo("xml/b.xml", "2");
    home.EscreveArquivo("xml/c.txt", "3");
    EXPECT_EQ(ContaArquivos(home.Caminho() + "xml/*"), 3);
    EXPECT_EQ(ContaArquivos(home.Caminho() + "xml/*.xml"), 2);
    EXPECT_EQ(ContaArquivos(home.Caminho() + "falta/*"), 0);

    CriaCliSiTefIni();
    EXPECT_EQ(home.LeArquivo("CliSiTef.ini"), QByteArray("[PinPadCompartilhado]\r\nPorta=AUTO_USB\r\n"));
    // A file that already exists must survive the second call, or a port set by hand would be
    // lost.
    home.EscreveArquivo("CliSiTef.ini", "[PinPadCompartilhado]\r\nPorta=COM3\r\n");
    CriaCliSiTefIni();
    EXPECT_EQ(home.LeArquivo("CliSiTef.ini"), QByteArray("[PinPadCompartilhado]\r\nPorta=COM3\r\n"));
}

namespace {

// One drawer setup and the bytes it must send; empty bytes mean that the port must not even be
// opened.
struct CasoGaveta {
    const char* porta;
    const char* modelo;
    QByteArray bytes;
};

class AbreGavetaTabela : public ::testing::TestWithParam<CasoGaveta> { };

} // namespace

TEST_P(AbreGavetaTabela, BytesDaMarcaNaPorta)
{
    const CasoGaveta& caso = GetParam();
    TPastaTesteTerminal home;
    // Stands in for the serial ports and has to exist before AbreGaveta runs, so that the bytes
    // are recorded.
    TFabricaPortaTeste portas;
    TOperadorRoteirizado operador;
    ParametrosSistema.PortaGaveta = caso.porta;
    ParametrosSistema.ModeloGaveta = caso.modelo;
    AbreGaveta();
    EXPECT_EQ(portas.Escrito(caso.porta).toHex(' '), caso.bytes.toHex(' '));
    // An unknown brand or a port that is not serial opens nothing and also shows the operator no
    // message.
    EXPECT_EQ(portas.Abertas().size(), caso.bytes.isEmpty() ? 0 : 1);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

// The mixed case of "com1", "DARUMA" and "elgin" shows that case does not matter. LPT1 with a
// known brand sends nothing, because only names starting with COM are treated as serial.
INSTANTIATE_TEST_SUITE_P(Tabela, AbreGavetaTabela,
    ::testing::Values(CasoGaveta { "COM2", "Bematech", QByteArray::fromHex("1D F9 20 00 1B 74 08 1B 76 8C") },
        CasoGaveta { "com1", "DARUMA", QByteArray::fromHex("1B 26 30 0C 30") },
        CasoGaveta { "COM3", "Epson", QByteArray::fromHex("1B 70 00 64 FA") }, // ESC p 0 t1 t2
        CasoGaveta { "COM4", "elgin", QByteArray::fromHex("1B 76 6E") }, CasoGaveta { "COM2", "Outra", QByteArray() },
        CasoGaveta { "LPT1", "Epson", QByteArray() }));

TEST(AbreGaveta, FalhaMostraMensagem)
{
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    ParametrosSistema.ModeloGaveta = "Bematech";
    {
        // The block ends the factory's life before the second call, so that failure comes from the
        // port name and not from this refusal.
        TFabricaPortaTeste portas;
        portas.Recusa("COM2");
        ParametrosSistema.PortaGaveta = "COM2";
        AbreGaveta();
    }
    // The default port text starts with "COM" too, but no serial port has that name.
    ParametrosSistema.PortaGaveta = "Compartilhada";
    AbreGaveta();
    ASSERT_EQ(operador.Pedidos().size(), 2);
    for (const TPedidoOperador& pedido : operador.Pedidos()) {
        EXPECT_EQ(pedido.Janela, "MensagemEsc");
        EXPECT_EQ(pedido.Texto, "Problemas ao abrir a gaveta!");
    }
}

TEST(AbreGaveta, TrabalhoVazioSemImpressoraPadrao)
{
    // With a default printer the job could really print, so the failure path is tested only on
    // machines without one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer; no job is sent to it by a test";
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    // This value sends the drawer command through a print job instead of a serial port; with no
    // default printer it ends in the same message as a port failure.
    ParametrosSistema.PortaGaveta = "AbreFinalImpressao";
    AbreGaveta();
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Texto, "Problemas ao abrir a gaveta!");
}

TEST(PosicionaAbaixo, SomaOsDonosEFicaNaTela)
{
    // Without a frame the form's client area starts at its own corner, so the offsets are the ones
    // set here.
    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.setGeometry(100, 50, 600, 400);
    QWidget painel(&form);
    painel.setGeometry(10, 20, 500, 300);
    QLineEdit edit(&painel);
    edit.setGeometry(30, 40, 120, 24);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint origem = form.mapToGlobal(QPoint(0, 0));
    // The positions of the edit and its panel are added up, then 22 is taken from x and the edit's
    // height of 24 added to y: 18 to the right of the form's origin and 84 below it.
    EXPECT_EQ(PosicionaAbaixo(&edit), QPoint(origem.x() + 10 + 30 - 22, origem.y() + 20 + 40 + 24));

    const QSize tela = form.screen()->geometry().size();
    // Pushes the edit past the lower right corner, so the result is held at 347 from the right
    // edge and 143 from the bottom.
    edit.move(tela.width(), tela.height());
    EXPECT_EQ(PosicionaAbaixo(&edit), QPoint(tela.width() - 347, tela.height() - 143));
}

TEST(FormAtiva, JanelaAtivaOuNenhuma)
{
    QWidget form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        GTEST_SKIP() << "the platform does not activate windows";
    EXPECT_EQ(FormAtiva(), &form);
    form.hide();
    EXPECT_EQ(FormAtiva(), nullptr);
}

TEST(BloqueiaTeclado, EntradaIgnoradaAteLiberar)
{
    QLineEdit edit;
    edit.show();
    BloqueiaTeclado(true);
    // Keys typed while blocked are dropped, not kept for later: after the release the text is
    // "45", not "12345".
    QTest::keyClicks(&edit, "123");
    EXPECT_EQ(edit.text(), "");
    BloqueiaTeclado(false);
    QTest::keyClicks(&edit, "45");
    EXPECT_EQ(edit.text(), "45");
}

TEST(AtualizaLabel, TextoDoControle)
{
    QLabel rotulo;
    AtualizaLabel(&rotulo, "Conectando ao banco");
    EXPECT_EQ(rotulo.text(), "Conectando ao banco");
    // A null control is accepted; the test only needs the call to return.
    AtualizaLabel(nullptr, "nada");
}

TEST(IniciaPrePago, SessaoAbertaComAsTabelasDaInstalacao)
{
    TPastaTesteTerminal home;
    // Closes a session an earlier test may have left. The flag is then set to true so that the
    // refused start is seen to clear it.
    EncerraSistemaPrepago();
    SessaoPrePago.LogadoApp = true;
    EXPECT_FALSE(IniciaPrePago("11222333000181")); // no tables: no session
    EXPECT_FALSE(SessaoPrePago.LogadoApp);

    GravaValorInstalacao("PREPAGO", "TabelaOrigem", "0123456789ABCDEF");
    GravaValorInstalacao("PREPAGO", "TabelaDestino", "ZYXWVUTSRQPONMLK");
    EXPECT_TRUE(IniciaPrePago("11222333000181"));
    EXPECT_TRUE(SessaoPrePago.LogadoApp);
    EXPECT_TRUE(SistemaPrepagoIniciado());
    EXPECT_EQ(TextoSistemaPrepago(), "11222333000181");
    // The session is global state, so it is closed again for the tests that run later.
    EncerraSistemaPrepago();
    SessaoPrePago.LogadoApp = false;
}
