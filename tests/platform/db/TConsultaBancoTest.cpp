/*
 * Tests the datasets that sit on top of a connection and those held in memory. The first half runs
 * on each engine: a query is opened, navigated, edited and posted, and the stored rows are read
 * back through the connection to see what really reached the table; other databases and values
 * taken from stored XML are covered there too. The second half needs no database: it checks how an
 * in-memory table keeps its rows, its index, its filter, its calculated fields and its current
 * position consistent with one another.
 */
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TDialetoBanco.h"
#include "platform/db/TTabelaMemoria.h"

#include "tests/platform/db/BaseTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ConsultaBanco : public ::testing::TestWithParam<TMotorTeste> {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp also keeps the body from running, so a null con is never used.
        if (StringTeste(GetParam().Motor).isEmpty())
            GTEST_SKIP() << "sem SQL Server de teste (NORVA_TESTE_MSSQL)";
        con = std::make_unique<TConexaoBanco>(QStringLiteral("DBVenda"));
        con->DefineMotor(GetParam().Motor);
        con->DefineConnectionString(StringTeste(GetParam().Motor));
        // Recreating the table, rather than emptying it, makes the identity start from 1 again,
        // which the first test relies on.
        con->Execute(QStringLiteral("DROP TABLE IF EXISTS SAIDA_T"));
        con->Execute(QStringLiteral("CREATE TABLE SAIDA_T (COD_SCAI int identity(1,1) NOT NULL PRIMARY KEY, "
                                    "DESCRICAO varchar(60), VALOR float, DATA datetime)"));
    }

    // Reads through the connection and not through the dataset under test, so it shows what was
    // stored rather than what the dataset remembers.
    TResultadoSql Linhas()
    {
        return con->Consulta(QStringLiteral("SELECT COD_SCAI, DESCRICAO, VALOR FROM SAIDA_T ORDER BY COD_SCAI"));
    }

    // Destroyed after con, since members go in reverse order; the connection must not outlive the
    // folder of its files.
    TPastaTesteTerminal home;
    std::unique_ptr<TConexaoBanco> con;
};

TEST_P(ConsultaBanco, IncluiAlteraExcluiPelaChaveDaTabela)
{
    TConsultaBanco tb(con.get(), QStringLiteral("tbPgto"));
    // No row has the key -1: the select is opened only for its columns, to append to. It includes
    // the primary key, by which later edits find their row.
    tb.SetSQL(QStringLiteral("SELECT * FROM SAIDA_T WHERE COD_SCAI = -1"));
    EXPECT_EQ(tb.State(), dsInactive);
    tb.Open();
    EXPECT_EQ(tb.State(), dsBrowse);
    EXPECT_TRUE(tb.IsEmpty());
    EXPECT_TRUE(tb.Eof());
    EXPECT_THROW(tb.FieldByName("VALOR").SetValue(1.0), EErroBanco); // not editing

    tb.Append();
    EXPECT_EQ(tb.State(), dsInsert);
    tb.FieldByName("DESCRICAO").SetValue(QStringLiteral("Sangria"));
    tb.FieldByName("VALOR").SetValue(50.25);
    tb.FieldByName("DATA").SetValue(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    tb.Post();
    EXPECT_EQ(tb.State(), dsBrowse);
    // COD_SCAI was never set, so Post must bring the generated key back into the current row;
    // without it the Edit further down could not be written.
    EXPECT_EQ(tb.FieldByName("COD_SCAI").AsInteger(), 1); // the identity the database gave

    tb.Append();
    tb.FieldByName("DESCRICAO").SetValue(QStringLiteral("Suprimento"));
    // Cancel drops the unposted row and returns to the posted one, which is the row the Edit below
    // changes.
    tb.Cancel();
    EXPECT_EQ(tb.RecordCount(), 1);

    tb.Edit();
    EXPECT_EQ(tb.State(), dsEdit);
    tb.FieldByName("VALOR").SetValue(60.0);
    // The new value can be read from the dataset before Post has written it.
    EXPECT_DOUBLE_EQ(tb.FieldByName("VALOR").AsFloat(), 60.0);
    tb.Post();
    auto r = Linhas();
    ASSERT_EQ(r.Linhas.size(), 1);
    EXPECT_EQ(r.Linhas[0][1].toString(), "Sangria");
    EXPECT_DOUBLE_EQ(r.Linhas[0][2].toDouble(), 60.0);

    // A row changed under the dataset is not written over.
    con->Execute(QStringLiteral("DELETE FROM SAIDA_T"));
    // The dataset still holds the row that was just deleted in the database. Post then finds
    // nothing to update and must throw instead of reporting success.
    tb.Edit();
    tb.FieldByName("VALOR").SetValue(70.0);
    EXPECT_THROW(tb.Post(), EErroBanco);
    // The failed Post keeps the edit pending, so the caller can decide to Cancel.
    EXPECT_EQ(tb.State(), dsEdit);
    tb.Cancel();
    // Delete is held to the same rule: removing a row that is no longer there is an error.
    EXPECT_THROW(tb.Delete(), EErroBanco);

    // The dataset drops the vanished row only when it is read again.
    tb.Close();
    tb.Open();
    EXPECT_TRUE(tb.IsEmpty());
}

TEST_P(ConsultaBanco, NavegaEReabreComParametros)
{
    // The values are 10, 20 and 30, so a minimum of 20 leaves S2 and S3.
    for (int i = 1; i <= 3; ++i)
        con->Execute(QStringLiteral("INSERT INTO SAIDA_T (DESCRICAO, VALOR) VALUES (:psDes, :pnVlr)"),
            { "psDes", "pnVlr" }, { QStringLiteral("S%1").arg(i), i * 10.0 });
    TConsultaBanco qr(con.get(), QStringLiteral("qrSan"));
    qr.SetSQL(QStringLiteral("SELECT DESCRICAO, VALOR FROM SAIDA_T WHERE VALOR >= :pnMin ORDER BY VALOR"));
    EXPECT_EQ(qr.ParameterNames(), QStringList { "pnMin" });
    EXPECT_THROW(qr.ParamByName("pnOutro"), EErroBanco);
    // Parameters are found without regard to letter case, but a name absent from the SQL throws,
    // as above.
    qr.ParamByName("pnmin").Value = 20.0;
    qr.Open();
    QStringList vistos;
    for (qr.First(); !qr.Eof(); qr.Next())
        vistos << qr.FieldByName("DESCRICAO").AsString();
    EXPECT_EQ(vistos, (QStringList { "S2", "S3" }));
    EXPECT_EQ(qr.RecordCount(), 2);

    // One added space is enough to make a new text. Had the value been lost, comparing with null
    // would give no rows instead of 2.
    qr.SetSQL(qr.SQL() + QStringLiteral(" ")); // same names keep their values
    qr.Open();
    EXPECT_EQ(qr.RecordCount(), 2);

    TConsultaBanco cmd(con.get(), QStringLiteral("cmdAjuste"));
    cmd.SetSQL(QStringLiteral("UPDATE SAIDA_T SET VALOR = VALOR + 1 WHERE VALOR < :pnMax"));
    cmd.ParamByName("pnMax").Value = 25.0;
    // ExecSQL returns the rows changed: 10 and 20 lie below 25, while 30 does not.
    EXPECT_EQ(cmd.ExecSQL(), 2);
}

TEST_P(ConsultaBanco, OutrosBancosPeloNomeQualificadoEUse)
{
    const QString banco = QStringLiteral("BancoXML_2026_07");
    // The test never drops this database, so on a server it may remain from an earlier run and
    // CREATE DATABASE would fail.
    if (!con->BancoExiste(banco))
        con->Execute(QStringLiteral("CREATE DATABASE ") + banco);
    EXPECT_TRUE(con->BancoExiste(QStringLiteral("bancoxml_2026_07")));
    // Kept before USE, which changes what Catalogo answers; it is needed to get back to the first
    // database.
    const QString catalogo = con->Catalogo();
    con->Execute(QStringLiteral("USE ") + banco);
    EXPECT_EQ(con->Catalogo().toLower(), banco.toLower());
    // Unqualified names now belong to the other database, so both the DROP and the CREATE act
    // there.
    con->Execute(QStringLiteral("DROP TABLE IF EXISTS nfe_documento"));
    con->Execute(QStringLiteral(
        "CREATE TABLE nfe_documento (cod_vnd_nota int NOT NULL, modo_emissao int NOT NULL, "
        "documento_xml varchar(max), CONSTRAINT pk_nfc_documento PRIMARY KEY CLUSTERED (cod_vnd_nota, modo_emissao))"));
    con->Execute(QStringLiteral("USE ") + catalogo);
    // TabelaExiste looks only in the current database, so the table just created is not found from
    // here.
    EXPECT_FALSE(con->TabelaExiste(QStringLiteral("nfe_documento")));

    const QString tabela = con->Dialeto().NomeQualificado(banco, QStringLiteral("nfe_documento"));
    // Writes through the three-part name spelled out by hand and reads through the dialect's own;
    // both must lead to the same table.
    con->Execute(QStringLiteral("INSERT INTO BancoXML_2026_07.dbo.nfe_documento (cod_vnd_nota, modo_emissao, "
                                "documento_xml) VALUES (:piNota, 1, :psXml)"),
        { "piNota", "psXml" }, { 1000001, QStringLiteral("<NFe/>") });
    const auto r = con->Consulta(QStringLiteral("SELECT cod_vnd_nota FROM ") + tabela);
    ASSERT_EQ(r.Linhas.size(), 1);
    EXPECT_EQ(r.Linhas[0][0].toInt(), 1000001);
    // Must be an error: an engine that keeps databases in files could otherwise create an empty
    // one under a mistyped name.
    EXPECT_THROW(con->Execute(QStringLiteral("USE BancoQueNaoExiste_1")), EErroBanco);
}

TEST_P(ConsultaBanco, ValoresDoXmlGuardado)
{
    con->Execute(QStringLiteral("DROP TABLE IF EXISTS XML_T"));
    con->Execute(QStringLiteral("CREATE TABLE XML_T (id int NOT NULL PRIMARY KEY, documento_xml varchar(max))"));
    // The document declares a default namespace, yet the paths below use bare element names and
    // must still find their values.
    const QString nfe = QStringLiteral(
        "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe "
        "Id=\"NFe35261211222333000181650010000001231000001234\" "
        "versao=\"4.00\"><ide><serie>1</serie><nNF>123</nNF></ide><total><ICMSTot><vNF>15.50</vNF></ICMSTot></total></"
        "infNFe></NFe>"
        "<protNFe "
        "versao=\"4.00\"><infProt><cStat>100</cStat><nProt>135260000012345</nProt></infProt></protNFe></nfeProc>");
    // Has neither the outer nfeProc nor a protocol. Paths that begin with // reach NFe both here,
    // at the root, and inside the wrapper above.
    const QString semProtocolo
        = QStringLiteral("<NFe><infNFe Id=\"NFe3526\" versao=\"4.00\"><ide><nNF>9</nNF></ide></infNFe></NFe>");
    const TDialetoBanco& d = con->Dialeto();
    // XML passes through the dialect before being stored, so that the column holds the form
    // ValorXml is given to read.
    con->Execute(QStringLiteral("INSERT INTO XML_T VALUES (1, :psXml)"), { "psXml" }, { d.XmlParaBanco(nfe) });
    con->Execute(QStringLiteral("INSERT INTO XML_T VALUES (2, :psXml)"), { "psXml" }, { d.XmlParaBanco(semProtocolo) });
    const auto r = con->Consulta(
        QStringLiteral("SELECT id, %1 AS nProt, %2 AS IdNFe, %3 AS nNF, %4 AS vNF FROM XML_T ORDER BY id")
            .arg(d.ValorXml("documento_xml", "//protNFe/infProt/nProt", "varchar(50)"),
                d.ValorXml("documento_xml", "//NFe/infNFe/@Id", "varchar(60)"),
                d.ValorXml("documento_xml", "//NFe/infNFe/ide/nNF", "int"),
                d.ValorXml("documento_xml", "//NFe/infNFe/total/ICMSTot/vNF", "numeric(15,2)")));
    ASSERT_EQ(r.Linhas.size(), 2);
    EXPECT_EQ(r.Linhas[0][1].toString(), "135260000012345");
    EXPECT_EQ(r.Linhas[0][2].toString(), "NFe35261211222333000181650010000001231000001234");
    EXPECT_EQ(r.Linhas[0][3].toInt(), 123);
    EXPECT_DOUBLE_EQ(r.Linhas[0][4].toDouble(), 15.5);
    // A missing element gives null and not an empty text, which lets a query tell documents
    // without a protocol.
    EXPECT_TRUE(r.Linhas[1][1].isNull());
    EXPECT_EQ(r.Linhas[1][2].toString(), "NFe3526");
    EXPECT_EQ(r.Linhas[1][3].toInt(), 9);
}

// SQL Server stays in the list even when it is not configured, so its tests appear as skipped
// rather than vanish.
const TMotorTeste motores[]
    = { { TMotorBanco::Sqlite, "Sqlite" }, { TMotorBanco::SqliteOdbc, "SqliteOdbc" }, { TMotorBanco::MsSql, "MsSql" } };
INSTANTIATE_TEST_SUITE_P(
    Motores, ConsultaBanco, ::testing::ValuesIn(motores), [](const auto& i) { return NomeMotorTeste(i.param); });

TEST(TabelaMemoria, CamposDoCodigoELinhasDaOrigem)
{
    TTabelaMemoria cds(QStringLiteral("cdsDepart"));
    cds.CreateDataSet({ QStringLiteral("COD_DEPART"), QStringLiteral("DESCRICAO") });
    EXPECT_TRUE(cds.Active());
    for (int i = 1; i <= 2; ++i) {
        cds.Append();
        cds.FieldByName("COD_DEPART").SetValue(i);
        cds.FieldByName("DESCRICAO").SetValue(QStringLiteral("D%1").arg(i));
        cds.Post();
    }
    EXPECT_EQ(cds.RecordCount(), 2);
    cds.First();
    cds.Delete();
    // After a Delete the position falls on the row that took the removed one's place.
    EXPECT_EQ(cds.FieldByName("DESCRICAO").AsString(), "D2");

    TTabelaMemoria copia(QStringLiteral("cdsProd"));
    copia.DefineOrigem(&cds);
    // Opening the copy takes the field names from its origin but none of its rows.
    copia.Open();
    EXPECT_EQ(copia.FieldNames(), cds.FieldNames());
    EXPECT_EQ(copia.RecordCount(), 0); // the origin reopened: a table in memory starts empty
    copia.EmptyDataSet();
    EXPECT_TRUE(copia.IsEmpty());
    // EmptyDataSet removes rows only; the two fields remain.
    EXPECT_EQ(copia.FieldCount(), 2);
}

} // namespace

namespace {

// Walks the rows as shown, in index order and through the filter. It leaves the dataset at its
// end, so callers must reposition before using the current row.
QVariantList Coluna(TConjuntoDados& d, const char* campo)
{
    QVariantList valores;
    for (d.First(); !d.Eof(); d.Next())
        valores << d.FieldByName(QString::fromLatin1(campo)).Value();
    return valores;
}

TEST(TabelaMemoria, IndicesFiltrosECamposCalculados)
{
    TTabelaMemoria cds(QStringLiteral("cdsProd"));
    // Given before CreateDataSet, which lists only the stored fields; Dobro is added to them. The
    // function fills the row by field index, so COD 3 gives 6.
    cds.DefineCamposCalculados({ QStringLiteral("Dobro") }, [](const TConjuntoDados& d, TLinhaDados& l) {
        l[d.IndiceCampo(QStringLiteral("Dobro"))] = l[d.IndiceCampo(QStringLiteral("COD"))].toInt() * 2;
    });
    cds.CreateDataSet({ QStringLiteral("COD"), QStringLiteral("DESCRICAO") });
    const QList<QPair<int, QString>> linhas { { 3, "feijão" }, { 1, "Arroz" }, { 2, "açúcar" },
        { 4, "arroz integral" } };
    for (const auto& l : linhas) {
        cds.Append();
        cds.FieldByName("COD").SetValue(l.first);
        cds.FieldByName("DESCRICAO").SetValue(l.second);
        cds.Post();
    }
    EXPECT_EQ(Coluna(cds, "Dobro"), (QVariantList { 6, 2, 4, 8 }));

    cds.AddIndex(QStringLiteral("Descricao"), QStringLiteral("descricao"));
    cds.AddIndex(QStringLiteral("Codigo"), QStringLiteral("COD"));
    cds.SetIndexName(QStringLiteral("Descricao"));
    // Case is ignored but accents are not folded: ç sorts after r, so "açúcar" (2) follows both
    // rice rows.
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 1, 4, 2, 3 })); // letter case ignored
    // Stops at the first row not below the text: "Arroz" sorts before "ARROZ I", and "arroz
    // integral" does not. When every row is below it, as with "zzz", the last row is taken.
    cds.FindNearest(QStringLiteral("ARROZ I"));
    EXPECT_EQ(cds.FieldByName("COD").AsInteger(), 4);
    cds.FindNearest(QStringLiteral("zzz"));
    EXPECT_EQ(cds.FieldByName("COD").AsInteger(), 3);

    cds.SetFilter([](const QStringList& campos, const TLinhaDados& l) {
        return l[campos.indexOf(QStringLiteral("DESCRICAO"))].toString().contains(
            QStringLiteral("ARROZ"), Qt::CaseInsensitive);
    });
    EXPECT_TRUE(cds.Filtered());
    // The filter keeps the current index, so the two rows left are still in order of description.
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 1, 4 }));
    // A row changed and one removed in the filtered view reach the whole table.
    cds.First();
    // The current row is COD 1, which becomes 10; Post recalculates Dobro to 20. Next then moves
    // to COD 4, which is deleted.
    cds.Edit();
    cds.FieldByName("COD").SetValue(10);
    cds.Post();
    EXPECT_EQ(cds.FieldByName("Dobro").AsInteger(), 20);
    cds.Next();
    cds.Delete();
    // An empty function removes the filter, showing whether the edit and the deletion reached the
    // hidden rows' table.
    cds.SetFilter({});
    cds.SetIndexName(QStringLiteral("Codigo"));
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 2, 3, 10 }));
    cds.SetIndexName(QString());
    // Without an index the rows return to the order of insertion, with 10 in the place that 1 had.
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 3, 10, 2 }));

    cds.Close();
    cds.Open();
    EXPECT_TRUE(cds.IsEmpty()); // a table without a provider opens empty again
}

} // namespace

namespace {

TEST(TabelaMemoria, LinhaPostaNoLugarComESemIndice)
{
    TTabelaMemoria cds(QStringLiteral("cdsGroupItens"));
    cds.CreateDataSet({ QStringLiteral("COD") });
    for (int cod : { 5, 3, 9 }) {
        cds.Append();
        cds.FieldByName("COD").SetValue(cod);
        cds.Post();
    }
    // Answers whether the new row goes before the other one; PoeLinha places it ahead of the first
    // row for which this is true.
    const auto crescente
        = [](const TLinhaDados& nova, const TLinhaDados& outra) { return nova[0].toInt() < outra[0].toInt(); };
    // The row at 1 (3) leaves and 4 goes before the first greater one.
    EXPECT_EQ(cds.PoeLinha(1, { 4 }, crescente), 0);
    // Taking out 3 leaves 5 and 9, and 4 goes before 5, hence the returned position 0.
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 4, 5, 9 }));
    // With -1 no row leaves. 10 precedes none of the others, so it goes to the end, at position 3.
    EXPECT_EQ(cds.PoeLinha(-1, { 10 }, crescente), 3);
    // Moves off the first row so that the RecNo check below really shows the position being reset.
    cds.Last();
    // An empty row means removal only: 4 leaves, nothing enters, and -1 says there is no new
    // position.
    EXPECT_EQ(cds.PoeLinha(0, {}, crescente), -1);
    EXPECT_EQ(cds.RecNo(), 1); // at the first row, as after opening
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 5, 9, 10 }));
    // Three rows remain, at positions 0 to 2, so 3 is out of range and is refused.
    EXPECT_THROW(cds.PoeLinha(3, { 1 }, crescente), EErroBanco);

    // The rows kept behind the shown ones follow: a new index or filter shows them all.
    cds.AddIndex(QStringLiteral("Cod"), QStringLiteral("COD"));
    cds.SetIndexName(QStringLiteral("Cod"));
    // This comparison alone would put 7 first; the active index places it between 5 and 9.
    cds.PoeLinha(-1, { 7 }, [](const TLinhaDados&, const TLinhaDados&) { return true; });
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 5, 7, 9, 10 })); // the index decides
    cds.SetFilter([](const QStringList&, const TLinhaDados& l) { return l[0].toInt() != 9; });
    // Positions count the rows shown. With 9 filtered out these are 5, 7 and 10, so position 0
    // removes 5.
    cds.PoeLinha(0, {}, crescente);
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 7, 10 }));
    cds.SetFilter({});
    // The hidden 9 returns and 5 does not, so the removal reached the full set without disturbing
    // the rows filtered out.
    EXPECT_EQ(Coluna(cds, "COD"), (QVariantList { 7, 9, 10 }));
}

} // namespace
