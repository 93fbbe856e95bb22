// The structure upgrade on the embedded database: what the first start creates, what a later start
// leaves alone, and the repairs.

#include "core/CatalogoEstrutura.h"
#include "core/RotinasEstrutura.h"
#include "core/TDMBancoXml.h"
#include "core/TDMDados.h"
#include "platform/db/CatalogosSqlite.h"

#include "tests/core/EstruturaTeste.h"

#include <QDir>
#include <QFile>

namespace {

// The tables of the sales database with their number of columns, as the table catalogue lists them
// (the first columns and those added later together).
const std::pair<const char*, int> tabelasVenda[] = { { "VND_NOTA", 53 }, { "VND_ITEM", 46 }, { "KIT_VND", 7 },
    { "vnd_item_obs", 2 }, { "log_autoriza", 10 }, { "CLIENTE_CONDICAO_PRECO", 3 }, { "CONDICAO_PRECO", 4 },
    { "CONDICAO_PRECO_DEPART", 8 }, { "promocao_agenda", 11 }, { "promocao_qtde", 10 }, { "promocao_qtde_item", 5 },
    { "promocao_escala_valor", 6 }, { "promocao_lista_produtos", 6 }, { "promocao_qtde_presente", 6 },
    { "promocao_cfg", 1 }, { "sct_cfg", 2 }, { "vnd_nota_pgto", 5 }, { "vnd_nota_forma_pag", 8 },
    { "vnd_item_cancel_mobile", 12 }, { "trf_executada", 5 }, { "nfe_cancelada", 9 }, { "nfe_Inutiliza", 10 },
    { "cad_cst", 3 }, { "icms_uf", 3 }, { "fcp_ncm", 28 }, { "nfe_terminal_status", 19 },
    { "nfe_documento_eletronico", 41 }, { "vnd_item_imp_nf", 45 }, { "nfe_cfg_adicional", 5 }, { "ncm_list", 4 },
    { "ncm_cest", 2 }, { "nfe_versao_tabelas", 2 }, { "nfe_sat_cfg", 18 }, { "nfe_sat_documento", 18 },
    { "nfe_sat_status", 4 }, { "nfe_sat_pagamento", 22 }, { "CAD_POS", 7 }, { "CAD_TEF_AVULSO", 21 },
    { "cpp_movimentacao", 9 }, { "cpp_produto_desconto", 4 }, { "adm_voucher_auto", 9 }, { "dotz_cfg", 4 },
    { "pse_pix", 10 }, { "pse_config", 11 }, { "mch_pix", 6 }, { "troco_solidario", 6 }, { "excecao_replicacao", 4 },
    // The back office's tables that the terminal reads, which an embedded database lacks.
    { "BARRAS_VINCULADA", 3 }, { "IMAGEM_DEPART", 2 }, { "INTEGRADOR_STATUS", 10 } };

// The tables that each XML database must hold. The sales database has an nfe_documento too, but
// with 11 columns instead of 20, so a count is only meaningful on the right connection.
const std::pair<const char*, int> tabelasXml[]
    = { { "nfe_documento", 20 }, { "nfe_cancelada", 9 }, { "nfe_inutiliza", 10 } };

int Colunas(TConexaoBanco* c, const char* tabela)
{
    return c
        ->Consulta(QStringLiteral("SELECT name FROM pragma_table_info(:psTabela)"), { "psTabela" },
            { QString::fromLatin1(tabela) })
        .Linhas.size();
}

// The columns that the upgrade gives to the back office's tables (those of the test sales database).
const std::pair<const char*, const char*> colunasDoTerminal[] = { { "CLIENTE", "COMPLEMENTO" },
    { "PRODUTO", "PERC_IBPT_FED" }, { "PRODUTO", "COD_PIS" }, { "PRODUTO", "COD_COFINS" }, { "PRODUTO", "CST" },
    { "PRODUTO", "PERC_ICMS_BRUTO" }, { "PRODUTO", "COD_CBENEF" }, { "ID_CUPOM", "EMAIL" },
    { "CONFIGURACAO", "CRT_C21" }, { "CONFIGURACAO", "CHK_NAO_DESMEMBRAR_KIT" },
    { "CONFIGURACAO", "COD_VERSAO_ESTRUTURA" }, { "nfe_cfg", "server_smtp" }, { "nfe_cfg", "email" },
    { "nfe_cfg", "psmail" }, { "nfe_cfg", "user_email" }, { "nfe_cfg", "porta_email" }, { "nfe_cfg", "email_auto" },
    { "nfe_cfg", "chk_ssl" }, { "nfe_cfg", "chk_tls" }, { "nfe_cfg", "cod_bltec" }, { "nfe_cfg", "chk_cfop_revenda" },
    { "nfe_cfg", "chk_cst_cadastro" }, { "nfe_cfg", "chk_pis_cof_sn_cadastro" }, { "CAD_TEF", "FLG_DC" },
    { "CAD_TEF", "NSU" }, { "CAD_TEF", "REDE_ADQUIRENTE" }, { "CAD_TEF", "AUTORIZACAO" }, { "CAD_TEF", "PARCELAS" },
    { "CAD_TEF", "CNPJ" }, { "CAD_TEF", "NUM_CARTAO" }, { "CAD_TEF", "ID" }, { "LOJA", "CHK_APENAS_CFOP_REV" },
    { "LOJA", "REGIME_TRIB" }, { "CMD_NOTA", "FLG_TIPO_DOC" }, { "CMD_NOTA", "CHK_CANCELADO" },
    { "CMD_NOTA", "CNPJ_CPF" }, { "CMD_NOTA", "CONTATO" }, { "CMD_NOTA", "HORA_FINAL" }, { "CMD_NOTA", "VLR_SINAL" },
    { "CMD_NOTA", "NUM_OCUPANTE" }, { "CMD_NOTA", "COD_VINCULO" }, { "CMD_ITEM", "CHK_PRECO_COMANDA" } };

// Takes from the tables of the test sales database the columns that the upgrade gives them (those of
// `so`, or of every table): the tables as an older back office made them.
void TiraColunasDoTerminal(TConexaoBanco* banco, const char* so = nullptr)
{
    // One ALTER TABLE for each column, as SQLite drops one at a time. The comparison with `so`
    // heeds case, so the name must be spelled as in the list above.
    for (const auto& [tabela, coluna] : colunasDoTerminal) {
        if (!so || qstrcmp(so, tabela) == 0)
            banco->Execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(tabela, coluna));
    }
}

// The back office's tables as a store's database has them: those of the test sales database from an
// older back office, its token column narrower, and two tables that the demo store lacks.
void CriaTabelasDaRetaguarda(TConexaoBanco* venda)
{
    // Must come before the upgrade runs: it removes what VerificaEstrutura is then expected to put
    // back.
    TiraColunasDoTerminal(venda);
    venda->Execute(QStringLiteral("ALTER TABLE nfe_cfg DROP COLUMN token_uf"));
    // A width of 20 is under the limit of 35, so the upgrade has to widen the column to 36.
    venda->Execute(QStringLiteral("ALTER TABLE nfe_cfg ADD token_uf varchar(20)"));
    for (const char* sql :
        { "CREATE TABLE nfe_documento (cod_vnd_nota int NOT NULL PRIMARY KEY, data_emissao datetime)",
            "CREATE TABLE tef_bandeiras (cod_bandeira int NOT NULL PRIMARY KEY)" })
        venda->Execute(QString::fromLatin1(sql));
    // Rows that exist before the upgrade show what the new columns hold in old data: a default
    // value or NULL.
    venda->Execute(QStringLiteral("INSERT INTO tef_bandeiras (cod_bandeira) VALUES (1)"));
    venda->Execute(QStringLiteral("INSERT INTO LOJA (COD_LOJA) VALUES (1)"));
}

// Looks in sqlite_master of the catalogue the connection is in, so an XML database must be
// selected with USE first. The name is compared with its exact case.
bool TemIndice(TConexaoBanco* c, const char* nome)
{
    return !c->Consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = :n"),
                 { QStringLiteral("n") }, { QString::fromLatin1(nome) })
                .Linhas.isEmpty();
}

// SQLite raises this number whenever the schema changes, so two equal readings mean that no table,
// column or index was made or dropped in between. A missing result reads as 0.
int VersaoEsquema(TConexaoBanco* c)
{
    return c->Consulta(QStringLiteral("PRAGMA schema_version")).Linhas.value(0).value(0).toInt();
}

// The first pass starts from the older back office's tables and must end with the full structure.
// The second, after a restart, must find nothing to do.
TEST_F(TerminalEstrutura, PrimeiraPartidaCriaTudoEASegundaSoPergunta)
{
    ReiniciaNoBancoVendas();
    CriaTabelasDaRetaguarda(DMConnect->DBVenda);
    DMDados->VerificaEstrutura();

    TConexaoBanco* venda = DMConnect->DBVenda;
    for (const auto& [tabela, colunas] : tabelasVenda)
        EXPECT_EQ(Colunas(venda, tabela), colunas) << tabela;
    // Column counts say nothing about keys, so a generated key, a single id and a four-column key
    // are checked by name.
    EXPECT_EQ(venda->ChavePrimaria("nfe_documento_eletronico"), QStringList { "autonum" });
    EXPECT_EQ(venda->ChavePrimaria("vnd_item_cancel_mobile"), QStringList { "id" });
    EXPECT_EQ(
        venda->ChavePrimaria("vnd_item_imp_nf"), (QStringList { "nf_modelo", "nf_serie", "nf_numero", "nf_item" }));
    // The columns added to the back office's tables: each as the demo store's database has it again.
    const std::pair<const char*, int> retaguarda[] = { { "CLIENTE", 33 }, { "PRODUTO", 38 }, { "ID_CUPOM", 7 },
        { "CONFIGURACAO", 30 }, { "nfe_documento", 11 }, { "nfe_cfg", 25 }, { "CAD_TEF", 16 }, { "LOJA", 18 },
        { "tef_bandeiras", 3 }, { "CMD_NOTA", 22 }, { "CMD_ITEM", 18 } };
    // The counts include what was there before: nfe_documento was made with 2 columns and gains 9,
    // tef_bandeiras had 1 and gains 2.
    for (const auto& [tabela, colunas] : retaguarda)
        EXPECT_EQ(Colunas(venda, tabela), colunas) << tabela;
    EXPECT_EQ(venda->LarguraColuna("nfe_cfg", "token_uf"), 36);
    EXPECT_EQ(Valor("SELECT REGIME_TRIB FROM LOJA").toInt(), 0); // NOT NULL DEFAULT fills the row there was
    EXPECT_TRUE(Valor("SELECT chk_ativo FROM tef_bandeiras").isNull()); // NULL DEFAULT leaves it NULL

    // The XML database of the half-year (21/12/2026) and the archive, each with the three tables.
    for (const char* banco : { "BancoXML_2026_07", "BancoXML_until_2022" }) {
        ASSERT_TRUE(CatalogoSqliteExiste(banco)) << banco;
        // One connection serves all the XML databases, and USE chooses which of them the counts
        // and index checks below read.
        DMConnect->dbXml->Execute(QStringLiteral("USE ") + banco);
        for (const auto& [tabela, colunas] : tabelasXml)
            EXPECT_EQ(Colunas(DMConnect->dbXml, tabela), colunas) << banco << "." << tabela;
        for (const TIndiceEstrutura& indice : IndicesBancoXmlEmbutido())
            EXPECT_TRUE(TemIndice(DMConnect->dbXml, indice.Nome)) << banco << "." << indice.Nome;
    }
    // The sales database's look-ups by a sale, a barcode or an NCM have their indexes (this home has
    // no CEST table to index).
    for (const TIndiceEstrutura& indice : IndicesVendaEmbutida())
        EXPECT_EQ(TemIndice(venda, indice.Nome), venda->TabelaExiste(QString::fromLatin1(indice.Tabela)))
            << indice.Nome;
    // The loop above only asks that index and table go together; here the index itself is
    // required.
    EXPECT_TRUE(TemIndice(venda, "ix_vnd_item_nota_total"));
    // The loop ended in the archive, so the connection goes back to the half-year. There
    // nfe_documento is keyed by sale and emission mode, while the sales database's table is keyed
    // by the sale alone.
    DMConnect->dbXml->Execute("USE BancoXML_2026_07");
    EXPECT_EQ(DMConnect->dbXml->ChavePrimaria("nfe_documento"), (QStringList { "cod_vnd_nota", "modo_emissao" }));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM icms_uf").toInt(), 27);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM fcp_ncm").toInt(), 20);
    // A clean first start asks the operator nothing; if a message did come up, its text is printed
    // with the failure.
    EXPECT_TRUE(operador.Pedidos().isEmpty()) << operador.Textos().join(" | ").toStdString();
    EXPECT_TRUE(log.contains("Verificando estrutura CMD..."));

    // Kept as a number because the restart makes the connections anew; from here on the sales
    // connection is read from DMConnect again, not from `venda`.
    const int versaoVenda = VersaoEsquema(venda);
    Reinicia();
    DMDados->VerificaEstrutura();
    EXPECT_EQ(Alteracoes().join("\n").toStdString(), "");
    // Backs up the empty list of changes: the schema version in the file itself has not moved
    // either.
    EXPECT_EQ(VersaoEsquema(DMConnect->DBVenda), versaoVenda);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

// The new index also starts with COD_VND_NOTA, so it serves the look-ups of the old one, and it
// carries the excluded flag and the total as well, so a sale can be summed from the index alone.
TEST_F(TerminalEstrutura, IndiceAntigoDosItensDaLugarAoQueCobreOTotal)
{
    ReiniciaNoBancoVendas();
    CriaTabelasDaRetaguarda(DMConnect->DBVenda);
    DMDados->VerificaEstrutura();
    // The index of a sale's items as the version before made it.
    DMConnect->DBVenda->Execute("DROP INDEX ix_vnd_item_nota_total");
    DMConnect->DBVenda->Execute("CREATE INDEX ix_vnd_item_nota ON VND_ITEM (COD_VND_NOTA)");

    Reinicia();
    DMDados->VerificaEstrutura();
    // The order matters: the new index is created before the old one is dropped, so a start that
    // ends between the two still leaves the items indexed by sale.
    EXPECT_EQ(Alteracoes().join("\n").toStdString(),
        "DBVenda: CREATE INDEX IF NOT EXISTS ix_vnd_item_nota_total ON VND_ITEM (COD_VND_NOTA, CHK_EXCLUIDO, "
        "VLR_PRECO_TOTAL)\nDBVenda: DROP INDEX ix_vnd_item_nota");
    EXPECT_TRUE(TemIndice(DMConnect->DBVenda, "ix_vnd_item_nota_total"));
    EXPECT_FALSE(TemIndice(DMConnect->DBVenda, "ix_vnd_item_nota"));

    // Both there (a start ended between the two): the old one goes, nothing else changes.
    DMConnect->DBVenda->Execute("CREATE INDEX ix_vnd_item_nota ON VND_ITEM (COD_VND_NOTA)");
    Reinicia();
    DMDados->VerificaEstrutura();
    // No CREATE INDEX is listed this time: the upgrade sees that the new index is there and does
    // not send the statement, even though IF NOT EXISTS would make it harmless.
    EXPECT_EQ(Alteracoes().join("\n").toStdString(), "DBVenda: DROP INDEX ix_vnd_item_nota");
    EXPECT_FALSE(TemIndice(DMConnect->DBVenda, "ix_vnd_item_nota"));
}

TEST_F(TerminalEstrutura, TabelaAntigaRecebeSoAColunaQueLheFalta)
{
    ReiniciaNoBancoVendas();
    CriaTabelasDaRetaguarda(DMConnect->DBVenda);
    DMDados->VerificaEstrutura();
    TConexaoBanco* venda = DMConnect->DBVenda;
    // A table as an earlier version made it: without qtde_limite.
    venda->Execute("DROP TABLE promocao_qtde");
    // Nine columns out of the ten in tabelasVenda, so exactly one ALTER TABLE is expected and the
    // table must not be made again.
    venda->Execute("CREATE TABLE promocao_qtde (id_promo int NOT NULL PRIMARY KEY, id_agenda int, descricao "
                   "varchar(100), qtde_prod float, perc_desconto float, vlr_preco float, flg_tipo varchar(1), "
                   "chk_ativo varchar(1) NOT NULL DEFAULT ('T'), flg_origem varchar(1))");
    // The row shows that the table is altered in place: it is still there afterwards, with NULL in
    // the new column.
    venda->Execute("INSERT INTO promocao_qtde (id_promo) VALUES (7)");
    // A view holding a table's name counts as that table.
    venda->Execute("DROP TABLE promocao_cfg");
    // The view has the table's single column, so there is nothing to add. Were it not counted as
    // the table, a CREATE TABLE would fail on the name already taken.
    venda->Execute("CREATE VIEW promocao_cfg AS SELECT 'x' AS sct_hash");

    Reinicia();
    DMDados->VerificaEstrutura();
    EXPECT_EQ(Alteracoes().join("\n").toStdString(), "DBVenda: ALTER TABLE promocao_qtde ADD qtde_limite int");
    EXPECT_TRUE(Valor("SELECT qtde_limite FROM promocao_qtde WHERE id_promo = 7").isNull());
    EXPECT_EQ(Valor("SELECT type FROM sqlite_master WHERE name = 'promocao_cfg'").toString(), "view");
}

TEST_F(TerminalEstrutura, DocumentosDeVersaoAnteriorRecebemAReservaDoEnvio)
{
    ReiniciaNoBancoVendas();
    CriaTabelasDaRetaguarda(DMConnect->DBVenda);
    DMDados->VerificaEstrutura();
    // The half-year's documents as an earlier version made them: without the send queue's claim.
    TConexaoBanco* xml = DMConnect->dbXml;
    xml->Execute("USE BancoXML_2026_07");
    // Leaves 18 of the 20 columns, which the next start has to bring back to 20.
    for (const char* coluna : { "envio_dono", "envio_inicio" })
        xml->Execute(QStringLiteral("ALTER TABLE nfe_documento DROP COLUMN %1").arg(QLatin1String(coluna)));
    // A document not yet sent, stored before the claim columns return; it must come through the
    // upgrade with no owner.
    xml->Execute("INSERT INTO nfe_documento (cod_vnd_nota, modo_emissao, flg_enviada) VALUES (7, 1, 'F')");

    Reinicia();
    DMDados->VerificaEstrutura();
    // The restart made a new connection, so the database is chosen again before the table is read.
    DMConnect->dbXml->Execute("USE BancoXML_2026_07");
    EXPECT_EQ(Colunas(DMConnect->dbXml, "nfe_documento"), 20);
    EXPECT_TRUE(DMConnect->dbXml->Consulta("SELECT envio_dono FROM nfe_documento WHERE cod_vnd_nota = 7")
                    .Linhas.value(0)
                    .value(0)
                    .isNull());
}

// A width of token_uf before the check and the width expected after it.
struct TCasoToken {
    int Largura;
    int Depois;
};
class LarguraToken : public TerminalEstrutura, public ::testing::WithParamInterface<TCasoToken> { };

// The limit is tested from both sides: 34 is widened to 36, while 35 is left at 35 and not rounded
// up.
TEST_P(LarguraToken, AlargadaAte36SoQuandoTemMenosDe35)
{
    ReiniciaNoBancoVendas();
    // SQLite cannot change a column's declared type in place, so the test drops the column and
    // adds it with the width of the case.
    DMConnect->DBVenda->Execute(QStringLiteral("ALTER TABLE nfe_cfg DROP COLUMN token_uf"));
    DMConnect->DBVenda->Execute(QStringLiteral("ALTER TABLE nfe_cfg ADD token_uf varchar(%1)").arg(GetParam().Largura));
    // Forgets the test's own ALTER TABLE statements, so that the count below covers only what
    // VerificaCampoToken sends.
    comandos.clear();
    // The token is stored before the widening, which must not lose or alter it.
    DMConnect->DBVenda->Execute("INSERT INTO nfe_cfg (cnpj, token_uf) VALUES ('11222333000181', 'CSC-0001')");
    DMDados->VerificaCampoToken();
    EXPECT_EQ(DMConnect->DBVenda->LarguraColuna("nfe_cfg", "token_uf"), GetParam().Depois);
    EXPECT_EQ(Valor("SELECT token_uf FROM nfe_cfg").toString(), "CSC-0001");
    EXPECT_EQ(Alteracoes().filter("alter column").size(), GetParam().Largura <= 34 ? 1 : 0);
    // A second check must send nothing: a widened column is now 36, and the others were already
    // over the limit.
    comandos.clear();
    DMDados->VerificaCampoToken();
    EXPECT_TRUE(Alteracoes().isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Casos, LarguraToken,
    ::testing::Values(TCasoToken { 20, 36 }, TCasoToken { 34, 36 }, TCasoToken { 35, 35 }, TCasoToken { 36, 36 }));

// The series is the sale's code divided by 1,000,000 with the remainder dropped: 3000125 gives 3,
// 2000001 gives 2 and 12999999 gives 12, not 13.
TEST_F(TerminalEstrutura, SerieDaVendaPeloCodigo)
{
    DMDados->VerificaEstrutura();
    // Both 0 and NULL stand for a missing series, so each has a row here; 1000005 already has its
    // series and keeps it.
    DMConnect->DBVenda->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, NF_SERIE) VALUES (3000125, 0), (2000001, NULL), "
                                "(1000005, 1), (12999999, 0)");
    comandos.clear();
    DMDados->VerificaSerieNull();
    // Sorted by code, not in the order of insertion: 1000005, 2000001, 3000125, 12999999, hence
    // the expected 1, 2, 3, 12.
    const auto r = DMConnect->DBVenda->Consulta("SELECT COD_VND_NOTA, NF_SERIE FROM VND_NOTA ORDER BY COD_VND_NOTA");
    ASSERT_EQ(r.Linhas.size(), 4);
    EXPECT_EQ(r.Linhas[0][1].toInt(), 1);
    EXPECT_EQ(r.Linhas[1][1].toInt(), 2);
    EXPECT_EQ(r.Linhas[2][1].toInt(), 3);
    EXPECT_EQ(r.Linhas[3][1].toInt(), 12);
    EXPECT_EQ(r.Linhas[2][1].typeId(), QMetaType::LongLong); // integer division, not 3.000125
    comandos.clear();
    // Every row now has a series, so running the repair again must change nothing.
    DMDados->VerificaSerieNull();
    EXPECT_TRUE(Alteracoes().isEmpty());
}

// A day and the XML database that belongs to it, named by the year and the first month of the
// half-year, 01 or 07.
struct TCasoSemestre {
    QDate Dia;
    const char* Banco;
};
class Semestre : public TerminalEstrutura, public ::testing::WithParamInterface<TCasoSemestre> { };

TEST_P(Semestre, BancoXmlDoSemestreDoDia)
{
    // The last second of the day: 30 June at 23:59:59 still belongs to 2026_01, and 1 July is
    // already 2026_07. The clock must be set before the restart.
    relogio.Define(QDateTime(GetParam().Dia, QTime(23, 59, 59)));
    Reinicia(); // the XML connection takes the half-year when it is made
    EXPECT_EQ(NomeBancoXmlAtual(), GetParam().Banco);
    DMDados->VerificaEstrutura();
    EXPECT_TRUE(CatalogoSqliteExiste(GetParam().Banco));
    EXPECT_EQ(DMConnect->dbXml->Catalogo(), GetParam().Banco);
    EXPECT_EQ(Colunas(DMConnect->dbXml, "nfe_documento"), 20);
}
INSTANTIATE_TEST_SUITE_P(Dias, Semestre,
    ::testing::Values(TCasoSemestre { QDate(2026, 6, 30), "BancoXML_2026_01" },
        TCasoSemestre { QDate(2026, 7, 1), "BancoXML_2026_07" },
        TCasoSemestre { QDate(2027, 1, 1), "BancoXML_2027_01" }));

// One database that cannot be made must not stop the start: the operator is told, the remaining
// steps run, and a later start makes up for it.
TEST_F(TerminalEstrutura, BancoQueNaoSeCriaEAvisadoEORestoSegue)
{
    ReiniciaNoBancoVendas();
    // The archive's file cannot be made: its name leads to a folder that does not exist.
    QDir().mkpath(PastaBancosSqlite());
    // A link whose target folder is missing: opening the database follows the link and cannot
    // create the file. The folder of the link itself must exist first, hence the mkpath.
    ASSERT_TRUE(QFile::link(home.Caminho() + "nao/existe/arquivo.db", PastaBancosSqlite() + "BancoXML_until_2022.db"));
    CriaTabelasDaRetaguarda(DMConnect->DBVenda);
    DMDados->VerificaEstrutura();

    const QStringList textos = operador.Textos();
    // The single failure gives two messages, first the one of the creation itself and then the one
    // of the XML step; a third would mean that another step failed too.
    ASSERT_EQ(textos.size(), 2) << textos.join(" | ").toStdString() << log.join("\n").toStdString();
    EXPECT_TRUE(textos[0].startsWith("Erro ao criar banco de dados\r")) << textos[0].toStdString();
    EXPECT_TRUE(textos[1].startsWith("BancoXML: \r")) << textos[1].toStdString();
    EXPECT_TRUE(log.filter("Erro ao criar banco de dados").size() >= 1);
    // What follows still ran, and the XML connection is back in the current half-year.
    EXPECT_EQ(DMConnect->dbXml->Catalogo(), "BancoXML_2026_07");
    EXPECT_EQ(Colunas(DMConnect->dbXml, "nfe_documento"), 20);
    // Each of these comes from a different part of the upgrade: rows filled in, columns added to
    // the back office's tables, and the token's width.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM icms_uf").toInt(), 27);
    EXPECT_EQ(Colunas(DMConnect->DBVenda, "CMD_ITEM"), 18);
    EXPECT_EQ(DMConnect->DBVenda->LarguraColuna("nfe_cfg", "token_uf"), 36);

    // The next start tries again, and succeeds once the file can be made.
    QFile::remove(PastaBancosSqlite() + "BancoXML_until_2022.db");
    Reinicia();
    DMDados->VerificaEstrutura();
    // The operator's list runs on across the restart, so still 2 means that the second start
    // raised no message.
    EXPECT_TRUE(operador.Textos().size() == 2);
    EXPECT_TRUE(CatalogoSqliteExiste("BancoXML_until_2022"));
}

// With no sales database the upgrade keeps to the tabs' own connection and passes over the rest
// without asking the operator.
TEST_F(TerminalEstrutura, SemBancoDeVendasSoAsComandas)
{
    ReiniciaNoBancoVendas();
    // Both tabs' tables lose their added columns on DBComanda, so the 22 columns found later can
    // only come from the upgrade.
    TiraColunasDoTerminal(DMConnect->DBComanda, "CMD_NOTA");
    TiraColunasDoTerminal(DMConnect->DBComanda, "CMD_ITEM");
    DMConnect->DBVenda->DefineConnectionString("Provider=SQLOLEDB.1;Data Source=.\\Norva"); // no database
    // Drops the test's own commands, so that the filter below sees only those of
    // VerificaEstrutura.
    comandos.clear();
    DMDados->VerificaEstrutura();
    // Each recorded command starts with the name of its connection, so the pattern catches
    // anything sent to the sales or the XML database, queries included.
    EXPECT_TRUE(comandos.filter(QRegularExpression("^DBVenda|^dbXml")).isEmpty()) << comandos.join("\n").toStdString();
    EXPECT_EQ(Colunas(DMConnect->DBComanda, "CMD_NOTA"), 22);
    // The colon tells this line from "Verificando estrutura CMD...", which the filter does not
    // match.
    EXPECT_EQ(log.filter("Verificando estrutura: ").size(), 1);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST_F(TerminalEstrutura, SemBancoDeComandasNadaEAvisado)
{
    DMDados->VerificaEstrutura();
    // The filter looks for the text anywhere in the command; on failure the matching commands are
    // printed.
    EXPECT_EQ(Alteracoes().filter("CMD_").size(), 1) << Alteracoes().filter("CMD_").join("\n").toStdString();
    EXPECT_FALSE(log.contains(QString::fromUtf8("Não foi possível criar o campo chk_preco_comanda")));
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

// With no connection the helpers report by their result, false or 0. CriaBanco is the exception:
// it throws, and its message joins a heading and the cause with a carriage return.
TEST(RotinasEstrutura, TextosECasosDeFalha)
{
    EXPECT_EQ(TextoCriaCampo("LOJA", "REGIME_TRIB", "Int NOT NULL DEFAULT 0").toStdString(),
        "ALTER TABLE LOJA ADD REGIME_TRIB Int NOT NULL DEFAULT 0");
    EXPECT_EQ(TextoCriaTabela("promocao_cfg", "(sct_hash varchar(64))").toStdString(),
        "CREATE TABLE promocao_cfg (sct_hash varchar(64))");
    EXPECT_FALSE(BancoExiste(nullptr, "BancoXML_2026_07"));
    EXPECT_EQ(TamanhoCampo("t", "c", nullptr), 0);
    EXPECT_FALSE(CriaCampo("t", "c", "int", nullptr));
    EXPECT_FALSE(CriaTabela("t", "(c int)", nullptr));
    try {
        CriaBanco(nullptr, "BancoXML_2026_07", "C:\\NorvaNFC\\BancoDados");
        // Reached only if CriaBanco returned normally, which would be the failure here.
        FAIL();
    } catch (const std::exception& erro) {
        EXPECT_EQ(MensagemErro(erro).toStdString(), "Erro ao criar banco de dados\rconexão inexistente");
    }
}

// The instance is what follows the backslash in Data Source, trimmed of spaces. Without a
// backslash the whole server name is taken, so " servidor " gives "servidor", and an empty source
// gives an empty name.
TEST_F(TerminalEstrutura, InstanciaDoServidor)
{
    TConexaoBanco c("x");
    const std::pair<const char*, const char*> casos[]
        = { { "SERVIDOR\\Norva", "Norva" }, { " servidor ", "servidor" }, { ".\\ Vorel ", "Vorel" }, { "", "" } };
    for (const auto& [fonte, instancia] : casos) {
        c.DefineConnectionString(QStringLiteral("Provider=SQLOLEDB.1;Initial Catalog=B;Data Source=") + fonte);
        EXPECT_EQ(DMDados->AchaInstanciaBanco(&c).toStdString(), instancia) << fonte;
    }
}

} // namespace
