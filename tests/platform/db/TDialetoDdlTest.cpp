// The table definitions of the structure upgrade, written for SQL Server, on each engine: the text that
// SQLite receives, and the tables it really makes of it.

#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TDialetoSqlServer.h"
#include "platform/db/TDialetoSqlite.h"

#include "tests/platform/db/BaseTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Returns std::string because GoogleTest prints it as plain text when a comparison fails.
std::string Sqlite(const char* sql)
{
    return TDialetoSqlite().TraduzComando(QString::fromUtf8(sql), QStringLiteral("BancoNorva")).toStdString();
}

TEST(DdlSqlite, TabelasColunasEExclusoes)
{
    // Identity on the key: SQLite's own row number, the declared key then redundant.
    EXPECT_EQ(Sqlite("CREATE TABLE CAD_TEF_AVULSO (COD_BANDEIRA int, ID int IDENTITY(1,1) NOT NULL, "
                     "CHK_EXPORTADO varchar(1) DEFAULT ('F'), PRIMARY KEY CLUSTERED (ID))"),
        "CREATE TABLE CAD_TEF_AVULSO (COD_BANDEIRA int, ID INTEGER PRIMARY KEY AUTOINCREMENT, "
        "CHK_EXPORTADO varchar(1) COLLATE NOCASE DEFAULT ('F'))");
    // Identity beside another key: the key stays unique.
    EXPECT_EQ(Sqlite("CREATE TABLE nfe_sat_documento (AUTONUM int IDENTITY(1,1) NOT NULL, COD_VND_NOTA int NOT NULL, "
                     "DOCUMENTO_XML xml, PRIMARY KEY CLUSTERED (COD_VND_NOTA))"),
        "CREATE TABLE nfe_sat_documento (AUTONUM INTEGER PRIMARY KEY AUTOINCREMENT, COD_VND_NOTA int NOT NULL, "
        "DOCUMENTO_XML xml, UNIQUE (COD_VND_NOTA))");
    // Named key of two columns, max texts, a keyword column in brackets, a column named like a type.
    EXPECT_EQ(Sqlite("CREATE TABLE nfe_documento (cod_vnd_nota int NOT NULL, xml varchar(max), [TO] float, "
                     "modo_emissao int NOT NULL DEFAULT (0), "
                     "CONSTRAINT pk_nfc_documento PRIMARY KEY CLUSTERED (cod_vnd_nota, modo_emissao))"),
        "CREATE TABLE nfe_documento (cod_vnd_nota int NOT NULL, xml varchar COLLATE NOCASE, [TO] float, "
        "modo_emissao int NOT NULL DEFAULT (0), CONSTRAINT pk_nfc_documento PRIMARY KEY (cod_vnd_nota, modo_emissao))");
    // The condicao column shows that text follows the same collation rule as varchar.
    EXPECT_EQ(Sqlite("CREATE TABLE excecao_replicacao (nome_tabela varchar(100), condicao text)"),
        "CREATE TABLE excecao_replicacao (nome_tabela varchar(100) COLLATE NOCASE, condicao text COLLATE NOCASE)");
    EXPECT_EQ(Sqlite("ALTER TABLE CONFIGURACAO ADD CHK_NAO_DESMEMBRAR_KIT VarChar(1) NOT NULL DEFAULT ('F')"),
        "ALTER TABLE CONFIGURACAO ADD COLUMN CHK_NAO_DESMEMBRAR_KIT VarChar(1) COLLATE NOCASE NOT NULL DEFAULT ('F')");
    // SQLite has no varchar(max), so the length goes and a bare varchar remains, which
    // TamanhoColuna later reports as -1.
    EXPECT_EQ(Sqlite("ALTER TABLE nfe_documento_eletronico ADD json_config varchar(max)"),
        "ALTER TABLE nfe_documento_eletronico ADD COLUMN json_config varchar COLLATE NOCASE");
    // T-SQL lets FROM be left out after DELETE and SQLite does not, so it is added when missing. A
    // statement that already has its FROM, with or without an alias before it, passes unchanged.
    EXPECT_EQ(Sqlite("delete fcp_ncm"), "delete FROM fcp_ncm");
    EXPECT_EQ(Sqlite("DELETE dbo.icms_uf WHERE uf = :psUf"), "DELETE FROM icms_uf WHERE uf = :psUf");
    EXPECT_EQ(Sqlite("DELETE FROM icms_uf"), "DELETE FROM icms_uf");
    EXPECT_EQ(Sqlite("DELETE I FROM VND_ITEM I INNER JOIN VND_NOTA N ON N.COD_VND_NOTA = I.COD_VND_NOTA"),
        "DELETE I FROM VND_ITEM I INNER JOIN VND_NOTA N ON N.COD_VND_NOTA = I.COD_VND_NOTA");
}

TEST(DdlSqlite, ColunaNulaComPadraoGuardaNuloNasLinhasExistentes)
{
    const TDialetoSqlite d;
    // When a nullable column with a default is added, SQL Server leaves NULL in the rows already
    // there, while SQLite shows the default in them. The extra UPDATE evens this out. It has no
    // WHERE, so it has to run straight after the ALTER, before any row receives a real value in
    // that column.
    EXPECT_EQ(d.ComandosSeguintes("ALTER TABLE tef_bandeiras ADD chk_ativo varchar(1) NULL DEFAULT ('T')"),
        QStringList { "UPDATE tef_bandeiras SET chk_ativo = NULL" });
    EXPECT_EQ(d.ComandosSeguintes("ALTER TABLE VND_ITEM ADD ID_KIT INT DEFAULT 0"),
        QStringList { "UPDATE VND_ITEM SET ID_KIT = NULL" });
    // A NOT NULL column needs its default in the old rows, and a column without a default is NULL
    // there anyway, so neither calls for an UPDATE.
    EXPECT_TRUE(d.ComandosSeguintes("ALTER TABLE LOJA ADD REGIME_TRIB Int NOT NULL DEFAULT 0").isEmpty());
    EXPECT_TRUE(d.ComandosSeguintes("ALTER TABLE LOJA ADD CHK_APENAS_CFOP_REV varchar(1)").isEmpty());
    EXPECT_TRUE(TDialetoSqlServer().ComandosSeguintes("ALTER TABLE t ADD c int NULL DEFAULT 0").isEmpty());
}

TEST(DdlSqlite, TrocaDeColunaGuardaOPadraoEAsOutras)
{
    // SQLite cannot alter a column's type, so the change needs a new table, and this builds its
    // CREATE from the old one. Only the table name and the type of the one column differ:
    // varchar(20) becomes varchar(36), while its collation, its default and the key are kept. The
    // column is found whatever its letter case.
    EXPECT_EQ(TrocaColunaSqlite("CREATE TABLE nfe_cfg (cnpj varchar(14) COLLATE NOCASE NOT NULL, token_uf varchar(20) "
                                "COLLATE NOCASE DEFAULT ('x'), PRIMARY KEY (cnpj))",
                  "TOKEN_UF", "varchar(36)", "norva_nova_nfe_cfg")
                  .toStdString(),
        "CREATE TABLE norva_nova_nfe_cfg (cnpj varchar(14) COLLATE NOCASE NOT NULL, token_uf varchar(36) COLLATE "
        "NOCASE DEFAULT ('x'), PRIMARY KEY (cnpj))");
    // A column that the table does not have gives an empty text rather than an exception, so the
    // result has to be checked before it is executed.
    EXPECT_TRUE(TrocaColunaSqlite("CREATE TABLE t (a int)", "b", "int", "n").isEmpty());
}

TEST(DdlSqlServer, TextosDoServidor)
{
    const TDialetoSqlServer d;
    // The folder is passed with its final backslash, since the file name is appended directly to
    // it. The existence test is part of the same statement, so running it again creates nothing.
    EXPECT_EQ(d.SqlCriaBanco("BancoXML_2026_07", "C:\\NorvaNFC\\BancoDados\\").toStdString(),
        "IF NOT EXISTS (SELECT NAME FROM SYS.DATABASES WHERE NAME = N'BancoXML_2026_07') CREATE DATABASE "
        "[BancoXML_2026_07] ON PRIMARY (NAME = N'BancoXML_2026_07', FILENAME = "
        "N'C:\\NorvaNFC\\BancoDados\\BancoXML_2026_07.mdf') LOG ON (NAME = N'BancoXML_2026_07_log', FILENAME = "
        "N'C:\\NorvaNFC\\BancoDados\\BancoXML_2026_07_log.ldf')");
    // A quote in the folder is doubled inside the N'...' literal: O'Neil becomes O''Neil.
    EXPECT_EQ(d.SqlCriaBanco("B", "D:\\O'Neil\\").toStdString(),
        "IF NOT EXISTS (SELECT NAME FROM SYS.DATABASES WHERE NAME = N'B') CREATE DATABASE [B] ON PRIMARY (NAME = "
        "N'B', FILENAME = N'D:\\O''Neil\\B.mdf') LOG ON (NAME = N'B_log', FILENAME = N'D:\\O''Neil\\B_log.ldf')");
    // The folder is escaped, but a database name outside the naming rule is refused, because a ]
    // would close the bracketed identifier early.
    EXPECT_THROW(d.SqlCriaBanco("X]; DROP DATABASE Y; --", "C:\\"), EErroBanco);
    EXPECT_EQ(d.SqlTabelaExiste().toStdString(), "SELECT NAME FROM SYSOBJECTS WHERE NAME = :psTabela");
    EXPECT_EQ(d.SqlTamanhoColuna().toStdString(),
        "SELECT C.NAME, C.LENGTH FROM SYSCOLUMNS C INNER JOIN SYSOBJECTS O ON O.ID = C.ID "
        "WHERE O.NAME = :psTabela AND C.NAME = :psColuna");
    EXPECT_EQ(d.SqlBancoExiste().toStdString(), "SELECT NAME FROM SYS.DATABASES WHERE NAME = :psBanco");
    // The server already reports the length in bytes, with -1 for a max column, so the number
    // passes through as it is.
    EXPECT_EQ(d.TamanhoColuna(-1), -1);
    EXPECT_EQ(d.TamanhoColuna(40), 40);
    // The definitions run on the server as they are written.
    const QString ddl
        = QStringLiteral("CREATE TABLE fcp_ncm (ncm varchar(10) NOT NULL, [TO] float, js varchar(max), "
                         "x xml, id int IDENTITY(1,1) NOT NULL, CONSTRAINT pk_x PRIMARY KEY CLUSTERED (ncm))");
    EXPECT_EQ(d.TraduzComando(ddl, "BancoNorva"), ddl);
    EXPECT_EQ(d.TraduzComando("alter table nfe_cfg alter column token_uf varchar(36)", "x"),
        "alter table nfe_cfg alter column token_uf varchar(36)");
    EXPECT_EQ(d.TraduzComando("delete icms_uf", "x"), "delete icms_uf");
}

TEST(DdlSqlite, TamanhoDoTipoDeclarado)
{
    const TDialetoSqlite d;
    // The figures are SQL Server's storage sizes in bytes, so size checks read the same on both
    // engines. An nvarchar(20) takes two bytes per character, hence 40. Decimals go by precision:
    // 9 digits need 5 bytes and 18 digits need 9. A varchar without a length counts as max, -1.
    const std::pair<const char*, int> casos[] = { { "int", 4 }, { "INTEGER", 4 }, { "float", 8 }, { "datetime", 8 },
        { "varchar(20)", 20 }, { "nvarchar(20)", 40 }, { "varchar", -1 }, { "text", 16 }, { "numeric(18,2)", 9 },
        { "decimal(9,2)", 5 }, { "date", 3 }, { "xml", -1 } };
    for (const auto& [tipo, bytes] : casos)
        EXPECT_EQ(d.TamanhoColuna(QString::fromLatin1(tipo)), bytes) << tipo;
}

// Runs each test body once per engine listed in motores, through the same connection interface.
class DdlNoMotor : public ::testing::TestWithParam<TMotorTeste> {
protected:
    void SetUp() override
    {
        // The names are those of the tables that the tests of this class create.
        con = ConexaoTeste(GetParam().Motor, { "DDL_SAT", "DDL_CFG", "DDL_FCP" });
        // A null connection means the engine is not available here. Skipping in SetUp also keeps
        // the test body from running, so the bodies may use con without checking it.
        if (!con)
            GTEST_SKIP() << "sem SQL Server de teste (NORVA_TESTE_MSSQL)";
    }
    // Gives the first column of the first row, or an invalid QVariant when no row comes back. Its
    // toInt() would be 0, so the check that expects 0 asks for COUNT(*), which returns a row even
    // for an empty table.
    QVariant Valor(const QString& select)
    {
        const TResultadoSql r = con->Consulta(select);
        return r.Linhas.isEmpty() ? QVariant() : r.Linhas.first().value(0);
    }

    // Members are destroyed in reverse order, so the connection closes before the folder object
    // goes away.
    TPastaTesteTerminal home;
    std::unique_ptr<TConexaoBanco> con;
};

TEST_P(DdlNoMotor, IdentidadeChaveEPalavraReservada)
{
    con->Execute("CREATE TABLE DDL_SAT (AUTONUM int IDENTITY(1,1) NOT NULL, COD_VND_NOTA int NOT NULL, "
                 "DOCUMENTO_XML xml, FLG varchar(1) DEFAULT ('F'), PRIMARY KEY CLUSTERED (COD_VND_NOTA))");
    con->Execute(
        "INSERT INTO DDL_SAT (COD_VND_NOTA, DOCUMENTO_XML) VALUES (:pi, :ps)", { "pi", "ps" }, { 3000125, "<CFe/>" });
    con->Execute("INSERT INTO DDL_SAT (COD_VND_NOTA) VALUES (3000126)");
    // The repeated key must fail on every engine, although on SQLite the declared primary key has
    // become a UNIQUE constraint beside AUTONUM.
    EXPECT_THROW(con->Execute("INSERT INTO DDL_SAT (COD_VND_NOTA) VALUES (3000126)"), EErroBanco);
    const auto r = con->Consulta("SELECT AUTONUM, FLG, DOCUMENTO_XML FROM DDL_SAT ORDER BY COD_VND_NOTA");
    // An assertion that ends the test, because the indexing below needs both rows.
    ASSERT_EQ(r.Linhas.size(), 2);
    // Both rows were numbered before the refused insert, so it cannot leave a gap between 1 and 2.
    // SQL Server may use up an identity number on a failed insert, so a third row could differ
    // between engines.
    EXPECT_EQ(r.Linhas[0][0].toInt(), 1);
    EXPECT_EQ(r.Linhas[1][0].toInt(), 2);
    EXPECT_EQ(r.Linhas[0][1].toString(), "F");

    // TO is a keyword, so the column works only in brackets, which SQLite accepts as well.
    con->Execute("CREATE TABLE DDL_FCP (ncm varchar(10) NOT NULL, AL float, [TO] float, PRIMARY KEY CLUSTERED (ncm))");
    con->Execute("INSERT INTO DDL_FCP (ncm, AL, [TO]) VALUES ('1', 1, 2)");
    // Matches no row: the row with ncm '1' must survive, which shows that the WHERE is still there
    // after FROM is added.
    con->Execute("delete DDL_FCP WHERE ncm = '2'");
    EXPECT_EQ(Valor("SELECT [TO] FROM DDL_FCP WHERE ncm = '1'").toDouble(), 2.0);
    con->Execute("delete DDL_FCP");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DDL_FCP").toInt(), 0);

    // Table and column are looked up without regard to case.
    EXPECT_EQ(con->TamanhoColuna("ddl_fcp", "NCM"), 10);
    EXPECT_EQ(con->TamanhoColuna("DDL_FCP", "AL"), 8);
    EXPECT_EQ(con->TamanhoColuna("DDL_SAT", "COD_VND_NOTA"), 4);
    EXPECT_EQ(con->TamanhoColuna("DDL_SAT", "DOCUMENTO_XML"), -1);
    // A missing column or table gives 0, which stays distinct from the -1 of an unlimited type.
    EXPECT_EQ(con->TamanhoColuna("DDL_SAT", "NAO_HA"), 0);
    EXPECT_EQ(con->TamanhoColuna("NAO_HA", "NCM"), 0);
}

TEST_P(DdlNoMotor, ColunasAcrescentadasComPadrao)
{
    con->Execute("CREATE TABLE DDL_CFG (cnpj varchar(14) NOT NULL, PRIMARY KEY CLUSTERED (cnpj))");
    // Inserted before the two ALTERs, while row '2' comes after them. Comparing the two shows what
    // a default does to old rows and to new ones.
    con->Execute("INSERT INTO DDL_CFG (cnpj) VALUES ('1')");
    con->Execute("ALTER TABLE DDL_CFG ADD chk_ativo varchar(1) NULL DEFAULT ('T')");
    con->Execute("ALTER TABLE DDL_CFG ADD regime Int NOT NULL DEFAULT 0");
    con->Execute("INSERT INTO DDL_CFG (cnpj) VALUES ('2')");
    const auto r = con->Consulta("SELECT chk_ativo, regime FROM DDL_CFG ORDER BY cnpj");
    ASSERT_EQ(r.Linhas.size(), 2);
    EXPECT_TRUE(r.Linhas[0][0].isNull()); // the row that existed keeps NULL
    EXPECT_EQ(r.Linhas[0][1].toInt(), 0);
    EXPECT_EQ(r.Linhas[1][0].toString(), "T");
}

TEST_P(DdlNoMotor, ColunaAlargadaGuardaLinhasIndicesEPadroes)
{
    con->Execute("CREATE TABLE DDL_CFG (cnpj varchar(14) NOT NULL, token_uf varchar(20), "
                 "chk varchar(1) NOT NULL DEFAULT ('F'), PRIMARY KEY CLUSTERED (cnpj))");
    // SQLite drops a table's indexes along with the table, so this one has to be created again
    // when the column change replaces the table.
    con->Execute("CREATE INDEX ix_ddl_cfg_token ON DDL_CFG (token_uf)");
    con->Execute("INSERT INTO DDL_CFG (cnpj, token_uf) VALUES ('11222333000181', 'ABCDEF0123456789ABCD')");
    // On SQLite this one statement stands for a rebuild of the table. The checks that follow look
    // at what could get lost in it: rows, default, primary key and index.
    con->Execute("alter table DDL_CFG alter column token_uf varchar(36)");
    EXPECT_EQ(con->LarguraColuna("DDL_CFG", "token_uf"), 36);
    // 36 characters fill the new width exactly and would not fit the old 20 on SQL Server.
    con->Execute("INSERT INTO DDL_CFG (cnpj, token_uf) VALUES ('2', :ps)", { "ps" }, { QString(36, QLatin1Char('A')) });
    EXPECT_EQ(Valor("SELECT token_uf FROM DDL_CFG WHERE cnpj = '11222333000181'").toString(), "ABCDEF0123456789ABCD");
    EXPECT_EQ(Valor("SELECT chk FROM DDL_CFG WHERE cnpj = '2'").toString(), "F");
    EXPECT_EQ(con->ChavePrimaria("DDL_CFG"), QStringList { "cnpj" });
    // The key must still reject duplicates after the change, not merely be reported by
    // ChavePrimaria.
    EXPECT_THROW(con->Execute("INSERT INTO DDL_CFG (cnpj) VALUES ('2')"), EErroBanco);
    // sqlite_master exists only in SQLite, so the index is not looked up by name on the server.
    if (con->Dialeto().EhSqlite()) {
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM sqlite_master WHERE name = 'ix_ddl_cfg_token'").toInt(), 1);
    }
    // Changing an unknown column must throw and leave the table as it was, with its two rows.
    EXPECT_THROW(con->Execute("alter table DDL_CFG alter column nao_ha varchar(36)"), EErroBanco);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM DDL_CFG").toInt(), 2);
}

TEST_P(DdlNoMotor, BancoCriadoUmaVez)
{
    if (!con->Dialeto().EhSqlite())
        GTEST_SKIP() << "o servidor de teste não cria bancos";
    EXPECT_FALSE(con->BancoExiste("BancoXML_2026_07"));
    con->CriaBancoSeAusente("BancoXML_2026_07", "C:\\NorvaNFC\\BancoDados\\");
    // The same name in another letter case must count as the existing database, so this second
    // call has nothing to create.
    con->CriaBancoSeAusente("bancoxml_2026_07", "C:\\NorvaNFC\\BancoDados\\");
    EXPECT_TRUE(con->BancoExiste("BancoXML_2026_07"));
    // The name goes through the same kind of check as other identifiers, so one that climbs out of
    // a folder is refused.
    EXPECT_THROW(con->CriaBancoSeAusente("../fora", "x"), EErroBanco);
}

const TMotorTeste motores[]
    = { { TMotorBanco::Sqlite, "Sqlite" }, { TMotorBanco::SqliteOdbc, "SqliteOdbc" }, { TMotorBanco::MsSql, "MsSql" } };
// The last argument names each instance after its engine. GoogleTest needs these names to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Motores, DdlNoMotor, ::testing::ValuesIn(motores), [](const auto& i) { return NomeMotorTeste(i.param); });

} // namespace
