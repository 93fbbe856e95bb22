#include "printing/EPosPrinterException.h"
#include "printing/EscPosComandos.h"
#include "printing/TVEZuEscDaruma.h"
#include "printing/TVEZuPosPrinterClass.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One receipt with every kind of command: fonts, a centred line, a QR code, EAN-13, Code128, the
// logo, the cut and the drawer.
const char* const ReciboAmostra = "<n>N</n><e>E</e><c>C</c><ce>M</ce>"
                                  "<qrcode>ab</qrcode><ean13>789100000001</ean13><code128>A1</code128>"
                                  "</logo></corte_total></abre_gaveta>";

QByteArray ImprimeAmostra(TVEZuPosPrinterModelo modelo)
{
    TImpressoraTeste t(modelo);
    t.impressora.ConfigLogo.KeyCode1 = 1;
    t.impressora.ConfigLogo.KeyCode2 = 0;
    t.impressora.Ativar();
    t.impressora.Imprimir(QString::fromLatin1(ReciboAmostra));
    t.impressora.Desativar();
    return t.Escrito();
}

// "M" centred in 48 columns by blanks.
const char* const Centrado = "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 4D"
                             "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20";
// ESC ! for bold, double width and font B, each followed by ESC ! 0.
const char* const FontesEscExclamacao = "1B 21 08 4E 1B 21 00 1B 21 20 45 1B 21 00 1B 21 01 43 1B 21 00";
// GS w, GS h, GS H, GS k of EAN-13 (12 digits: the printer adds the check digit).
const char* const Ean13 = "1D 77 02 1D 68 32 1D 48 00 1D 6B 43 0C 37 38 39 31 30 30 30 30 30 30 30 31";
const char* const Barras = "1D 77 02 1D 68 32 1D 48 00";
// GS ( k of Epson: store "ab" (3 + 2 bytes) and print.
const char* const QrGuardaImprime = "1D 28 6B 05 00 31 50 30 61 62 1D 28 6B 03 00 31 51 30";

std::string Hexa(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

QByteArray H(std::initializer_list<const char*> partes)
{
    QByteArray bytes;
    for (const char* parte : partes)
        bytes += Hex(parte);
    return bytes;
}

} // namespace

// The sample receipt in every dialect, byte for byte, from each maker's command reference.
TEST(Dialetos, ReciboAmostraEmCadaMarca)
{
    const struct {
        TVEZuPosPrinterModelo modelo;
        QByteArray bytes;
    } casos[] = {
        // Bematech: GS F9 20 0 (ESC/POS mode), ESC 2, ESC t 2; ESC E / ESC F, ESC W n, ESC SI / ESC H;
        // GS k Q level 0, module 4 x 2, 0, 1, length; Code128 without a code set; FS p 1 0; ESC w;
        // ESC v with the longer of the two drawer times (200).
        { ppEscBematech,
            H({ "1D F9 20 00 1B 32 1B 74 02", "1B 45 4E 1B 46 1B 57 01 45 1B 57 00 1B 0F 43 1B 48", Centrado,
                "1D 6B 51 00 08 00 01 02 00 61 62", Ean13, Barras, "1D 6B 49 02 41 31",
                "1C 70 01 00 1B 77 1B 76 C8" }) },
        // Daruma: its three information questions and ESC C6 configuration at activation (model
        // unknown: "1"), ESC 2; ESC W / ESC SI ... DC2; ESC 81 length+2, module, level; ESC b
        // type, width, height, show, data, NUL; SYN 08 SYN 09; ESC m; ESC p.
        { ppEscDaruma,
            H({ "1B C7 1B C3 1B E5 1B C6", "58 58 58 58 58 58 58 58 58 58 58 58 58 58 58 58 58 58 58 58",
                "58 58 58 58 58 58 58 58 58 58 31 58 58 58 58 58 58 58 58 58", "1B 32",
                "1B 45 4E 1B 46 1B 57 01 45 1B 57 00 1B 0F 43 12", Centrado, "1B 81 04 00 04 00 61 62",
                "1B 62 01 02 32 00 37 38 39 31 30 30 30 30 30 30 30 31 00 1B 62 05 02 32 00 41 31 00",
                "16 08 16 09 1B 6D 1B 70" }) },
        // Diebold: Epson's fonts; ESC ( k with the alignment byte; GS 0 9 n for the logo.
        { ppEscDiebold,
            H({ "1B 32 1B 74 02", FontesEscExclamacao, Centrado,
                "1B 28 6B 03 00 31 42 30 1B 28 6B 03 00 31 43 04 1B 28 6B 03 00 31 45 30",
                "1B 28 6B 05 00 31 50 30 61 62 1B 28 6B 03 00 31 51 30", Ean13, Barras, "1D 6B 49 02 41 31",
                "1D 30 39 00 1D 56 00 1B 70 00 32 C8" }) },
        // G-Printer: Epson's stream.
        { ppEscGPrinter,
            H({ "1B 32 1B 74 02", FontesEscExclamacao, Centrado,
                "1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30", QrGuardaImprime, Ean13,
                Barras, "1D 6B 49 04 7B 42 41 31 1C 70 01 00 1D 56 00 1B 70 00 32 C8" }) },
        // Custom: GS ( k fn 41 with 00 for model 2, fn 42 module, fn 45 level as a byte, store and
        // print with 31; ESC i cuts.
        { ppCustomPos,
            H({ "1B 32 1B 74 02", FontesEscExclamacao, Centrado,
                "1D 28 6B 03 00 31 41 00 1D 28 6B 03 00 31 42 04 1D 28 6B 03 00 31 45 00",
                "1D 28 6B 05 00 31 50 31 61 62 1D 28 6B 03 00 31 51 31", Ean13, Barras,
                "1D 6B 49 04 7B 42 41 31 1C 70 01 00 1B 69 1B 70 00 32 C8" }) },
        // Sunmi: FS . before ESC t; the QR model bytes fixed; no logo.
        { ppEscSunmi,
            H({ "1B 32 1C 2E 1B 74 02", FontesEscExclamacao, Centrado,
                "1D 28 6B 04 00 31 41 00 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30", QrGuardaImprime, Ean13,
                Barras, "1D 6B 49 04 7B 42 41 31 1D 56 00 1B 70 00 32 C8" }) },
        { ppEscPosEpson,
            H({ "1B 32 1B 74 02", FontesEscExclamacao, Centrado,
                "1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30", QrGuardaImprime, Ean13,
                Barras, "1D 6B 49 04 7B 42 41 31 1C 70 01 00 1D 56 00 1B 70 00 32 C8" }) },
    };
    QDir().mkpath(PastaArtefatos() + QStringLiteral("dialetos"));
    for (const auto& c : casos) {
        const QByteArray escrito = ImprimeAmostra(c.modelo);
        EXPECT_EQ(Hexa(escrito), Hexa(c.bytes)) << NomeModelo(c.modelo).toStdString();
        QFile artefato(
            PastaArtefatos() + QStringLiteral("dialetos/amostra-") + NomeModelo(c.modelo) + QStringLiteral(".bin"));
        if (artefato.open(QIODevice::WriteOnly))
            artefato.write(escrito);
    }
}

TEST(Dialetos, NomesDosModelos)
{
    const struct {
        TVEZuPosPrinterModelo modelo;
        const char* nome;
    } casos[] = { { ppEscBematech, "EscBematech" }, { ppEscDaruma, "EscDaruma" }, { ppEscDiebold, "EscDiebold" },
        { ppEscGPrinter, "EscGPrinter" }, { ppCustomPos, "EscCustomPos" }, { ppEscSunmi, "EscSunmi" } };
    for (const auto& c : casos) {
        TImpressoraTeste t(c.modelo);
        EXPECT_EQ(t.impressora.PosPrinter()->ModeloStr, QLatin1String(c.nome));
    }
}

TEST(Dialetos, ComandosFixos)
{
    const struct {
        TVEZuPosPrinterModelo modelo;
        const char* tags;
        const char* hexa;
    } casos[] = {
        { ppEscBematech, "</fn>", "1B 21 00 1B 48 1B 35" }, { ppEscBematech, "<a>x</a>", "1B 64 01 78 1B 64 00" },
        { ppEscBematech, "</ad></corte_parcial></beep>", "1B 61 02 1B 6D 1B 28 41 04 00 01 02 01 00" },
        { ppEscBematech, "<in>x</in><i>y</i>", "78 1B 34 79 1B 35" }, // no inverted print
        { ppEscDaruma, "</fn></ad></beep>", "1B 21 00 12 1B 6A 02 07" },
        { ppEscDaruma, "<a>x</a><i>y</i>", "1B 77 01 78 1B 77 00 1B 34 01 79 1B 34 00" },
        { ppEscDiebold, "<i>y</i>", "1B 34 79 1B 35" }, // italics, which Epson refuses
        { ppEscGPrinter, "</beep>", "1B 42 01 03" },
        { ppCustomPos, "<n><s>", "1B 21 08 1B 21 88" }, // bold and underline
        { ppCustomPos, "</corte_parcial>", "1B 6D" },
        { ppEscSunmi, "</reset></beep>", "1B 40 1B 4D 00 1B 1D 07 31 02 05" },
        { ppEscSunmi, "<n></fb>", "1B 21 08 1B 21 09" }, // font B sets bit 0 too
    };
    for (const auto& c : casos) {
        TImpressoraTeste t(c.modelo);
        EXPECT_EQ(Hexa(t.Traduz(c.tags)), Hexa(Hex(c.hexa))) << NomeModelo(c.modelo).toStdString() << ' ' << c.tags;
    }
}

TEST(Dialetos, TagsRecusadas)
{
    const struct {
        TVEZuPosPrinterModelo modelo;
        const char* tag;
        bool recusada;
    } casos[] = {
        { ppEscBematech, "<msi>", true },
        { ppEscBematech, "<code128c>", true },
        { ppEscBematech, "<mp>", true },
        { ppEscBematech, "<i>", false },
        { ppEscDaruma, "<code128c>", true },
        { ppEscDaruma, "<msi>", false },
        { ppEscDiebold, "<msi>", true },
        { ppEscDiebold, "<code128c>", true },
        { ppEscDiebold, "<i>", false },
        { ppCustomPos, "</beep>", true },
        { ppCustomPos, "</mp_configurar>", true },
        { ppCustomPos, "<i>", false },
        { ppCustomPos, "<msi>", true },
        { ppEscGPrinter, "<i>", true },
        { ppEscSunmi, "</logo>", true },
        { ppEscSunmi, "<logo_kc1>", true },
        { ppEscSunmi, "<qrcode>", false },
    };
    for (const auto& c : casos) {
        TImpressoraTeste t(c.modelo);
        EXPECT_EQ(t.impressora.PosPrinter()->RecusaTag(c.tag), c.recusada)
            << NomeModelo(c.modelo).toStdString() << ' ' << c.tag;
    }
    // A refused tag prints nothing: Sunmi keeps no logo.
    TImpressoraTeste sunmi(ppEscSunmi);
    EXPECT_EQ(sunmi.Traduz("</logo>"), QByteArray());
}

TEST(Dialetos, Bematech)
{
    TImpressoraTeste t(ppEscBematech);
    TVEZuPosPrinterClass& d = *t.impressora.PosPrinter();
    // The length of a 300-byte QR text, low byte first.
    EXPECT_EQ(d.ComandoQrCode(QByteArray(300, 'x')).mid(7, 2), Hex("2C 01"));
    t.impressora.ConfigGaveta.TempoON = 50;
    t.impressora.ConfigGaveta.TempoOFF = 200;
    EXPECT_EQ(d.ComandoGaveta(1), Hex("1B 76 C8"));
    EXPECT_EQ(d.ComandoGaveta(2), Hex("1B 80 C8"));
    const struct {
        TVEZuPosPaginaCodigo pagina;
        const char* hexa;
    } paginas[] = { { pc437, "1B 74 03" }, { pc850, "1B 74 02" }, { pc860, "1B 74 04" }, { pcUTF8, "1B 74 08" },
        { pc852, "" }, { pc1252, "" }, { pcNone, "" } };
    for (const auto& p : paginas)
        EXPECT_EQ(d.ComandoPaginaCodigo(p.pagina), Hex(p.hexa)) << p.pagina;
    // The logo: two key codes read as a number, else the first key code's digit.
    t.impressora.ConfigLogo.KeyCode1 = '1';
    t.impressora.ConfigLogo.KeyCode2 = '2';
    t.impressora.ConfigLogo.FatorY = 2;
    EXPECT_EQ(d.ComandoLogo(), Hex("1C 70 0C 02"));
    t.impressora.ConfigLogo.KeyCode1 = 'A';
    EXPECT_EQ(d.ComandoLogo(), Hex("1C 70 01 02"));
    // Only the first stored logo can be written or erased.
    EXPECT_EQ(MensagemDe([&] { d.ComandoGravarLogoRasterStr(Hex("FF"), 8, 1); }),
        "Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
    t.impressora.ConfigLogo.KeyCode1 = 1;
    t.impressora.ConfigLogo.KeyCode2 = 0;
    EXPECT_EQ(d.ComandoGravarLogoRasterStr(Hex("FF"), 8, 1).left(7), Hex("1C 71 01 01 00 01 00"));
    EXPECT_EQ(d.ComandoApagarLogo().left(3), Hex("1C 71 01"));
    // An image goes in bands of ESC * 33, each followed by a line feed.
    const QByteArray imagem = d.ComandoImprimirImagemRasterStr(QByteArray(3, '\xFF'), 8, 3);
    EXPECT_TRUE(imagem.contains(Hex("1B 2A 21 08 00"))) << imagem.toHex(' ').toStdString();
    EXPECT_EQ(imagem[imagem.indexOf(Hex("1B 2A 21")) + 5 + 24], '\x0A');
}

TEST(Dialetos, Daruma)
{
    TImpressoraTeste t(ppEscDaruma);
    TVEZuPosPrinterClass& d = *t.impressora.PosPrinter();
    EXPECT_DOUBLE_EQ(d.RazaoColunaFonte.Condensada, 0.8421);
    // Line width and height out of range fall back, or are cut to the printer's limits.
    const struct {
        int largura, altura;
        const char* hexa;
    } barras[] = { { 0, 0, "1B 62 01 02 32 00" }, { 9, 255, "1B 62 01 05 C8 00" }, { 3, 80, "1B 62 01 03 50 00" } };
    for (const auto& b : barras) {
        t.impressora.ConfigBarras.LarguraLinha = b.largura;
        t.impressora.ConfigBarras.Altura = b.altura;
        EXPECT_EQ(d.ComandoCodBarras("<ean13>", "1").left(6), Hex(b.hexa));
    }
    EXPECT_EQ(d.ComandoCodBarras("<upce>", "123"), QByteArray("123")); // no such code: the data alone
    // A long QR needs module 4 and level M at least; the settings keep the module.
    t.impressora.ConfigQRCode.SetLarguraModulo(2);
    t.impressora.ConfigQRCode.SetErrorLevel(0);
    EXPECT_EQ(d.ComandoQrCode(QByteArray(300, 'x')).left(6), Hex("1B 81 2E 01 04 4D"));
    EXPECT_EQ(t.impressora.ConfigQRCode.LarguraModulo(), 4);
    t.impressora.ConfigQRCode.SetLarguraModulo(9);
    t.impressora.ConfigQRCode.SetErrorLevel(3);
    EXPECT_EQ(d.ComandoQrCode("ab").left(6), Hex("1B 81 04 00 07 48"));
    EXPECT_EQ(TVEZuEscDaruma::ComandoConfiguracao('0'), Hex("1B C6") + QByteArray(30, 'X') + '0' + QByteArray(9, 'X'));
}

TEST(Dialetos, DarumaConfiguraPeloModelo)
{
    // A model above 20000 uses the 0.75 ratio and the configuration "0"; the columns come from
    // the printer.
    TImpressoraTeste t(ppEscDaruma);
    QByteArray recursos(40, '0');
    recursos[8] = '1';
    recursos[11] = '2';
    recursos[39] = '8';
    for (const QByteArray& resposta : { QByteArray("01.20.00     "), QByteArray("21000        "), recursos })
        t.portas.Responde("COM1", resposta);
    t.impressora.Ativar();
    auto* daruma = dynamic_cast<TVEZuEscDaruma*>(t.impressora.PosPrinter());
    ASSERT_NE(daruma, nullptr);
    EXPECT_TRUE(daruma->Configurado);
    EXPECT_DOUBLE_EQ(daruma->RazaoColunaFonte.Condensada, 0.75);
    EXPECT_EQ(t.impressora.ColunasFonteNormal, 34);
    EXPECT_TRUE(t.Escrito().endsWith(TVEZuEscDaruma::ComandoConfiguracao('0')));
    EXPECT_EQ(daruma->TextoInfo(),
        "Fabricante=Daruma\r\nFirmware=01.20.00\r\nModelo=21000\r\nGuilhotina=1\r\nColunas=34\r\nCodPage=8");
    // Configured: the start of a print carries no second configuration.
    EXPECT_FALSE(daruma->ComandoInicializa().contains(Hex("1B C6")));
}

TEST(Dialetos, OutrosDialetos)
{
    TImpressoraTeste diebold(ppEscDiebold);
    diebold.impressora.Alinhamento = alCentro;
    EXPECT_EQ(diebold.impressora.PosPrinter()->ComandoQrCode("a").left(8), Hex("1B 28 6B 03 00 31 42 31"));
    diebold.impressora.ConfigLogo.KeyCode1 = '4';
    diebold.impressora.ConfigLogo.KeyCode2 = '2';
    EXPECT_EQ(diebold.impressora.PosPrinter()->ComandoLogo(), Hex("1D 30 39 09")); // 42, at most 9

    TImpressoraTeste custom(ppCustomPos);
    TVEZuPosPrinterClass& c = *custom.impressora.PosPrinter();
    custom.impressora.ConfigQRCode.SetLarguraModulo(1);
    custom.impressora.ConfigQRCode.SetTipo(1);
    EXPECT_EQ(c.ComandoQrCode("a").left(16), Hex("1D 28 6B 03 00 31 41 01 1D 28 6B 03 00 31 42 02"));
    EXPECT_EQ(c.ComandoConfiguraModoPagina(), QByteArray());
    EXPECT_EQ(MensagemDe([&] { c.ComandoGravarLogoRasterStr(Hex("FF"), 8, 1); }),
        "Comando GravarLogoRasterStr ainda não suportado na CustomPos");
    EXPECT_EQ(MensagemDe([&] { c.ComandoApagarLogo(); }), "Comando ApagarLogo ainda não suportado na CustomPos");
    custom.impressora.ConfigLogo.KeyCode1 = '0';
    custom.impressora.ConfigLogo.KeyCode2 = '0';
    EXPECT_EQ(MensagemDe([&] { c.ComandoLogo(); }), "Custom apenas aceitas KeyCode1=1, KeyCode2=0");

    TImpressoraTeste sunmi(ppEscSunmi);
    const QByteArray imagem
        = sunmi.impressora.PosPrinter()->ComandoImprimirImagemRasterStr(QByteArray(3, '\xFF'), 8, 3);
    EXPECT_FALSE(imagem.contains('\x0A')); // bands without line feeds
    EXPECT_EQ(sunmi.impressora.PosPrinter()->ComandoGravarLogoRasterStr(Hex("FF"), 8, 1), QByteArray());
}
