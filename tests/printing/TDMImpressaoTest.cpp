// The printing area of the data module: its printer components, the drawer opened and read, the
// printer status as text and the module's own text print job.

#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "fiscal/services/TVEZuNFe.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/support/TOperadorRoteirizado.h"
#include "tests/support/TPortaGravadora.h"

#include <QCoreApplication>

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

TEST_F(ConfiguracaoDanfe, StatusComoTexto)
{
    const struct {
        TVEZuPosStatus Status;
        const char* Texto;
    } casos[] = {
        { {}, "" }, { { stGavetaAberta }, "stGavetaAberta" },
        { { stPoucoPapel }, ";stPoucoPapel" }, // no drawer member: the text starts with the separator
        { { stErroLeitura, stGavetaAberta, stErro }, "stGavetaAberta;stErro;stErroLeitura" },
        { { stApenasEscrita, stSemPapel, stImprimindo, stOffLine, stTampaAberta },
            ";stApenasEscrita;stSemPapel;stImprimindo;stOffLine;stTampaAberta" },
        { { stSlip, stTOF }, "" }, // members the text does not name
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TDMImpressao::StsImpToStr(caso.Status), QString::fromLatin1(caso.Texto)) << caso.Texto;
}

// The drawer's printer answers the Epson status query: bit 2 of the first byte clear is a drawer
// open (0x12), set is closed (0x16); the inverted sensor reads the other way round.
TEST_F(ConfiguracaoDanfe, GavetaLidaPelaImpressoraDaSuaPorta)
{
    TOperadorRoteirizado operador;
    // One set of ports for the whole test: the drawer's component keeps the port it made for its
    // name from one reading to the next, as it does in the program.
    TFabricaPortaTeste portas;
    ParametrosSistema.Gaveta = false;
    EXPECT_FALSE(dados.StatusGaveta());
    EXPECT_TRUE(portas.Abertas().isEmpty()); // no drawer: no port is touched
    ParametrosSistema.Gaveta = true;
    ParametrosSistema.PortaGaveta = QStringLiteral("COM2");
    const struct {
        const char* Resposta;
        bool Invertido;
        bool Aberta;
    } casos[] = { { "12", false, true }, { "16", false, false }, { "16", true, true }, { "12", true, false } };
    for (const auto& caso : casos) {
        portas.Responde(QStringLiteral("COM2"), QByteArray::fromHex(caso.Resposta));
        ParametrosSistema.StatusGavetaInvertido = caso.Invertido;
        QStringList log;
        CapturaLog(&log);
        EXPECT_EQ(dados.StatusGaveta(), caso.Aberta) << caso.Resposta << ' ' << caso.Invertido;
        CapturaLog(nullptr);
        EXPECT_TRUE(portas.Escrito(QStringLiteral("COM2")).contains(QByteArray::fromHex("100401")));
        EXPECT_TRUE(log.contains(QStringLiteral("Ativando porta:COM2")));
        EXPECT_FALSE(dados.PosPrinterGaveta->Ativo());
    }
    EXPECT_EQ(dados.PosPrinterGaveta->Modelo(), ppEscPosEpson);
    EXPECT_TRUE(operador.Textos().isEmpty());

    // A port that does not open: the message, and the drawer reads as closed.
    {
        portas.Recusa(QStringLiteral("COM2"));
        EXPECT_FALSE(dados.StatusGaveta());
        ASSERT_EQ(operador.Textos().size(), 1);
        EXPECT_TRUE(operador.Textos()[0].startsWith(QStringLiteral("Erro Gaveta: \r")))
            << operador.Textos()[0].toStdString();
        EXPECT_FALSE(dados.PosPrinterGaveta->Ativo());
    }
    // The default port names no port of this machine: a printer of the system, written to only.
    {
        ParametrosSistema.PortaGaveta = QStringLiteral("COMPARTILHADA");
        EXPECT_FALSE(dados.StatusGaveta());
        EXPECT_EQ(dados.PosPrinterGaveta->Porta(), QStringLiteral("RAW:COMPARTILHADA"));
        EXPECT_EQ(operador.Textos().size(), 1);
    }
    ParametrosSistema.Gaveta = false;
    ParametrosSistema.StatusGavetaInvertido = false;
}

// The module's job on the receipt printer: a line centred does not centre the next, the paper is
// fed and cut at the end; in the background with the text as it was queued.
TEST_F(ConfiguracaoDanfe, TrabalhoDoModuloNaImpressoraDeCupons)
{
    TOperadorRoteirizado operador;
    config.Cortar_Cupom = true;
    TFabricaPortaTeste portas;
    dados.CriaComponentesImpressao();
    dados.VEZuPosPrinter1->SetModelo(ppEscPosEpson);
    dados.VEZuPosPrinter1->SetPorta(QStringLiteral("COM3"));
    EXPECT_TRUE(dados.PrintTexto_NF({ QStringLiteral("</ce>TITULO"), QStringLiteral("linha") }, 2, QString()));
    const TDecodificadorEscPos lido(portas.Escrito(QStringLiteral("COM3")));
    ASSERT_GE(lido.Linhas.size(), 2);
    EXPECT_EQ(lido.Linhas[0].Texto, QStringLiteral("TITULO"));
    EXPECT_EQ(lido.Linhas[0].Alinhamento, 1);
    EXPECT_EQ(lido.Linhas[1].Texto, QStringLiteral("linha"));
    EXPECT_EQ(lido.Linhas[1].Alinhamento, 0);
    ASSERT_FALSE(lido.Roteiro.isEmpty());
    EXPECT_EQ(lido.Roteiro.last(), QStringLiteral("corte_parcial")) << lido.Roteiro.join('|').toStdString();
    EXPECT_FALSE(dados.VEZuPosPrinter1->Ativo());

    QStringList texto { QStringLiteral("fundo") };
    dados.PrintTextoNF_TK(texto, 0, QString());
    texto[0] = QStringLiteral("outro");
    EXPECT_EQ(dados.TaskText, QStringList { QStringLiteral("fundo") });
    const qsizetype antes = portas.Escrito(QStringLiteral("COM3")).size();
    QCoreApplication::processEvents();
    EXPECT_TRUE(TDecodificadorEscPos(portas.Escrito(QStringLiteral("COM3")).mid(antes))
                    .Textos()
                    .contains(QStringLiteral("fundo")));
    EXPECT_TRUE(operador.Textos().isEmpty());
}

TEST_F(ConfiguracaoDanfe, TrabalhoQueNaoAbreMostraUmaMensagemENaoImprime)
{
    TOperadorRoteirizado operador;
    TFabricaPortaTeste portas;
    portas.Recusa(QStringLiteral("COM3"));
    dados.CriaComponentesImpressao();
    dados.VEZuPosPrinter1->SetPorta(QStringLiteral("COM3"));
    EXPECT_FALSE(dados.PrintTexto_NF({ QStringLiteral("perdido") }, 4, QString()));
    ASSERT_EQ(operador.Textos().size(), 1);
    EXPECT_TRUE(operador.Textos()[0].startsWith(QStringLiteral("Erro ao iniciar a impressão!\r")))
        << operador.Textos()[0].toStdString();
    EXPECT_TRUE(portas.Escrito(QStringLiteral("COM3")).isEmpty());
}
