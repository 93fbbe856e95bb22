/*
 * Compares SQL and connection text as strings: statements written for SQL Server go through the
 * SQLite dialect, the SQL Server dialect is asked for its own forms, and helpers split scripts,
 * find parameters and read ADO connection strings. No test here opens a database, so a failure
 * points at the text handling itself. The connection string and engine tests keep a
 * TPastaTesteTerminal alive for their whole body, and the engine test writes installation values
 * and reads them back through the functions that choose engine and driver.
 */
#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TDialetoSqlServer.h"
#include "platform/db/TDialetoSqlite.h"
#include "platform/db/TStringConexaoAdo.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

// The comparison is exact, so spacing and letter case in the second text are part of what is
// expected.
struct TCasoTraducao {
    const char* Sql;
    const char* Sqlite;
};

class TraducaoSqlite : public ::testing::TestWithParam<TCasoTraducao> { };

TEST_P(TraducaoSqlite, TextoDoSqlServerNaFormaDoSqlite)
{
    // The second argument names the main database. A qualifier equal to it in any letter case
    // becomes main, while another database name is kept and loses only its dbo part.
    EXPECT_EQ(TDialetoSqlite().TraduzComando(QString::fromUtf8(GetParam().Sql), QStringLiteral("BancoNorva")),
        QString::fromUtf8(GetParam().Sqlite));
}

// SQLite allows AUTOINCREMENT only on an INTEGER PRIMARY KEY, and a table has one primary key. The
// identity column therefore takes that place and pk_x on cod turns into UNIQUE. Text columns gain
// COLLATE NOCASE because SQLite otherwise compares text by exact case.
const TCasoTraducao casos[] = {
    { "SET DATEFORMAT DMY", "" },
    { "select top 1 * from nfe_cfg order by cod desc", "select * from nfe_cfg order by cod desc LIMIT 1" },
    { "SELECT DISTINCT TOP (10) COD FROM T;", "SELECT DISTINCT COD FROM T LIMIT 10" },
    { "SELECT ISNULL(CHK_BAIXA, 'F') FROM CMD_ITEM", "SELECT IFNULL(CHK_BAIXA, 'F') FROM CMD_ITEM" },
    { "SELECT 'ISNULL(x) e GETDATE()' AS T", "SELECT 'ISNULL(x) e GETDATE()' AS T" },
    { "SELECT GETDATE()", "SELECT strftime('%Y-%m-%d %H:%M:%f','now','localtime')" },
    { "SELECT * FROM BancoXML_2026_07.dbo.nfe_documento D, bancoxml_2026_01..nfe_cancelada C",
        "SELECT * FROM BancoXML_2026_07.nfe_documento D, bancoxml_2026_01.nfe_cancelada C" },
    { "SELECT * FROM BANCONORVA.dbo.VND_NOTA N INNER JOIN dbo.VND_ITEM I ON I.COD_VND_NOTA = N.COD_VND_NOTA",
        "SELECT * FROM main.VND_NOTA N INNER JOIN VND_ITEM I ON I.COD_VND_NOTA = N.COD_VND_NOTA" },
    { "CREATE TABLE nfe_x (id int identity(1,1) NOT NULL PRIMARY KEY, xml varchar(max) NULL, cod char(2) NOT NULL "
      "DEFAULT ('F'), "
      "CONSTRAINT pk_x PRIMARY KEY CLUSTERED (cod))",
        "CREATE TABLE nfe_x (id INTEGER PRIMARY KEY AUTOINCREMENT, xml varchar COLLATE NOCASE NULL, cod char(2) "
        "COLLATE NOCASE NOT NULL DEFAULT ('F'), CONSTRAINT pk_x UNIQUE (cod))" },
    { "ALTER TABLE PRODUTO ADD COD_CBENEF varchar(10) NULL",
        "ALTER TABLE PRODUTO ADD COLUMN COD_CBENEF varchar(10) COLLATE NOCASE NULL" },
    { "UPDATE VND_NOTA SET FLG_CONFIRMADA = 'T' WHERE COD_VND_NOTA = :piNota",
        "UPDATE VND_NOTA SET FLG_CONFIRMADA = 'T' WHERE COD_VND_NOTA = :piNota" },
};
INSTANTIATE_TEST_SUITE_P(Casos, TraducaoSqlite, ::testing::ValuesIn(casos));

TEST(DialetoBanco, FormasDoSqlServer)
{
    const TDialetoSqlServer d;
    // T-SQL wants TOP after DISTINCT, so the limit cannot simply follow SELECT.
    EXPECT_EQ(d.PrimeirasLinhas("SELECT DISTINCT COD FROM T", 5), "SELECT DISTINCT TOP 5 COD FROM T");
    // The replacement value goes in as SQL text, without quotes added: "0" comes out as the number
    // 0.
    EXPECT_EQ(d.NuloComo("cod_subdepart", "0"), "ISNULL(cod_subdepart, 0)");
    EXPECT_EQ(d.NomeQualificado("BancoXML_2026_07", "nfe_documento"), "BancoXML_2026_07.dbo.nfe_documento");
    // Each element step gets the *: prefix so that it matches in any XML namespace, while the
    // attribute @Id stays bare. The [1] is there because value() accepts only a path that yields a
    // single item.
    EXPECT_EQ(d.ValorXml("documento_xml", "//protNFe/infProt/nProt", "varchar(50)"),
        "documento_xml.value('(//*:protNFe/*:infProt/*:nProt)[1]', 'varchar(50)')");
    EXPECT_EQ(d.ValorXml("documento_xml", "//NFe/infNFe/@Id", "varchar(60)"),
        "documento_xml.value('(//*:NFe/*:infNFe/@Id)[1]', 'varchar(60)')");
    // Paths and names are written into the statement rather than bound, so one with a quote or a
    // semicolon must throw instead of reaching the SQL text.
    EXPECT_THROW(d.ValorXml("documento_xml", "//a')--", "int"), EErroBanco);
    EXPECT_THROW(d.NomeQualificado("Banco; DROP", "t"), EErroBanco);
    EXPECT_EQ(d.TraduzComando("SET DATEFORMAT DMY", "x"), "SET DATEFORMAT DMY");
    // SQL Server rejects Unicode text whose declaration says UTF-8, hence UTF-16 on the way in and
    // UTF-8 on the way out. Only the declaration changes; the same words inside element x stay.
    EXPECT_EQ(d.XmlParaBanco("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe/>"),
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><NFe/>");
    EXPECT_EQ(d.XmlDoBanco("<?xml version='1.0' encoding='utf-16'?><NFe><x>encoding=\"UTF-16\"</x></NFe>"),
        "<?xml version='1.0' encoding='UTF-8'?><NFe><x>encoding=\"UTF-16\"</x></NFe>");
    // GO on a line of its own separates batches and a semicolon does not, so both INSERTs stay
    // together.
    EXPECT_EQ(d.DivideScript("INSERT INTO A VALUES (1); INSERT INTO A VALUES (2)\nGO\nSELECT 1"),
        (QStringList { "INSERT INTO A VALUES (1); INSERT INTO A VALUES (2)", "SELECT 1" }));
}

TEST(AnaliseSql, ParametrosForaDeTextosEComentarios)
{
    QStringList nomes;
    // Markers are positional, so the list gets one name per marker, repeats included: three
    // question marks give piA, psB, piA.
    EXPECT_EQ(ParametrosPosicionais(
                  "SELECT ':x', \"a:b\", [c:d] FROM T WHERE A = :piA -- :naoE\n AND B = :psB OR C = :piA", nomes),
        "SELECT ':x', \"a:b\", [c:d] FROM T WHERE A = ? -- :naoE\n AND B = ? OR C = ?");
    EXPECT_EQ(nomes, (QStringList { "piA", "psB", "piA" }));
    // This list holds distinct names instead: :PIA counts as a repeat of :piA, and the first
    // spelling wins.
    EXPECT_EQ(NomesParametros("x = :piA and y = :PIA and z = :psB"), (QStringList { "piA", "psB" }));
    // Pieces that are empty or hold just a comment are dropped, so the run of semicolons after B
    // adds nothing.
    EXPECT_EQ(DivideComandos("A 'x;y'; /* ; */ B;;  ; -- só comentário"), (QStringList { "A 'x;y'", "B" }));
    // 128 characters is the longest name accepted, which is also SQL Server's limit for
    // identifiers.
    for (const QString& nome : { QStringLiteral("BancoXML_2026_07"), QStringLiteral("_x"), QString(128, u'a') })
        EXPECT_TRUE(NomeSqlValido(nome)) << qPrintable(nome);
    // The entry ending in a line break guards against a pattern whose end anchor also matches
    // before a final newline.
    for (const QString& nome :
        { QString(), QStringLiteral("1abc"), QStringLiteral("a.b"), QStringLiteral("a b"), QStringLiteral("../x"),
            QStringLiteral("x'--"), QStringLiteral("abc\n"), QStringLiteral("a\u00e7"), QString(129, u'a') })
        EXPECT_FALSE(NomeSqlValido(nome)) << qPrintable(nome);
}

TEST(StringConexaoAdo, ItensEStringOdbcDoSqlServer)
{
    TPastaTesteTerminal home;
    // The piece left over from the cut password, "w}d", has no equals sign and must not disturb
    // the items after it.
    const TStringConexaoAdo ado("Provider=SQLOLEDB.1;Password=p;w}d;User ID=VorelEcf;Initial Catalog=BancoNorva;"
                                "Data Source=192.168.0.10\\NORVA;Workstation ID=CAIXA01");
    EXPECT_EQ(ado.Provider(), "SQLOLEDB.1");
    EXPECT_EQ(ado.Usuario(), "VorelEcf");
    EXPECT_EQ(ado.Senha(), "p"); // an unquoted ";" ends the value, as ADO reads it
    EXPECT_EQ(ado.Estacao(), "CAIXA01");
    const TStringConexaoAdo citada("password=\"p;w}d\";initial catalog=B;data source=srv,1444");
    EXPECT_EQ(citada.Senha(), "p;w}d");
    // A value with special characters goes in braces with its closing brace doubled, so p;w}d
    // becomes {p;w}}d}. The port after the comma moves to an item of its own.
    EXPECT_EQ(citada.StringOdbcSqlServer("FreeTDS"),
        "DRIVER={FreeTDS};SERVER=srv;PORT=1444;DATABASE=B;UID=;PWD={p;w}}d};TDS_Version=7.4;ClientCharset=UTF-8;"
        "Encryption=require;");
    EXPECT_EQ(ado.StringOdbcSqlServer("FreeTDS"),
        "DRIVER={FreeTDS};SERVER=192.168.0.10\\NORVA;DATABASE=BancoNorva;UID=VorelEcf;PWD=p;TDS_Version=7.4;"
        "ClientCharset=UTF-8;"
        "Encryption=require;");

    // A lone dot stands for this machine, and the instance is split off at the backslash.
    const TServidorSql local = LeServidorSql(".\\Norva");
    EXPECT_TRUE(local.Local);
    EXPECT_EQ(local.Host, "localhost");
    EXPECT_EQ(local.Instancia, "Norva");
    const TServidorSql remoto = LeServidorSql("tcp:servidor,1433");
    EXPECT_FALSE(remoto.Local);
    EXPECT_EQ(remoto.Host, "servidor");
    EXPECT_EQ(remoto.Porta, 1433);
}

TEST(MotorBanco, ConfiguracaoDaInstalacao)
{
    TPastaTesteTerminal home;
    // Nothing is stored yet, so these three lines check the defaults.
    EXPECT_EQ(MotorBanco(), TMotorBanco::Sqlite);
    EXPECT_EQ(DriverOdbc(TMotorBanco::MsSql), "FreeTDS");
    EXPECT_EQ(DriverOdbc(TMotorBanco::SqliteOdbc), "SQLite3");
    // Stored text is trimmed and compared without case, and an unknown word such as "outro" falls
    // back to Sqlite instead of failing.
    const std::pair<const char*, TMotorBanco> valores[]
        = { { " MSSQL ", TMotorBanco::MsSql }, { "sqlite-odbc", TMotorBanco::SqliteOdbc },
              { "sqlite", TMotorBanco::Sqlite }, { "outro", TMotorBanco::Sqlite } };
    for (const auto& [texto, motor] : valores) {
        // Each pass overwrites the value before it, so MotorBanco has to read the setting again on
        // every call.
        GravaValorInstalacao("BANCO", "Motor", texto);
        EXPECT_EQ(MotorBanco(), motor) << texto;
    }
    GravaValorInstalacao("BANCO", "DriverOdbc", "ODBC Driver 18 for SQL Server");
    EXPECT_EQ(DriverOdbc(TMotorBanco::MsSql), "ODBC Driver 18 for SQL Server");
}

} // namespace
