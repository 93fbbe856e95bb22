#include "platform/devices/TPortaDispositivo.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/CertificadosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TPortaGravadora.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(TPortaDispositivo, NomesDasPortasSeriais)
{
    TPastaTesteTerminal home;
    EXPECT_EQ(DispositivoSerial("COM1"), "/dev/ttyS0");
    EXPECT_EQ(DispositivoSerial("com3"), "/dev/ttyS2");
    EXPECT_EQ(DispositivoSerial("LPT1"), "");
    GravaValorInstalacao("PORTAS", "COM3", "/dev/ttyUSB0");
    EXPECT_EQ(DispositivoSerial("COM3"), "/dev/ttyUSB0");
    EXPECT_EQ(CriaPortaDispositivo({ "Compartilhada" }), nullptr);
}

TEST(TPortaDispositivo, DispositivoDadoPeloCaminho)
{
    TPastaTesteTerminal home;
    const QString caminho = "/dev/null";
    auto porta = CriaPortaDispositivo({ caminho });
    ASSERT_NE(porta, nullptr);
    ASSERT_TRUE(porta->Abre());
    EXPECT_TRUE(porta->Escreve("\x1b@"));
    porta->Fecha();
}

TEST(TPortaDispositivo, FabricaDeTesteGrava)
{
    TFabricaPortaTeste fabrica;
    fabrica.Recusa("COM9");
    auto porta = CriaPortaDispositivo({ "com2" });
    ASSERT_TRUE(porta->Abre());
    porta->Escreve("ab");
    porta->Escreve("c");
    EXPECT_EQ(fabrica.Escrito("COM2"), QByteArray("abc"));
    EXPECT_FALSE(CriaPortaDispositivo({ "COM9" })->Abre());
    EXPECT_EQ(fabrica.Abertas(), QStringList({ "COM2" }));
}

TEST(CertificadosTeste, GeraOsArquivos)
{
    const TCertificadosTeste& c = CertificadosTeste();
    for (const QString& arquivo : { c.CaCert, c.ServidorCert, c.A1Pfx, c.A1PfxLegado, c.OutroServidorCert })
        EXPECT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
}
