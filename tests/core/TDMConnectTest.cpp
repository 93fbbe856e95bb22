/*
 * Builds a TDMConnect and checks what it makes of the LoginBanco record and an optional Norva.ini:
 * five connection strings, kept in ParametrosSistema and handed to five connections. The string
 * tests compare text and open nothing. The ConexoesSqlite tests then open, drop and reopen the
 * connections on database files in a temporary folder and read the captured log. The login, the
 * clock and Norva.ini must be in place before the module is constructed, because the strings are
 * expected right after it. LoginBanco and ParametrosSistema are global, so each test sets again
 * the fields it depends on.
 */
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString senha = QStringLiteral("pw-secreta");

// Starts from an empty record because the module writes its choices back into LoginBanco; without
// the reset, sBancoSvr set by one test would reach the next.
void PreparaLogin()
{
    LoginBanco = TLoginBanco {};
    LoginBanco.sUser = QStringLiteral("sa");
    LoginBanco.sPassWord = senha;
    LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
    LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
    // In the expected strings this password goes with User ID=VorelEcf, while sPassWord goes with
    // sa.
    LoginBanco.sPwsLin = QStringLiteral("alt-secreta");
}

// One run of the test: the Norva.ini text and the exact string expected for each connection.
struct TCasoStrings {
    const char* Nome;
    const char* NorvaIni; // nullptr: no Norva.ini
    const char* Vda;
    const char* Xml;
    const char* Cmd;
    const char* Srv;
    const char* Sat;
};

class StringsConexao : public ::testing::TestWithParam<TCasoStrings> { };

TEST_P(StringsConexao, CincoStringsComOLoginDeCadaBanco)
{
    TPastaTesteTerminal home;
    // The clock fixes the XML catalogue. On 21 December 2026 the expected name is
    // BancoXML_2026_07, so the last two digits are not simply the current month.
    TRelogioTeste relogio(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    // Read only for the DravoEcf catalogue: DravoEcfLegado expects leg-secreta in StringCmd and in
    // no other string.
    GravaValorInstalacao("BANCO", "SenhaLegada", "leg-secreta");
    PreparaLogin();
    // A missing file and a file without keys are different cases. With no file, the Cmd and Srv
    // strings have an empty Data Source; with a bare [DATABASE] section they fall back to .\Norva.
    if (GetParam().NorvaIni)
        home.EscreveArquivo("Norva.ini", GetParam().NorvaIni);
    TDMConnect modulo;
    EXPECT_EQ(ParametrosSistema.StringVda, QString::fromLatin1(GetParam().Vda));
    EXPECT_EQ(ParametrosSistema.StringXml, QString::fromLatin1(GetParam().Xml));
    EXPECT_EQ(ParametrosSistema.StringCmd, QString::fromLatin1(GetParam().Cmd));
    EXPECT_EQ(ParametrosSistema.StringSrv, QString::fromLatin1(GetParam().Srv));
    EXPECT_EQ(ParametrosSistema.StringSatFiscal, QString::fromLatin1(GetParam().Sat));
    // The connections must carry the same text as ParametrosSistema, or a string that looks right
    // there would not be the one used to connect.
    EXPECT_EQ(modulo.DBVenda->ConnectionString(), ParametrosSistema.StringVda);
    EXPECT_EQ(modulo.dbXml->ConnectionString(), ParametrosSistema.StringXml);
    EXPECT_EQ(modulo.DBComanda->ConnectionString(), ParametrosSistema.StringCmd);
    EXPECT_EQ(modulo.DBServer->ConnectionString(), ParametrosSistema.StringSrv);
    EXPECT_EQ(modulo.DBSatFiscal->ConnectionString(), ParametrosSistema.StringSatFiscal);
    // Construction only assigns the strings; opening is left to ConectaBanco or to the datasets.
    for (TConexaoBanco* c : { modulo.DBVenda, modulo.DBComanda, modulo.DBServer, modulo.DBSatFiscal, modulo.dbXml })
        EXPECT_FALSE(c->Connected());
}

// The login follows the catalogue of each string, not the file as a whole. VorelEcf and
// BancoVorelMatriz select User ID=VorelEcf with alt-secreta, and VORELECF shows that case does not
// matter. In DravoEcfLegado the Cmd string logs in as DravoEcf, Srv as VorelEcf and the sales
// string still as sa. UserLin=sim, read without its spaces, switches only the sales, XML and Sat
// strings. Sat takes the sales catalogue and workstation, while XML takes the sales login and
// server but keeps its own catalogue.
const TCasoStrings casos[] = {
    { "SemNorvaIni", nullptr,
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoXML_2026_07;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=pw-secreta;Persist Security Info=True;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=;Workstation ID=;",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data Source=;Workstation ID=;",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data Source=;Workstation "
        "ID=.;" },
    { "NorvaIniSemChaves", "[DATABASE]\r\n",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoXML_2026_07;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=pw-secreta;Persist Security Info=True;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;"
        "Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.;" },
    { "VorelEcfEMatriz",
        "[DATABASE]\r\nDataSourceEcf=SRV\\VOREL\r\nWorkStationEcf=CAIXA01\r\nBancoEcf=VorelEcf\r\nDataSourceCmd="
        "SRVCMD\r\n"
        "BancoCmd=BancoVorelMatriz\r\nBancoSrv=VORELECF\r\nDataSourceSrv=MATRIZ\r\nWorkStationSrv="
        "LOJA\r\nDataSourceSat=SAT01\r\n",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=VorelEcf;Data "
        "Source=SRV\\VOREL;Workstation ID=CAIXA01",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=BancoXML_2026_07;Data "
        "Source=SRV\\VOREL;"
        "Workstation ID=CAIXA01",
        "Provider=SQLOLEDB.1;Password=alt-secreta;Persist Security Info=True;User ID=VorelEcf;Initial "
        "Catalog=BancoVorelMatriz;"
        "Data Source=SRVCMD;Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=VORELECF;Data "
        "Source=MATRIZ;Workstation ID=LOJA;",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=VorelEcf;Data "
        "Source=SAT01;Workstation ID=CAIXA01;" },
    { "DravoEcfLegado", "[DATABASE]\r\nBancoCmd=DravoEcf\r\nBancoSrv=BancoVorelMatriz\r\n",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoXML_2026_07;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=leg-secreta;Persist Security Info=True;User ID=DravoEcf;Initial Catalog=DravoEcf;"
        "Data Source=.\\Norva;Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=BancoVorelMatriz;Data "
        "Source=.\\Norva;"
        "Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.;" },
    { "UserLinSoNaVenda", "[DATABASE]\r\nUserLin= sim \r\nBancoEcf=Loja\r\n",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=Loja;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=BancoXML_2026_07;Data "
        "Source=.\\Norva;Workstation ID=.",
        "Provider=SQLOLEDB.1;Password=pw-secreta;Persist Security Info=True;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;"
        "Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=pw-secreta;User ID=sa;Initial Catalog=BancoNorva;Data "
        "Source=.\\Norva;Workstation ID=.;",
        "Provider=SQLOLEDB.1;Password=alt-secreta;User ID=VorelEcf;Initial Catalog=Loja;Data "
        "Source=.\\Norva;Workstation ID=.;" },
};
// Nome becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, StringsConexao, ::testing::ValuesIn(casos), [](const auto& i) { return std::string(i.param.Nome); });

TEST(TDMConnect, LoginEscolhidoVoltaAoRegistroEStringLongaCortada)
{
    TPastaTesteTerminal home;
    PreparaLogin();
    // The password alone is longer than 255 characters, so the sales string has to be cut whatever
    // the server and catalogue are.
    LoginBanco.sPassWord = QString(300, QLatin1Char('x'));
    home.EscreveArquivo("Norva.ini",
        "[DATABASE]\r\nSistemaServidor= 3 \r\nDataSourceEcf=SRV01\r\nBancoEcf=Loja1\r\nBancoSrv=Central\r\n");
    TDMConnect modulo;
    // The value is written as " 3 " in the file, so the spaces around it must not spoil the
    // number.
    EXPECT_EQ(ParametrosSistema.SistemaServidor, 3);
    EXPECT_EQ(LoginBanco.sSourceVda, "SRV01");
    EXPECT_EQ(LoginBanco.sBancoVda, "Loja1");
    // PreparaLogin leaves this field empty, so Central can only have come from BancoSrv.
    EXPECT_EQ(LoginBanco.sBancoSvr, "Central");
    EXPECT_EQ(ParametrosSistema.StringVda.size(), 255); // through StringConnection
    EXPECT_GT(ParametrosSistema.StringCmd.size(), 300); // the comanda string is not
}

// Opens real connections. Every test in this class also checks, on the way out, that the password
// never reached the log.
class ConexoesSqlite : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparaLogin();
        // Global flag that one of the tests sets to true; it decides whether DesconectaBanco
        // really closes DBServer.
        ParametrosSistema.ConnServerADO = false;
        // Capture starts before the module exists, so lines written during construction are
        // checked for the password too.
        CapturaLog(&log);
        modulo = std::make_unique<TDMConnect>();
    }
    void TearDown() override
    {
        // The module goes first, while the capture is still on, so whatever it logs when destroyed
        // is also scanned. The capture is then released because it points to a member of this
        // fixture.
        modulo.reset();
        CapturaLog(nullptr);
        for (const QString& linha : log)
            EXPECT_FALSE(linha.contains(senha)) << linha.toStdString();
    }

    // Declared before modulo, so the folder exists when the module opens its files and is removed
    // only after the module is gone.
    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    QStringList log;
    std::unique_ptr<TDMConnect> modulo;
};

TEST_F(ConexoesSqlite, ConectaPorTagEDeixaOServidorDaLojaFechado)
{
    // For the store server, true does not mean open: the call succeeds and leaves the connection
    // closed. Callers that need it open must not rely on the result alone.
    EXPECT_TRUE(modulo->ConectaBanco(modulo->DBServer));
    EXPECT_FALSE(modulo->DBServer->Connected());
    EXPECT_TRUE(modulo->ConectaBanco(modulo->DBVenda));
    EXPECT_TRUE(modulo->DBVenda->Connected());
    // The catalogue in the connection string names the file: Initial Catalog=BancoNorva opens
    // BancoDados/BancoNorva.db.
    EXPECT_TRUE(QFile::exists(home.Caminho() + "BancoDados/BancoNorva.db"));
    EXPECT_TRUE(modulo->ConectaBanco(modulo->dbXml));
    EXPECT_EQ(modulo->dbXml->Catalogo(), "BancoXML_2026_07");
    EXPECT_TRUE(QFile::exists(home.Caminho() + "BancoDados/BancoXML_2026_07.db"));
    EXPECT_TRUE(modulo->ConectaBanco(modulo->DBVenda)); // already open

    // The store server opens through its datasets; it closes only with ConnServerADO.
    modulo->DBServer->Open();
    // ConnServerADO is still false here, so the call leaves the connection open.
    modulo->DesconectaBanco(modulo->DBServer);
    EXPECT_TRUE(modulo->DBServer->Connected());
    ParametrosSistema.ConnServerADO = true;
    modulo->DesconectaBanco(modulo->DBServer);
    EXPECT_FALSE(modulo->DBServer->Connected());

    // A close of the program's own stays closed.
    modulo->DesconectaBanco(modulo->DBVenda);
    EXPECT_FALSE(modulo->DBVenda->Connected());
    // Only an unexpected drop may start the automatic reconnection; DesconectaBanco must not look
    // like one.
    EXPECT_FALSE(log.contains("Reconectando banco de vendas!"));
}

TEST_F(ConexoesSqlite, ConexaoDerrubadaSeReconecta)
{
    ASSERT_TRUE(modulo->ConectaBanco(modulo->dbXml));
    modulo->dbXml->Interrompe();
    // The statement that hits the dropped connection still fails, even though the connection is
    // restored. It is not repeated automatically, so the caller has to run it again.
    EXPECT_THROW(modulo->dbXml->Execute("CREATE TABLE nfe_documento (cod_vnd_nota int)"), std::exception);
    // The XML connection logs the sales message, so this line alone does not tell which of the two
    // dropped.
    EXPECT_TRUE(log.contains("Reconectando banco de vendas!"));
    EXPECT_TRUE(modulo->dbXml->Connected()); // the XML connection itself came back
    EXPECT_FALSE(modulo->DBVenda->Connected());
    // Creating the same table now works, which also shows that the failed attempt had not created
    // it.
    modulo->dbXml->Execute("CREATE TABLE nfe_documento (cod_vnd_nota int)");

    ASSERT_TRUE(modulo->ConectaBanco(modulo->DBComanda));
    modulo->DBComanda->Interrompe();
    EXPECT_THROW(modulo->DBComanda->Execute("SELECT 1"), std::exception);
    EXPECT_TRUE(log.contains("Reconectando banco de comandas!"));
    EXPECT_TRUE(modulo->DBComanda->Connected());
}

TEST_F(ConexoesSqlite, ReconectaVendaEFalhaDeAbertura)
{
    ASSERT_TRUE(modulo->ConectaBanco(modulo->DBVenda));
    // Only DBVenda was opened before, yet dbXml is open afterwards: the two are reconnected
    // together.
    EXPECT_TRUE(modulo->ReconectaVenda());
    EXPECT_TRUE(modulo->DBVenda->Connected());
    EXPECT_TRUE(modulo->dbXml->Connected());
    // A requested reconnection is silent; the message belongs to the automatic one.
    EXPECT_FALSE(log.contains("Reconectando banco de vendas!"));

    // A catalogue name that is not a plain name never becomes a path.
    ParametrosSistema.StringVda = "Provider=SQLOLEDB.1;Password=" + senha
        + ";User ID=sa;Initial Catalog=../fora;Data Source=.;Workstation ID=.";
    // The new string was put only in ParametrosSistema, so this failure shows that ReconectaVenda
    // takes it from there again instead of reusing the one the connection had.
    EXPECT_FALSE(modulo->ReconectaVenda());
    EXPECT_FALSE(modulo->ConectaBanco(modulo->DBVenda));
    // From BancoDados, "../fora" would lead to fora.db directly in the test folder.
    EXPECT_FALSE(QFile::exists(home.Caminho() + "fora.db"));
    // One line at least for each of the two refused calls.
    EXPECT_TRUE(log.filter("inválido").size() >= 2);
}

TEST_F(ConexoesSqlite, ServidorQueNaoRespondeNaoEAberto)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::Any));
    EXPECT_TRUE(modulo->ServerOnline(QStringLiteral("127.0.0.2,%1").arg(servidor.serverPort())));
    // Saved before close(), since a QTcpServer that is not listening reports port 0.
    const quint16 porta = servidor.serverPort();
    servidor.close();
    EXPECT_FALSE(modulo->ServerOnline(QStringLiteral("127.0.0.2,%1").arg(porta)));

    // Written after the module was built, so the engine is looked up when connecting. The closed
    // port from above then serves as a server that does not answer.
    GravaValorInstalacao("BANCO", "Motor", "mssql");
    const QString fonte = QStringLiteral("127.0.0.2,%1").arg(porta);
    ParametrosSistema.StringVda = "Provider=SQLOLEDB.1;Password=" + senha
        + ";User ID=sa;Initial Catalog=BancoNorva;Data Source=" + fonte + ";Workstation ID=.";
    EXPECT_FALSE(modulo->ConectaBanco(modulo->DBVenda));
    // The log names the data source only; TearDown confirms that the password in the same string
    // stayed out.
    EXPECT_TRUE(log.contains(fonte + " - Server off-line"));
    EXPECT_FALSE(modulo->DBVenda->Connected());
}

} // namespace
