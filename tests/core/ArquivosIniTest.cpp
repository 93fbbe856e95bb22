/*
 * Checks the ini helpers, the wildcard listing and deletion of files, the Sim/Nao conversion and
 * the defaults of the database section, using real files in a temporary terminal home. The tests
 * that touch files make their own TPastaTesteTerminal first, because a bare name such as Norva.ini
 * is looked up in that home. The ConfigDatabase test also fills the global LoginBanco, from which
 * missing settings take their values.
 */
#include "core/ArquivosIni.h"
#include "core/ConfigDatabase.h"
#include "core/RegistrosSistema.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(LeValorIni, ArquivoNaPastaDoPrograma)
{
    TPastaTesteTerminal home;
    EXPECT_EQ(LeValorIni("Norva.ini", "CAIXA", "Loja", "01"), "01");
    EXPECT_FALSE(QFile::exists(home.Caminho() + "Norva.ini")); // reading never creates the file

    GravaValorIni("Norva.ini", "CAIXA", "Loja", "07");
    EXPECT_EQ(home.LeArquivo("Norva.ini"), QByteArray("[CAIXA]\r\nLoja=07\r\n"));
    // The value written under CAIXA/Loja is found as caixa/LOJA, so section and key names match
    // without regard to case.
    EXPECT_EQ(LeValorIni("Norva.ini", "caixa", "LOJA", "01"), "07");
    EXPECT_EQ(LeValorIni("Norva.ini", "CAIXA", "Falta", "x"), "x");
}

TEST(LeValorIni, NomeComSeparadorEUsadoComoDado)
{
    TPastaTesteTerminal home;
    QDir().mkpath(home.Caminho() + "sub");
    home.EscreveArquivo("sub/a.ini", "[S]\r\nK=v\r\n");
    EXPECT_EQ(LeValorIni(home.Caminho() + "sub/a.ini", "S", "K", ""), "v");
    EXPECT_EQ(LeValorIni("C:\\sub\\a.ini", "S", "K", ""), "v"); // a drive is a folder of the home
}

TEST(LeValorIniUtf8, AcentosEmUtf8)
{
    TPastaTesteTerminal home;
    home.EscreveArquivo("Norva.ini", QString::fromUtf8("[PROMOCAO]\nTitulo=Promoção de Natal\n").toUtf8());
    EXPECT_EQ(LeValorIniUtf8("Norva.ini", "PROMOCAO", "Titulo", ""), QString::fromUtf8("Promoção de Natal"));
    EXPECT_EQ(LeValorIniUtf8("Falta.ini", "PROMOCAO", "Titulo", "p"), "p");
}

TEST(ListaArquivos, ContaPontoEPontoPonto)
{
    TPastaTesteTerminal home;
    QDir().mkpath(home.Caminho() + "vazia");
    QStringList lista;
    // The return value counts the "." and ".." entries that the mask matches, but the list leaves
    // them out: an empty folder gives 2 and no names. A caller must not take the count for the
    // size of the list.
    EXPECT_EQ(ListaArquivos(home.Caminho() + "vazia/*", lista), 2);
    EXPECT_TRUE(lista.isEmpty());

    home.EscreveArquivo("xml/a.xml", "1");
    home.EscreveArquivo("xml/B.XML", "2");
    home.EscreveArquivo("xml/c.txt", "3");
    lista.clear();
    EXPECT_EQ(ListaArquivos(home.Caminho() + "xml/*.xml", lista), 2);
    // The mask matches .XML as well as .xml, while the order goes by character code, which puts
    // "B" before "a".
    EXPECT_EQ(lista, QStringList({ "B.XML", "a.xml" }));
    lista.clear();
    // Three files plus "." and ".." make 5; the narrower *.xml mask above matches neither dot
    // entry.
    EXPECT_EQ(ListaArquivos(home.Caminho() + "xml/*.*", lista), 5);
    lista.clear();
    EXPECT_EQ(ListaNomesSemExtensao(home.Caminho() + "xml/*.txt", lista), 1);
    EXPECT_EQ(lista, QStringList({ "c" }));

    EXPECT_EQ(ApagaArquivos(home.Caminho() + "xml", "*.xml"), 2);
    EXPECT_FALSE(QFile::exists(home.Caminho() + "xml/a.xml"));
    EXPECT_TRUE(QFile::exists(home.Caminho() + "xml/c.txt"));
}

TEST(BoolToSimNao, SemAcento)
{
    EXPECT_EQ(BoolToSimNao(true), "Sim");
    EXPECT_EQ(BoolToSimNao(false), "Nao");
    EXPECT_TRUE(SimNaoToBool(" sim "));
    EXPECT_TRUE(SimNaoToBool("SIM"));
    EXPECT_FALSE(SimNaoToBool(" sim ", false));
    EXPECT_FALSE(SimNaoToBool("S"));
    EXPECT_FALSE(SimNaoToBool(QString::fromUtf8("Não")));
}

TEST(ConfigDatabase, PadroesEValoresDaSecao)
{
    TPastaTesteTerminal home;
    LoginBanco.sSourceVda = ".\\Norva";
    LoginBanco.sBancoVda = "BancoNorva";
    TConfigDatabase padrao = LeConfigDatabase();
    EXPECT_EQ(padrao.SistemaServidor, 1);
    EXPECT_EQ(padrao.Privider, "SQLOLEDB.1");
    EXPECT_EQ(padrao.DataSourceEcf, ".\\Norva");
    EXPECT_EQ(padrao.WorkStationEcf, ".");
    EXPECT_EQ(padrao.BancoCmd, "BancoNorva");
    EXPECT_EQ(padrao.DataSourceSat, ".\\Norva");
    EXPECT_FALSE(padrao.UserLin);

    home.EscreveArquivo(
        "Norva.ini", "[DATABASE]\r\nSistemaServidor= 2 \r\nDataSourceEcf=SRV\\VOREL\r\nUserLin=sim\r\n");
    const TConfigDatabase lida = LeConfigDatabase();
    EXPECT_EQ(lida.SistemaServidor, 2);
    EXPECT_EQ(lida.DataSourceEcf, "SRV\\VOREL");
    EXPECT_EQ(lida.DataSourceSat, "SRV\\VOREL"); // follows the sales server when missing
    // Only the Sat source follows DataSourceEcf; the Cmd source still falls back to the login's
    // server.
    EXPECT_EQ(lida.DataSourceCmd, ".\\Norva");
    EXPECT_TRUE(lida.UserLin);
}
