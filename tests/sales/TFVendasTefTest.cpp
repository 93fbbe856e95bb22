// TEF on the sales screen: the settlement at start-up, the administrative functions, the card grid,
// and the confirmation, undo and receipts of a sale's cards, against the fake TEF manager.

#include "core/ParametrosSistema.h"
#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "payments/tef/ArquivosTef.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TTef.h"
#include "payments/tef/TfmTef.h"
#include "platform/os/CodePage.h"
#include "platform/ui/CorWindows.h"
#include "sales/TFVendas.h"

#include "tests/fakes/tef/TAmbienteTef.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

using TComportamento = TGerenciadorTefFalso::TComportamento;

// Runs the sales screen's card routines against a fake manager that exchanges files with the till.
// Cards come either from the payment window, as in a real sale, or from answer files and a table
// row planted as if a sale had been cut short. After the screen confirms, undoes, prints or
// settles them, the tests compare the commands the manager received, the status in Cad_TEF, the
// files left behind and the messages shown. The receipt status file decides the settlement at
// start-up: with it the operator is asked, without it the cards are confirmed.
class VendasTef : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        IniciaBanco();
        IniciaImpressora();
        ParametrosSistema.NF_Config = &config;
        // Built last, when the database, the printer and the configuration it may use are in
        // place.
        FVendas = new TFVendas(nullptr, false);
    }
    void TearDown() override
    {
        // The screen goes first, while the configuration and the environment still exist.
        delete FVendas;
        FVendas = nullptr;
        ParametrosSistema.NF_Config = nullptr;
        TAmbienteTef::TearDown();
    }
    // The second manager, C:\Outro, with its own fake on the same clock.
    std::unique_ptr<TGerenciadorTefFalso> SegundoGerenciador()
    {
        // A copy of the first manager's entry, so the two differ only in caption and path. The
        // returned fake answers for as long as the caller holds it.
        ConfigTEF outro = SessaoVenda.ATef.first();
        outro.Caption = "Outro";
        outro.Path = "C:\\Outro";
        SessaoVenda.ATef << outro;
        return std::make_unique<TGerenciadorTefFalso>(*gerenciador, home.Caminho() + "Outro");
    }
    // An approved answer of sale 2000123 left pending in a folder, with its "P" row.
    void Pendente(const QString& pasta, const QString& nsu, const QString& valor)
    {
        TGerenciadorTefFalso::TRoteiro roteiro;
        // The amount has no decimal separator: "3000" is shown as R$ 30,00. The answer is written
        // twice, as the pending file in Resp and as the backup in the manager's folder, and the
        // settlement has to clear them.
        const QString texto = TGerenciadorTefFalso::TextoResposta("CRT", 2000123, valor, roteiro, nsu);
        home.EscreveArquivo(pasta + "/Resp/Cupom.Pen0", ParaWindows1252(texto));
        home.EscreveArquivo(pasta + "/Cupom.Bkp0", ParaWindows1252(texto));
        DMTef->GravaTEF(2000123, 0, 0, 10, 1, "VISA", "04", "C", nsu, "A", "Visa", "P", "", "", 1);
    }
    // One text per row, such as 000111|P. Sorting by NSU keeps the comparison independent of the
    // order in which rows were written.
    QStringList Status() { return Linhas("SELECT NSU, STS_TRANSACAO FROM Cad_TEF ORDER BY NSU"); }
    // A sale's payment of 30 + 70 through the window, document 2000123.
    void PagaVenda()
    {
        TTef& tef = GaranteTefVenda();
        tef.Tipo = "CRT";
        tef.Numero = 2000123;
        tef.Valor = 100;
        tef.SeparadorDecimal = ",";
        // The window is shown without blocking, so the test can press its button and fire its
        // timer itself. The first pass pays 30 of 100 and leaves 70; the second covers the rest,
        // and only then does the window end with mrYes. The fake numbers the two cards 001001 and
        // 001002.
        fmTef->InicializaTelaTef();
        fmTef->show();
        for (const char* valor : { "30,00", "70,00" }) {
            fmTef->edValorCartao->setText(valor);
            fmTef->btEnviarClick();
            fmTef->tmAutoTimer();
        }
        ASSERT_EQ(fmTef->result(), mrYes);
        fmTef->hide();
    }
    TConfigNFE config;
};

} // namespace

TEST_F(VendasTef, VendaInterrompidaPerguntaPorGerenciadorNaOrdem)
{
    auto outro = SegundoGerenciador();
    Pendente("Client", "000111", "3000");
    Pendente("Outro", "000222", "7000");
    GravaStsCupom(2000123);
    // The rule tells the two questions apart by the NSU in their text: option 1 confirms 000111,
    // option 2 undoes the other. Any other window is simply accepted.
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        if (pedido.Janela == "EscolhaOpcaoTef")
            return TRespostaOperador { mrOk, pedido.Texto.contains("000111") ? "1" : "2" };
        return TRespostaOperador { mrOk, {} };
    });
    FVendas->ChecarPendenciaTef();
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "000111" }));
    EXPECT_EQ(outro->Desfeitas(), QStringList({ "000222" }));
    const QString linhaVisa = "\rVISA      000111      R$ 30,00";
    const QString linhaOutro = "\rVISA      000222      R$ 70,00";
    const QStringList textos = Mensagens();
    // One question per manager, in the order of the list, each followed by its result. The
    // confirmed list appears twice and the cancelled one once, which makes five.
    ASSERT_EQ(textos.size(), 5);
    EXPECT_TRUE(textos[0].contains("Documento: 000111"));
    EXPECT_EQ(textos[1], "As transaçõe abaixo foram confirmadas:\r" + linhaVisa + "\r\rFAVOR REIMPRIMIR OS CUPONS!");
    EXPECT_EQ(textos[2], textos[1]); // the routine's box, then the screen's window
    EXPECT_TRUE(textos[3].contains("Documento: 000222"));
    EXPECT_EQ(textos[4], "As transaçõe abaixo foram canceladas:\r" + linhaOutro + "\r\rFAVOR RETER OS CUPONS!");
    EXPECT_EQ(Status(), QStringList({ "000111|N", "000222|N" })); // the last answer marks the whole sale
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
    EXPECT_FALSE(QFile::exists(home.Caminho() + "Outro/Cupom.Bkp0"));
    EXPECT_FALSE(ExisteStsCupom());
}

TEST_F(VendasTef, VendaTerminadaConfirmaSemPerguntar)
{
    // No receipt status file is written here, which marks the sale as finished, so there is no
    // question to answer.
    Pendente("Client", "000111", "3000");
    FVendas->ChecarPendenciaTef();
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "000111" }));
    EXPECT_EQ(Mensagens().size(), 1); // only the list of the confirmed ones
    // This path confirms with the manager and removes the answer file, but leaves the row's status
    // as it was.
    EXPECT_EQ(Status(), QStringList({ "000111|P" }));
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
}

TEST_F(VendasTef, ResolverDepoisDeixaPendenteAteAProximaPartida)
{
    Pendente("Client", "000111", "3000");
    GravaStsCupom(2000123);
    // Option 3 postpones the decision: nothing is sent, and both the answer file and the receipt
    // status file stay, which is what makes the next start ask again.
    operador.Responde(mrOk, "3");
    FVendas->ChecarPendenciaTef();
    EXPECT_TRUE(gerenciador->Requisicoes().isEmpty());
    EXPECT_EQ(Mensagens().last(),
        "As transaçõe abaixo ficaram PENDENTES e devem ser resolvidas com URGENCIA no "
        "servidor TEF:\r\rVISA      000111      R$ 30,00");
    EXPECT_EQ(Status(), QStringList({ "000111|P" }));
    EXPECT_TRUE(Existe("Resp/Cupom.Pen0"));
    EXPECT_TRUE(ExisteStsCupom());

    operador.Responde(mrOk, "1");
    FVendas->ChecarPendenciaTef(); // the next start asks again
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "000111" }));
    EXPECT_EQ(Status(), QStringList({ "000111|C" }));
    EXPECT_FALSE(ExisteStsCupom());
}

TEST_F(VendasTef, VendaComDoisCartoesDoCaixaAoComprovante)
{
    GravaStsCupom(2000123);
    PagaVenda();
    // Writes the cards held in memory to Cad_TEF as pending. The confirmation further down changes
    // these rows to C, so they have to exist first.
    DMTef->GerarCadTEF();
    EXPECT_EQ(Status(), QStringList({ "001001|P", "001002|P" }));
    FVendas->AtualizaGrideTEF();
    QTableWidget* grade = FVendas->sgTef;
    ASSERT_EQ(grade->rowCount(), 2);
    EXPECT_EQ(grade->item(1, 0)->text(), "001002");
    EXPECT_EQ(grade->item(1, 1)->text(), "R$ 70,00");
    EXPECT_EQ(grade->item(1, 3)->text(), "Pendente");

    FVendas->ConfirmaTransacoesTEF();
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001001", "001002" }));
    EXPECT_EQ(Status(), QStringList({ "001001|C", "001002|C" }));
    EXPECT_EQ(grade->item(0, 3)->text(), "Confirmada");
    EXPECT_EQ(SessaoVenda.ColorTef, 16711680u);

    FVendas->ImprimeTransacoesTEF();
    EXPECT_EQ(grade->item(1, 4)->text(), ">>>");
    QCoreApplication::processEvents();
    // Each card prints its own receipt, customer copy then establishment copy.
    const QStringList impresso = Impresso();
    // Four lines a copy and two copies a card make 8 lines with each number.
    EXPECT_EQ(impresso.filter("001001").size(), 8);
    EXPECT_EQ(impresso.filter("001002").size(), 8);
    EXPECT_EQ(impresso.first(), "COMPROVANTE 001001 LINHA 1");
    EXPECT_TRUE(Registrado("TEF:001002 impresso"));
    EXPECT_FALSE(ExisteStsCupom());
    EXPECT_TRUE(QFile::exists(home.Caminho() + "LogTef/2000123_1.cpv"));

    FVendas->ChecarPendenciaTef(); // nothing left for the next start
    EXPECT_EQ(gerenciador->Confirmadas().size(), 2);
}

TEST_F(VendasTef, ConfirmacaoNaoRecebidaTresVezesFicaPendente)
{
    PagaVenda();
    DMTef->GerarCadTEF();
    // Cards are confirmed in order, so the first one uses up all three ignored messages and the
    // second goes through at its first try.
    gerenciador->IgnoraConfirmacoes(3); // the three tries of the first card
    FVendas->AtualizaGrideTEF();
    FVendas->ConfirmaTransacoesTEF();
    EXPECT_EQ(Mensagens().filter("O TEF não confirmou").size(), 1);
    EXPECT_EQ(Mensagens().last(),
        "O TEF não confirmou o recebimento da confirmação! Verifique se a transação ficou pendente!");
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001002" }));
    EXPECT_EQ(Status(), QStringList({ "001001|P", "001002|C" }));
    EXPECT_EQ(FVendas->sgTef->item(0, 3)->text(), "Pendente");
    EXPECT_EQ(FVendas->sgTef->item(1, 3)->text(), "Confirmada");
    // Only the unconfirmed card's answer is left for the settlement at the next start, which
    // confirms it.
    EXPECT_TRUE(Existe("Resp/Cupom.Pen0"));
    EXPECT_FALSE(Existe("Resp/Cupom.Pen1"));
    // With the status file gone the next start takes the path without a question and confirms
    // 001001, which therefore comes after 001002 in the manager's list.
    ApagaStsCupom();
    FVendas->ChecarPendenciaTef();
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001002", "001001" }));
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
}

TEST_F(VendasTef, ConfirmacaoRecebidaNaTerceiraTentativa)
{
    PagaVenda();
    DMTef->GerarCadTEF();
    // Takes the second card out of memory only. Its row was already written, so it still shows as
    // P at the end.
    SessaoVenda.TEF->Itens.pop_back(); // the first card only
    // Two messages are lost and the third and last try is received, so no warning appears.
    gerenciador->IgnoraConfirmacoes(2);
    FVendas->AtualizaGrideTEF();
    FVendas->ConfirmaTransacoesTEF();
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001001" }));
    EXPECT_TRUE(Mensagens().filter("O TEF não confirmou").isEmpty());
    EXPECT_EQ(Status(), QStringList({ "001001|C", "001002|P" }));
    EXPECT_EQ(FVendas->sgTef->item(0, 3)->text(), "Confirmada");
    EXPECT_FALSE(Existe("Resp/Cupom.Pen0"));
}

TEST_F(VendasTef, VendaNaoConcluidaDesfazOsCartoes)
{
    PagaVenda();
    DMTef->GerarCadTEF();
    FVendas->AtualizaGrideTEF();
    // Undoes every card of the sale, sets the rows to N and brings the card page to the front so
    // that the result is seen.
    FVendas->CancelaTEF();
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ "001001", "001002" }));
    EXPECT_EQ(Status(), QStringList({ "001001|N", "001002|N" }));
    EXPECT_EQ(FVendas->sgTef->item(1, 3)->text(), "Cancelada");
    EXPECT_EQ(SessaoVenda.ColorTef, 255u);
    EXPECT_EQ(FVendas->PageTroco->currentWidget(), FVendas->TabTef);
    EXPECT_EQ(Mensagens().last(), QString("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
}

TEST_F(VendasTef, UmCartaoSemDanfeImprimeSoAViaDoEstabelecimento)
{
    PagaVenda();
    SessaoVenda.TEF->Itens.pop_back();
    // With a single card, this option and the skipped DANFE together leave out the customer copy:
    // 4 lines print instead of 8.
    config.IgnoraPrimeiraViaTef = true;
    SessaoVenda.NFCE.IGNOROU_DANFE = true;
    FVendas->AtualizaGrideTEF();
    FVendas->ImprimeTransacoesTEF();
    QCoreApplication::processEvents();
    // The fake's receipt is one full receipt, printed as both copies; the customer copy is skipped.
    EXPECT_EQ(Impresso().size(), 4);
}

TEST_F(VendasTef, FuncoesAdministrativas)
{
    // With a receipt: printed, confirmed, the status shown.
    QTimer::singleShot(0, [] { fmTef->btExecClick(); });
    // This call waits in the card window, so the click on its button is queued beforehand and runs
    // once the window processes events.
    FVendas->ExecutaTefADM();
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ADM", "CNF" }));
    // Two copies of 4 lines plus the cut give 9.
    EXPECT_EQ(Impresso().size(), 9); // both copies of the full receipt with a cut between them
    EXPECT_EQ(Mensagens().last(), QString("TRANSAÇÃO APROVADA"));
    // 59 seconds and 999 milliseconds give 59999 at the most.
    EXPECT_LT(SessaoVenda.TEF->Numero, 60000); // seconds and milliseconds of the clock

    // Without one: only the status, in the Enter window; nothing printed or confirmed.
    TGerenciadorTefFalso::TRoteiro semCupom;
    semCupom.LinhasCupom = 0;
    semCupom.Mensagem = "OPERACAO CONCLUIDA";
    gerenciador->Programa(semCupom);
    // Forgets the requests of the first run, so that the last one checked below belongs to this
    // run. The manager's command list is not cleared and keeps growing.
    operador.Limpa();
    QTimer::singleShot(0, [] { fmTef->btExecClick(); });
    FVendas->ExecutaTefADM();
    EXPECT_EQ(gerenciador->Comandos(), QStringList({ "ADM", "CNF", "ADM" }));
    ASSERT_FALSE(operador.Pedidos().isEmpty());
    EXPECT_EQ(operador.Pedidos().last().Janela, "MensagemEnter");
    EXPECT_EQ(operador.Pedidos().last().Texto, "OPERACAO CONCLUIDA");

    // The printer down and the operator giving up: undone.
    portas.Recusa("COM1");
    // Only the message box is answered with no, which declines to go on with the printing; the
    // other windows are accepted. The transaction then ends with NCN in place of CNF.
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        return TRespostaOperador { pedido.Janela == "MensagemBox" ? mrNo : mrOk, {} };
    });
    QTimer::singleShot(0, [] { fmTef->btExecClick(); });
    FVendas->ExecutaTefADM();
    EXPECT_EQ(gerenciador->Comandos().last(), "NCN");
    EXPECT_EQ(Mensagens().last(), QString("TRANSAÇÃO NÃO EFETUADA!\rFAVOR RETER O CUPOM."));
}

TEST_F(VendasTef, CoresDaGrade)
{
    QTableWidget* grade = FVendas->GradeTef();
    grade->setRowCount(1);
    for (int coluna = 0; coluna < 5; ++coluna)
        grade->setItem(0, coluna, new QTableWidgetItem("XXXXXXXX"));
    SessaoVenda.ColorTef = 255;
    // Paints one cell on a white image and returns the set of colours found in it. Smoothed text
    // also yields blended shades, so the checks ask whether a pure colour is present and do not
    // compare whole sets.
    auto cores = [&](int coluna) {
        QImage imagem(120, 30, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        FVendas->sgTefDrawCell(&pintor, QRect(0, 0, 120, 30), coluna, 0);
        pintor.end();
        QSet<QRgb> vistas;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                vistas.insert(imagem.pixel(x, y));
        return vistas;
    };
    // Column 3 takes its colour from ColorTef, here 255, while column 4 uses 32768 although
    // ColorTef is unchanged.
    EXPECT_TRUE(cores(3).contains(CorWindows(255).rgb()));
    EXPECT_FALSE(cores(3).contains(CorWindows(32768).rgb()));
    EXPECT_TRUE(cores(4).contains(CorWindows(32768).rgb()));
}
