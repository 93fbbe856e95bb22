// The code field of the sales screen worked with the keyboard: scans and typed codes, the
// multiplier, Enter, the comanda card, and the function keys with and without an open receipt.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "sales/TBarraStatus.h"

#include "tests/sales/TFechamentoObservado.h"
#include "tests/sales/TecladoTeste.h"

#include <QLabel>
#include <QTabWidget>

namespace {

class TecladoBarras : public TTecladoTeste {
protected:
    // Every routine that a function key may open records its name here.
    void GravaAcoes() { areas.Define(); }
    TAreasGravadas areas;
    QStringList& acoes = areas.Acoes;
};

TEST_F(TecladoBarras, LeituraDoCodigoDeBarrasGravaNaHora)
{
    Le("7891000100103");
    EXPECT_EQ(Itens(), 1);
    EXPECT_EQ(SessaoVenda.iItem, 1);
    EXPECT_DOUBLE_EQ(DoItem(1, "QTDE_SAIDA").toDouble(), 1.0);
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    EXPECT_EQ(tela->DBSubtotal->text(), "4,00");
    EXPECT_EQ(tela->dbgItem->Modelo()->rowCount(), 1);
    // With an item the status bar offers the closing.
    EXPECT_TRUE(tela->sbStatus->Texto(0).startsWith("[Enter]-Fecha Nota"));
}

TEST_F(TecladoBarras, MultiplicadorAntesDaLeitura)
{
    tela->EdBarras->setFocus();
    QTest::keyClicks(tela->EdBarras, "3*");
    EXPECT_EQ(SessaoVenda.iQtde, 3);
    EXPECT_EQ(tela->dbQtde->text(), "3,000");
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    Le("7891000200209");
    EXPECT_DOUBLE_EQ(DoItem(1, "QTDE_SAIDA").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 30.0);
    EXPECT_EQ(SessaoVenda.iQtde, 0);
    // A text that is no whole number stays in the field.
    QTest::keyClicks(tela->EdBarras, "a*");
    EXPECT_EQ(tela->EdBarras->text(), "A");
    EXPECT_EQ(SessaoVenda.iQtde, 0);
    SessaoVenda.EcfOffLine = true;
    QTest::keyClicks(tela->EdBarras, "*");
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    EXPECT_EQ(Mensagens(), QStringList { "ECF desconectado!" });
}

TEST_F(TecladoBarras, EnterNoCampoVazio)
{
    Le("");
    EXPECT_EQ(Itens(), 0);
    EXPECT_FALSE(tela->PnTroco->isVisible());
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(TecladoBarras, CodigosEspeciaisDoCampo)
{
    GravaAcoes();
    Le("C123");
    EXPECT_EQ(acoes, QStringList { "ImportaCartao 123" });
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    tela->EdBarras->setFocus();
    QTest::keyClicks(tela->EdBarras, "-");
    EXPECT_EQ(acoes.last(), "ShowPageComanda");
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    // "-" after a code is part of it.
    QTest::keyClicks(tela->EdBarras, "12-");
    EXPECT_EQ(tela->EdBarras->text(), "12-");
    tela->EdBarras->clear();
    Le("0");
    EXPECT_EQ(tela->PageMeio->currentWidget(), tela->PageCons);

    // A store without comandas.
    LimpaAreas();
    tela->PageMeio->setCurrentIndex(0);
    Le("C9");
    EXPECT_EQ(Mensagens().last(), "Função não habilitada!");
}

TEST_F(TecladoBarras, RecusasDoCampo)
{
    Le("9999");
    EXPECT_EQ(Itens(), 0);
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    SessaoVenda.ForcarFechamento = true;
    Le("7891000100103");
    EXPECT_EQ(Mensagens().last(), "Não é possivel inserir itens nesta nota!\rA nota tem que ser finalizada!");
    EXPECT_EQ(Itens(), 0);
    SessaoVenda.ForcarFechamento = false;
    ParametrosSistema.DataEntradaSistema = relogio.Agora().addDays(-41);
    Le("7891000100103");
    EXPECT_EQ(Mensagens().last(), "Verifique a data do Sistema!");
    EXPECT_EQ(Itens(), 0);
}

TEST_F(TecladoBarras, EtiquetaComValidadeVencida)
{
    ParametrosSistema.VerificaValidadeBalanca = true;
    tela->EdBarras->setMaxLength(20); // labels with a validity date are longer
    InsereProduto(*banco, ProdutoComum(1234, "2012340000007", "PRESUNTO KG", 24.68));
    // Characters 14 to 19 of a label: the validity date 20/12/26, the day before the test clock.
    Le("2123400012502201226");
    EXPECT_EQ(Mensagens().last(), "Produto com validade vencida!\rData de validade: 20/12/2026");
    EXPECT_EQ(Itens(), 0);
}

// The function keys: what each one does with and without an open receipt.
TEST_F(TecladoBarras, TabelaDasTeclasDeFuncao)
{
    GravaAcoes();
    ParametrosSistema.ExcluiCupom = true;
    ParametrosSistema.Calculadora = true;
    DireitosUsuario.RotinasFiscais = true;
    SessaoVenda.iNota = 2000001;
    const QString aberto = "Operação não pode ser realizada com cupom aberto!";
    struct TCaso {
        Qt::Key Tecla;
        bool Aberto;
        QString Acao; // the routine run, if any
        QString Mensagem; // the message shown, if any
        QString Janela; // a window shown, if any
    };
    const TCaso casos[] = {
        { Qt::Key_F1, false, {}, {}, "TfmTeclas" },
        { Qt::Key_F1, true, {}, {}, "TfmTeclas" },
        { Qt::Key_F2, true, {}, aberto, {} },
        { Qt::Key_F3, false, {}, {}, "TfmIdentifica" },
        { Qt::Key_F3, true, {}, {}, "TfmIdentifica" },
        { Qt::Key_F4, false, "ReimprimeDocumento 2000000 1", {}, {} },
        { Qt::Key_F4, true, {}, aberto, {} },
        { Qt::Key_F5, true, {}, aberto, {} },
        { Qt::Key_F6, false, "CancelaVenda", {}, {} },
        { Qt::Key_F6, true, {}, aberto, {} },
        { Qt::Key_F7, false, {}, {}, "TrxCalc" },
        { Qt::Key_F7, true, {}, {}, "TrxCalc" },
        { Qt::Key_F8, false, "ImportaPedido", {}, {} },
        { Qt::Key_F8, true, {}, aberto, {} },
        { Qt::Key_F9, false, "MostraComandas 1", {}, {} },
        { Qt::Key_F9, true, "MostraComandas 1", {}, {} },
        { Qt::Key_F10, false, {}, {}, {} },
        { Qt::Key_F11, false, {}, {}, {} },
        { Qt::Key_F12, false, QString::fromUtf8("Configuracao Impressão"), {}, {} },
        { Qt::Key_F12, true, {}, aberto, {} },
    };
    for (const TCaso& caso : casos) {
        const std::string nome = QStringLiteral("F%1 %2")
                                     .arg(caso.Tecla - Qt::Key_F1 + 1)
                                     .arg(caso.Aberto ? "aberto" : "livre")
                                     .toStdString();
        acoes.clear();
        operadorUi.Limpa();
        SessaoVenda.iItem = caso.Aberto ? 1 : 0;
        tela->EdBarras->setFocus();
        Tecla(tela->EdBarras, caso.Tecla);
        EXPECT_EQ(acoes, caso.Acao.isEmpty() ? QStringList() : QStringList { caso.Acao }) << nome;
        EXPECT_EQ(Mensagens().contains(caso.Mensagem), !caso.Mensagem.isEmpty()) << nome;
        if (caso.Mensagem.isEmpty() && caso.Janela.isEmpty()) {
            EXPECT_TRUE(Mensagens().isEmpty()) << nome;
        }
        EXPECT_EQ(Janelas().contains(caso.Janela), !caso.Janela.isEmpty()) << nome;
        EXPECT_FALSE(SessaoVenda.NFCE.REIMPRIME_DANFE) << nome;
    }
}

TEST_F(TecladoBarras, F10EF11FechamEmDinheiroOuCartaoComOCupomAberto)
{
    QList<int> fechamentos;
    TFechamentoObservado::Define(*tela, [&fechamentos](int itens) { fechamentos << itens; });
    ParametrosSistema.RecebeCartao = true;
    ParametrosSistema.CartDefault = true;
    const struct {
        Qt::Key Tecla;
        const char* Coluna;
        const char* Outra;
    } casos[] = { { Qt::Key_F10, "VLR_DINHEIRO", "VLR_CARTAO" }, { Qt::Key_F11, "VLR_CARTAO", "VLR_DINHEIRO" } };
    Le("7891000100103");
    Le("7891000200209");
    for (const auto& caso : casos) {
        fechamentos.clear();
        tela->PnTroco->hide();
        tela->PageCabec->setCurrentIndex(0);
        TConsultaBanco* nota = DMDados->tbNota;
        if (nota->State() == dsBrowse)
            nota->Edit();
        nota->FieldByName(caso.Outra).SetValue(0.0);
        tela->FocusBarras();
        Tecla(tela->EdBarras, caso.Tecla);
        // The whole sale in that payment, closed at once; then the page of the card field.
        EXPECT_EQ(fechamentos, QList<int> { 2 }) << caso.Coluna;
        EXPECT_DOUBLE_EQ(nota->FieldByName(caso.Coluna).AsFloat(), 14.0) << caso.Coluna;
        EXPECT_DOUBLE_EQ(nota->FieldByName(caso.Outra).AsFloat(), 0.0) << caso.Coluna;
        EXPECT_TRUE(tela->DBPro2->isHidden());
        EXPECT_EQ(tela->PageCabec->currentIndex(), 1);
    }
    // Without card payments F11 does nothing.
    ParametrosSistema.RecebeCartao = false;
    fechamentos.clear();
    tela->PnTroco->hide();
    Tecla(tela->EdBarras, Qt::Key_F11);
    EXPECT_TRUE(fechamentos.isEmpty());
}

TEST_F(TecladoBarras, SangriaComOsDireitosDoSupervisor)
{
    GravaAcoes();
    DireitosUsuario.Codigo = 15;
    DireitosUsuario.SuprimentoSangria = false;
    operadorUi.Responde(mrCancel);
    Tecla(tela->EdBarras, Qt::Key_F2);
    EXPECT_EQ(Janelas(), QStringList { "TfmAutoriza" });
    EXPECT_TRUE(acoes.isEmpty());
    operadorUi.Responde(mrOk, Supervisor);
    Tecla(tela->EdBarras, Qt::Key_F2);
    EXPECT_EQ(acoes, QStringList { "MovimentoCaixa 1 1" });
    EXPECT_EQ(SessaoVenda.Codigo_Autorizacao, 25);
    // The supervisor's rights served the window only: the operator's are back.
    EXPECT_EQ(DireitosUsuario.Codigo, 15);
    EXPECT_FALSE(DireitosUsuario.SuprimentoSangria);
}

TEST_F(TecladoBarras, ReimpressaoEConfiguracoesPedemSupervisor)
{
    GravaAcoes();
    SessaoVenda.iNota = 2000001;
    ParametrosSistema.SenhaReimprime = true;
    operadorUi.Responde(mrCancel);
    Tecla(tela->EdBarras, Qt::Key_F4);
    EXPECT_TRUE(acoes.isEmpty());
    operadorUi.Responde(mrOk, Supervisor);
    Tecla(tela->EdBarras, Qt::Key_F4);
    EXPECT_EQ(acoes, QStringList { "ReimprimeDocumento 2000000 1" });
    // An operator without the settings right needs a supervisor's.
    acoes.clear();
    operadorUi.Limpa();
    operadorUi.Responde(mrCancel);
    Tecla(tela->EdBarras, Qt::Key_F12);
    EXPECT_EQ(Janelas(), QStringList { "TfmAutoriza" });
    EXPECT_TRUE(acoes.isEmpty());
    operadorUi.Responde(mrOk, Supervisor);
    Tecla(tela->EdBarras, Qt::Key_F12);
    EXPECT_EQ(acoes, QStringList { "Configuracao Impressão" });
}

TEST_F(TecladoBarras, TeclasDesligadasOuSemSuaArea)
{
    ParametrosSistema.ExcluiCupom = false;
    ParametrosSistema.SemF10 = true;
    ParametrosSistema.BloqueiaIdentificaFim = true;
    for (Qt::Key tecla : { Qt::Key_F3, Qt::Key_F4, Qt::Key_F6, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10 })
        Tecla(tela->EdBarras, tecla);
    // F3 is off; the others say that the function is not enabled (or not part of this store).
    EXPECT_EQ(Mensagens(), QStringList(5, "Função não habilitada!"));
    operadorUi.Limpa();
    // Without the settings right a supervisor must grant it.
    Tecla(tela->EdBarras, Qt::Key_F12);
    EXPECT_FALSE(Mensagens().contains("Função não habilitada!"));
    // While the payment panel is open the code field takes no key.
    tela->PnTroco->show();
    Tecla(tela->EdBarras, Qt::Key_F1);
    tela->EdBarras->setFocus();
    QTest::keyClicks(tela->EdBarras, "12");
    EXPECT_FALSE(Janelas().contains("TfmTeclas"));
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
}

} // namespace
