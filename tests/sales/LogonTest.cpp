// The operator's logon dialog on a database of users: the code check (E/S/L), the password, the
// badge, the fingerprint, abandoning the till, F12, and a whole logon typed with keys.

#include "core/AutorizacaoDigital.h"
#include "core/AutorizacaoTentativas.h"
#include "core/TDMDados.h"
#include "core/TServicosConfiguracao.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TfmLogon.h"

#include "tests/core/AutorizacaoBanco.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Tests of the logon dialog TfmLogon against a user database, with the operator's answers scripted
// through `b`. Answers are queued before the dialog runs; afterwards the tests read back the
// requests shown, the log, the query state and the session. SessaoVenda, ParametrosSistema and the
// attempt counters are shared by the whole program, so SetUp puts back the values a previous test
// may have changed.
class Logon : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A success sets the count of failures in a row back to zero, so refusals from an earlier
        // test cannot cause a pause in this one.
        TentativasLogon().RegistraSucesso();
        TentativasSupervisor().RegistraSucesso();
        SessaoVenda.iAbort = 0;
        ParametrosSistema.SairNaoPadrao = false;
    }
    // The F12 test registers a local object as the settings service. Clearing it here keeps the
    // program from holding a pointer to an object already destroyed.
    void TearDown() override { DefineServicosConfiguracao(nullptr); }

    TBancoSenhas b;
};

// One row of the code check. Valor is 0 for a typed code or badge and 1 for a fingerprint id.
// Resultado is 'E' when refused, 'S' when the password is still to be asked and 'L' when the
// operator logs on at once.
struct TCasoCodigo {
    const char* Texto;
    int Valor;
    bool LogonBarras;
    char Resultado;
    const char* Nome; // lbUsuario afterwards
    const char* Mensagem; // the message shown, if any
};

class ValidaCodigo : public Logon, public ::testing::WithParamInterface<TCasoCodigo> { };

TEST_P(ValidaCodigo, ResultadoNomeEMensagem)
{
    const TCasoCodigo& c = GetParam();
    ParametrosSistema.LogonBarras = c.LogonBarras;
    TfmLogon fm;
    // The field is filled as if typed, otherwise the check below that a refusal empties it would
    // pass without proving anything.
    fm.EdFunCod->setText(QString::fromLatin1(c.Texto));
    EXPECT_EQ(fm.ValidaCodigo(QString::fromLatin1(c.Texto), c.Valor), QLatin1Char(c.Resultado));
    EXPECT_EQ(fm.lbUsuario->text(), QString::fromUtf8(c.Nome));
    EXPECT_EQ(b.operador.Textos(), *c.Mensagem ? QStringList { QString::fromUtf8(c.Mensagem) } : QStringList {});
    // A refusal clears the field and closes the user query; after 'S' or 'L' the query stays open
    // on return.
    if (c.Resultado == 'E') {
        EXPECT_TRUE(fm.EdFunCod->text().isEmpty());
        EXPECT_FALSE(DMDados->qrSenha->Active());
    } else {
        EXPECT_TRUE(DMDados->qrSenha->Active());
    }
}

// An unknown code leaves "..." as the name, while a known user who is refused is still named: "9"
// shows DANI with "Acesso Negado!". The badge 00000555 gives 'L' or 'S' depending only on
// LogonBarras.
INSTANTIATE_TEST_SUITE_P(Operadores, ValidaCodigo,
    ::testing::Values(TCasoCodigo { "5", 0, false, 'S', "ANA CAIXA", "" },
        TCasoCodigo { "00000555", 0, true, 'L', "ANA CAIXA", "" }, // a badge logs on at once
        TCasoCodigo { "00000555", 0, false, 'S', "ANA CAIXA", "" }, // without LogonBarras it asks the password
        TCasoCodigo { "77777777", 0, true, 'L', "BETO", "" },
        TCasoCodigo { "0000555", 0, true, 'E', "...", "Usuário não cadastrado!" }, // not the 8 characters of the badge
        TCasoCodigo { "abc", 0, false, 'E', "...", "Usuário não cadastrado!" },
        TCasoCodigo { "99", 0, false, 'E', "...", "Usuário não cadastrado!" },
        TCasoCodigo { "9", 0, false, 'E', "DANI", "Acesso Negado!" }, // no till right
        TCasoCodigo { "1000", 0, false, 'S', "MESTRE", "" }, // the master needs no right
        TCasoCodigo { "8", 0, false, 'E', "CARLA AFASTADA", "Acesso Negado!" }, // on leave
        TCasoCodigo { "25", 1, false, 'L', "EDU", "" })); // a fingerprint id

TEST_F(Logon, SenhaDiferenciaMaiusculasEOOperadorVaiParaASessao)
{
    // One answer holds two attempts, as code and password lines: 5/SEGREDO fails on the case of
    // the letters, then 5/segredo passes. After a wrong password the code is asked again too.
    b.operador.Responde(mrOk, "5\nSEGREDO\n5\nsegredo");
    TfmLogon fm;
    // mrCancel is the result of a successful logon; abandoning the till gives mrNo. Code that
    // calls Mostra must not read mrCancel as a refusal.
    EXPECT_EQ(fm.Mostra(), int(mrCancel));
    EXPECT_EQ(b.operador.Textos(), (QStringList { "Norva - Logon do Operador", "Senha Inválida !" }));
    const TUsuario& u = *SessaoVenda.FuncLogon;
    EXPECT_EQ(u.Codigo, 5);
    EXPECT_EQ(u.Nome, "ANA CAIXA");
    EXPECT_EQ(u.CodBarras, "00000555");
    EXPECT_TRUE(u.Caixa);
    EXPECT_TRUE(u.Sangrias);
    EXPECT_TRUE(u.ExclusaoItens);
    EXPECT_TRUE(u.Senha.isEmpty()); // the password is not kept
    EXPECT_FALSE(DMDados->qrSenha->Active());
    EXPECT_EQ(SessaoVenda.iAbort, 0);
    // The comparison ignores case, so neither the wrong SEGREDO nor the right password may reach
    // the log.
    for (const QString& linha : b.log)
        EXPECT_FALSE(linha.contains("segredo", Qt::CaseInsensitive)) << linha.toStdString();
    EXPECT_TRUE(b.log.contains("Logon recusado: usuário 5: senha inválida (falha 1 seguida)"));
}

TEST_F(Logon, MestreSemDireitoAoCaixaEntra)
{
    b.operador.Responde(mrOk, "1000\nmestre");
    TfmLogon fm;
    EXPECT_EQ(fm.Mostra(), int(mrCancel));
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 1000);
    // The session keeps the master's real right, which is false: the logon lets the master in
    // without granting Caixa.
    EXPECT_FALSE(SessaoVenda.FuncLogon->Caixa);
}

TEST_F(Logon, EscPerguntaSeAbandonaOCaixa)
{
    // "Não" keeps the dialog; the scripted operator then has nothing more to type.
    b.operador.Responde(mrCancel);
    // The first answer cancels the logon window, the second says yes to the question that follows.
    // The order of the two calls matters.
    b.operador.Responde(mrYes);
    TfmLogon fm;
    EXPECT_EQ(fm.Mostra(), int(mrNo));
    EXPECT_EQ(SessaoVenda.iAbort, 1);
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 0);
    ASSERT_EQ(b.operador.Pedidos().size(), 2);
    const TPedidoOperador& pergunta = b.operador.Pedidos()[1];
    EXPECT_EQ(pergunta.Janela, "MensagemSat");
    EXPECT_EQ(pergunta.Texto, "Abandonar o Caixa?");
    EXPECT_EQ(pergunta.Botoes, (QStringList { "&Sim", "&Não" }));
    // The log records the button's number: 6 is yes and 7 is no.
    EXPECT_EQ(b.log.last(), "MSG:Abandonar o Caixa?=6");

    // With SairNaoPadrao, Enter on the question stays.
    ParametrosSistema.SairNaoPadrao = true;
    TfmLogon outro;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // mrOk stands for Enter, which takes the default button. The log ending in 7 shows that the
    // default became "Não", and the result still at 0 shows that the dialog was not closed.
    b.operador.Responde(mrOk);
    EXPECT_TRUE(outro.EdFunCodKeyPress(esc));
    EXPECT_EQ(outro.result(), 0);
    EXPECT_EQ(b.log.last(), "MSG:Abandonar o Caixa?=7");
}

TEST_F(Logon, SoDigitalTravaOCodigoECapturaApos100ms)
{
    // A reader whose answer the test chooses through Id. It registers itself when built and
    // removes itself when destroyed, and being declared before the dialog it outlives it.
    class TLeitor final : public TLeitorDigital {
    public:
        TLeitor() { DefineLeitorDigital(this); }
        ~TLeitor() override { DefineLeitorDigital(nullptr); }
        bool AbreDispositivo(int) override { return true; }
        bool Captura(int) override { return true; }
        int Identifica(int, int&) override { return Id; }
        // Zero means a finger that matches nobody.
        int Id = 0;
    } leitor;
    ParametrosSistema.SoBioFun = true;
    TfmLogon fm;
    EXPECT_TRUE(fm.EdFunCod->isReadOnly());
    // The timer waits for the window to be shown; building the dialog does not start a capture.
    EXPECT_FALSE(fm.Timer1->isActive());
    fm.show();
    EXPECT_TRUE(fm.Timer1->isActive());
    EXPECT_EQ(fm.Timer1->interval(), 100);

    // The handler is called directly instead of waiting for the 100 ms.
    fm.Timer1Timer(); // Biometria is off
    EXPECT_EQ(b.operador.Textos(), QStringList { "Biometria digital não habilitada!" });
    ParametrosSistema.Biometria = true;
    fm.btBioClick();
    EXPECT_TRUE(fm.lbNotBio->isVisible());
    // A recognised finger still goes through the check of rights: 9 leaves the window open, 7
    // closes it with the result of a successful logon.
    leitor.Id = 9; // no till right
    fm.btBioClick();
    EXPECT_TRUE(fm.isVisible());
    leitor.Id = 7;
    fm.btBioClick();
    EXPECT_FALSE(fm.isVisible());
    EXPECT_EQ(fm.result(), int(mrCancel));
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 7);
}

TEST_F(Logon, F12SoComAutorizacaoDeSupervisor)
{
    // The settings form of a terminal that has it, counting its showings on the update page.
    struct TConfiguracaoContada final : TServicosConfiguracao {
        // Counts the openings on the update page alone, so opening another page would leave the
        // test at zero and fail it.
        int Aberturas = 0;
        bool Ativo() const override { return true; }
        void MostraConfiguracao(const QString& pagina) override
        {
            if (pagina == QString::fromUtf8("Atualização"))
                ++Aberturas;
        }
    } configuracao;
    DefineServicosConfiguracao(&configuracao);
    const int& aberturas = configuracao.Aberturas;
    TfmLogon fm;
    QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
    b.operador.Responde(mrOk, "7\nBeto7"); // no right to the fiscal routines
    // FormKeyDown returns true whether or not the supervisor is accepted, so only the count tells
    // if the form opened.
    EXPECT_TRUE(fm.FormKeyDown(f12));
    EXPECT_EQ(aberturas, 0);
    b.operador.Responde(mrOk, "5\nsegredo");
    EXPECT_TRUE(fm.FormKeyDown(f12));
    EXPECT_EQ(aberturas, 1);
    // Both requests leave a record, the refused one as well: "NN" for user 7, then "AS" for user
    // 5.
    const auto rows = b.Registros();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][1].toString(), "NN");
    EXPECT_EQ(rows[1][1].toString(), "AS");
    EXPECT_EQ(rows[1][3].toInt(), 0); // nobody logged on
}

TEST_F(Logon, FalhasSeguidasPausamOLogon)
{
    // Four pairs of code and password: the unknown codes 99 and 98 with empty passwords, a wrong
    // password for 5, then the right one. The three refusals lead to 5000 ms of waiting in total,
    // and the final success clears the count.
    b.operador.Responde(mrOk, "99\n\n98\n\n5\nerrada\n5\nsegredo");
    TfmLogon fm;
    EXPECT_EQ(fm.Mostra(), int(mrCancel));
    EXPECT_EQ(b.relogio.Esperado(), 5000);
    EXPECT_TRUE(b.log.contains("Logon: pausa de 5 s"));
    EXPECT_EQ(TentativasLogon().Falhas(), 0);
}

TEST_F(Logon, JanelaRealComTeclas)
{
    // Only TfmLogon opens as a real window; messages are still answered by the script, which is
    // why the list of texts below holds just the wrong password.
    TJanelasReais janelas(b.operador, { "TfmLogon" });
    TfmLogon fm;
    // Mostra does not return until the dialog ends, so the keys are queued first and run once its
    // event loop turns.
    QTimer::singleShot(0, [&fm] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fm));
        EXPECT_TRUE(fm.EdFunCod->hasFocus());
        // Neither Alt+F4 nor close() may shut the window.
        QTest::keyClick(fm.EdFunCod, Qt::Key_F4, Qt::AltModifier);
        fm.close();
        EXPECT_TRUE(fm.isVisible());
        QTest::keyClicks(fm.EdFunCod, "7");
        QTest::keyClick(fm.EdFunCod, Qt::Key_Return);
        EXPECT_TRUE(fm.EdFunSen->hasFocus());
        EXPECT_EQ(fm.lbUsuario->text(), "BETO");
        // The password is Beto7, so beto7 is refused; the dialog then goes back to the code field
        // and forgets the name.
        QTest::keyClicks(fm.EdFunSen, "beto7");
        QTest::keyClick(fm.EdFunSen, Qt::Key_Return);
        EXPECT_TRUE(fm.EdFunCod->hasFocus());
        EXPECT_EQ(fm.lbUsuario->text(), "...");
        QTest::keyClicks(fm.EdFunCod, "7");
        QTest::keyClick(fm.EdFunCod, Qt::Key_Return);
        QTest::keyClicks(fm.EdFunSen, "Beto7");
        QTest::keyClick(fm.EdFunSen, Qt::Key_Return);
    });
    EXPECT_EQ(fm.Mostra(), int(mrCancel));
    EXPECT_EQ(b.operador.Textos(), QStringList { "Senha Inválida !" });
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 7);
    EXPECT_EQ(SessaoVenda.FormAtiva, nullptr); // back to the dialog's parent
}

TEST_F(Logon, PerfilDoUsuario)
{
    DMVendas->CarregaPerfilUsuario(5);
    EXPECT_EQ(DireitosUsuario.Codigo, 5);
    EXPECT_TRUE(DireitosUsuario.CancelaItem && DireitosUsuario.CancelaNota && DireitosUsuario.OperaCaixa
        && DireitosUsuario.CancelaRegistros && DireitosUsuario.SuprimentoSangria && DireitosUsuario.RotinasFiscais
        && DireitosUsuario.Descontos && DireitosUsuario.LimiteCliente && DireitosUsuario.Vendas);
    // Loaded right after user 5, who has the full set of rights, so a right that was not reset
    // would show up here as true.
    DMVendas->CarregaPerfilUsuario(7);
    EXPECT_TRUE(DireitosUsuario.OperaCaixa);
    EXPECT_FALSE(DireitosUsuario.CancelaItem || DireitosUsuario.SuprimentoSangria || DireitosUsuario.Vendas);
    DMVendas->CarregaPerfilUsuario(40); // a customer's row is not a user's
    EXPECT_EQ(DireitosUsuario.Codigo, 40);
    EXPECT_FALSE(DireitosUsuario.OperaCaixa || DireitosUsuario.CancelaItem);
}

} // namespace

// The state is read from the brightness files of a LED folder, here a temporary one. False covers
// both "on" and "unknown". The lit caps lock must not count, and with two keyboards one lit num
// lock (input7) is enough to report it as on.
TEST(TecladoNumerico, LedsDoNumLock)
{
    TPastaTesteTerminal pasta;
    const QString leds = pasta.Caminho() + "leds";
    EXPECT_FALSE(TFVendas::TecladoNumericoDesligado(leds)); // no keyboard LED: unknown
    pasta.EscreveArquivo("leds/input3::numlock/brightness", "0\n");
    pasta.EscreveArquivo("leds/input3::capslock/brightness", "1\n");
    EXPECT_TRUE(TFVendas::TecladoNumericoDesligado(leds));
    pasta.EscreveArquivo("leds/input7::numlock/brightness", "1\n");
    EXPECT_FALSE(TFVendas::TecladoNumericoDesligado(leds));
}
