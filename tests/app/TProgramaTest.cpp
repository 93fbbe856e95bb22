#include "app/TPrograma.h"

#include "core/SessaoVenda.h"
#include "core/TfmIni.h"
#include "nfce/TfmNfce.h"
#include "platform/maker/NorvaFls.h"
#include "platform/os/TInstanciaUnica.h"
#include "sales/TFVendas.h"

#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TerminalDemo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(TPrograma, CriaOsModulosNaOrdemComAsLinhasDoLog)
{
    TPastaTesteTerminal home;
    ASSERT_TRUE(PreparaTerminalDemo(home.Caminho()));
    TOperadorRoteirizado operador;
    // The demo operator logs on.
    operador.DefineRegra([](const TPedidoOperador& p) {
        return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
    });
    QStringList log;
    CapturaLog(&log);
    {
        TPrograma programa;
        ASSERT_TRUE(programa.Inicia());
        ASSERT_NE(FVendas, nullptr);
        EXPECT_EQ(fmIni, nullptr); // the sales screen frees the splash
        EXPECT_NE(fmNfce, nullptr);
    }
    CapturaLog(nullptr);
    EXPECT_EQ(FVendas, nullptr);
    const QStringList esperado
        = { "*************** NorvaNFC 3.3.5 *********************", "--------------- 3.3.5.0 ---------------------",
              "Criando RST", "Criando ADO", "Criando DMD", "Criando FIS", "Criando VND" };
    EXPECT_EQ(log.mid(0, esperado.size()), esperado);
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_EQ(operador.Pedidos()[0].Janela, "TfmLogon");
    EXPECT_TRUE(QFile::exists(ArquivoLog()));
}

TEST(TPrograma, SegundaInstanciaTrazAPrimeiraESaiSemBanner)
{
    TPastaTesteTerminal home;
    TInstanciaUnica primeira;
    ASSERT_TRUE(primeira.Registra());
    QSignalSpy ativacao(&primeira, &TInstanciaUnica::AtivacaoPedida);

    TOperadorRoteirizado operador;
    QStringList log;
    CapturaLog(&log);
    {
        TPrograma segunda;
        EXPECT_FALSE(segunda.Inicia());
    }
    CapturaLog(nullptr);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(operador.Textos(), QStringList({ QString::fromUtf8("Nenhum formulário em primeiro plano.") }));
    EXPECT_TRUE(ativacao.wait(2000));
    EXPECT_EQ(FVendas, nullptr);
}

TEST(TPrograma, BannerCortadoEm255Caracteres)
{
    EXPECT_EQ(TextoLog(QString(300, 'x')).size(), 255);
    EXPECT_EQ(TextoLog(QString::fromUtf8("ação")), QString::fromUtf8("ação"));
}
