// The consumer's document typed on the pinpad, through the data module's TEF component and the
// fake pinpad client library: the read and its start and stop, this program's answers to the
// component's events, a start that fails and is told, and the read started by F8 in the issuing
// window, which fills its consumer field after the key handler returned.

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosSistema.h"
#include "nfce/TServicosPinpad.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TServicosPinpadTef.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDCliSiTef.h"

#include "tests/fakes/clisitef/TCliSiTefFalso.h"
#include "tests/fakes/tef/TAmbienteTef.h"

#include <QLineEdit>
#include <QTest>

namespace {

// The settings, the software house data and the interactive message are globals read by the data
// module, so the fixture fills them for each test. No fake library is created here: a test that
// needs one declares its own.
class CapturaPinpad : public TAmbienteTef {
protected:
    void SetUp() override
    {
        TAmbienteTef::SetUp();
        IniciaBanco();
        ParametrosSistema.AtivaCpfPinpad = true;
        SoftwareHouse.IdentificadorSE = QStringLiteral("11.222.333/0001-81");
        SoftwareHouse.ChaveSE = QStringLiteral("Q2hhdmVEZVRlc3Rl");
        // The last message and answer are global too. An answer left by another test would look
        // like one just read.
        LimpaMensagemInterativa();
    }
    void TearDown() override
    {
        // The service is registered by address, and the window test registers a local object that
        // no longer exists at this point. Clearing the pointer keeps later tests from calling it.
        DefineServicosPinpad(nullptr);
        ParametrosSistema.AtivaCpfPinpad = false;
        SoftwareHouse.IdentificadorSE.clear();
        SoftwareHouse.ChaveSE.clear();
        TAmbienteTef::TearDown();
    }
    // The component may not have been created yet, so a null pointer counts as not started.
    bool ClienteIniciado() const { return DMTef->VEZuTEFD1 && DMTef->VEZuTEFD1->TEFCliSiTef().API().Inicializada(); }
};

TEST_F(CapturaPinpad, CpfDigitadoChegaComOnzeDigitos)
{
    TCliSiTefFalso falso(home.Caminho());
    // After the leading 00 comes the length, 11, and then the digits: 0011 followed by
    // 52998224725. Only the digits are returned.
    falso.DadoPinPad(0, "001152998224725");
    EXPECT_EQ(DMTef->CapturaCpfPinpad("F"), "52998224725");
    // The read wrote this file because the folder had none.
    EXPECT_EQ(home.LeArquivo("CliSiTef.ini"), QByteArray("[PinPadCompartilhado]\r\nPorta=AUTO_USB\r\n"));
    EXPECT_EQ(falso.Chamadas("Configura"), QList<QStringList>({ { "localhost", "00000000", "SE000001", "0", "" } }));
    // value() gives an empty list when no call was made, so a missing read fails the comparisons
    // below instead of crashing the test.
    const QStringList leitura = falso.Chamadas("ObtemDado").value(0);
    EXPECT_EQ(leitura.value(0), "Q2hhdmVEZVRlc3Rl");
    EXPECT_EQ(leitura.value(1), "11.222.333/0001-81");
    // CapturaCpfPinpad leaves the client started, so stopping it is a separate call.
    EXPECT_TRUE(ClienteIniciado());
    DMTef->DesiniciaTefInterativo();
    EXPECT_FALSE(ClienteIniciado());

    // A second start configures the library again; an existing CliSiTef.ini is left alone.
    home.EscreveArquivo("CliSiTef.ini", "[PinPadCompartilhado]\r\nPorta=COM3\r\n");
    falso.DadoPinPad(0, "001151999887766");
    EXPECT_EQ(DMTef->CapturaCpfPinpad("T"), "51999887766");
    EXPECT_EQ(falso.Chamadas("Configura").size(), 2);
    EXPECT_EQ(home.LeArquivo("CliSiTef.ini"), QByteArray("[PinPadCompartilhado]\r\nPorta=COM3\r\n"));
}

// The handlers are called directly, as the component would call them, so this test needs no
// library.
TEST_F(CapturaPinpad, RespostasDoProgramaAosEventosDoComponente)
{
    DMTef->CriaComponenteTef();
    TVEZuTEFD& tef = *DMTef->VEZuTEFD1;
    EXPECT_FALSE(tef.AutoFinalizarCupom());
    EXPECT_TRUE(tef.ConfirmarAntesDosComprovantes);
    EXPECT_EQ(tef.TEFCliSiTef().ArqLOG, "CliSiTef.log");
    int resultado = 0;
    // The answer is 1 even for a yes or no question, not the 6 that stands for yes in the handler
    // of the client tests.
    tef.OnExibeMsg(opmYesNo, "Deseja continuar ?", resultado);
    EXPECT_EQ(resultado, 1) << "no question is answered yes";
    EXPECT_EQ(MensagemInterativa.Mensagem, "Deseja continuar ?");
    // The flag in the global message is how a wait is stopped: the handler hands it over and
    // stores the time of 14 it was given.
    MensagemInterativa.Interromper = true;
    bool interromper = false;
    tef.OnAguardaResp("23", 14, interromper);
    EXPECT_TRUE(interromper);
    EXPECT_EQ(MensagemInterativa.Tempo, 14);
    // The starting values differ from the expected ones, so the test can tell that the handler
    // sets both.
    int item = -1;
    bool voltar = true;
    tef.TEFCliSiTef().OnExibeMenu("", { "1:A", "2:B" }, item, voltar);
    EXPECT_EQ(item, 0);
    EXPECT_FALSE(voltar);
    QString resposta = "x";
    bool digitado = true;
    tef.TEFCliSiTef().OnObtemCampo("", 0, 4, 512, tcString, resposta, digitado, voltar);
    // The handler reports that nothing was typed and empties the answer, which started as "x".
    EXPECT_FALSE(digitado);
    EXPECT_EQ(resposta, "");
    QString estado;
    tef.OnInfoECF(ineEstadoECF, estado);
    EXPECT_EQ(estado, "1");
    int retorno = 0;
    tef.OnComandaECF(opeFechaCupom, nullptr, retorno);
    // A null response is accepted, and the result still goes from 0 to 1.
    EXPECT_EQ(retorno, 1);
}

TEST_F(CapturaPinpad, InicioQueFalhaERegistradoEAvisado)
{
    // No pinpad library on this terminal.
    EXPECT_FALSE(DMTef->IniciaTefInterativo());
    ASSERT_FALSE(Mensagens().isEmpty());
    // Only the beginning is compared, since the text goes on with the function that could not be
    // loaded.
    EXPECT_TRUE(Mensagens().last().startsWith("Pinpad não iniciado!\rErro ao carregar a função:"));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& linha) {
        return linha.startsWith("IniciaTefInterativo: pinpad não iniciado: Erro ao carregar a função:");
    }));
    // The read depends on the start, so it ends with an empty text and not with an exception.
    EXPECT_EQ(DMTef->CapturaCpfPinpad("F"), "");
    // Without the capture offered, only the log has it.
    operador.Limpa();
    ParametrosSistema.AtivaCpfPinpad = false;
    EXPECT_FALSE(DMTef->IniciaTefInterativo());
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(CapturaPinpad, F8NaJanelaDeEmissaoPoeOCpfNoCampoDoConsumidor)
{
    TCliSiTefFalso falso(home.Caminho());
    // Declared before the window so that it is destroyed after it: the window reaches the service
    // through the registered address.
    TServicosPinpadTef pinpad;
    DefineServicosPinpad(&pinpad);
    TfmNfce janela;
    janela.show();
    janela.edCnpj->setFocus();
    falso.DadoPinPad(0, "001152998224725");
    QTest::keyClick(janela.edCnpj, Qt::Key_F8);
    EXPECT_TRUE(falso.Chamadas("ObtemDado").isEmpty()) << "the read waits for the key handler";
    // The wait runs the event loop, which lets the delayed read happen, for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !janela.edCnpj->text().isEmpty(); }, 2000));
    EXPECT_EQ(janela.edCnpj->text(), "52998224725");
    EXPECT_TRUE(falso.Chamadas("ObtemDado").value(0).value(2).contains("DIGITE O CPF"));
    EXPECT_FALSE(ClienteIniciado()) << "the client is stopped after a read";

    // A read cancelled on the pinpad leaves the field and the client started.
    janela.edCnpj->setText("111");
    falso.DadoPinPad(-6, "");
    QTest::keyClick(janela.edCnpj, Qt::Key_F8);
    // The field is not expected to change, so the wait is for the second library call instead. The
    // pending events are then processed, to let a late change of the text show up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return falso.Chamadas("ObtemDado").size() == 2; }, 2000));
    QCoreApplication::processEvents();
    EXPECT_EQ(janela.edCnpj->text(), "111");
    EXPECT_TRUE(ClienteIniciado());

    // Without the capture offered, F8 does nothing.
    ParametrosSistema.AtivaCpfPinpad = false;
    QTest::keyClick(janela.edCnpj, Qt::Key_F8);
    // There is no event to wait for when nothing should happen, so a read wrongly started gets a
    // fixed time to appear.
    QTest::qWait(50);
    EXPECT_EQ(falso.Chamadas("ObtemDado").size(), 2);
}

TEST_F(CapturaPinpad, CapturaAdiadaDeixaOCpfNaMensagemInterativa)
{
    TCliSiTefFalso falso(home.Caminho());
    falso.DadoPinPad(0, "001152998224725");
    // An old text shows that the reset happens inside the call itself, before the event loop runs.
    MensagemInterativa.Mensagem = "antiga";
    DMTef->CapturaDadoPinPad("F");
    EXPECT_EQ(MensagemInterativa.Mensagem, "") << "reset before the read";
    EXPECT_TRUE(falso.Chamadas("ObtemDado").isEmpty());
    // The read has no caller to return to, so its result is left in Resposta. That field stays
    // empty until then and serves as the signal.
    ASSERT_TRUE(QTest::qWaitFor([] { return !MensagemInterativa.Resposta.isEmpty(); }, 2000));
    EXPECT_EQ(MensagemInterativa.Resposta, "52998224725");
}

} // namespace
