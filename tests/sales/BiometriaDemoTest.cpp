// Fingerprints on the demo terminal home: the till starts the reader's contexts and loads the stored
// templates, and the demo operator logs on with his finger on a loopback fingerprint service.

#include "tests/sales/InicioCaixaTeste.h"
#include "tests/sales/LogonReal.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TUsuario.h"
#include "sales/TFVendas.h"
#include "sales/TLeitorDigitalVenda.h"
#include "sales/TfmLogon.h"
#include "tests/fakes/biometria/TServicoBiometricoFalso.h"
#include "tests/support/TJanelasReais.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Prepares a home with biometrics on and one stored template. The tests call CriaModulos and
// FormCreate themselves, so each one first decides whether a service is listening.
class BiometriaDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        GravaIni("Norva.ini", "BIOMETRIA", "Ativo", "Sim");
        // The same text is the finger shown in the first test; cod_fun 1 is the operator expected
        // to log on.
        ExecutaSql("INSERT INTO enroll (cod_fun, cod_cli, template) VALUES (1, 0, 'ZGVkby1kby1vcGVyYWRvcg')");
        DefineLeitorDigital(&leitor);
    }
    void TearDown() override
    {
        // The base is torn down while the reader is still registered; the reader itself lives
        // until the fixture is destroyed.
        InicioCaixaTeste::TearDown();
        DefineLeitorDigital(nullptr);
    }
    TLeitorDigitalVenda leitor;
};

TEST_F(BiometriaDemo, OperadorEntraComADigital)
{
    // The service has to listen before FormCreate, which is where the till connects to it.
    TServicoBiometricoFalso servico(home.Caminho() + "LeitorBiometrico.sock");
    ASSERT_TRUE(servico.Ouvindo());
    servico.Dedo = "ZGVkby1kby1vcGVyYWRvcg";
    TJanelasReais janelas(operador, { "TfmLogon" });
    // F8 in the code field asks for the finger, so no code is typed.
    const TLogonReal dedo([](TfmLogon& fm) { QTest::keyClick(fm.EdFunCod, Qt::Key_F8); });
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    EXPECT_TRUE(ParametrosSistema.Biometria);
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
    EXPECT_EQ(SessaoVenda.iNota, 1000001);
    // The three contexts were made; the employees' one holds the operator's template.
    EXPECT_EQ(servico.Conexoes(), 3);
    EXPECT_EQ(servico.Indice(0), (QMap<int, QString> { { 1, "ZGVkby1kby1vcGVyYWRvcg" } }));
    EXPECT_TRUE(servico.Pedidos().contains("IDENTIFICA 5 ZGVkby1kby1vcGVyYWRvcg"));
}

// No service is created here, so nothing answers on the socket: the till warns, turns Biometria
// off and goes on to the typed logon, whose answer has the operator code 1 in its first line.
TEST_F(BiometriaDemo, SemServicoDeDigitaisACaixaSegueSemBiometria)
{
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
    });
    CriaModulos();
    tela->FormCreate();
    ASSERT_FALSE(tela->Terminado());
    EXPECT_FALSE(ParametrosSistema.Biometria);
    // Stops here on an empty list, since first() below needs an element.
    ASSERT_FALSE(operador.Textos().isEmpty());
    EXPECT_TRUE(operador.Textos().first().startsWith("Erro ao inicializar biometria!\r"));
    EXPECT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
}

} // namespace
