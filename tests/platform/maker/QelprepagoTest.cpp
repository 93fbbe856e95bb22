#include "platform/maker/Qelprepago.h"
#include "platform/os/ConfigInstalacao.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

class Qelprepago : public ::testing::Test {
protected:
    void SetUp() override
    {
        EncerraSistemaPrepago();
        GravaValorInstalacao("PREPAGO", "TabelaOrigem", "0123456789ABCDEF");
        GravaValorInstalacao("PREPAGO", "TabelaDestino", "QWERTYUIOPASDFGH");
    }
    void TearDown() override { EncerraSistemaPrepago(); }
    TPastaTesteTerminal home;
};

} // namespace

TEST_F(Qelprepago, TabelasDaInstalacaoTransformamAChave)
{
    EXPECT_EQ(TransformaChavePrepago("09AF"), "QPAH");
    EXPECT_EQ(TransformaChavePrepago("0x"), ""); // a character the table lacks
    GravaValorInstalacao("PREPAGO", "TabelaDestino", "QWERTY");
    EXPECT_EQ(TransformaChavePrepago("0"), ""); // tables of different lengths
}

TEST_F(Qelprepago, SessaoAbreComARespostaDaUltimaChave)
{
    const QString primeira = GetKey("11222333000181");
    const QString chave = GetKey("11222333000181");
    EXPECT_EQ(chave.size(), 32);
    EXPECT_NE(chave, primeira);
    EXPECT_FALSE(IniciaSistemaPrepago("11222333000181", TransformaChavePrepago(primeira)));
    EXPECT_FALSE(SistemaPrepagoIniciado());

    const QString outra = GetKey("11222333000181");
    EXPECT_TRUE(IniciaSistemaPrepago("11222333000181", TransformaChavePrepago(outra)));
    EXPECT_TRUE(SistemaPrepagoIniciado());
    EXPECT_EQ(TextoSistemaPrepago(), "11222333000181");
    // A key answers one start only.
    EXPECT_FALSE(IniciaSistemaPrepago("11222333000181", TransformaChavePrepago(outra)));
}

TEST_F(Qelprepago, SemTabelasNenhumaSessaoAbre)
{
    GravaValorInstalacao("PREPAGO", "TabelaOrigem", "");
    const QString chave = GetKey("1");
    EXPECT_FALSE(IniciaSistemaPrepago("1", chave));
    EXPECT_FALSE(IniciaSistemaPrepago("1", ""));
    EXPECT_FALSE(SistemaPrepagoIniciado());
}
