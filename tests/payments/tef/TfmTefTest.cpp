// The TEF window against the fake manager: one card, several cards, the cash remainder, the undo
// of every card, the time-out that starts the manager, and its keys.

#include "tests/support/ImpressaoQt.h"
#include "tests/fakes/tef/TAmbienteTef.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "payments/tef/DialogosTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using TComportamento = TGerenciadorTefFalso::TComportamento;

class JanelaTef : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        GaranteTefVenda();
        janela = std::make_unique<TfmTef>();
    }
    void TearDown() override
    {
        janela.reset();
        EXPECT_FALSE(EntradaBloqueadaTef());
        TAmbienteTef::TearDown();
    }
    // Prepares and shows the window for a payment of `valor`, document 4512.
    TTef& Abre(double valor, const QString& tipo = "CRT")
    {
        TTef& tef = *SessaoVenda.TEF;
        tef.Clear();
        tef.Tipo = tipo;
        tef.Numero = 4512;
        tef.Valor = valor;
        tef.SeparadorDecimal = ",";
        janela->InicializaTelaTef();
        janela->show();
        return tef;
    }
    // One card of a multiple-card payment: the amount, "Enviar" and the automatic "Continuar".
    void EnviaCartao(const QString& valor)
    {
        janela->edValorCartao->setText(valor);
        janela->btEnviarClick();
        ASSERT_TRUE(janela->tmAuto->isActive());
        janela->tmAutoTimer();
    }
    QString Status(int linha) const { return janela->sgCartoes->item(linha, 2)->text(); }
    std::unique_ptr<TfmTef> janela;
};

} // namespace

TEST_F(JanelaTef, UmCartaoAprovado)
{
    TTef& tef = Abre(50);
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrYes);
    ASSERT_EQ(tef.Itens.size(), 1u);
    const TItemTEF& item = *tef.Itens[0];
    EXPECT_EQ(item.ID, 4512);
    EXPECT_EQ(item.NSU, "001001");
    EXPECT_EQ(item.Rede, "VISA");
    EXPECT_EQ(item.Adquirente, "Visa");
    EXPECT_EQ(item.NumCartao, "401178******1234");
    EXPECT_EQ(item.DC, "C");
    EXPECT_EQ(item.Path, Pasta());
    EXPECT_EQ(item.Gerenciador, "ClientSitef.exe");
    EXPECT_EQ(item.Status, 1);
    EXPECT_DOUBLE_EQ(item.Valor, 50);
    EXPECT_DOUBLE_EQ(tef.ValorAprovado, 50);
    EXPECT_EQ(janela->lbStatus->text(), "TRANSAÇÃO APROVADA");
    EXPECT_TRUE(janela->mmRead->toPlainText().contains("012-000 = 001001"));
    // Kept until it is confirmed; the operator code of the request and the manager's checks.
    EXPECT_TRUE(Existe("Resp/Cupom.Pen0"));
    EXPECT_TRUE(Existe("Cupom.Bkp0"));
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CRT" }));
    EXPECT_EQ(gerenciador->Requisicoes().first().Campos.value("003-000"), "50,00");
    EXPECT_TRUE(Registrado("TEF: TRANSAÇÃO APROVADA"));
    EXPECT_TRUE(Registrado("ApFinaliza TEF"));
}

// An approved answer whose receipt count breaks the protocol: the card stays approved and its
// answer kept for the confirmation and the settlement; only its receipt is refused, with a message.
TEST_F(JanelaTef, ContagemDoComprovanteForaDoProtocoloRecusaSoOComprovante)
{
    TGerenciadorTefFalso::TRoteiro roteiro;
    roteiro.LinhasCupom = 2;
    roteiro.Campos.insert("028-000", "2000000000");
    gerenciador->Programa(roteiro);
    TTef& tef = Abre(50);
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrYes);
    ASSERT_EQ(tef.Itens.size(), 1u);
    EXPECT_DOUBLE_EQ(tef.ValorAprovado, 50);
    EXPECT_TRUE(Existe("Resp/Cupom.Pen0"));
    EXPECT_TRUE(Existe("Cupom.Bkp0"));
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().last().startsWith("Resposta do TEF inválida: 028-000 = 2000000000"))
        << Mensagens().join(" / ").toStdString();
    EXPECT_TRUE(Registrado("ApFinaliza TEF"));
}

TEST_F(JanelaTef, CartaoRecusadoSoPermiteCancelar)
{
    gerenciador->Programa(TComportamento::Recusa);
    TTef& tef = Abre(50);
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrNone);
    EXPECT_TRUE(tef.Itens.empty());
    EXPECT_EQ(janela->lbStatus->text(), "TRANSAÇÃO NEGADA");
    EXPECT_FALSE(janela->btExec->isEnabled());
    EXPECT_TRUE(janela->btCancelar->isEnabled());
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
    janela->btCancelarClick();
    EXPECT_EQ(janela->result(), mrNo);
}

TEST_F(JanelaTef, DoisCartoesDeTrintaESetenta)
{
    TTef& tef = Abre(100);
    ASSERT_TRUE(janela->IsDedicado());
    EnviaCartao("30,00");
    EXPECT_EQ(janela->result(), mrNone);
    EXPECT_EQ(janela->pgTef->currentWidget(), janela->tsVariosCartoes);
    EXPECT_EQ(janela->edValorCartao->text(), "70,00");
    EXPECT_EQ(janela->edValorRestante->text(), "70,00");
    EXPECT_FALSE(janela->btDinheiro->isHidden());
    EXPECT_EQ(Status(0), "TRANSAÇÃO APROVADA");
    EnviaCartao("70,00");
    EXPECT_EQ(janela->result(), mrYes);
    ASSERT_EQ(tef.Itens.size(), 2u);
    EXPECT_DOUBLE_EQ(tef.Itens[1]->Valor, 70);
    EXPECT_TRUE(Existe("Resp/Cupom.Pen1"));
    const auto& pedidos = gerenciador->Requisicoes();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_FALSE(pedidos[0].Campos.contains("099-000"));
    EXPECT_EQ(pedidos[1].Campos.value("099-000"), "1");
    EXPECT_EQ(pedidos[1].Campos.value("003-000"), "70,00");
    EXPECT_EQ(janela->sgCartoes->rowCount(), 2);
    EXPECT_EQ(janela->sgCartoes->item(1, 0)->text(), "Cartão 02");
    EXPECT_EQ(janela->sgCartoes->item(1, 1)->text(), "R$ 70,00");
    EXPECT_TRUE(ViasTef.MultiploTef);
    EXPECT_EQ(ViasTef.IndexVia, 3);
}

TEST_F(JanelaTef, SegundoCartaoSemMaisCartoesNoAuttar)
{
    ParametrosSistema.ModeloTEF = "AUTTAR";
    Abre(100);
    EnviaCartao("30,00");
    EnviaCartao("70,00");
    EXPECT_EQ(janela->result(), mrYes);
    EXPECT_FALSE(gerenciador->Requisicoes().at(1).Campos.contains("099-000"));
}

TEST_F(JanelaTef, ValorDoCartaoLimitadoAoRestante)
{
    Abre(100);
    janela->edValorCartao->setText("100,01");
    janela->btEnviarClick();
    janela->edValorCartao->setText("0");
    janela->btEnviarClick();
    EXPECT_EQ(Mensagens(), QStringList({ "Valor incorreto!", "Valor incorreto!" }));
    EXPECT_FALSE(janela->tmAuto->isActive());
    janela->edValorCartao->setText("100,005"); // within the tolerance
    janela->btEnviarClick();
    EXPECT_TRUE(janela->tmAuto->isActive());
    EXPECT_EQ(janela->edValor->text(), "100,01");
}

TEST_F(JanelaTef, RestoAbaixoDeUmCentavoTermina)
{
    Abre(30.004);
    EnviaCartao("30,00");
    EXPECT_EQ(janela->result(), mrYes);
}

TEST_F(JanelaTef, RestoEmDinheiro)
{
    TTef& tef = Abre(100);
    EnviaCartao("30,00");
    operador.Responde(mrYes);
    janela->btDinheiroClick();
    EXPECT_EQ(janela->result(), mrYes);
    EXPECT_DOUBLE_EQ(tef.Dinheiro, 70);
    EXPECT_EQ(tef.Forma, "01");
    EXPECT_EQ(operador.Pedidos().last().Janela, "TfmRestaTEF");
    EXPECT_EQ(operador.Pedidos().last().Valor, "70,00");
}

TEST_F(JanelaTef, CancelarTudoDesfazOsAprovados)
{
    TTef& tef = Abre(100);
    EnviaCartao("30,00");
    operador.Responde(mrNo); // the question answered No: nothing happens
    janela->btCancelarTudoClick();
    EXPECT_EQ(janela->result(), mrNone);
    operador.Responde(mrYes);
    janela->btCancelarTudoClick();
    EXPECT_EQ(janela->result(), mrNo);
    EXPECT_EQ(operador.Pedidos().last().Texto, "Todos os cartões aprovados serão cancelados! Continuar?");
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ tef.Itens[0]->NSU }));
    EXPECT_EQ(Status(0), "Cancelada");
    EXPECT_EQ(SessaoVenda.ColorTef, 255u);
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
}

TEST_F(JanelaTef, CancelarTudoSemAprovadosSoFecha)
{
    Abre(100);
    janela->btCancelarTudoClick();
    EXPECT_EQ(janela->result(), mrNo);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
}

TEST_F(JanelaTef, CartaoRecusadoNosMultiplosVoltaAPagina)
{
    TGerenciadorTefFalso::TRoteiro recusa;
    recusa.Comportamento = TComportamento::Recusa;
    recusa.Mensagem = "SALDO INSUFICIENTE";
    gerenciador->Programa(recusa);
    TTef& tef = Abre(100);
    EnviaCartao("30,00");
    EXPECT_EQ(Mensagens(), QStringList({ "SALDO INSUFICIENTE" }));
    EXPECT_EQ(janela->sgCartoes->rowCount(), 0);
    EXPECT_EQ(janela->pgTef->currentWidget(), janela->tsVariosCartoes);
    EXPECT_TRUE(janela->btExec->isEnabled());
    EnviaCartao("100,00");
    EXPECT_EQ(janela->result(), mrYes);
    EXPECT_EQ(tef.Itens.size(), 1u);
}

TEST_F(JanelaTef, DoisGerenciadoresEsperamOContinuar)
{
    ConfigTEF outro = SessaoVenda.ATef.first();
    outro.Caption = "Outro";
    outro.Path = "C:\\Outro";
    SessaoVenda.ATef << outro;
    Abre(100);
    janela->edValorCartao->setText("30,00");
    janela->btEnviarClick();
    janela->tmAutoTimer();
    EXPECT_TRUE(gerenciador->Requisicoes().isEmpty());
    janela->btExecClick();
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "CRT" }));
}

TEST_F(JanelaTef, TempoEsgotadoIniciaOGerenciador)
{
    gerenciador->Para("ClientSitef.exe");
    TTef& tef = Abre(50);
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrNone);
    EXPECT_EQ(janela->lbStatus->text(), "Tempo Limite Esgotado!");
    EXPECT_TRUE(janela->btExec->isEnabled());
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ATV" }));
    EXPECT_EQ(Mensagens(), QStringList({ "O Gerenciador do TEF não está ativo!\rEle será ativado automaticamente" }));
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrYes);
    EXPECT_EQ(tef.Itens.size(), 1u);
}

TEST_F(JanelaTef, RespostaDeOutroDocumentoEIgnorada)
{
    gerenciador->Programa(TComportamento::IdErrado);
    TTef& tef = Abre(50);
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrYes);
    EXPECT_EQ(tef.Itens.size(), 1u);
}

TEST_F(JanelaTef, SemRespostaOOperadorPodeDesistir)
{
    gerenciador->Programa(TComportamento::Silencio);
    Abre(50);
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrNone);
    EXPECT_EQ(janela->lbStatus->text(), "Tempo Limite Esgotado!");
    EXPECT_TRUE(janela->btCancelar->isEnabled());
}

TEST_F(JanelaTef, EntradaBloqueadaDuranteATransacao)
{
    QLineEdit outra;
    outra.show();
    bool bloqueada = false;
    gerenciador->AoReceber([&](const TGerenciadorTefFalso::TRequisicao&) {
        bloqueada = EntradaBloqueadaTef();
        QTest::keyClick(&outra, Qt::Key_X);
        QTest::keyClick(janela.get(), Qt::Key_F5);
    });
    Abre(50);
    janela->btExecClick();
    EXPECT_TRUE(bloqueada);
    EXPECT_EQ(outra.text(), ""); // typed while the manager worked: swallowed
    EXPECT_EQ(janela->result(), mrYes);
    QTest::keyClick(&outra, Qt::Key_X);
    EXPECT_EQ(outra.text(), "x");
}

TEST_F(JanelaTef, TeclasDaJanela)
{
    ConfigTEF outro = SessaoVenda.ATef.first();
    outro.Caption = "Outro";
    outro.Path = "C:\\Outro";
    outro.Gerenciador = "Outro.exe";
    SessaoVenda.ATef << outro;
    TTef& tef = Abre(100);
    EXPECT_EQ(janela->tbGerenciadores->tabText(0), "Sitef");
    EXPECT_EQ(janela->tbGerenciadores->tabText(1), "Outro");
    EXPECT_FALSE(janela->tbGerenciadores->isTabVisible(2));

    // F2 and F3 walk the configured managers, not past the ends.
    QTest::keyClick(janela.get(), Qt::Key_F2);
    EXPECT_EQ(janela->tbGerenciadores->currentIndex(), 1);
    EXPECT_EQ(tef.PathTEF, "C:\\Outro");
    EXPECT_EQ(tef.GerTEF, "Outro.exe");
    QTest::keyClick(janela.get(), Qt::Key_F2);
    EXPECT_EQ(janela->tbGerenciadores->currentIndex(), 1);
    QTest::keyClick(janela.get(), Qt::Key_F3);
    QTest::keyClick(janela.get(), Qt::Key_F3);
    EXPECT_EQ(janela->tbGerenciadores->currentIndex(), 0);
    EXPECT_EQ(janela->focusWidget(), janela->btExec);

    // Esc does not close the window.
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->result(), mrNone);

    // F5 on "Continuar" opens the page of several cards; "." types the decimal comma; Enter goes to "Enviar".
    QTest::keyClick(janela->btExec, Qt::Key_F5);
    EXPECT_EQ(janela->pgTef->currentWidget(), janela->tsVariosCartoes);
    EXPECT_EQ(janela->focusWidget(), janela->edValorCartao);
    janela->edValorCartao->clear();
    QTest::keyClicks(janela->edValorCartao, "12.5");
    EXPECT_EQ(janela->edValorCartao->text(), "12,5");
    QTest::keyClick(janela->edValorCartao, Qt::Key_Return);
    EXPECT_EQ(janela->focusWidget(), janela->btEnviar);

    // A manager that does not take several cards.
    SessaoVenda.ATef[0].Path = "C:\\Gerenciador";
    janela->hide();
    Abre(100);
    EXPECT_FALSE(janela->IsDedicado());
    EXPECT_FALSE(janela->pgTef->isTabEnabled(1));
    QTest::keyClick(janela->btExec, Qt::Key_F5);
    EXPECT_EQ(Mensagens(), QStringList({ "Recurso indisponível!" }));
    EXPECT_EQ(janela->pgTef->currentWidget(), janela->tsUmCartao);
}

TEST_F(JanelaTef, GerenciadorDedicado)
{
    struct Caso {
        QString pasta;
        QString modelo;
        bool dedicado;
    };
    const Caso casos[] = { { "C:\\Client", "", true }, { "c:\\client", "", true }, { "/client", "", true },
        { "D:\\Tef\\Client", "", false }, { "C:\\Sitef", "", false }, { "C:\\Sitef", "cappta", true },
        { "C:\\Sitef", "AUTTAR", true } };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pasta.toStdString() + " " + caso.modelo.toStdString());
        SessaoVenda.TEF->PathTEF = caso.pasta;
        ParametrosSistema.ModeloTEF = caso.modelo;
        EXPECT_EQ(janela->IsDedicado(), caso.dedicado);
    }
}

TEST_F(JanelaTef, AdministrativoSemPaginaDeVariosCartoes)
{
    Abre(0, "ADM");
    EXPECT_FALSE(janela->pgTef->isTabEnabled(1));
    janela->btExecClick();
    EXPECT_EQ(janela->result(), mrYes);
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ADM" }));
    EXPECT_FALSE(gerenciador->Requisicoes().first().Campos.contains("003-000"));
}
