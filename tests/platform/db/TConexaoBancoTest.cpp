/*
 * Runs one set of connection tests against each engine in the table at the end of the file, so
 * that a difference between engines shows as a failure under that engine's name. SetUp gives every
 * test a configured connection and an empty PRODUTO_T; the tests then use SQL written for SQL
 * Server and expect the same answers whichever engine runs it. Nothing opens the connection
 * explicitly: the first command does, and later ones open it again after a loss or a Close. Tests
 * about durability and file modes apply to the embedded engines and skip themselves on SQL Server.
 */
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"

#include "tests/platform/db/BaseTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>

namespace {

class ConexaoBanco : public ::testing::TestWithParam<TMotorTeste> {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the test body from running, so no body meets the null
        // con left here.
        if (StringTeste(GetParam().Motor).isEmpty())
            GTEST_SKIP() << "sem SQL Server de teste (NORVA_TESTE_MSSQL)";
        con = std::make_unique<TConexaoBanco>(QStringLiteral("DBTeste"));
        con->DefineMotor(GetParam().Motor);
        con->DefineConnectionString(StringTeste(GetParam().Motor));
        // A server's database outlives the run, so tables left by an earlier one have to go before
        // CREATE TABLE.
        for (const char* t : { "PRODUTO_T", "SAIDA_T" })
            con->Execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
        // Only the key is NOT NULL, which lets tests insert partial rows. The widths matter too:
        // PerguntasAoCatalogo expects 20 and -1 from these two varchar columns.
        con->Execute(
            QStringLiteral("CREATE TABLE PRODUTO_T (COD_PROD int NOT NULL PRIMARY KEY, CODIGO_BARRAS varchar(20), "
                           "DESCRICAO varchar(max), VLR_PRECO float, DATA_ULT_SAIDA datetime)"));
    }

    // Also serves as the "next use" that reopens a connection closed or lost earlier in a test.
    int Conta(const QString& tabela = QStringLiteral("PRODUTO_T"))
    {
        return con->Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).Linhas.value(0).value(0).toInt();
    }

    // Declared before con so that it is destroyed after it: the connection is gone before the
    // folder object that its database files depend on.
    TPastaTesteTerminal home;
    std::unique_ptr<TConexaoBanco> con;
};

TEST_P(ConexaoBanco, GravaELeValoresTipadosEComparaSemCaixa)
{
    // The milliseconds are part of the check. SQL Server's datetime keeps steps of 1/300 s, and
    // 250 ms is exactly 75 of them, so strict equality can hold there as well.
    const QDateTime saida(QDate(2026, 7, 1), QTime(9, 30, 15, 250));
    con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD, CODIGO_BARRAS, DESCRICAO, VLR_PRECO, DATA_ULT_SAIDA) "
                                "VALUES (:piCod, :psBar, :psDes, :pnPco, :pdSai)"),
        { "piCod", "psBar", "psDes", "pnPco", "pdSai" },
        { 7, "ABC789", QString::fromUtf8("Açúcar cristal"), 4.75, saida });
    con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD, CODIGO_BARRAS) VALUES (:piCod, :psBar)"),
        { "piCod", "psBar" }, { 8, QVariant() });

    TConsultaBanco qr(con.get(), QStringLiteral("qrProduto"));
    qr.SetSQL(QStringLiteral("SELECT * FROM PRODUTO_T WHERE CODIGO_BARRAS = :psBarras"));
    // The stored text is ABC789: the lower-case value must still find it, so equality in the
    // database has to ignore letter case on every engine.
    qr.ParamByName(QStringLiteral("psBarras")).Value = QStringLiteral("abc789");
    qr.Open();
    ASSERT_EQ(qr.RecordCount(), 1);
    // Field names are found without regard to case as well; the column was created as COD_PROD.
    EXPECT_EQ(qr.FieldByName("cod_prod").AsInteger(), 7);
    EXPECT_EQ(qr.FieldByName("DESCRICAO").AsString(), QString::fromUtf8("Açúcar cristal"));
    EXPECT_DOUBLE_EQ(qr.FieldByName("VLR_PRECO").AsFloat(), 4.75);
    EXPECT_EQ(qr.FieldByName("DATA_ULT_SAIDA").AsDateTime(), saida);
    EXPECT_THROW(qr.FieldByName("NAO_EXISTE"), EErroBanco);

    qr.Close();
    // Row 8 got a null bar code through a parameter, while its date and price were left out of the
    // INSERT; both ways must read back as null.
    qr.SetSQL(QStringLiteral("SELECT * FROM PRODUTO_T WHERE COD_PROD = :piCod AND DATA_ULT_SAIDA IS NULL"));
    qr.ParamByName(QStringLiteral("piCod")).Value = 8;
    qr.Open();
    ASSERT_FALSE(qr.Eof());
    EXPECT_TRUE(qr.FieldByName("CODIGO_BARRAS").IsNull());
    // A null reads as an empty text or as zero, so only IsNull tells it from a real empty value.
    EXPECT_EQ(qr.FieldByName("CODIGO_BARRAS").AsString(), "");
    EXPECT_EQ(qr.FieldByName("VLR_PRECO").AsFloat(), 0.0);
}

TEST_P(ConexaoBanco, ParametrosComAspasETextoSqlFicamDados)
{
    // Each text would change the statement if it were pasted into the SQL: a closing quote
    // followed by a DROP, a condition that is true for every row, a parameter look-alike with a
    // second command, and mixed quotes and brackets.
    const QStringList valores = { QStringLiteral("O'Brien'); DROP TABLE PRODUTO_T; --"), QStringLiteral("x' OR '1'='1"),
        QStringLiteral(":psOutro ; DELETE FROM PRODUTO_T"), QStringLiteral("10:30 \"aspas\" [colchete]") };
    for (int i = 0; i < valores.size(); ++i)
        con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD, DESCRICAO) VALUES (:piCod, :psDes)"),
            { "piCod", "psDes" }, { i + 1, valores[i] });
    EXPECT_EQ(Conta(), valores.size());
    for (int i = 0; i < valores.size(); ++i) {
        // The same texts must also work as search values, each matching its own row and no other.
        const auto r = con->Consulta(
            QStringLiteral("SELECT COD_PROD FROM PRODUTO_T WHERE DESCRICAO = :psDes"), { "psDes" }, { valores[i] });
        ASSERT_EQ(r.Linhas.size(), 1) << valores[i].toStdString();
        EXPECT_EQ(r.Linhas[0][0].toInt(), i + 1);
    }
    // A colon inside a quoted text is not a parameter; one name may be used twice.
    const auto r
        = con->Consulta(QStringLiteral("SELECT COUNT(*) FROM PRODUTO_T WHERE COD_PROD >= :piCod AND COD_PROD <= :piCod "
                                       "AND DESCRICAO <> '12:00 :naoParametro'"),
            { "piCod" }, { 2 });
    // Both bounds take the value 2, so of rows 1 to 4 only row 2 is counted.
    EXPECT_EQ(r.Linhas[0][0].toInt(), 1);
}

TEST_P(ConexaoBanco, TransacaoDesfeitaNaoGravaEConfirmadaGrava)
{
    con->BeginTrans();
    con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD) VALUES (1)"));
    EXPECT_TRUE(con->InTransaction());
    // Transactions do not nest here. The refused call leaves the first one open, and the rollback
    // below still undoes its row.
    EXPECT_THROW(con->BeginTrans(), EErroBanco);
    con->RollbackTrans();
    EXPECT_FALSE(con->InTransaction());
    EXPECT_EQ(Conta(), 0);

    con->BeginTrans();
    con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD) VALUES (2)"));
    con->CommitTrans();
    EXPECT_EQ(Conta(), 1);
    con->RollbackTrans(); // nothing open: nothing happens
}

TEST_P(ConexaoBanco, ErroDeComandoLevaAMensagemDoMotor)
{
    con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD) VALUES (1)"));
    try {
        con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD) VALUES (1)"));
        // FAIL leaves the test at once, so reaching the checks after the try means that the
        // exception was thrown.
        FAIL() << "chave repetida aceita";
    } catch (const EErroBanco& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        // Callers tell a refused statement from a lost connection by this flag; a refused one must
        // leave the connection open.
        EXPECT_FALSE(e.PerdaConexao());
    }
    EXPECT_TRUE(con->Connected());
}

TEST_P(ConexaoBanco, QuedaDaConexaoAvisaEReabreNoUsoSeguinte)
{
    QList<TMotivoDesconexao> avisos;
    // The handler refers to the local list, while con lives until after the body. The test
    // therefore ends with the connection closed, when a further Close announces nothing.
    con->AfterDisconnect = [&](TConexaoBanco& c, TMotivoDesconexao motivo) {
        EXPECT_EQ(&c, con.get());
        avisos << motivo;
    };
    con->Interrompe();
    try {
        // The command that meets the broken connection fails instead of being repeated silently on
        // a new one.
        con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD) VALUES (1)"));
        FAIL() << "comando numa conexão caída";
    } catch (const EErroBanco& e) {
        EXPECT_TRUE(e.PerdaConexao());
    }
    EXPECT_FALSE(con->Connected());
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], TMotivoDesconexao::Perda);

    // Zero rows also shows that the failed INSERT was not replayed after reopening.
    EXPECT_EQ(Conta(), 0); // opens again by itself
    EXPECT_TRUE(con->Connected());
    con->Interrompe();
    EXPECT_THROW(con->BeginTrans(), EErroBanco);
    // A BeginTrans that failed must not leave the connection believing it is in a transaction, or
    // the next BeginTrans would be refused.
    EXPECT_FALSE(con->InTransaction());
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_EQ(avisos[1], TMotivoDesconexao::Perda);
    con->BeginTrans();
    con->Close(); // an open transaction is rolled back
    ASSERT_EQ(avisos.size(), 3);
    // A deliberate Close is announced with a different reason from a loss, and only once: closing
    // what is already closed adds no notice.
    EXPECT_EQ(avisos[2], TMotivoDesconexao::Fechamento);
    EXPECT_FALSE(con->InTransaction());
    con->Close();
    EXPECT_EQ(avisos.size(), 3);
}

// The embedded engine commits to the disk before it returns (synchronous FULL on the write-ahead
// log): a power cut never undoes a sale or a document already taken as recorded.
TEST_P(ConexaoBanco, BancoEmbutidoGravaDuravel)
{
    if (GetParam().Motor == TMotorBanco::MsSql)
        GTEST_SKIP() << "o servidor decide a durabilidade";
    // SQLite reports FULL as 2. The setting belongs to the connection and not to the file, so it
    // has to be asked through con itself.
    EXPECT_EQ(con->Consulta(QStringLiteral("PRAGMA synchronous")).Linhas.value(0).value(0).toInt(), 2);
    EXPECT_EQ(con->Consulta(QStringLiteral("PRAGMA journal_mode")).Linhas.value(0).value(0).toString(), "wal");
}

TEST_P(ConexaoBanco, PerguntasAoCatalogo)
{
    EXPECT_TRUE(con->TabelaExiste(QStringLiteral("produto_t")));
    EXPECT_FALSE(con->TabelaExiste(QStringLiteral("NAO_HA")));
    EXPECT_TRUE(con->ColunaExiste(QStringLiteral("PRODUTO_T"), QStringLiteral("codigo_barras")));
    EXPECT_FALSE(con->ColunaExiste(QStringLiteral("PRODUTO_T"), QStringLiteral("NAO_HA")));
    EXPECT_EQ(con->LarguraColuna(QStringLiteral("PRODUTO_T"), QStringLiteral("CODIGO_BARRAS")), 20);
    // varchar(max) has no fixed width and is reported as -1, so callers must not take the result
    // as a length without checking.
    EXPECT_EQ(con->LarguraColuna(QStringLiteral("PRODUTO_T"), QStringLiteral("DESCRICAO")), -1);
    EXPECT_EQ(con->ChavePrimaria(QStringLiteral("PRODUTO_T")), QStringList { "COD_PROD" });
    // Earlier questions about this table have been answered already; the new column must still be
    // seen, so no answer from before the ALTER may be reused.
    con->Execute(QStringLiteral("ALTER TABLE PRODUTO_T ADD COD_NCM varchar(8) NULL"));
    EXPECT_EQ(con->LarguraColuna(QStringLiteral("PRODUTO_T"), QStringLiteral("COD_NCM")), 8);
}

TEST_P(ConexaoBanco, DataDoServidorEPrimeirasLinhas)
{
    // GETDATE and, below, TOP are SQL Server's forms; the SQLite engines must accept them through
    // the connection too.
    for (int i = 1; i <= 5; ++i)
        con->Execute(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD, DATA_ULT_SAIDA) VALUES (:piCod, GETDATE())"),
            { "piCod" }, { i });
    const TDialetoBanco& d = con->Dialeto();
    // The limit applies after the descending order, giving rows 5 and 4. No price was ever stored,
    // so the null replacement yields -1.
    const auto r = con->Consulta(d.PrimeirasLinhas(QStringLiteral("SELECT COD_PROD, ") + d.NuloComo("VLR_PRECO", "-1")
            + QStringLiteral(" AS PRECO, DATA_ULT_SAIDA FROM PRODUTO_T ORDER BY COD_PROD DESC"),
        2));
    ASSERT_EQ(r.Linhas.size(), 2);
    EXPECT_EQ(r.Linhas[0][0].toInt(), 5);
    EXPECT_EQ(r.Linhas[0][1].toDouble(), -1.0);
    TConsultaBanco qr(con.get());
    qr.SetSQL(QStringLiteral("SELECT TOP 1 DATA_ULT_SAIDA, ") + d.DataServidor()
        + QStringLiteral(" AS AGORA FROM PRODUTO_T"));
    qr.Open();
    EXPECT_EQ(qr.RecordCount(), 1);
    // Two minutes tolerate a slow run or a server clock slightly off, yet a time-zone mix-up of an
    // hour (3600 s) would fail.
    EXPECT_LT(qAbs(qr.FieldByName("DATA_ULT_SAIDA").AsDateTime().secsTo(QDateTime::currentDateTime())), 120);
    EXPECT_LT(qAbs(qr.FieldByName("AGORA").AsDateTime().secsTo(QDateTime::currentDateTime())), 120);
}

TEST_P(ConexaoBanco, ScriptDeVariosComandos)
{
    // Covers what can mislead the splitting: a semicolon inside quotes, another inside a comment,
    // a command ended only by GO, and GO in either letter case.
    con->ExecutaScript(QStringLiteral("INSERT INTO PRODUTO_T (COD_PROD, DESCRICAO) VALUES (1, 'um; dois');\n"
                                      "INSERT INTO PRODUTO_T (COD_PROD) VALUES (2)\nGO\n"
                                      "-- comentário; com ponto e vírgula\n"
                                      "UPDATE PRODUTO_T SET VLR_PRECO = 1.5 WHERE COD_PROD = 2\ngo\n"));
    EXPECT_EQ(Conta(), 2);
    EXPECT_EQ(
        con->Consulta(QStringLiteral("SELECT DESCRICAO FROM PRODUTO_T WHERE COD_PROD = 1")).Linhas[0][0].toString(),
        "um; dois");
}

// The mode of a file or folder as the system keeps it.
std::filesystem::perms Modo(const QString& caminho)
{
    // The mask keeps the special bits along with the rwx ones. A path that does not exist raises
    // no error but yields unknown permissions, which equal none of the modes expected below.
    return std::filesystem::status(caminho.toStdString()).permissions() & std::filesystem::perms::mask;
}

TEST_P(ConexaoBanco, ArquivosDoBancoSoDoUsuarioDoTerminal)
{
    if (GetParam().Motor == TMotorBanco::MsSql)
        GTEST_SKIP() << "os arquivos do SQL Server são do servidor";
    using std::filesystem::perms;
    const QString pasta = home.Caminho() + QStringLiteral("BancoDados/");
    const QString banco = pasta + QStringLiteral("BancoTeste.db");
    // Files get 0600; the folder also needs the execute bit, 0700, or its owner could not enter
    // it.
    const perms so = perms::owner_read | perms::owner_write;
    EXPECT_EQ(Modo(pasta), so | perms::owner_exec);
    EXPECT_EQ(Modo(banco), so);
    // Checked while con is open, because SQLite normally removes the log when the last connection
    // closes.
    EXPECT_EQ(Modo(banco + QStringLiteral("-wal")), so);
    con->CriaBanco(QStringLiteral("BancoXML_2026_07"));
    EXPECT_EQ(Modo(pasta + QStringLiteral("BancoXML_2026_07.db")), so);

    // Files that another program left open to every user are restricted when the database opens.
    con->Close();
    std::filesystem::permissions(banco.toStdString(), so | perms::group_read | perms::others_read);
    // The folder becomes 0711 and the file above 0644. This follows the Close because the modes
    // are tightened on opening, which Conta triggers below.
    std::filesystem::permissions(pasta.toStdString(), perms::owner_all | perms::group_exec | perms::others_exec);
    EXPECT_EQ(Conta(), 0);
    EXPECT_EQ(Modo(banco), so);
    EXPECT_EQ(Modo(pasta), perms::owner_all);
}

const TMotorTeste motores[]
    = { { TMotorBanco::Sqlite, "Sqlite" }, { TMotorBanco::SqliteOdbc, "SqliteOdbc" }, { TMotorBanco::MsSql, "MsSql" } };
// The engine's name becomes the end of each test's name, so names in the table must be unique and
// use only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Motores, ConexaoBanco, ::testing::ValuesIn(motores), [](const auto& i) { return NomeMotorTeste(i.param); });

} // namespace
