#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/TDMBancoXml.h"
#include "core/TfmIni.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

TEST(TfmIni, PreencheVersaoELoginSemSenhaEmbutida)
{
    TPastaTesteTerminal home;
    LoginBanco = TLoginBanco {};
    {
        TfmIni splash;
        EXPECT_EQ(splash.size(), QSize(690, 280));
        EXPECT_EQ(splash.Version->text(), "3.3.5");
        EXPECT_EQ(splash.lbInfo->text(), QString::fromUtf8("Aguarde a Inicialização ..."));
    }
    EXPECT_EQ(VersaoSistema.Color, 3815870u);
    EXPECT_EQ(VersaoSistema.FontName, "Arial Narrow");
    EXPECT_EQ(VersaoSistema.VersaoLocal, 3350);
    EXPECT_EQ(VersaoSistema.NomeVersao, "NorvaNFC 3.3.5");
    EXPECT_EQ(LoginBanco.sUser, "sa");
    EXPECT_EQ(LoginBanco.sSourceVda, ".\\Norva");
    EXPECT_EQ(LoginBanco.sBancoVda, "BancoNorva");
    EXPECT_TRUE(LoginBanco.sPassWord.isEmpty());
    EXPECT_TRUE(LoginBanco.sBancoSvr.isEmpty());
    EXPECT_EQ(SoftwareHouse.Versao, "3.3.5");
}

TEST(TfmIni, SenhasESoftwareHouseDaInstalacao)
{
    TPastaTesteTerminal home;
    GravaValorInstalacao("BANCO", "SenhaPadrao", "segredo1");
    GravaValorInstalacao("BANCO", "SenhaAlternativa", "segredo2");
    GravaValorInstalacao("SOFTWAREHOUSE", "CNPJ", "11222333000181");
    GravaValorInstalacao("SOFTWAREHOUSE", "Laudo", "L-42");
    const QFileDevice::Permissions outros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(ArquivoInstalacao()) & outros, QFileDevice::Permissions());
    TfmIni splash;
    EXPECT_EQ(LoginBanco.sPassWord, "segredo1");
    EXPECT_EQ(LoginBanco.sPwsLin, "segredo2");
    EXPECT_EQ(SoftwareHouse.CNPJ, "11222333000181");
    EXPECT_EQ(ParametrosSistema.NumLaudo, "L-42");
}

TEST(NomeBancoXmlAtual, SemestrePeloRelogioLocal)
{
    TRelogioTeste relogio(QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)));
    EXPECT_EQ(NomeBancoXmlAtual(), "BancoXML_2026_01");
    relogio.Define(QDateTime(QDate(2026, 7, 1), QTime(0, 0)));
    EXPECT_EQ(NomeBancoXmlAtual(), "BancoXML_2026_07");
    relogio.Define(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    EXPECT_EQ(NomeBancoXmlAtual(), "BancoXML_2027_01");
}
