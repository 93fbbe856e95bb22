// The cash-movement window: each kind of movement recorded with the receipt numbers of its own row
// and then its authorisation receipt, the withdrawal's balance check with its half-cent tolerance,
// the refusals of the data typed, the employee's advance and the drawer's cash that each movement
// leaves.

#include "core/SessaoVenda.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TDMVendas.h"
#include "sales/TfmEntSai.h"

#include "tests/sales/CaixaTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Drives one TfmEntSai against the test database, with the operator's answers scripted through
// operadorUi. The tests compare three results of a movement: its row, its receipt and the change
// in SessaoVenda.nTotalSangria.
class CaixaMovimento : public TCaixaTeste {
protected:
    void SetUp() override
    {
        TCaixaTeste::SetUp();
        // Advances skip the employee's password unless a test asks for it; ValeDeFuncionario turns
        // this off for a while.
        ParametrosSistema.NaoAutenticaVale = true;
        janela = std::make_unique<TfmEntSai>();
    }
    void TearDown() override
    {
        // The window goes before the base tears down what it was built upon.
        janela.reset();
        TCaixaTeste::TearDown();
    }
    // The data page of the operation filled as the operator would, then "Gravar".
    void Grava(const QString& tipo, const QString& valor, const QString& descricao = {}, const QString& forma = {},
        int grupo = -1, const QString& funcionario = {})
    {
        // The operation is started first and the fields are filled over what it leaves there.
        janela->IniciaEntSai(tipo, tipo);
        janela->dbValSd->setText(valor);
        // A null description keeps the text the operation itself put in the field, while an empty
        // or blank one replaces it; the refusal tests depend on that difference.
        if (!descricao.isNull())
            janela->dbDesc->setText(descricao);
        // setEditText also takes a form that is not in the list, and index -1 below leaves no
        // group chosen.
        janela->cbForma->setEditText(forma);
        janela->cbGrupo->setCurrentIndex(grupo);
        janela->dbVale->setText(funcionario);
        // Cleared just before the click, so Textos() holds only what "Gravar" showed.
        operadorUi.Limpa();
        janela->btGravarClick();
    }
    TResultadoSql Saidas()
    {
        // The tests read the columns by position (4 is FORMA_PAG, 6 COO, 7 GNF), so a new column
        // belongs at the end. The order by code makes the last line the newest movement.
        return banco->Consulta("SELECT COD_SCAI, STATUS, VALOR, DESCRICAO, FORMA_PAG, GRUPO_PAG, COO, GNF, "
                               "SERIE_ECF, COD_FUNC, FUNC_AUTORIZADO, AUTENTICA FROM SAIDA_CAIXA ORDER BY COD_SCAI");
    }

    std::unique_ptr<TfmEntSai> janela;
};

// Runs each kind of movement in one session, so rows and the cash total accumulate from case to
// case. The advance must stay the last case, because the checks after the loop compare its VALE
// row with the last cash movement.
TEST_F(CaixaMovimento, CadaMovimentoGravadoComOsNumerosDaPropriaLinhaEDepoisImpresso)
{
    // Another till recorded movements before: the numbers are those the database gives the row.
    banco->Execute(
        "INSERT INTO SAIDA_CAIXA (COD_SCAI, COD_FUNC, STATUS, VALOR, COO, GNF) VALUES (40, 99, 'S', 1, 40, 40)");
    struct TCaso {
        const char* Tipo;
        const char* Valor;
        const char* Descricao;
        const char* Forma;
        int Grupo;
        const char* Status;
        // A null FormaPag demands a NULL column, while a null GrupoPag leaves the column
        // unchecked. Group 0 is a real code, so zero cannot mean "none" here.
        QVariant FormaPag, GrupoPag;
        double Caixa; // what the drawer's cash gains
        const char* Titulo;
        const char* Texto;
    };
    // The group is given by its position in the list, not by its code: position 2 is stored as 7.
    // Descriptions are printed in capitals, and the long one stops at 28 characters.
    const TCaso casos[] = {
        { "SUPRIMENTO", "100", nullptr, "", -1, "I", {}, {}, 100, "", "SUPRIMENTO" },
        { "SANGRIA", "30,5", nullptr, "DINHEIRO", -1, "S", 1, {}, -30.5, "", "SANGRIA DE CAIXA   (DINHEIRO)" },
        // Cheques and card slips are not the drawer's cash.
        { "SANGRIA", "20", "retirada de cheques", "CHEQUE", -1, "S", 2, {}, 0, "", "RETIRADA DE CHEQUES   (CHEQUE)" },
        // A form typed that is none of the list is stored as none, and taken from the cash.
        { "SANGRIA", "5", "cofre", "cofre", -1, "S", {}, {}, -5, "", "COFRE   (cofre)" },
        { "PAGAMENTO", "12,5", "conta de luz da loja", "", 0, "P", {}, 0, -12.5, "",
            "CONTA DE LUZ DA LOJA  (000-GERAL)" },
        { "PAGAMENTO", "7", "produtos de limpeza para a loja toda", "", 2, "P", {}, 7, -7, "",
            "PRODUTOS DE LIMPEZA PARA A L  (007-LIMPEZ)" },
        { "VALE", "50", nullptr, "", -1, "V", {}, {}, -50, "VALE DE FUNCIONARIO", "0005-ANA CAIXA" },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Texto);
        // The total keeps growing through the loop, so each case is measured by its difference:
        // after the supply of 100, a withdrawal of 30,5 must show -30.5, not 69.5.
        const double antes = SessaoVenda.nTotalSangria;
        // An advance needs dbValeExit to find the employee before "Gravar", a step that Grava does
        // not make.
        if (QLatin1String(caso.Tipo) == QLatin1String("VALE")) {
            janela->IniciaEntSai(caso.Tipo, caso.Tipo);
            janela->dbValSd->setText(caso.Valor);
            janela->dbVale->setText("5");
            ASSERT_TRUE(janela->dbValeExit());
            EXPECT_EQ(janela->dbDesc->text(), "ANA CAIXA");
            operadorUi.Limpa();
            janela->btGravarClick();
        } else {
            Grava(caso.Tipo, caso.Valor, caso.Descricao ? QString::fromUtf8(caso.Descricao) : QString(), caso.Forma,
                caso.Grupo);
        }
        EXPECT_EQ(operadorUi.Textos(), QStringList { "Confirma os dados?" });
        const auto linha = Saidas().Linhas.last();
        const int codigo = linha.value(0).toInt();
        // With row 40 already there, the new code must be above it, and COO and GNF below must
        // repeat that same code.
        EXPECT_GT(codigo, 40);
        EXPECT_EQ(linha.value(1).toString(), caso.Status);
        EXPECT_EQ(linha.value(4).isNull(), caso.FormaPag.isNull());
        // toInt() gives 0 for NULL as well, so the isNull comparison above is what tells "no form"
        // from a form.
        EXPECT_EQ(linha.value(4).toInt(), caso.FormaPag.toInt());
        EXPECT_EQ(linha.value(6).toInt(), codigo);
        EXPECT_EQ(linha.value(7).toInt(), codigo);
        EXPECT_EQ(linha.value(8).toString(), "NFC002");
        // 15 is the operator at the till and 25 the one who authorised; the receipt shows both,
        // padded to four digits.
        EXPECT_EQ(linha.value(9).toInt(), 15);
        EXPECT_EQ(linha.value(10).toInt(), 25);
        EXPECT_NE(linha.value(11).toLongLong(), 0); // stamped
        if (!caso.GrupoPag.isNull()) {
            EXPECT_EQ(linha.value(5).toInt(), caso.GrupoPag.toInt());
        }
        EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria - antes, caso.Caixa);
        const QStringList impresso = Impresso();
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(caso.Texto))) << impresso.join('|').toStdString();
        // contains() compares whole lines, so an empty title asks for a blank line in the receipt.
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(caso.Titulo))) << impresso.join('|').toStdString();
        EXPECT_TRUE(impresso.contains("Operador: 0015 MARIA"));
        EXPECT_TRUE(impresso.contains("Autorizacao: 0025"));
    }
    const TResultadoSql vale
        = banco->Consulta("SELECT COD_FUNC, DESCRICAO, VALOR, RESPONSAVEL, SERIEECF, COO FROM VALE");
    // Six of the seven cases must leave VALE alone; only the advance writes there.
    ASSERT_EQ(vale.Linhas.size(), 1);
    EXPECT_EQ(vale.Linhas[0].value(0).toInt(), 5);
    EXPECT_EQ(vale.Linhas[0].value(1).toString(), "Vale Realizado no Caixa");
    EXPECT_EQ(vale.Linhas[0].value(3).toString(), "25");
    // The COO of the advance is the code of its cash movement, which ties the two rows together.
    EXPECT_EQ(vale.Linhas[0].value(5).toInt(), Saidas().Linhas.last().value(0).toInt());
}

TEST_F(CaixaMovimento, ComprovanteEmDuasViasComOValorEAAssinatura)
{
    config->ComprovanteDuasVias = true;
    Grava("SUPRIMENTO", "100");
    const QStringList impresso = Impresso();
    // count() matches the whole line, while filter() below finds the text inside longer lines;
    // each must appear once per copy.
    EXPECT_EQ(impresso.count("Valor: 100,00"), 2) << impresso.join('|').toStdString();
    EXPECT_EQ(impresso.filter("MERCADO TESTE LTDA").size(), 2) << impresso.join('|').toStdString();
    EXPECT_EQ(impresso.filter("Assinatura").size(), 2) << impresso.join('|').toStdString();
}

TEST_F(CaixaMovimento, UmMovimentoQueNaoGravaNaoImprimeNemMudaOCaixa)
{
    // Without the table the insert cannot succeed, which forces the path of the failed recording.
    banco->Execute("DROP TABLE SAIDA_CAIXA");
    operadorUi.DefineRegra([](const TPedidoOperador& pedido) {
        // The confirmation is accepted and only the offer to try again is declined; accepting that
        // too would just lead back to the missing table.
        return TRespostaOperador { pedido.Janela == "MensagemBox" ? mrNo : mrOk, {} };
    });
    Grava("SANGRIA", "10", {}, "DINHEIRO");
    EXPECT_TRUE(operadorUi.Textos().last().startsWith("Problemas ao gravar o registro! Tenta Novamente?"));
    EXPECT_TRUE(Impresso().isEmpty());
    EXPECT_EQ(SessaoVenda.nTotalSangria, 0.0);
}

// Each form is checked against its own balance. Cash: 60 - 10 - 5 = 45. A typed form: the same
// plus the supply of 20, so 65. Cheques: 30 - 10 = 20. Cards and tickets: 20 + 5 = 25. One cent
// above is past the half-cent tolerance and is refused.
TEST_F(CaixaMovimento, ASangriaCabeNoQueAsVendasDeixaramComMeioCentavo)
{
    ParametrosSistema.VerificaSaldoSangria = true;
    Venda(2000001, 60, -10, 0, 0, 0); // 50 in cash
    Venda(2000002, 0, 0, 30, 0, 0); // 30 in cheques (or Pix)
    Venda(2000003, 0, 0, 0, 20, 5); // 25 in cards
    // Counted by mistake, these 500 would let every refused cash amount below pass.
    Venda(2000004, 500, 0, 0, 0, 0, "T"); // cancelled
    Movimento("I", 20); // a supply
    Movimento("S", 5, 1); // a cash withdrawal already made
    Movimento("S", 10, 2); // a cheque withdrawal already made
    const struct {
        const char* Forma;
        const char* Valor;
        bool Passa;
    } casos[] = {
        { "DINHEIRO", "45", true }, // exactly the cash left: the half cent lets it pass
        { "DINHEIRO", "45,01", false }, // one cent more
        { "outra", "65", true }, // a form typed: the supplies count too
        { "outra", "65,01", false },
        { "CHEQUE", "20", true },
        { "CHEQUE", "20,01", false },
        { "CARTAO", "25", true },
        { "TICKETS", "25,01", false },
    };
    // The operator declines at the confirmation: nothing is recorded.
    operadorUi.DefineRegra([](const TPedidoOperador& pedido) {
        // Declining keeps the balances the same for every case, so their order does not matter.
        return TRespostaOperador { pedido.Janela == "MensagemSat" ? mrNo : mrOk, {} };
    });
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.Forma) + " " + caso.Valor);
        Grava("SANGRIA", caso.Valor, {}, caso.Forma);
        // The balance is checked before the confirmation: a refused amount shows only the refusal,
        // and one that fits gets as far as the question.
        EXPECT_EQ(operadorUi.Textos(),
            QStringList {
                caso.Passa ? "Confirma os dados?" : QString::fromUtf8("Saldo insuficiente para esta operação!") });
    }
    // The three rows are those Movimento put there, so no case recorded anything.
    EXPECT_EQ(Saidas().Linhas.size(), 3);
    // With the check off, 1000 reaches the confirmation although only 45 is left in cash.
    ParametrosSistema.VerificaSaldoSangria = false;
    Grava("SANGRIA", "1000", {}, "DINHEIRO");
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Confirma os dados?" });
}

// Each case has one thing wrong, and expects a single message and the focus on the field to
// correct. Text that is not a number is refused like zero, and a description of blanks like an
// empty one.
TEST_F(CaixaMovimento, RecusasDosDados)
{
    const struct {
        const char* Tipo;
        const char* Valor;
        const char* Descricao;
        const char* Forma;
        const char* Mensagem;
        const char* Campo;
    } casos[] = {
        { "SUPRIMENTO", "0", "SUPRIMENTO", "", "Valor Inválido!", "dbValSd" },
        { "SUPRIMENTO", "abc", "SUPRIMENTO", "", "Valor Inválido!", "dbValSd" },
        { "PAGAMENTO", "10", "  ", "", "Descrição Inválida!", "dbDesc" },
        { "SANGRIA", "10", "SANGRIA", "", "Escolha a forma de pagamento!", "cbForma" },
        { "PAGAMENTO", "10", "LUZ", "", "Escolha um grupo para o pagamento!", "cbGrupo" },
    };
    janela->show();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Mensagem);
        Grava(caso.Tipo, caso.Valor, caso.Descricao, caso.Forma);
        EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8(caso.Mensagem) });
        // Without a focused field the name is empty, so the case fails in the comparison instead
        // of following a null pointer.
        EXPECT_EQ(janela->focusWidget() ? janela->focusWidget()->objectName() : QString(), caso.Campo);
        // The button must stay usable, so the operator can correct the field and press it again.
        EXPECT_TRUE(janela->btGravar->isEnabled());
    }
    EXPECT_TRUE(Saidas().Linhas.isEmpty());
    EXPECT_TRUE(Impresso().isEmpty());
}

// Follows the employee field through its checks in turn: code, badge, password and the limit from
// the store server. The parameters changed on the way stay in force for the steps after them.
TEST_F(CaixaMovimento, ValeDeFuncionario)
{
    janela->show();
    // Only leaves the employee field and returns whether it was accepted; nothing is recorded
    // unless "Gravar" is pressed apart.
    const auto vale = [this](const QString& valor, const QString& funcionario) {
        janela->IniciaEntSai("VALE", "Vale");
        janela->dbValSd->setText(valor);
        janela->dbVale->setText(funcionario);
        operadorUi.Limpa();
        return janela->dbValeExit();
    };
    // "ANA" is no code at all, while 99 is a valid number that no employee has; the messages
    // differ.
    EXPECT_FALSE(vale("10", "ANA"));
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Código Inválido!") });
    EXPECT_FALSE(vale("10", "99"));
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Funcionário não encontrado!") });
    EXPECT_EQ(janela->focusWidget(), janela->dbVale);
    // By badge.
    EXPECT_TRUE(vale("10", "00000555"));
    EXPECT_EQ(janela->dbDesc->text(), "ANA CAIXA");
    EXPECT_EQ(janela->focusWidget(), janela->btGravar);

    // The employee's password is asked; refused, the window stays on the employee and records nothing.
    ParametrosSistema.NaoAutenticaVale = false;
    operadorUi.DefineRegra([](const TPedidoOperador& pedido) {
        return TRespostaOperador { pedido.Janela == "TfmAutoriza" ? mrCancel : mrOk, {} };
    });
    EXPECT_FALSE(vale("10", "5"));
    EXPECT_EQ(janela->focusWidget(), janela->dbVale);
    // Pressing "Gravar" after the refusal must not get round it.
    janela->btGravarClick();
    EXPECT_TRUE(Saidas().Linhas.isEmpty());

    // The store server limits the advance: 30% of 1000 less 200 not settled yet.
    ParametrosSistema.NaoAutenticaVale = true;
    // Replaces the rule that cancelled TfmAutoriza.
    operadorUi.DefineRegra({});
    ParametrosSistema.PercVale = 30;
    ParametrosSistema.SistemaServidor = 1;
    ParametrosSistema.StringSrv = "Provider=SQLOLEDB.1;User ID=sa;Initial Catalog=BancoServidor;Data Source=.\\Norva";
    {
        // Uses the same connection string that the window will use, so both reach one database.
        // The block closes this connection before the window asks for the balance.
        TConexaoBanco servidor("servidor");
        servidor.DefineConnectionString(ParametrosSistema.StringSrv);
        servidor.Execute("CREATE TABLE FUNCIONARIO (COD_FUNC INTEGER, VLR_SALARIO_REAL FLOAT)");
        servidor.Execute("CREATE TABLE VALE (COD_FUNC INTEGER, VALOR FLOAT, DT_BAIXA DATETIME)");
        servidor.Execute("INSERT INTO FUNCIONARIO VALUES (5, 1000), (7, 800)");
        // A null DT_BAIXA marks an advance still open. Employee 5 has 150 + 50 open, so 300 - 200
        // leaves 100; the settled 400 does not count. 100,01 is refused below and 100 accepted.
        servidor.Execute("INSERT INTO VALE VALUES (5, 150, NULL), (5, 50, NULL), (5, 400, '2026-11-30'), "
                         "(7, 90, '2026-12-01')");
    }
    EXPECT_FALSE(vale("100,01", "5"));
    EXPECT_EQ(
        operadorUi.Textos(), QStringList { QString::fromUtf8("Saldo Insuficiente!\rValor disponível: R$ 100,00") });
    EXPECT_TRUE(vale("100", "5"));
    // Every advance settled: the whole percentage of the salary.
    bool consultou = false;
    // The 90 of employee 7 is settled, so 30% of 800 stays whole at 240. The flag tells a balance
    // really read from a query that failed.
    EXPECT_DOUBLE_EQ(DMVendas->SVR_ConsultaSaldoVales(7, &consultou), 240.0);
    EXPECT_TRUE(consultou);
    // A store server that cannot answer does not limit the advance.
    ParametrosSistema.StringSrv = "Provider=SQLOLEDB.1;User ID=sa;Initial Catalog=SemTabelas;Data Source=.\\Norva";
    // This database has no tables, so the query fails: the operator is warned, and 5000 passes
    // although the limit was 100 before.
    EXPECT_TRUE(vale("5000", "5"));
    EXPECT_TRUE(
        operadorUi.Textos().value(0).startsWith(QString::fromUtf8("Não foi possível consultar vales no servidor!\r")));
}

TEST_F(CaixaMovimento, EnterLevaAoProximoCampoDeCadaOperacao)
{
    janela->show();
    janela->activateWindow();
    // The rest compares focus after each key, so there is no point in going on if the window does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const struct {
        const char* Tipo;
        // Picks the expected field from the window at the moment of the check.
        std::function<QWidget*(TfmEntSai&)> Depois;
    } casos[] = {
        { "SUPRIMENTO", [](TfmEntSai& j) { return j.btGravar; } },
        { "SANGRIA", [](TfmEntSai& j) { return j.cbForma; } },
        { "PAGAMENTO", [](TfmEntSai& j) { return j.dbDesc; } },
        { "VALE", [](TfmEntSai& j) { return j.dbVale; } },
    };
    for (const auto& caso : casos) {
        janela->IniciaEntSai(caso.Tipo, caso.Tipo);
        QTest::keyClicks(janela->dbValSd, "12.5");
        // The point typed is shown as the decimal comma.
        EXPECT_EQ(janela->dbValSd->text(), "12,5");
        QTest::keyClick(janela->dbValSd, Qt::Key_Return);
        EXPECT_EQ(janela->focusWidget(), caso.Depois(*janela)) << caso.Tipo;
        // Emptied so the next case does not type after the 12,5 of this one.
        janela->dbValSd->clear();
    }
    janela->IniciaEntSai("PAGAMENTO", "Pagamento");
    // A payment has one more step: from the description Enter goes on to the group.
    QTest::keyClick(janela->dbDesc, Qt::Key_Return);
    EXPECT_EQ(janela->focusWidget(), janela->cbGrupo);
    QTest::keyClick(janela->dbValSd, Qt::Key_Escape);
    EXPECT_EQ(janela->result(), QDialog::Rejected);
}

// The drawer must hold 50 + 20 - 5 - 3 = 62. The 30 in cheques stay out both when sold and when
// withdrawn: counting only the sale would give 92, only the withdrawal 32.
TEST_F(CaixaMovimento, ODinheiroDaGavetaNaoContaChequesNemSuasSangrias)
{
    Venda(2000001, 60, -10, 30, 0, 0); // 50 in cash and 30 in cheques
    Movimento("I", 20);
    Movimento("S", 5, 1);
    Movimento("S", 30, 2); // the cheques withdrawn
    Movimento("P", 3); // a bill paid in cash
    double dinheiro = 0;
    double vendas = 0;
    // Asks for operator 15 on the day of the movements; the two totals come back through the last
    // arguments.
    DMVendas->TotaisOperador(15, QDate(2026, 12, 21), dinheiro, vendas);
    EXPECT_DOUBLE_EQ(dinheiro, 50 + 20 - 5 - 3);
}

TEST_F(CaixaMovimento, BotoesPelosDireitosDoSupervisorEPelasOpcoes)
{
    ParametrosSistema.CartaoPrePago = false;
    ParametrosSistema.RecebePrazo = true;
    ParametrosSistema.BotaoAbreGaveta = true;
    // A second window, because the fixture's own was built before these options were set.
    TfmEntSai outra;
    outra.AplicaDireitos(false, true);
    // The drawer button is off too, although BotaoAbreGaveta is on: the option does not replace
    // the right.
    for (QPushButton* botao :
        { outra.btSuprimento, outra.btSangria, outra.btPagamentos, outra.btVale, outra.btAbreGaveta })
        EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    EXPECT_TRUE(outra.btResumo->isEnabled());
    // Options hide a button, while missing rights only disable it.
    EXPECT_TRUE(outra.btPrePago->isHidden());
    EXPECT_FALSE(outra.btConvenio->isHidden());
    // Each entry is the code in three digits, a dash and the name. The codes have gaps (000, then
    // 003), so a position in the list is not a code.
    EXPECT_EQ(outra.cbGrupo->count(), 3);
    EXPECT_EQ(outra.cbGrupo->itemText(0), "000-GERAL");
    EXPECT_EQ(outra.cbGrupo->itemText(1), "003-FORNECEDORES");
    // What other areas carry is not part of this program yet.
    operadorUi.Limpa();
    outra.btConvenioClick();
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Função não habilitada!") });
}

} // namespace
