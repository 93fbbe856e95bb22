/*
 * Checks the look-up window that lists a table's rows in order and gives back the code of the
 * chosen one, or 0. The first tests drive the fixture's own window through its methods: the query
 * text, then opening, searching and moving, with the grid's current row following the record in
 * DMDados->tbCons. The later ones go through ConsultaTabela, answered by the scripted operator and
 * then by keys in a real window.
 */
#include "core/TDMDados.h"
#include "core/TfmConsultaTabela.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TTabelaMemoria.h"

#include "tests/core/AutorizacaoBanco.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

class ConsultaTabelaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows serve the search: 'bruno' is in lower case among capitals, and ZECA is
        // inactive, so the filter must hide it. With GIL (40) the active list runs ALICE, bruno,
        // Carla, GIL.
        b.banco->Execute("INSERT INTO CLIENTE (COD_CLI, NOME, CODIGO_BARRAS, CHK_ATIVO) VALUES (42, 'ALICE', '', 'T'), "
                         "(43, 'bruno', '', 'T'), (44, 'ZECA', '', 'F'), (45, 'Carla', '', 'T')");
        fm.Tabela = "cliente";
        fm.CampoOrdem = "nome";
        fm.CampoCodigo = "cod_cli";
        fm.CampoDescricao = "nome";
        fm.FiltroAtivo = "chk_ativo";
        fm.TopoBase = 100;
        fm.Esquerda = 200;
    }
    int Atual() { return DMDados->tbCons->FieldByName("cod_cli").AsInteger(); }

    TBancoSenhas b;
    TfmCons fm;
};

TEST_F(ConsultaTabelaTeste, TextoDaConsultaComESemFiltro)
{
    EXPECT_EQ(fm.TextoConsulta(), "SELECT cod_cli, nome FROM cliente where chk_ativo = 'T'  ORDER BY nome;");
    fm.FiltroAtivo.clear();
    EXPECT_EQ(fm.TextoConsulta(), "SELECT cod_cli, nome FROM cliente ORDER BY nome;");
}

TEST_F(ConsultaTabelaTeste, AbreNaPrimeiraLinhaEProcuraAMaisProxima)
{
    fm.FormActivate();
    // Esquerda is taken as given, while the top lies 25 below TopoBase: 100 + 25 = 125.
    EXPECT_EQ(fm.pos(), QPoint(200, 125));
    ASSERT_EQ(fm.dbgCons->rowCount(), 4); // ZECA and HANA are inactive
    EXPECT_EQ(fm.dbgCons->item(0, 1)->text(), "ALICE");
    EXPECT_EQ(fm.dbgCons->columnWidth(0), 40);
    EXPECT_EQ(fm.dbgCons->columnWidth(1), 280);
    EXPECT_EQ(Atual(), 42);
    EXPECT_EQ(fm.dbgCons->currentRow(), 0);

    fm.edConsChange("br");
    EXPECT_EQ(Atual(), 43); // case does not matter
    fm.edConsChange("c");
    EXPECT_EQ(Atual(), 45);
    fm.edConsChange("zz");
    EXPECT_EQ(Atual(), 40); // past the end: the last row (GIL)
    fm.Anterior();
    EXPECT_EQ(Atual(), 45);
    EXPECT_EQ(fm.dbgCons->currentRow(), 2);
    // The first step goes from Carla to GIL; the second finds no further row and stays there.
    fm.Proximo();
    fm.Proximo();
    EXPECT_EQ(Atual(), 40);
    fm.Escolhe();
    EXPECT_EQ(fm.CodigoEscolhido, 40);
}

TEST_F(ConsultaTabelaTeste, PeloOperadorEListaVazia)
{
    b.operador.Responde(mrOk, "bru");
    EXPECT_EQ(ConsultaTabela("cliente", "nome", "cod_cli", "nome", "chk_ativo", 10, 10), 43);
    EXPECT_EQ(b.operador.Pedidos()[0].Janela, "TfmCons");
    b.operador.Responde(mrCancel);
    EXPECT_EQ(ConsultaTabela("cliente", "nome", "cod_cli", "nome", "", 10, 10), 0);
    // An empty search text leaves the first row chosen.
    b.operador.Responde(mrOk, "");
    EXPECT_EQ(ConsultaTabela("cliente", "nome", "cod_cli", "nome", "", 10, 10), 42);
    // With no row to choose, even an accepted answer returns 0.
    b.banco->Execute("DELETE FROM CLIENTE");
    b.operador.Responde(mrOk, "a");
    EXPECT_EQ(ConsultaTabela("cliente", "nome", "cod_cli", "nome", "chk_ativo", 10, 10), 0);
}

TEST_F(ConsultaTabelaTeste, JanelaRealComTeclas)
{
    TJanelasReais janelas(b.operador, { "TfmCons" });
    QTimer::singleShot(0, [] {
        auto* fmAtivo = qobject_cast<TfmCons*>(QApplication::activeModalWidget());
        ASSERT_NE(fmAtivo, nullptr);
        // The letter lands on Carla (45), Down moves on to GIL (40) and Return accepts that row.
        QTest::keyClicks(fmAtivo->edCons, "c");
        QTest::keyClick(fmAtivo->edCons, Qt::Key_Down);
        QTest::keyClick(fmAtivo->edCons, Qt::Key_Return);
    });
    EXPECT_EQ(ConsultaTabela("cliente", "nome", "cod_cli", "nome", "chk_ativo", 10, 10), 40);

    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    EXPECT_EQ(ConsultaTabela("cliente", "nome", "cod_cli", "nome", "chk_ativo", 10, 10), 0);
}

} // namespace
