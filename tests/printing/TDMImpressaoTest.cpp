// The receipt-printer components of the data module and the printing settings applied to them.

#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

#include "tests/support/TPortaGravadora.h"

#include <gtest/gtest.h>

namespace {

class ConfiguracaoDanfe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParametrosSistema.NF_Config = &config;
        config.Impressao_Esc_Pos = true;
        config.Impressora_Danfe = QStringLiteral("COM3");
        config.TamanhoQrCode = 5;
        config.LinhasEntreItens = 2;
        config.ImprimirLogo = true;
        ParametrosSistema.ModeloGaveta = QStringLiteral("EPSON");
    }
    void TearDown() override { ParametrosSistema.NF_Config = nullptr; }
    TConfigNFE config;
    TDMImpressao dados;
};

} // namespace

TEST_F(ConfiguracaoDanfe, ComponentesFeitosUmaVezComOsValoresDeProjeto)
{
    dados.CriaComponentesImpressao();
    TVEZuPosPrinter* impressora = dados.VEZuPosPrinter1;
    ASSERT_NE(impressora, nullptr);
    ASSERT_NE(dados.PosPrinterGaveta, nullptr);
    EXPECT_EQ(impressora->Modelo(), ppEscBematech);
    EXPECT_EQ(impressora->ColunasFonteNormal, 44);
    EXPECT_EQ(impressora->LinhasEntreCupons, 5);
    EXPECT_EQ(impressora->ConfigQRCode.LarguraModulo(), 6);
    EXPECT_EQ(dados.PosPrinterGaveta->ConfigQRCode.LarguraModulo(), 4);
    dados.CriaComponentesImpressao();
    EXPECT_EQ(dados.VEZuPosPrinter1, impressora);
}

TEST_F(ConfiguracaoDanfe, ImpressaoDiretaNaImpressoraDeCupons)
{
    config.ResolucaoDanfe = 279;
    config.LinhasFinalCupom = 0;
    dados.AtualizaConfiguracaoDanfe();
    TVEZuPosPrinter& impressora = *dados.VEZuPosPrinter1;
    EXPECT_EQ(impressora.Porta(), QStringLiteral("COM3"));
    EXPECT_EQ(impressora.Modelo(), ppEscPosEpson);
    EXPECT_EQ(impressora.ColunasFonteNormal, 42);
    EXPECT_EQ(impressora.LinhasEntreCupons, 5); // 0 leaves the design value
    EXPECT_EQ(impressora.ConfigQRCode.LarguraModulo(), 5);
    EXPECT_EQ(impressora.EspacoEntreLinhas, 10);
    EXPECT_EQ(impressora.ConfigBarras.LarguraLinha, 2);
    EXPECT_EQ(impressora.ConfigLogo.KeyCode1, 48);
    EXPECT_FALSE(impressora.ConfigLogo.IgnorarLogo);

    config.ResolucaoDanfe = 280;
    config.LinhasFinalCupom = 2;
    config.Impressora_Danfe = QStringLiteral("Termica");
    config.ImprimirLogo = false;
    ParametrosSistema.ModeloGaveta = QStringLiteral("GERTEC");
    dados.AtualizaConfiguracaoDanfe();
    EXPECT_EQ(impressora.Porta(), QStringLiteral("RAW:Termica"));
    EXPECT_EQ(impressora.Modelo(), ppEscGPrinter);
    EXPECT_EQ(impressora.ColunasFonteNormal, 48);
    EXPECT_EQ(impressora.LinhasEntreCupons, 7);
    EXPECT_EQ(impressora.ConfigLogo.KeyCode1, 1);
    EXPECT_EQ(impressora.ConfigLogo.KeyCode2, 0);
    EXPECT_TRUE(impressora.ConfigLogo.IgnorarLogo);
}

TEST_F(ConfiguracaoDanfe, ModeloDaMarcaDaImpressora)
{
    const struct {
        const char* Marca;
        int Modelo;
    } casos[] = { { "Epson", ppEscPosEpson }, { "elgin", ppEscPosEpson }, { "BEMATECH", ppEscBematech },
        { "Daruma", ppEscDaruma }, { "DIEBOLD", ppEscDiebold }, { "gertec", ppEscGPrinter }, { "GENERICA", ppTexto },
        { "", ppTexto } };
    for (const auto& caso : casos)
        EXPECT_EQ(dados.StrToPosPrinterModelo(QString::fromLatin1(caso.Marca)), caso.Modelo) << caso.Marca;
}

TEST_F(ConfiguracaoDanfe, GavetaAbrePelaImpressoraComOComandoDaMarca)
{
    const struct {
        const char* Marca;
        QByteArray Comando;
    } casos[] = {
        { "Epson", QByteArray::fromHex("1B700064C8") },
        { "GERTEC", QByteArray::fromHex("1B700064C8") },
        { "bematech", QByteArray::fromHex("1DF920001B74081B768C") },
        { "DIEBOLD", QByteArray::fromHex("1B700064C8") }, // its dialect speaks Epson's ESC p
        { "GENERICA", {} },
        { "", {} },
        { "Zebra", {} },
    };
    for (const auto& caso : casos) {
        TFabricaPortaTeste portas;
        QStringList log;
        CapturaLog(&log);
        ParametrosSistema.ModeloGaveta = QString::fromLatin1(caso.Marca);
        dados.AbreGavetaImpressora();
        CapturaLog(nullptr);
        // The command goes after the printer's own start bytes, when anything is sent.
        const QByteArray escrito = portas.Escrito("COM3");
        EXPECT_EQ(escrito.isEmpty(), caso.Comando.isEmpty()) << caso.Marca;
        EXPECT_TRUE(escrito.endsWith(caso.Comando)) << caso.Marca << ' ' << escrito.toHex(' ').toStdString();
        // Only a drawer that was sent its command is said to have opened.
        EXPECT_EQ(log.contains("Gaveta abriu"), !caso.Comando.isEmpty()) << log.join('|').toStdString();
        EXPECT_FALSE(dados.VEZuPosPrinter1->Ativo());
    }
}

TEST_F(ConfiguracaoDanfe, DanfceLigadoAoComponenteFiscalComAsEscolhasDoTerminal)
{
    TVEZuNFe nfc;
    TDMDados nucleo; // the core module holds the fiscal component
    nucleo.AcNFC = &nfc;
    DMDados = &nucleo;
    config.ImprimirItemUmaLinha = false;
    config.ImprimirDescontoAcrescimo = true;
    config.QrCodeLateral = false;
    dados.AtualizaConfiguracaoDanfe();
    ASSERT_NE(dados.DanfeEscPos, nullptr);
    EXPECT_EQ(nfc.DANFE, dados.DanfeEscPos);
    EXPECT_EQ(dados.DanfeEscPos->PosPrinter, dados.VEZuPosPrinter1);
    EXPECT_EQ(dados.DanfeEscPos->VEZuNFe, &nfc);
    EXPECT_FALSE(dados.DanfeEscPos->ImprimeEmUmaLinha);
    EXPECT_TRUE(dados.DanfeEscPos->ImprimeDescAcrescItem);
    EXPECT_FALSE(dados.DanfeEscPos->ImprimeQRCodeLateral);
    EXPECT_EQ(dados.DanfeEscPos->Sistema, QStringLiteral("NorvaNCF"));
    nucleo.AcNFC = nullptr;
    DMDados = nullptr;
}
