#include "printing/EPosPrinterException.h"
#include "printing/EVEZuImage.h"
#include "printing/ImagemRaster.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/DocumentosDANFCe.h"
#include "platform/maker/NorvaFls.h"
#include "tests/printing/ImpressoraTeste.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QByteArray LE(quint32 valor, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b += static_cast<char>((valor >> (8 * i)) & 0xFF);
    return b;
}

// A 1-bit BMP (BITMAPFILEHEADER + BITMAPINFOHEADER, two-colour palette black then white) whose
// rows, given from the top, are stored bottom-up with each row padded to 4 bytes; in the rows a
// "1" is a black (palette 0) pixel.
QByteArray Bmp(const QStringList& linhas, int alturaGravada = 0, bool tamanhoZero = false, int bits = 1)
{
    const int largura = static_cast<int>(linhas.first().size());
    const int porLinha = ((largura + 31) / 32) * 4;
    QByteArray dados;
    for (int y = static_cast<int>(linhas.size()) - 1; y >= 0; --y) {
        QByteArray linha(porLinha, '\0');
        for (int x = 0; x < largura; ++x) {
            if (linhas[y][x] != '1') // white: palette index 1
                linha[x / 8] = static_cast<char>(static_cast<quint8>(linha[x / 8]) | (0x80 >> (x % 8)));
        }
        dados += linha;
    }
    const int altura = alturaGravada ? alturaGravada : static_cast<int>(linhas.size());
    const QByteArray paleta = Hex("00 00 00 00 FF FF FF 00");
    const int inicio = 14 + 40 + paleta.size();
    return "BM" + LE(inicio + dados.size(), 4) + LE(0, 4) + LE(inicio, 4) + LE(40, 4) + LE(largura, 4)
        + LE(static_cast<quint32>(altura), 4) + LE(1, 2) + LE(bits, 2) + LE(0, 4)
        + LE(tamanhoZero ? 0 : dados.size(), 4) + LE(2835, 4) + LE(2835, 4) + LE(2, 4) + LE(0, 4) + paleta + dados;
}

QString MensagemImagem(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const EVEZuImage& e) {
        return e.Mensagem();
    } catch (const EPosPrinterException& e) {
        return e.Mensagem();
    }
    return QString();
}

} // namespace

TEST(ImagemRaster, BmpMonocromatico)
{
    int largura = 0, altura = 0;
    QByteArray raster;
    BmpStreamToRasterStr(Bmp({ "1111111111", "0000000000" }), true, largura, raster, altura);
    EXPECT_EQ(largura, 16);
    EXPECT_EQ(altura, 2);
    EXPECT_EQ(raster, Hex("FF C0 00 00")); // the dots beyond the width never print

    QByteArray semTamanho;
    BmpStreamToRasterStr(Bmp({ "1111111111", "0000000000" }, 0, true), true, largura, semTamanho, altura);
    EXPECT_EQ(semTamanho, raster);

    EXPECT_EQ(MensagemImagem([&] {
        BmpStreamToRasterStr(Bmp({ "10", "01" }, -2), true, largura, raster, altura);
    }),
        "Altura do Bitmap [-2] inválida");
    EXPECT_EQ(MensagemImagem([&] { BmpStreamToRasterStr(Bmp({ "10" }, 0, false, 24), true, largura, raster, altura); }),
        "Imagem não é BMP Monocromática");
    EXPECT_FALSE(IsMonochromeBmp("PNG", false));
}

TEST(ImagemRaster, AsciiArtEColunas)
{
    int largura = 0, altura = 0;
    QByteArray raster;
    AscIIToRasterStr({ "1111000011110000" }, largura, altura, raster);
    EXPECT_EQ(raster, Hex("F0 F0"));
    EXPECT_EQ(largura, 16);
    AscIIToRasterStr({ "1111111111", "1", "11111111111111111111" }, largura, altura, raster);
    EXPECT_EQ(largura, 10);
    EXPECT_EQ(raster, Hex("FF C0 80 00 FF FF"));

    QStringList linhas;
    RasterStrToAscII(Hex("F0 0F"), 16, false, linhas);
    EXPECT_EQ(linhas, QStringList { "1111000000001111" });
    EXPECT_EQ(
        MensagemImagem([&] { RasterStrToAscII(raster, 0, false, linhas); }), "RasterStrToAscII: AWidth é obrigatório");

    QList<QByteArray> faixas;
    RasterStrToColumnSlices(QByteArray(30, '\x80'), 8, 3, faixas);
    ASSERT_EQ(faixas.size(), 2);
    EXPECT_EQ(faixas[0].size(), 24);
    EXPECT_EQ(faixas[0].left(3), Hex("FF FF FF")); // column 0, rows 0-23
    EXPECT_EQ(faixas[1].left(3), Hex("FC 00 00")); // rows 24-29, then nothing
    EXPECT_EQ(faixas[1].mid(3), QByteArray(21, '\0'));
}

TEST(ImagemRaster, LuminanciaComLimiar)
{
    QImage imagem(3, 1, QImage::Format_RGB32);
    imagem.setPixel(0, 0, qRgb(200, 200, 200));
    imagem.setPixel(1, 0, qRgb(50, 50, 50));
    imagem.setPixel(2, 0, qRgb(255, 0, 0));
    int largura = 0, altura = 0;
    QByteArray raster;
    BitmapToRasterStr(imagem, true, 127, largura, raster, altura);
    EXPECT_EQ(largura, 3);
    EXPECT_EQ(raster, Hex("60"));
}

TEST(ImagemRaster, TagBmp)
{
    const QStringList desenho = { "1100000000000011", "0011111111111100" };
    const QByteArray arte = desenho.join('\n').toLatin1();
    {
        TImpressoraTeste t; // stored-graphics key codes: the raster goes through GS ( L
        const TDecodificadorEscPos d(t.Traduz("<bmp>" + arte + "</bmp>"));
        ASSERT_EQ(d.DoTipo("grafico_buffer").size(), 1);
        EXPECT_EQ(d.DoTipo("grafico_buffer").first().Imagem, desenho);
        EXPECT_EQ(d.DoTipo("grafico_imprime").size(), 1);
    }
    {
        TImpressoraTeste t;
        t.impressora.ConfigLogo.KeyCode2 = 0; // bit images in bands of 24 dots
        const QByteArray bytes
            = t.Traduz("<bmp>" + QByteArray::fromStdString(Bmp(desenho).toBase64().toStdString()) + "</bmp>");
        const TDecodificadorEscPos d(bytes);
        ASSERT_EQ(d.DoTipo("imagem_faixas").size(), 1)
            << bytes.toHex(' ').toStdString() << d.Roteiro.join('|').toStdString();
        const QStringList linhas = d.DoTipo("imagem_faixas").first().Imagem;
        EXPECT_EQ(linhas.mid(0, 2), desenho);
        EXPECT_EQ(linhas[2], QString(16, '0'));
        EXPECT_TRUE(bytes.startsWith(Hex("1B 33 10"))); // spacing for the bands, then back to the default
        EXPECT_TRUE(bytes.endsWith(Hex("1B 32")));
    }
    {
        TImpressoraTeste t;
        QImage imagem(4, 1, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        imagem.setPixel(1, 0, qRgb(0, 0, 0));
        imagem.save(t.home.Caminho() + "logo.png");
        const TDecodificadorEscPos d(t.Traduz("<bmp> " + (t.home.Caminho() + "logo.png").toLatin1() + " </bmp>"));
        ASSERT_EQ(d.DoTipo("grafico_buffer").size(), 1);
        EXPECT_EQ(d.DoTipo("grafico_buffer").first().Imagem, QStringList { "0100" });
    }
    TImpressoraTeste t;
    EXPECT_EQ(t.Traduz("<bmp>  </bmp>"), QByteArray());
    // A first line shorter than 10 characters is no ASCII art nor Base64: it is a path.
    EXPECT_EQ(t.Traduz("<bmp>0101\n1111</bmp>"), QByteArray());
    EXPECT_TRUE(t.log.contains("ImprimirBmpTag: Arquivo: 0101\n1111 não encontrado"));
}

// An image that cannot be read prints nothing for its tag, says why in the logs, and the rest of
// the text prints: a missing file, a file that is no image (a cut BMP, whose header passes the
// logo check of the layouts), a BMP that is not monochrome, a top-down BMP.
TEST(ImagemRaster, ImagemRuimNaoImpedeORestoDoTexto)
{
    TImpressoraTeste t;
    t.home.EscreveArquivo(QStringLiteral("cortado.bmp"), Bmp({ "1111111111", "0000000000" }).left(40));
    const QByteArray invertido = Bmp({ "1111111111", "0000000000" }, -2);
    const struct {
        QByteArray Imagem;
        QString Motivo;
    } casos[] = {
        { "/nao/existe.bmp", "Arquivo: /nao/existe.bmp não encontrado" },
        { (t.home.Caminho() + "cortado.bmp").toUtf8(),
            "Arquivo: " + t.home.Caminho() + "cortado.bmp não é uma imagem válida" },
        { Bmp({ "1111111111" }, 0, false, 24).toBase64(), "Imagem não é BMP Monocromática" },
        { invertido.toBase64(), "Altura do Bitmap [-2] inválida" },
    };
    EXPECT_TRUE(t.impressora.ValidaLogoBmp(t.home.Caminho() + "cortado.bmp"));
    t.impressora.Ativar();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Imagem.left(60).toStdString());
        QStringList log;
        CapturaLog(&log);
        const qsizetype antes = t.Escrito().size();
        EXPECT_EQ(MensagemImagem([&] { t.impressora.Imprimir("antes <bmp>" + caso.Imagem + "</bmp> depois", true); }),
            QString());
        CapturaLog(nullptr);
        const TDecodificadorEscPos d(t.Escrito().mid(antes));
        EXPECT_EQ(d.Textos(), QStringList { "antes  depois" }) << d.Roteiro.join(" | ").toStdString();
        EXPECT_TRUE(d.Desconhecidos.isEmpty());
        EXPECT_TRUE(log.contains("Imagem da tag <bmp> não impressa: " + caso.Motivo)) << log.join('|').toStdString();
        EXPECT_TRUE(t.log.contains("ImprimirBmpTag: " + caso.Motivo.toUtf8()));
    }

    // The DANFCe of a sale whose logo is that cut BMP prints, without the logo.
    TVEZuNFeDANFeESCPOS danfe;
    danfe.PosPrinter = &t.impressora;
    danfe.ImprimeLogoLateral = false;
    danfe.ImprimeQRCodeLateral = false;
    danfe.Logo = t.home.Caminho() + "cortado.bmp";
    const qsizetype antes = t.Escrito().size();
    danfe.ImprimirDANFE(DocumentoDANFCe(QStringLiteral("online")));
    const TDecodificadorEscPos d(t.Escrito().mid(antes));
    EXPECT_FALSE(d.Textos().filter(QStringLiteral("Documento Auxiliar")).isEmpty())
        << d.Textos().join('|').toStdString();
    EXPECT_EQ(d.DoTipo("qr_imprime").size(), 1);
    EXPECT_EQ(d.DoTipo("corte_parcial").size() + d.DoTipo("corte_total").size(), 1);
}
