#include "core/SegredosGuardados.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <gtest/gtest.h>

namespace {

const QString kChave = "00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF";

class SegredosTest : public ::testing::Test {
protected:
    SegredosTest() { CapturaLog(&log_); }
    ~SegredosTest() override { CapturaLog(nullptr); }

    QString LogInteiro() const { return log_.join('\n'); }

    TPastaTesteTerminal home_;
    QStringList log_;
};

} // namespace

TEST_F(SegredosTest, SegredoNovoCifrado)
{
    ASSERT_TRUE(GravaValorInstalacao("SEGREDOS", "Chave", kChave));
    const QString segredo = QString::fromUtf8("token-Pix:ção/123");
    const QString guardado = GuardaSegredo(segredo);
    EXPECT_TRUE(guardado.startsWith("NV1:")) << guardado.toStdString();
    EXPECT_FALSE(guardado.contains("token"));
    EXPECT_NE(GuardaSegredo(segredo), guardado); // a fresh nonce each time
    EXPECT_EQ(Decodifica(guardado), segredo);
    EXPECT_EQ(DecodificaSenha(guardado), segredo);
    EXPECT_EQ(GuardaSegredo(""), "");

    // Altered data or another key read as nothing, never as garbage.
    QString alterado = guardado;
    alterado[10] = alterado[10] == 'A' ? 'B' : 'A';
    EXPECT_EQ(Decodifica(alterado), "");
    EXPECT_EQ(Decodifica("NV1:curto"), "");
    ASSERT_TRUE(GravaValorInstalacao("SEGREDOS", "Chave", QString(64, 'f')));
    EXPECT_EQ(Decodifica(guardado), "");
    EXPECT_FALSE(LogInteiro().contains("token"));
}

TEST_F(SegredosTest, SemChaveNadaEGuardado)
{
    EXPECT_EQ(GuardaSegredo("s3nh4-Xyz"), "");
    GravaValorInstalacao("SEGREDOS", "Chave", "curta");
    EXPECT_EQ(GuardaSegredo("s3nh4-Xyz"), "");
    EXPECT_TRUE(LogInteiro().contains("Chave de segredos"));
    EXPECT_FALSE(LogInteiro().contains("s3nh4"));
}

TEST_F(SegredosTest, SubstituicaoDasTabelasDaInstalacao)
{
    GravaValorInstalacao("SEGREDOS", "TabelaClara", "abc123");
    GravaValorInstalacao("SEGREDOS", "TabelaCifrada", "x9qZ7m");
    GravaValorInstalacao("SEGREDOS", "TabelaSenhaClara", "abc");
    GravaValorInstalacao("SEGREDOS", "TabelaSenhaCifrada", "cab");
    EXPECT_EQ(Codifica("cab 321-d"), "qx9 m7Z-d"); // characters outside the table stay
    EXPECT_EQ(Decodifica("qx9 m7Z-d"), "cab 321-d");
    EXPECT_EQ(CodificaSenha("abcd"), "cabd");
    EXPECT_EQ(DecodificaSenha("cabd"), "abcd");
    EXPECT_EQ(Codifica(""), "");
}

// The SMTP password is never given back in the clear for storing: without valid tables it is
// enciphered with the installation's key and reads back; without a key there is nothing to store.
TEST_F(SegredosTest, SemTabelasASenhaNaoSaiEmClaro)
{
    EXPECT_EQ(CodificaSenha("smtp-s3nh4"), "");
    GravaValorInstalacao("SEGREDOS", "TabelaSenhaClara", "abc");
    GravaValorInstalacao("SEGREDOS", "TabelaSenhaCifrada", "xy");
    EXPECT_EQ(CodificaSenha("smtp-s3nh4"), "");
    EXPECT_TRUE(LogInteiro().contains("TabelaSenhaClara"));
    ASSERT_TRUE(GravaValorInstalacao("SEGREDOS", "Chave", kChave));
    const QString guardada = CodificaSenha("smtp-s3nh4");
    EXPECT_TRUE(guardada.startsWith("NV1:")) << guardada.toStdString();
    EXPECT_EQ(DecodificaSenha(guardada), "smtp-s3nh4");
    EXPECT_FALSE(LogInteiro().contains("s3nh4"));
}

TEST_F(SegredosTest, TabelasInvalidasNaoSubstituem)
{
    const struct {
        const char* Clara;
        const char* Cifrada;
    } casos[] = { { "abc", "xy" }, { "aba", "xyz" }, { "abc", "xyx" }, { "", "" } };
    for (const auto& c : casos) {
        GravaValorInstalacao("SEGREDOS", "TabelaClara", c.Clara);
        GravaValorInstalacao("SEGREDOS", "TabelaCifrada", c.Cifrada);
        EXPECT_EQ(Codifica("abc"), "abc") << c.Clara << "/" << c.Cifrada;
        EXPECT_EQ(Decodifica("xyz"), "xyz") << c.Clara << "/" << c.Cifrada;
    }
    EXPECT_TRUE(LogInteiro().contains("TabelaClara"));
}
