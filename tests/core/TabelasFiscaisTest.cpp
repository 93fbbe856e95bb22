// The tax reference tables: the built-in rates, their lookups and the data files beside the program.

#include "core/CargaTabela.h"
#include "core/CatalogoEstrutura.h"
#include "core/TDMDados.h"
#include "platform/db/AnaliseSql.h"
#include "platform/os/CodePage.h"

#include "tests/core/EstruturaTeste.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Runs the structure upgrade first, which leaves the rate tables filled. The recorded commands and
// the log are then cleared, so the tests see only what they cause themselves.
class TabelasFiscais : public TerminalEstrutura {
protected:
    void SetUp() override
    {
        TerminalEstrutura::SetUp();
        DMDados->VerificaEstrutura();
        comandos.clear();
        log.clear();
    }
    // The table name is joined into the SQL as it is, so pass only names written in the tests.
    int Conta(const QString& tabela) { return Valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }
};

// An NCM and a state, with the FCP rate expected for them.
struct TCasoFcp {
    const char* Ncm;
    const char* Uf;
    double Fcp;
};
class FcpPorNcm : public TabelasFiscais, public ::testing::WithParamInterface<TCasoFcp> { };

// An NCM is looked up by its prefixes, and the longest one that has a row decides, even when its
// rate is 0.
TEST_P(FcpPorNcm, PrefixoMaisLongoComLinha)
{
    EXPECT_DOUBLE_EQ(DMDados->AchaFcpNcm(GetParam().Ncm, GetParam().Uf), GetParam().Fcp)
        << GetParam().Ncm << " " << GetParam().Uf;
}
// The NCM may have dots and the state may be in lower case: "2203.00.00" with "sp" gives 2, like
// "22030000" with "SP". One NCM can differ by state: 22072011 is 0 in PE and 2 in AL. States are
// columns of fcp_ncm and a column name cannot be a bound parameter, so a text that is no known
// state, SQL included, has to give 0.
INSTANTIATE_TEST_SUITE_P(Casos, FcpPorNcm,
    ::testing::Values(TCasoFcp { "22030000", "SP", 2 }, TCasoFcp { "22030000", "AC", 0 }, // row found, 0
        TCasoFcp { "2203.00.00", "sp", 2 }, TCasoFcp { "84713012", "AL", 0 }, TCasoFcp { "10063021", "PI", 1 },
        TCasoFcp { "22072011", "PE", 0 }, TCasoFcp { "22072011", "AL", 2 }, TCasoFcp { "21069090", "DF", 2 },
        TCasoFcp { "21050010", "DF", 0 }, TCasoFcp { "24031100", "TO", 2 }, TCasoFcp { "22030000", "XX", 0 },
        TCasoFcp { "22030000", "AL] FROM fcp_ncm; --", 0 }, TCasoFcp { "", "AL", 0 }));

TEST_F(TabelasFiscais, TabelaDosEstadosReescritaQuandoAlagoasMuda)
{
    // Start values that no rate has, so a lookup that writes nothing would be noticed.
    double icms = -1, fcp = -1;
    DMDados->AchaIcmsUF("RO", icms, fcp);
    EXPECT_DOUBLE_EQ(icms, 17.5);
    EXPECT_DOUBLE_EQ(fcp, 2);
    DMDados->AchaIcmsUF("CE", icms, fcp);
    EXPECT_DOUBLE_EQ(fcp, 0);

    // The table already has the built-in rates, so a second run must not write anything.
    DMDados->AtualizaIcmsUF();
    EXPECT_TRUE(Alteracoes().isEmpty()) << Alteracoes().join("\n").toStdString();

    // The rate of AL is what tells an outdated table. Changing it causes a full rewrite, which
    // also removes the extra XX row.
    DMConnect->DBVenda->Execute("UPDATE icms_uf SET icms = 18 WHERE uf = 'AL'");
    DMConnect->DBVenda->Execute("INSERT INTO icms_uf (uf, icms, fcp) VALUES ('XX', 1, 1)");
    DMDados->AtualizaIcmsUF();
    // 26 states and the Federal District.
    EXPECT_EQ(Conta("icms_uf"), 27);
    DMDados->AchaIcmsUF("AL", icms, fcp);
    EXPECT_DOUBLE_EQ(icms, 17);
    EXPECT_DOUBLE_EQ(fcp, 2);
    DMDados->AchaIcmsUF("XX", icms, fcp);
    // A state without a row sets both rates to 0, so values from the previous lookup do not
    // linger.
    EXPECT_DOUBLE_EQ(icms, 0);
    EXPECT_DOUBLE_EQ(fcp, 0);

    // A table that cannot be read leaves the rates as they were.
    DMConnect->DBVenda->Execute("DROP TABLE icms_uf");
    icms = 5;
    fcp = 6;
    DMDados->AchaIcmsUF("AL", icms, fcp);
    EXPECT_DOUBLE_EQ(icms, 5);
    EXPECT_DOUBLE_EQ(fcp, 6);
}

TEST_F(TabelasFiscais, TabelaDoFcpReescritaQuandoONcm1DeAlagoasMuda)
{
    DMDados->AtualizaFcpNcm();
    EXPECT_TRUE(Alteracoes().isEmpty());
    // The AL rate in row '1' plays the same part here: once it differs, the whole table is written
    // again, and the deleted 2203 row returns with it.
    DMConnect->DBVenda->Execute("UPDATE fcp_ncm SET AL = 0 WHERE ncm = '1'");
    DMConnect->DBVenda->Execute("DELETE FROM fcp_ncm WHERE ncm = '2203'");
    DMDados->AtualizaFcpNcm();
    EXPECT_EQ(Conta("fcp_ncm"), 20);
    // No longer prefix of 10000000 has a row, so row '1' answers.
    EXPECT_DOUBLE_EQ(DMDados->AchaFcpNcm("10000000", "AL"), 1);
    EXPECT_DOUBLE_EQ(DMDados->AchaFcpNcm("22030000", "SP"), 2);
    // AL and PI: 1 in four rows and 2 in nine; TO: 2 in ten.
    EXPECT_DOUBLE_EQ(Valor("SELECT SUM(AL + PI + [TO]) FROM fcp_ncm").toDouble(), 22 + 22 + 20);
}

TEST_F(TabelasFiscais, ArquivoDoCestCriaETomaATabela)
{
    // Windows-1252 text with a comment, batches and both quoted forms.
    home.EscreveArquivo("NorvaCest.dll",
        ParaWindows1252(
            QString::fromUtf8("-- Tabela CEST, atualização de 2024\r\n"
                              "CREATE TABLE produto_cest (ncm varchar(8) NOT NULL, cest varchar(7))\r\nGO\r\n"
                              "INSERT INTO produto_cest (ncm, cest) VALUES ('22030000', '0302100');\r\n"
                              "insert into dbo.produto_cest values ('2203', '0302100'), (N'2202', NULL)\r\n")));
    DMDados->VerificaCest();
    // One row from the first INSERT and two from the second, which also uses the dbo prefix and
    // has no column list.
    EXPECT_EQ(Conta("produto_cest"), 3);
    // NULL in the file must stay NULL in the table and not turn into an empty text.
    EXPECT_TRUE(Valor("SELECT cest FROM produto_cest WHERE ncm = '2202'").isNull());
    EXPECT_EQ(
        log.join(" | ").toStdString(), "Verificando cest... | Gravando cest... | Gravando cest... | Finalizado cest!");

    // A table with rows: the file is not read again (here it is gone).
    QFile::remove(home.Caminho() + "NorvaCest.dll");
    // Cleared so that only the second check is measured.
    comandos.clear();
    DMDados->VerificaCest();
    EXPECT_TRUE(Alteracoes().isEmpty());
    // Empty and without the file: the caller hears of it.
    DMConnect->DBVenda->Execute("DELETE FROM produto_cest");
    EXPECT_THROW(DMDados->VerificaCest(), std::exception);
}

TEST_F(TabelasFiscais, ArquivoSoDaPastaDoPrograma)
{
    // Holds a valid file with the right name in the wrong place. If the name were resolved against
    // the working folder, its row would be loaded.
    QTemporaryDir outra;
    const QString atual = QDir::currentPath();
    QFile f(outra.path() + "/ncmlist.dll");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("INSERT INTO ncm_list (ncm) VALUES ('01012100')");
    f.close();
    QDir::setCurrent(outra.path());
    DMDados->CarregaNCM0104();
    // Restored before the checks, because the temporary folder is deleted at the end and later
    // tests need a valid working folder.
    QDir::setCurrent(atual);
    EXPECT_EQ(Conta("ncm_list"), 0);
    EXPECT_EQ(log.filter(QString::fromUtf8("não encontrado")).size(), 1);
}

TEST_F(TabelasFiscais, ArquivoDoNcmComDatasNumaTransacao)
{
    home.EscreveArquivo("ncmlist.dll",
        "INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES "
        "('01012100', '01/01/2017', NULL, NULL), ('01012900', '2017-01-01', '31/12/2022 23:59:59', '01012910')\n"
        "INSERT INTO ncm_list (ncm) VALUES ('01012100')\n"); // the same key twice: nothing stays
    // The first INSERT is valid by itself, but the second repeats its key 01012100. Both run in
    // one transaction, so the two good rows are undone as well.
    DMDados->CarregaNCM0104();
    EXPECT_EQ(Conta("ncm_list"), 0);
    // Here the failure goes to the operator and not to the caller: one window and no exception.
    ASSERT_EQ(operador.Textos().size(), 1);
    EXPECT_TRUE(operador.Textos().first().startsWith("Erro ao gravar dados\r"));

    home.EscreveArquivo("ncmlist.dll",
        "INSERT INTO ncm_list (ncm, vigencia_ini, vigencia_fin, ncm_pos_vigencia) VALUES "
        "('01012100', '01/01/2017', NULL, NULL), ('01012900', '2017-01-01', '31/12/2022 23:59:59', '01012910')\n");
    DMDados->CarregaNCM0104();
    EXPECT_EQ(Conta("ncm_list"), 2);
    // Dates are stored as dates: they compare with a date parameter.
    EXPECT_EQ(DMConnect->DBVenda
                  ->Consulta("SELECT ncm FROM ncm_list WHERE vigencia_fin < :pd", { "pd" },
                      { QDateTime(QDate(2023, 1, 1), QTime(0, 0)) })
                  .Linhas.size(),
        1);
    // '01/01/2017' and '2017-01-01' are two spellings of one day, so both rows must match.
    EXPECT_EQ(DMConnect->DBVenda
                  ->Consulta("SELECT ncm FROM ncm_list WHERE vigencia_ini = :pd", { "pd" },
                      { QDateTime(QDate(2017, 1, 1), QTime(0, 0)) })
                  .Linhas.size(),
        2);
}

// Each text breaks one rule for a data file: only CREATE TABLE and INSERT, only for the expected
// table and without a database name, the CREATE before the INSERT, plain values instead of
// functions or subqueries, and as many values as columns.
const char* const arquivosRecusados[] = {
    "DROP TABLE VND_NOTA",
    "INSERT INTO ncm_list (ncm) VALUES ('1'); DELETE FROM VND_NOTA",
    "INSERT INTO VND_NOTA (COD_VND_NOTA) VALUES (1)",
    "INSERT INTO BancoNorva.dbo.ncm_list (ncm) VALUES ('1')",
    "INSERT INTO ncm_list (ncm) SELECT CODIGO_BARRAS FROM PRODUTO",
    "INSERT INTO ncm_list (ncm) VALUES (CHAR(65))",
    "INSERT INTO ncm_list (ncm) VALUES ((SELECT TOP 1 SENHA FROM SENHA))",
    "INSERT INTO ncm_list (ncm, vigencia_ini) VALUES ('1')",
    "INSERT INTO ncm_list (ncm) VALUES ('1')\nEXEC xp_cmdshell 'dir'",
    "CREATE TABLE ncm_list (ncm varchar(8) DEFAULT (SUSER_SNAME()))",
    "CREATE TABLE VND_NOTA (x int)",
    "INSERT INTO ncm_list (ncm) VALUES ('1') CREATE TABLE ncm_list (ncm int)",
};
class ArquivoRecusado : public ::testing::TestWithParam<const char*> { };

// LeCargaTabela only parses the text against the name of the permitted table, so these cases need
// neither a database nor the terminal fixture.
TEST_P(ArquivoRecusado, NadaDoArquivoRoda)
{
    EXPECT_THROW(LeCargaTabela(QString::fromUtf8(GetParam()), "ncm_list"), std::runtime_error) << GetParam();
}
INSTANTIATE_TEST_SUITE_P(Casos, ArquivoRecusado, ::testing::ValuesIn(arquivosRecusados));

TEST_F(TabelasFiscais, ArquivoRecusadoNaoTocaOBanco)
{
    // The first two statements are acceptable and only the third is not. The file therefore has to
    // be checked to its end before anything runs.
    home.EscreveArquivo("NorvaCest.dll",
        "CREATE TABLE produto_cest (ncm varchar(8), cest varchar(7))\n"
        "INSERT INTO produto_cest VALUES ('1', '2')\nDROP TABLE VND_NOTA\n");
    // Called directly, the refusal reaches the caller as an exception; during the upgrade below it
    // becomes a log line.
    EXPECT_THROW(DMDados->VerificaCest(), std::exception);
    EXPECT_FALSE(DMConnect->DBVenda->TabelaExiste("produto_cest"));
    EXPECT_TRUE(DMConnect->DBVenda->TabelaExiste("VND_NOTA"));
    EXPECT_TRUE(Alteracoes().isEmpty());
    // The upgrade logs it and goes on.
    log.clear();
    DMDados->VerificaEstrutura();
    EXPECT_EQ(log.filter("recusado").size(), 1) << log.join("\n").toStdString();
    // A later step of the upgrade, which shows that the refused file did not stop it.
    EXPECT_TRUE(log.contains("Verificando estrutura CMD..."));
}

// SQL Server wants CREATE PROCEDURE to be first in its batch, so it cannot follow IF directly;
// EXEC with the body as text gives it a batch of its own.
TEST(ProcedureReplica, CorpoInteiroNumTextoDoExec)
{
    const QString texto = TextoProcedureReplica();
    const QList<TSimboloSql> s = SimbolosSql(texto);
    // The checks below count back from the end, down to size - 4, and would read outside a shorter
    // list.
    ASSERT_GE(s.size(), 5);
    // IF NOT EXISTS (...) EXEC ( N'...' ): the whole body is one quoted text.
    EXPECT_TRUE(s[s.size() - 4].Eh("EXEC"));
    EXPECT_EQ(s[s.size() - 1].Texto, ")");
    // The symbol's text comes without the N prefix and the outer quotes, so it can be split into
    // symbols again below.
    const QString corpo = s[s.size() - 2].Texto;
    EXPECT_EQ(s[s.size() - 2].Tipo, TSimboloSql::Literal);
    EXPECT_TRUE(corpo.startsWith("CREATE PROCEDURE NORVA_REPLICA_REGISTRO"));
    EXPECT_TRUE(corpo.contains("@BancoEstacao varchar(100)"));
    // The database name arrives as a parameter and is built into the statement, so it must be
    // quoted as an identifier.
    EXPECT_TRUE(corpo.contains("QUOTENAME(@BancoEstacao)"));
    EXPECT_TRUE(corpo.contains("excecao_replicacao"));
    // SQL Server accepts explicit values for an identity column only while this option is on.
    EXPECT_TRUE(corpo.contains("SET IDENTITY_INSERT"));
    EXPECT_TRUE(texto.contains("TYPE IN ('P', 'PC')"));
    // The body itself lexes to balanced parentheses.
    const QList<TSimboloSql> c = SimbolosSql(corpo);
    int nivel = 0;
    for (const TSimboloSql& simbolo : c) {
        // Only symbols of type Sinal count, so parentheses inside quoted texts do not disturb the
        // level.
        if (simbolo.Tipo == TSimboloSql::Sinal && simbolo.Texto == "(")
            ++nivel;
        if (simbolo.Tipo == TSimboloSql::Sinal && simbolo.Texto == ")")
            --nivel;
        // Checked at every step, because a closing parenthesis before its opening one could still
        // add up to 0 at the end.
        EXPECT_GE(nivel, 0);
    }
    EXPECT_EQ(nivel, 0);
}

} // namespace
