// The card pinpad on the demo terminal home, with TEF by card switched on and the pinpad client of
// the tests in the home: the till start-up starts the client with the software house's
// identification of the installation, and the consumer's CPF typed on the pinpad reaches the
// consumer field of the issuing window (F8), the customer field of the payment panel (F8) and the
// identification dialog (F8, and F9 for the telephone).

#include "tests/fakes/clisitef/TCliSiTefFalso.h"
#include "tests/sales/InicioCaixaTeste.h"

#include "core/ParametrosSistema.h"
#include "core/RegistrosCliente.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "nfce/TServicosPinpad.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TDMTef.h"
#include "payments/tef/TServicosPinpadTef.h"
#include "payments/tef/TVEZuTEFD.h"
#include "payments/tef/TVEZuTEFDCliSiTef.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TFVendas.h"
#include "sales/TRecursosIdentificacaoVenda.h"
#include "sales/TfmIdentifica.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

class PinpadDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        pinpad = std::make_unique<TCliSiTefFalso>(home.Caminho());
        ASSERT_TRUE(pinpad->Carregada());
        GravaIni(
            QStringLiteral("Norva.ini"), QStringLiteral("TEF"), QStringLiteral("TefCartao"), QStringLiteral("Sim"));
        ASSERT_TRUE(GravaValorInstalacao(
            QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("IdentificadorSE"), QStringLiteral("11.222.333/0001-81")));
        ASSERT_TRUE(GravaValorInstalacao(
            QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("ChaveSE"), QStringLiteral("Q2hhdmU=")));
        CriaModulos();
        ASSERT_TRUE(tela->InicializaCaixa());
    }
    void TearDown() override
    {
        InicioCaixaTeste::TearDown();
        pinpad.reset();
    }
    bool ClienteIniciado() const { return DMTef->VEZuTEFD1 && DMTef->VEZuTEFD1->TEFCliSiTef().API().Inicializada(); }
    // Lets the read handed to the GUI thread run until the pinpad was asked `leituras` times.
    bool EsperaLeituras(int leituras)
    {
        return QTest::qWaitFor([&] { return pinpad->Chamadas(QStringLiteral("ObtemDado")).size() >= leituras; }, 5000);
    }

    std::unique_ptr<TCliSiTefFalso> pinpad;
};

TEST_F(PinpadDemo, PinpadIniciadoNoCaixaLeOCpfParaAJanelaDeEmissao)
{
    EXPECT_TRUE(LinhasSplash().contains(QStringLiteral("Carregando TefInterativo...")));
    EXPECT_EQ(pinpad->Chamadas(QStringLiteral("Configura")).size(), 1);
    EXPECT_TRUE(QFile::exists(home.Caminho() + QStringLiteral("CliSiTef.ini")));

    TServicosPinpadTef servico;
    DefineServicosPinpad(&servico);
    TfmNfce janela;
    janela.show();
    janela.edCnpj->setFocus();
    pinpad->DadoPinPad(0, "001152998224725");
    QTest::keyClick(janela.edCnpj, Qt::Key_F8);
    const bool lido = QTest::qWaitFor([&] { return !janela.edCnpj->text().isEmpty(); }, 2000);
    DefineServicosPinpad(nullptr);
    ASSERT_TRUE(lido);
    EXPECT_EQ(janela.edCnpj->text(), QStringLiteral("52998224725"));
    const QStringList leitura = pinpad->Chamadas(QStringLiteral("ObtemDado")).value(0);
    EXPECT_EQ(leitura.value(0), QStringLiteral("Q2hhdmU="));
    EXPECT_EQ(leitura.value(1), QStringLiteral("11.222.333/0001-81"));
}

TEST_F(PinpadDemo, F8NoCampoDoClienteTrazODocumentoDigitadoNoPinpad)
{
    ASSERT_TRUE(ParametrosSistema.AtivaCpfPinpad);
    pinpad->DadoPinPad(0, "001152998224725");
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    EXPECT_TRUE(tela->edCliCodKeyDown(f8));
    // The key returns before the consumer types.
    EXPECT_TRUE(tela->edCliCod->text().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tela->edCliCod->text().isEmpty(); }, 5000));
    EXPECT_EQ(tela->edCliCod->text(), QStringLiteral("52998224725"));
    EXPECT_EQ(MensagemInterativa.Resposta, QStringLiteral("52998224725"));
    EXPECT_FALSE(ClienteIniciado()) << "the client is stopped after a read";

    // Nothing typed on the pinpad leaves what the operator typed.
    tela->edCliCod->setText(QStringLiteral("15"));
    pinpad->DadoPinPad(-1, "");
    EXPECT_TRUE(tela->edCliCod->isEnabled());
    tela->edCliCodKeyDown(f8);
    ASSERT_TRUE(EsperaLeituras(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(tela->edCliCod->text(), QStringLiteral("15"));

    // Without the pinpad capture in the settings F8 is no key of the field.
    ParametrosSistema.AtivaCpfPinpad = false;
    EXPECT_FALSE(tela->edCliCodKeyDown(f8));
}

TEST_F(PinpadDemo, F8EF9NoDialogoDeIdentificacaoPoemOCpfEOTelefoneNoConsumidor)
{
    TRecursosIdentificacaoVenda recursos;
    DefineRecursosIdentificacao(&recursos);
    {
        TfmIdentifica dialogo;
        dialogo.show();
        pinpad->DadoPinPad(0, "001152998224725");
        QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        dialogo.FormKeyDown(f8);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.edCnpj->text() == "52998224725"; }, 5000))
            << dialogo.edCnpj->text().toStdString();
        EXPECT_TRUE(dialogo.lbMsg->text().isEmpty());
        EXPECT_FALSE(SessaoVenda.InCapturaPinpad);
        EXPECT_FALSE(ClienteIniciado()) << "the client is stopped after a read";

        pinpad->DadoPinPad(0, "001151999887766");
        QKeyEvent f9(QEvent::KeyPress, Qt::Key_F9, Qt::NoModifier);
        dialogo.FormKeyDown(f9);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo.edCnpj->text() == "51999887766"; }, 5000))
            << dialogo.edCnpj->text().toStdString();
        const QList<QStringList> leituras = pinpad->Chamadas(QStringLiteral("ObtemDado"));
        ASSERT_EQ(leituras.size(), 2);
        EXPECT_NE(leituras[0].value(2), leituras[1].value(2)) << "a CPF and a telephone are asked apart";
    }
    DefineRecursosIdentificacao(nullptr);
}

} // namespace
