/*
 * Checks what the message functions log, ask and answer, and then the calculations that place the
 * windows' contents. TOperadorRoteirizado stands in for the person at the screen: it gives the
 * scripted answer and records the request, which the test reads back through Pedidos(). Log
 * capture and ParametrosSistema.GravaLog are shared by the whole program, so a test that changes
 * them puts them back. The layout tests need neither, as they work on plain numbers and texts.
 */
#include "core/Mensagens.h"
#include "core/MedidasMensagem.h"
#include "core/ParametrosSistema.h"
#include "platform/maker/NorvaFls.h"

#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Collects the log lines of one test.
class TLogColetado {
public:
    // The capture holds the address of this object's own list, so the object must stay where it
    // was created; the destructor detaches it before the list is destroyed.
    TLogColetado() { CapturaLog(&linhas); }
    ~TLogColetado() { CapturaLog(nullptr); }
    QStringList linhas;
};

// One row: the answer scripted for the operator, the state of GravaLog, the call and the log lines
// it must leave. `nome` becomes part of the test name, so it must be unique and made of letters,
// digits or underscores.
struct CasoLog {
    const char* nome;
    bool gravaLog;
    int resposta;
    std::function<void()> chama;
    QStringList esperado;
};

class MensagensLog : public ::testing::TestWithParam<CasoLog> { };

} // namespace

TEST_P(MensagensLog, LinhaDeCadaJanela)
{
    const CasoLog& caso = GetParam();
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    // The answer is scripted before the call, because the call asks for it at once.
    operador.Responde(caso.resposta);
    TLogColetado log;
    const bool anterior = ParametrosSistema.GravaLog;
    ParametrosSistema.GravaLog = caso.gravaLog;
    caso.chama();
    ParametrosSistema.GravaLog = anterior;
    EXPECT_EQ(log.linhas, caso.esperado);
    EXPECT_EQ(operador.Pedidos().size(), 1);
}

// MensagemEnter and MensagemEsc log when GravaLog is on. MensagemInfo, MensagemBox and the two Sat
// functions log even with it off, and those that ask a question append the answer: IDNO gives
// `=7`. MensagemTimer logs nothing even with it on.
INSTANTIATE_TEST_SUITE_P(Tabela, MensagensLog,
    ::testing::Values(
        CasoLog { "EnterComLog", true, mrOk, [] { MensagemEnter("Venda gravada"); }, { "SM13: Venda gravada" } },
        CasoLog { "EnterSemLog", false, mrOk, [] { MensagemEnter("Venda gravada"); }, {} },
        CasoLog { "EscComLog", true, mrCancel, [] { MensagemEsc("Sem |papel|"); }, { "SM27: Sem |papel|" } },
        CasoLog { "EscSemLog", false, mrCancel, [] { MensagemEsc("Sem papel"); }, {} },
        CasoLog { "InfoSempre", false, mrOk, [] { MensagemInfo("Caixa aberto"); }, { "MSG: Caixa aberto" } },
        CasoLog {
            "BoxSempre", false, IDNO, [] { MensagemBox("Confirma?", "Norva", MB_YESNO); }, { "MSG:Confirma?=7" } },
        CasoLog { "SatSempre", false, 6, [] { MensagemSat("Imprimir?", 0, 1, 0, 0, 0); }, { "MSG:Imprimir?=6" } },
        CasoLog {
            "SatAlphaSempre", false, 7, [] { MensagemSatAlpha("Sair?", 0, 1, 0, 200, 0, 0); }, { "MSG:Sair?=7" } },
        CasoLog { "TimerNaoGrava", true, mrOk, [] { MensagemTimer("Aguarde", 3000); }, {} }),
    [](const ::testing::TestParamInfo<CasoLog>& i) { return std::string(i.param.nome); });

TEST(Mensagens, PedidosLevamJanelaTituloTextoEBotoes)
{
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    EXPECT_TRUE(MensagemEnter("Tecle |F2| para\rcontinuar"));
    operador.Responde(mrOk); // whatever the operator does, MensagemEsc gives false
    EXPECT_FALSE(MensagemEsc("Aviso"));
    MensagemSat("Imprimir?", 3, 4, 1, 0, 0);
    MensagemTimer("Aguarde", 500);
    MensagemBox("Repetir?", "Impressora", MB_RETRYCANCEL | MB_ICONQUESTION);

    const QList<TPedidoOperador>& p = operador.Pedidos();
    ASSERT_EQ(p.size(), 5);
    EXPECT_EQ(p[0].Janela, "MensagemEnter");
    // The title has three sources: the application's display name here, a fixed text for
    // MensagemSat and MensagemTimer, and the caller's own for MensagemBox.
    EXPECT_EQ(p[0].Titulo, QApplication::applicationDisplayName());
    // The carriage return is still in the request; it becomes a newline in the window's label.
    EXPECT_EQ(p[0].Texto, "Tecle F2 para\rcontinuar"); // the marks are not shown
    EXPECT_EQ(p[0].Botoes, QStringList({ "Tecle Enter" }));
    EXPECT_EQ(p[1].Janela, "MensagemEsc");
    EXPECT_EQ(p[1].Botoes, QStringList({ "Tecle Esc" }));
    EXPECT_EQ(p[2].Janela, "MensagemSat");
    EXPECT_EQ(p[2].Titulo, "Norva");
    EXPECT_EQ(p[2].Botoes, QStringList({ "&Ok" }));
    EXPECT_EQ(p[3].Janela, "MensagemTimer");
    EXPECT_EQ(p[3].Titulo, QString::fromUtf8("Atenção"));
    EXPECT_EQ(p[4].Janela, "MensagemBox");
    EXPECT_EQ(p[4].Titulo, "Impressora");
    EXPECT_EQ(p[4].Botoes, QStringList({ "Repetir", "Cancelar" }));
}

TEST(Mensagens, RespostasForaDaJanelaValemOBotaoPadrao)
{
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    // mrOk is 1, the value of IDOK, which a yes/no box does not offer. The default button answers
    // instead: IDYES, or IDNO with MB_DEFBUTTON2.
    operador.DefineRespostaPadrao(mrOk);
    EXPECT_EQ(MensagemBox("?", "t", MB_YESNO), IDYES);
    EXPECT_EQ(MensagemBox("?", "t", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(MensagemBox("?", "t", MB_OK), IDOK);
    EXPECT_EQ(MensagemSat("?", 0, 1, 0, 0, 0), 6);
    EXPECT_EQ(MensagemSat("?", 0, 1, 1, 0, 0), 7);
    // mrCancel equals IDCANCEL, so a box with a cancel button returns it as it is.
    operador.DefineRespostaPadrao(mrCancel);
    EXPECT_EQ(MensagemBox("?", "t", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MensagemSat("?", 0, 1, 0, 0, 0), 7); // Esc presses the second button
    EXPECT_EQ(MensagemSat("?", 3, 4, 0, 0, 0), 6); // which is hidden here
}

TEST(Mensagens, MensagemBoxCortaPerguntaETituloEm255)
{
    TPastaTesteTerminal home;
    TOperadorRoteirizado operador;
    TLogColetado log;
    // Both texts are longer than the limit of 255, 300 and 260 characters, so each cut is seen on
    // its own.
    const QString longa = QString(300, 'x');
    MensagemBox(longa, QString(260, 't'), MB_OK);
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Texto.size(), 255);
    EXPECT_EQ(operador.Pedidos()[0].Titulo.size(), 255);
    ASSERT_EQ(log.linhas.size(), 1);
    // The logged question is the cut one. The expected line passes through TextoLog as well, so
    // this check does not depend on what TextoLog does to a line of 261 characters.
    EXPECT_EQ(log.linhas[0], TextoLog("MSG:" + QString(255, 'x') + "=1"));
}

TEST(RemoveBarraVertical, TiraTodasAsBarras)
{
    // Bars are removed one by one, without being matched in pairs, and the spaces around them
    // stay.
    EXPECT_EQ(RemoveBarraVertical("|F2| Desconto |F3| Cliente"), "F2 Desconto F3 Cliente");
    EXPECT_EQ(RemoveBarraVertical("||"), "");
    EXPECT_EQ(RemoveBarraVertical("sem marcas"), "sem marcas");
}

TEST(LinhasMensagem, CadaPedacoComSeuRetorno)
{
    // There is one more line than there are carriage returns, and the last piece gets one too. So
    // an empty text still counts as one line, and a return at the end adds an empty line.
    EXPECT_EQ(LinhasMensagem("a\rbb"), QStringList({ "a\r", "bb\r" }));
    EXPECT_EQ(LinhasMensagem(""), QStringList({ "\r" }));
    EXPECT_EQ(LinhasMensagem("a\r"), QStringList({ "a\r", "\r" }));
}

namespace {

// One row: the measured width of each text line and the character height, then the window size
// they must give.
struct CasoMedida {
    const char* nome;
    QList<int> larguras;
    int alturaCaractere;
    int largura;
    int altura;
};

class MedidasMensagemTabela : public ::testing::TestWithParam<CasoMedida> { };

// `n` lines of equal width. The default of 100 is narrow enough to leave the window at its least
// width, 200.
QList<int> Linhas(int n, int largura = 100)
{
    return QList<int>(n, largura);
}

} // namespace

// Average character 6 x `alturaCaractere`, text height of "A" 20.
TEST_P(MedidasMensagemTabela, LarguraEAltura)
{
    const CasoMedida& caso = GetParam();
    const TMedidasMensagem m = MedidasMensagem({ caso.larguras, 6, caso.alturaCaractere, 20 }, TTeclaMensagem::Esc);
    EXPECT_EQ(m.Largura, caso.largura);
    EXPECT_EQ(m.Altura, caso.altura);
    // The white band takes the whole height except the 75 pixels below it.
    EXPECT_EQ(m.AlturaFaixaBranca, caso.altura - 75);
}

// The height is 63 x character height / (10 - lines), rounded, plus 35. When that is too small or
// too large, as 70 or the 854 of nine lines (819 + 35), it becomes lines x 20 + 75. Ten lines
// would divide by zero and take the same way out; a result of exactly 0 gives 320. The width is
// the widest line plus 30, kept between 200 and 800: 400 gives 430, 100 gives 200 and 790 gives
// 800.
INSTANTIATE_TEST_SUITE_P(Tabela, MedidasMensagemTabela,
    ::testing::Values(CasoMedida { "UmaLinha", Linhas(1), 13, 200, 126 }, // 63 x 13 / 9 = 91, + 35
        CasoMedida { "CincoLinhasLargas", { 100, 790, 300, 20, 5 }, 13, 800, 199 }, // 163.8 -> 164
        CasoMedida { "LarguraMedida", { 400, 12 }, 13, 430, 137 }, // 63 x 13 / 8 = 102.4
        CasoMedida { "NoveLinhasPassaDe400", Linhas(9), 13, 200, 9 * 20 + 75 },
        CasoMedida { "DezLinhasDivisorZero", Linhas(10), 13, 200, 10 * 20 + 75 },
        CasoMedida { "QuinzeLinhas", Linhas(15), 13, 200, 15 * 20 + 75 },
        CasoMedida { "AbaixoDe100", Linhas(1), 5, 200, 20 + 75 }, // 35 + 35 = 70
        CasoMedida { "ZeroExatoVira320", Linhas(19), 5, 200, 320 }), // 63 x 5 / -9 = -35, + 35 = 0
    [](const ::testing::TestParamInfo<CasoMedida>& i) { return std::string(i.param.nome); });

TEST(MedidasMensagem, RotuloEBotao)
{
    // Same input as the row UmaLinha, so the button is placed in a window of 200 x 126.
    const TMedidasMensagem esc = MedidasMensagem({ Linhas(1), 6, 13, 20 }, TTeclaMensagem::Esc);
    EXPECT_EQ(esc.RotuloEsquerda, 12);
    EXPECT_EQ(esc.RotuloTopo, 43);
    EXPECT_EQ(esc.BotaoLargura, 140); // 70 x 6 / 3
    EXPECT_EQ(esc.BotaoAltura, 23); // 14 x 13 / 8 = 22.75
    EXPECT_EQ(esc.BotaoEsquerda, 30); // (200 - 140) / 2
    EXPECT_EQ(esc.BotaoTopo, 99); // 126 - 1.6 x 23 + 10
    const TMedidasMensagem enter = MedidasMensagem({ Linhas(1), 6, 13, 20 }, TTeclaMensagem::Enter);
    EXPECT_EQ(enter.BotaoLargura, 150); // 75 x 6 / 3
    EXPECT_EQ(enter.BotaoEsquerda, 25);
}

TEST(PosicaoBotoesSat, UmBotaoFicaNoMeio)
{
    // A lone button goes halfway between the two usual places: (21 + 141) / 2 = 81, whichever
    // button it is.
    const TPosicaoBotoesSat dois = PosicaoBotoesSat(true, true);
    EXPECT_EQ(dois.Esquerda1, 21);
    EXPECT_EQ(dois.Esquerda2, 141);
    EXPECT_EQ(PosicaoBotoesSat(true, false).Esquerda1, 81);
    EXPECT_EQ(PosicaoBotoesSat(false, true).Esquerda2, 81);
}
