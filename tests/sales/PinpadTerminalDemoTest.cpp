// The card pinpad on the demo terminal home, with TEF by card switched on and the pinpad client of
// the tests in the home: the till start-up starts the client with the software house's
// identification of the installation, and F8 in the issuing window reads the consumer's CPF typed on
// the pinpad into its consumer field.

#include "nfce/TServicosPinpad.h"
#include "nfce/TfmNfce.h"
#include "payments/tef/TServicosPinpadTef.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TFVendas.h"

#include "tests/fakes/clisitef/TCliSiTefFalso.h"
#include "tests/sales/InicioCaixaTeste.h"

#include <QLineEdit>
#include <QTest>

namespace {

TEST_F(InicioCaixaTeste, PinpadIniciadoNoCaixaLeOCpfParaAJanelaDeEmissao)
{
    TCliSiTefFalso pinpad(home.Caminho());
    ASSERT_TRUE(pinpad.Carregada());
    GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("TEF"), QStringLiteral("TefCartao"), QStringLiteral("Sim"));
    ASSERT_TRUE(GravaValorInstalacao(
        QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("IdentificadorSE"), QStringLiteral("11.222.333/0001-81")));
    ASSERT_TRUE(
        GravaValorInstalacao(QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("ChaveSE"), QStringLiteral("Q2hhdmU=")));
    CriaModulos();
    ASSERT_TRUE(tela->InicializaCaixa());
    EXPECT_TRUE(LinhasSplash().contains(QStringLiteral("Carregando TefInterativo...")));
    EXPECT_EQ(pinpad.Chamadas(QStringLiteral("Configura")).size(), 1);
    EXPECT_TRUE(QFile::exists(home.Caminho() + QStringLiteral("CliSiTef.ini")));

    TServicosPinpadTef servico;
    DefineServicosPinpad(&servico);
    TfmNfce janela;
    janela.show();
    janela.edCnpj->setFocus();
    pinpad.DadoPinPad(0, "001152998224725");
    QTest::keyClick(janela.edCnpj, Qt::Key_F8);
    const bool lido = QTest::qWaitFor([&] { return !janela.edCnpj->text().isEmpty(); }, 2000);
    DefineServicosPinpad(nullptr);
    ASSERT_TRUE(lido);
    EXPECT_EQ(janela.edCnpj->text(), QStringLiteral("52998224725"));
    const QStringList leitura = pinpad.Chamadas(QStringLiteral("ObtemDado")).value(0);
    EXPECT_EQ(leitura.value(0), QStringLiteral("Q2hhdmU="));
    EXPECT_EQ(leitura.value(1), QStringLiteral("11.222.333/0001-81"));
}

} // namespace
