/*
 * Drives the supervisor and customer authorisation dialogs with scripted answers, fake fingerprint
 * reads or real key presses, and checks the result, the stored authoriser and the rows and log
 * lines left behind. The scripted tests queue an answer with Responde, call one of the Autoriza
 * functions and then read b.Registros(), b.operador and b.log. Tests that build TfmAutoriza
 * themselves have no launcher to prepare it, so they fill EstadoAutorizacao by hand. That state,
 * the failure counters, the session and the system parameters are global and outlive a test, while
 * b is new for each one.
 */
#include "core/Autorizacao.h"
#include "core/AutorizacaoDigital.h"
#include "core/AutorizacaoTentativas.h"
#include "core/TfmAutoriza.h"
#include "core/TfmAutorizaCli.h"

#include "tests/core/AutorizacaoBanco.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

class Autorizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drops the mode, permission, expected code, sale, item and value left by the previous
        // test; a launcher that does not set them would record the old ones.
        EstadoAutorizacao = TEstadoAutorizacao {};
        // Recording a success is what brings the failure count back to 0. Without it, wrong
        // passwords from earlier tests would add up and change the pauses.
        TentativasSupervisor().RegistraSucesso();
        TentativasCliente().RegistraSucesso();
        b.operador.DefineRespostaPadrao(mrOk);
        // User 7 is the one logged in, and the rows name this user beside the authoriser.
        SessaoVenda.FuncLogon->Codigo = 7;
    }

    // The supervisor types the code and the password in the dialog.
    bool Operacao(const QString& digitado, const QString& permissao = "CHK_EXCLUIR_ITEM")
    {
        // A line break separates the two fields: "5\nsegredo" fills code and password, while
        // "00000555" fills the code alone.
        b.operador.Responde(mrOk, digitado);
        // Item 3, sale 1000042 and value 12.5 come back in the recorded row. The row's logged-in
        // user follows SessaoVenda.FuncLogon and not the 7 passed here: the case logged in as 1000
        // expects 1000.
        return AutorizaOperacao(permissao, "CI", 7, 3, 1000042, 12.5);
    }

    TBancoSenhas b;
};

struct TCasoAutorizacao {
    const char* Digitado;
    const char* Permissao;
    // When true, a card read in the code field authorises without a password.
    bool LogonBarras;
    int Logado;
    bool Autoriza;
    const char* Situacao; // the outcome of the attempt recorded first
    int Autorizador; // in that row and in SessaoVenda.Codigo_Autorizacao
    const char* Mensagem; // the first message shown, if any
};

// Joins the fixture to the table, so SetUp runs again before each case and no case sees the state
// of another.
class Resultados : public Autorizacao, public ::testing::WithParamInterface<TCasoAutorizacao> { };

TEST_P(Resultados, CodigoDoResultadoEmLogAutoriza)
{
    const TCasoAutorizacao& c = GetParam();
    // Both settings have to be in place before the dialog runs, since the outcome depends on them.
    ParametrosSistema.LogonBarras = c.LogonBarras;
    SessaoVenda.FuncLogon->Codigo = c.Logado;
    EXPECT_EQ(Operacao(c.Digitado, c.Permissao), c.Autoriza);
    EXPECT_EQ(SessaoVenda.Codigo_Autorizacao, c.Autorizador);

    const auto rows = b.Registros();
    // Stops here when nothing was recorded, because rows[0] below needs at least one row.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0][0].toString(), "CI");
    EXPECT_EQ(rows[0][1].toString(), c.Situacao);
    EXPECT_EQ(rows[0][2].toInt(), c.Autorizador);
    EXPECT_EQ(rows[0][3].toInt(), c.Logado);
    EXPECT_EQ(rows[0][4].toInt(), 1000042);
    EXPECT_EQ(rows[0][5].toInt(), 3);
    EXPECT_DOUBLE_EQ(rows[0][6].toDouble(), 12.5);
    // Only the length of this column is fixed, not its content.
    EXPECT_EQ(rows[0][7].toString().size(), 32);
    // A refused user closes the dialog; a wrong password leaves it open until the operator gives up.
    EXPECT_EQ(rows.size(), QString(c.Situacao) == "NS" ? 2 : 1);
    if (rows.size() == 2) {
        EXPECT_EQ(rows[1][1].toString(), "D");
    }

    const QStringList textos = b.operador.Textos();
    ASSERT_GE(textos.size(), 1);
    EXPECT_EQ(b.operador.Pedidos()[0].Janela, "TfmAutoriza");
    // The first text is the dialog's own, so a message, if there is one, sits at index 1.
    EXPECT_EQ(textos[0], "Senha de Autorização");
    // An empty literal means no message is expected, and then the dialog's text must be the only
    // one.
    if (*c.Mensagem) {
        ASSERT_GE(textos.size(), 2);
        EXPECT_EQ(textos[1], QString::fromUtf8(c.Mensagem));
    } else {
        EXPECT_EQ(textos.size(), 1);
    }
    // The password must not reach the log, neither as accepted nor in the wrongly capitalised
    // form.
    for (const QString& linha : b.log)
        EXPECT_FALSE(linha.contains("segredo") || linha.contains("Segredo")) << linha.toStdString();
}

// The password is case sensitive: "Segredo" gives NS where "segredo" gives AS. Card 00000555 leads
// to user 5 in both settings, but ends as AR without a password when LogonBarras is on and as AS
// with one when it is off. User 1000 is refused with N1 even for an empty permission and even when
// logged in. A code that is no number, "abc", ends as NC like the unknown 99.
INSTANTIATE_TEST_SUITE_P(Supervisor, Resultados,
    ::testing::Values(TCasoAutorizacao { "5\nsegredo", "CHK_EXCLUIR_ITEM", false, 7, true, "AS", 5, "" },
        TCasoAutorizacao { "5\nSegredo", "CHK_EXCLUIR_ITEM", false, 7, false, "NS", 0, "Senha Inválida !" },
        TCasoAutorizacao { "00000555", "CHK_EXCLUIR_ITEM", true, 7, true, "AR", 5, "" },
        TCasoAutorizacao { "00000555\nsegredo", "CHK_EXCLUIR_ITEM", false, 7, true, "AS", 5, "" },
        TCasoAutorizacao { "7\nBeto7", "CHK_EXCLUIR_ITEM", false, 7, false, "NN", 0, "Acesso Negado!" },
        TCasoAutorizacao { "8\nc8", "CHK_EXCLUIR_ITEM", false, 7, false, "ND", 0, "Acesso Negado!" },
        TCasoAutorizacao { "1000\nmestre", "", false, 7, false, "N1", 0, "Acesso Negado!" },
        TCasoAutorizacao { "1000\nmestre", "", false, 1000, false, "N1", 0, "Acesso Negado!" },
        TCasoAutorizacao { "5\nsegredo", "CHK_NAO_EXISTE", false, 7, false, "NE", 0, "Nível inexistente!" },
        TCasoAutorizacao { "99\nx", "CHK_EXCLUIR_ITEM", false, 7, false, "NC", 0, "Usuário não cadastrado!" },
        TCasoAutorizacao { "abc", "CHK_EXCLUIR_ITEM", false, 7, false, "NC", 0, "Usuário não cadastrado!" }));

TEST_F(Autorizacao, EscDesisteSemAutorizador)
{
    b.operador.Responde(mrCancel);
    EXPECT_FALSE(AutorizaPermissao("CHK_SANGRIAS"));
    const auto rows = b.Registros();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), "PR");
    EXPECT_EQ(rows[0][1].toString(), "D");
    EXPECT_EQ(rows[0][2].toInt(), 0);
    // The log line starts with the same values as the row: mode, outcome, authoriser 0 and
    // logged-in user 7.
    EXPECT_EQ(b.log.last(), "Autorizacao: PR|D|0|7|0");
}

TEST_F(Autorizacao, UsuarioDesconhecidoNaoRepeteOResultadoAnterior)
{
    // This success leaves 5 as authoriser in the shared state; the unknown user that follows must
    // end with NC and 0, not with that 5.
    EXPECT_TRUE(Operacao("5\nsegredo"));
    EXPECT_FALSE(Operacao("123\nx"));
    const auto rows = b.Registros();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][1].toString(), "NC");
    EXPECT_EQ(rows[1][2].toInt(), 0);
}

TEST_F(Autorizacao, LancadoresGuardamVendaItemValorEDevolvemOAutorizador)
{
    // Before any AutorizaOperacao the record carries sale, item and value 0.
    b.operador.Responde(mrOk, "25\ne25");
    // Starts at a value no call returns here, so the 25 and the later 0 are both proved to be
    // written by AutorizaEspecial.
    int codigo = -1;
    EXPECT_TRUE(AutorizaEspecial("CHK_SANGRIAS", codigo));
    EXPECT_EQ(codigo, 25);
    // Leaves sale 1000042, item 3 and value 12.5 in the state. The two launchers called next take
    // none of these, yet their rows carry them.
    EXPECT_TRUE(Operacao("30\nf30", "CHK_DESCONTOS"));
    EXPECT_EQ(SessaoVenda.Codigo_Autorizacao, 30);
    b.operador.Responde(mrOk, "5\nsegredo");
    EXPECT_TRUE(AutorizaPermissao("CHK_DESCONTOS"));
    b.operador.Responde(mrOk, "5\nerrada");
    EXPECT_FALSE(AutorizaEspecial("CHK_SANGRIAS", codigo));
    // A refusal overwrites the 25 from the first call, so a caller cannot mistake the old
    // authoriser for a new one.
    EXPECT_EQ(codigo, 0);

    const auto rows = b.Registros();
    ASSERT_EQ(rows.size(), 5);
    // Four calls give five rows: the wrong password is recorded as NS and leaves the dialog open,
    // and giving up then adds D.
    const QStringList esperado = { "ES AS 25 0 0 0", "CI AS 30 1000042 3 12.5", "PR AS 5 1000042 3 12.5",
        "ES NS 0 1000042 3 12.5", "ES D 0 1000042 3 12.5" };
    // Joins columns 0, 1, 2, 4, 5 and 6; the logged-in user in column 3 is left out.
    for (int i = 0; i < rows.size(); ++i) {
        const QString linha = QStringList { rows[i][0].toString(), rows[i][1].toString(), rows[i][2].toString(),
            rows[i][4].toString(), rows[i][5].toString(), rows[i][6].toString() }
                                  .join(' ');
        EXPECT_EQ(linha, esperado[i]);
    }
}

TEST_F(Autorizacao, ValorPedeASenhaDoUsuarioEsperado)
{
    b.operador.Responde(mrOk, "5\ne25"); // the code typed is not taken: the field shows 25, locked
    EXPECT_TRUE(AutorizaValor(25));
    EXPECT_EQ(b.operador.Pedidos()[0].Valor, "25");
    EXPECT_EQ(b.Registros()[0][0].toString(), "VL");
    EXPECT_EQ(b.Registros()[0][1].toString(), "AS");
    EXPECT_EQ(EstadoAutorizacao.CodigoEsperado, 0); // reset when the dialog closes

    TfmAutoriza fm;
    // CodigoEnter takes the code from the state, so it must be set before the call.
    EstadoAutorizacao.CodigoEsperado = 25;
    fm.CodigoEnter();
    EXPECT_EQ(fm.EdFunCod->text(), "25");
    EXPECT_TRUE(fm.EdFunCod->isReadOnly());
}

// Stands in for the fingerprint reader. It registers itself on construction and withdraws on
// destruction, so no pointer to a dead reader stays behind for later tests.
class TLeitorTeste final : public TLeitorDigital {
public:
    TLeitorTeste() { DefineLeitorDigital(this); }
    ~TLeitorTeste() override { DefineLeitorDigital(nullptr); }
    bool AbreDispositivo(int contexto) override
    {
        Contextos << contexto;
        return Abre;
    }
    bool Captura(int) override { return true; }
    int Identifica(int, int& erro) override
    {
        // A positive Id counts as a finger found and clears the error: 25 returns 25 with error 0,
        // while 0 returns 0 with error 7.
        erro = Id > 0 ? 0 : 7;
        return Id;
    }
    bool Abre = true;
    int Id = 0;
    QList<int> Contextos;
};

TEST_F(Autorizacao, DigitalDeOutroUsuarioFicaSemRegistroEDaEsperadaAutoriza)
{
    // Declared before the dialog and so destroyed after it, which keeps the reader registered for
    // the dialog's whole life.
    TLeitorTeste leitor;
    TfmAutoriza fm;
    fm.IdentificaDigital();
    EXPECT_EQ(b.operador.Textos(), QStringList { "Biometria digital não habilitada!" });
    EXPECT_TRUE(leitor.Contextos.isEmpty());

    ParametrosSistema.Biometria = true;
    EstadoAutorizacao.Modo = "VL";
    EstadoAutorizacao.CodigoEsperado = 25;
    fm.CodigoEnter();
    leitor.Id = 0;
    fm.IdentificaDigital();
    // isVisibleTo is needed because the dialog is never shown, and isVisible would be false in any
    // case.
    EXPECT_TRUE(fm.lbNotBio->isVisibleTo(&fm));
    // The finger is known but belongs to 30 while 25 is expected: the outcome is NB, no row is
    // written and the dialog waits for another finger.
    leitor.Id = 30;
    fm.IdentificaDigital();
    EXPECT_FALSE(fm.lbNotBio->isVisibleTo(&fm));
    EXPECT_EQ(EstadoAutorizacao.Situacao, "NB");
    EXPECT_EQ(fm.result(), 0); // still open
    EXPECT_TRUE(b.Registros().isEmpty());
    leitor.Id = 25;
    fm.IdentificaDigital();
    EXPECT_EQ(fm.result(), int(mrYes));
    EXPECT_EQ(EstadoAutorizacao.CodigoAutorizador, 25);
    ASSERT_EQ(b.Registros().size(), 1);
    EXPECT_EQ(b.Registros()[0][1].toString(), "AB");
    // One opening for each of the three reads made with biometrics enabled; the first call added
    // none.
    EXPECT_EQ(leitor.Contextos, (QList<int> { 1, 1, 1 }));
}

TEST_F(Autorizacao, FalhasSeguidasPausamEUmSucessoZera)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Operacao("5\nerrada"));
    // The first two failures cost no pause, the third 5 s and the fourth 10 s, which makes 15000
    // ms in all.
    EXPECT_EQ(b.relogio.Esperado(), 5000 + 10000);
    EXPECT_EQ(TentativasSupervisor().Falhas(), 4);
    EXPECT_TRUE(b.log.contains("Autorização recusado: usuário 5: senha inválida (falha 3 seguida)"));
    EXPECT_TRUE(b.log.contains("Autorização: pausa de 5 s"));
    EXPECT_TRUE(Operacao("5\nsegredo"));
    EXPECT_EQ(TentativasSupervisor().Falhas(), 0);
    // Counts from 0 again after the success above; ten failures in a row bring the pause to 30 s.
    for (int i = 0; i < 10; ++i)
        TentativasSupervisor().RegistraFalha("teste");
    EXPECT_EQ(TentativasSupervisor().PausaMs(), 30000);
}

TEST_F(Autorizacao, ClienteSemDireitosNemRegistro)
{
    struct Caso {
        // A positive code names the customer who must confirm, so only the password is typed after
        // the line break; 0 lets the dialog ask for the code.
        int Esperado;
        const char* Digitado;
        bool Autoriza;
        const char* Mensagem;
    };
    const Caso casos[] = {
        { 40, "\ng40", true, "" }, { 0, "40\ng40", true, "" }, { 40, "\nG40", false, "Senha Inválida !" },
        { 41, "\nh41", false, "Acesso Negado!" },
        { 0, "5\ncliente5", false, "Usuário não cadastrado!" }, // 5 has a password but no customer row
        { 0, "40404040", false, "Senha Inválida !" }, // without LogonBarras a card asks the password
    };
    for (const Caso& c : casos) {
        // Forgets the previous case, so that index 0 and 1 below belong to this dialog.
        b.operador.Limpa();
        b.operador.Responde(mrOk, c.Digitado);
        EXPECT_EQ(AutorizaCliente(c.Esperado), c.Autoriza) << c.Digitado;
        EXPECT_EQ(b.operador.Pedidos()[0].Janela, "TfmAutorizaCli");
        // value(1) gives an empty string when no message was shown, which matches the cases with
        // "".
        EXPECT_EQ(b.operador.Textos().value(1), QString::fromUtf8(c.Mensagem)) << c.Digitado;
    }
    ParametrosSistema.LogonBarras = true;
    b.operador.Responde(mrOk, "40404040");
    EXPECT_TRUE(AutorizaCliente(0));
    b.operador.Responde(mrCancel);
    EXPECT_FALSE(AutorizaCliente(40));
    // Holds for all the customer calls above, accepted, refused or cancelled.
    EXPECT_TRUE(b.Registros().isEmpty());
}

TEST_F(Autorizacao, JanelaRealComTeclas)
{
    TfmAutoriza fm;
    // Set by hand because no launcher opens this dialog.
    EstadoAutorizacao.Modo = "PR";
    EstadoAutorizacao.Permissao = "CHK_SANGRIAS";
    fm.show();
    // Key presses and focus checks mean nothing until the window is active, so the test stops if
    // it never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fm));
    EXPECT_TRUE(fm.EdFunCod->hasFocus());
    EXPECT_EQ(fm.size(), QSize(440, 155));

    // Alt+F4 and a close request leave it open.
    QTest::keyClick(fm.EdFunCod, Qt::Key_F4, Qt::AltModifier);
    fm.close();
    EXPECT_TRUE(fm.isVisible());

    QTest::keyClicks(fm.EdFunCod, "25");
    QTest::keyClick(fm.EdFunCod, Qt::Key_Return);
    EXPECT_TRUE(fm.EdFunSen->hasFocus());
    // Return in the code field looks the user up and shows the name before the password is typed.
    EXPECT_EQ(fm.lbUsuario->text(), "EDU");
    QTest::keyClicks(fm.EdFunSen, "e2");
    QTest::keyClick(fm.EdFunSen, Qt::Key_Return); // wrong: back to the code
    EXPECT_EQ(b.operador.Textos(), QStringList { "Senha Inválida !" });
    EXPECT_TRUE(fm.EdFunCod->hasFocus());
    EXPECT_TRUE(fm.EdFunCod->text().isEmpty());
    EXPECT_TRUE(fm.isVisible());

    QTest::keyClicks(fm.EdFunCod, "25");
    QTest::keyClick(fm.EdFunCod, Qt::Key_Return);
    QTest::keyClicks(fm.EdFunSen, "e25");
    QTest::keyClick(fm.EdFunSen, Qt::Key_Return);
    EXPECT_FALSE(fm.isVisible());
    EXPECT_EQ(fm.result(), int(mrYes));
    EXPECT_EQ(EstadoAutorizacao.CodigoAutorizador, 25);
    const auto rows = b.Registros();
    // Both attempts were made in the same dialog, each with its own row, and as nobody gave up
    // there is no D.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1].toString(), "NS");
    EXPECT_EQ(rows[1][1].toString(), "AS");
}

TEST_F(Autorizacao, JanelaDoClienteFechaComEsc)
{
    TfmAutorizaCli fm;
    fm.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fm));
    QTest::keyClicks(fm.EdCliCod, "40");
    // Escape works from the code field, with a code typed but not confirmed, and the dialog ends
    // with mrNo.
    QTest::keyClick(fm.EdCliCod, Qt::Key_Escape);
    EXPECT_FALSE(fm.isVisible());
    EXPECT_EQ(fm.result(), int(mrNo));
}

} // namespace
