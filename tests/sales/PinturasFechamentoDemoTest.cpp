// What a demo sale's closing paints while the tax authority takes its time over each answer: the
// issuing window once for each look it shows (waiting while the document travels, then the
// outcome), the sales screen once from the closing to the next sale's ready screen, which the
// screen then shows as it is. The program's events run while the document travels.

#include "sales/TGradeDados.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/PinturasJanelas.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class PinturasFechamento : public EmissaoDemoTeste {
protected:
    void SetUp() override
    {
        EmissaoDemoTeste::SetUp();
        // The code field's cursor drawn steadily, so that an image of the screen is one.
        piscar_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        // The till's first closing paints its windows for the first time.
        VendeEFecha();
        EventosPendentes();
        TCenarioSefaz lento;
        lento.AtrasoMs = 60;
        sefaz->DefineCenario(lento);
        Registra(QStringLiteral("7891000100103"), 2);
        Registra(QStringLiteral("7891000100110"));
        EventosPendentes();
        pinturas.Limpa();
    }
    void TearDown() override
    {
        QApplication::setCursorFlashTime(piscar_);
        EmissaoDemoTeste::TearDown();
    }
    // The turns of the event loop between two keys of the operator: what the screen asked for
    // painted, and what those turns bring (a window active again, the views' later layouts).
    static void EventosPendentes()
    {
        for (int i = 0; i < 8; ++i)
            QCoreApplication::processEvents();
    }
    // Closes the rung-up sale, paid in cash, and lets the event loop run as between two keys; the
    // sale's code.
    int Fecha()
    {
        const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
        PagaEFecha();
        EventosPendentes();
        EXPECT_EQ(Venda(cupom).value(0), QString("T")) << Mensagens().join(" / ").toStdString();
        return cupom;
    }

    TPinturasJanelas pinturas;

private:
    int piscar_ = 0;
};

TEST_F(PinturasFechamento, TheIssuingWindowPaintsItsWaitingLookOnceThenItsOutcome)
{
    Fecha();
    const QList<TPinturasJanelas::TPassada> passes = pinturas.Passadas(janela.get());
    ASSERT_EQ(passes.size(), 2) << pinturas.Descreve(janela.get()).toStdString();
    // Waiting: the panel with the component's text of the sending, painted once however many texts
    // the component wrote (its idle text at the end is not a look of the window).
    EXPECT_TRUE(passes[0].Widgets.contains("pnAguarde"));
    EXPECT_EQ(pinturas.TextosPintados(janela.get(), "lbStatus"), QStringList({ "Enviando dados da NFe..." }));
    // The outcome: the panel gone, the send button usable again.
    EXPECT_FALSE(passes[1].Widgets.contains("pnAguarde"));
    EXPECT_TRUE(passes[1].Widgets.contains("btNfc"));
}

TEST_F(PinturasFechamento, TheProgramsEventsRunWhileTheDocumentTravels)
{
    // While the authority holds the document: a timer of the program runs, a key reaches the
    // window (which starts nothing then), and the screen shows the window as it is, waiting.
    const int recebidas = sefaz->QuantidadeRecebida();
    int voltas = 0;
    bool teclaNaEspera = false;
    bool pintadaNaEspera = false;
    QTimer programa;
    programa.setInterval(0);
    QObject::connect(&programa, &QTimer::timeout, [&] {
        if (!janela->Enviando() || sefaz->QuantidadeRecebida() == recebidas)
            return;
        if (voltas++ == 0)
            QCoreApplication::postEvent(janela.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier));
        pintadaNaEspera = pintadaNaEspera
            || (JanelaPintadaComoEsta(janela.get()) && janela->lbStatus->text() == "Enviando dados da NFe...");
    });
    struct TTecla : QObject {
        std::function<void()> Viu;
        bool eventFilter(QObject*, QEvent* evento) override
        {
            if (evento->type() == QEvent::KeyPress)
                Viu();
            return false;
        }
    } tecla;
    tecla.Viu = [&] { teclaNaEspera = teclaNaEspera || janela->Enviando(); };
    janela->installEventFilter(&tecla);
    programa.start();
    Fecha();
    programa.stop();
    janela->removeEventFilter(&tecla);

    EXPECT_GT(voltas, 1);
    EXPECT_TRUE(teclaNaEspera);
    EXPECT_TRUE(pintadaNaEspera);
    // F10 while the document travelled sent nothing more.
    int envios = 0;
    for (const TRequisicaoSefaz& r : sefaz->Recebidas())
        envios += r.Servico == "NFeAutorizacao4";
    EXPECT_EQ(envios, 2); // the first closing's and this one's
}

TEST_F(PinturasFechamento, TheSalesScreenPaintsOnceFromTheClosingToTheNextSaleReadyScreen)
{
    const int cupom = Fecha();
    EXPECT_EQ(pinturas.Passes(tela.get()), 1) << pinturas.Descreve(tela.get()).toStdString();
    // What it painted is the next sale's ready screen, all of it.
    EXPECT_EQ(DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger(), cupom + 1);
    EXPECT_EQ(tela->dbgItem->model()->rowCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), tela->EdBarras);
    EXPECT_TRUE(JanelaPintadaComoEsta(tela.get()));
}

} // namespace
