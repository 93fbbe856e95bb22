#include "printing/EPosPrinterException.h"
#include "printing/EscPosComandos.h"
#include "printing/TVEZuPosPrinterClass.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"

#include <gtest/gtest.h>

// Expected bytes written from Epson's ESC/POS command reference (TM series).
TEST(TagsEpson, TabelaDeComandos)
{
    const struct {
        const char* tags;
        const char* hexa;
    } casos[] = {
        { "</reset>", "1B 40" }, // ESC @
        { "</zera>", "1B 40 1B 32 1B 74 02" }, // ESC @, ESC 2, ESC t 2 (PC850)
        { "</ae></ce></ad>", "1B 61 00 1B 61 01 1B 61 02" }, // ESC a n
        { "<n>", "1B 21 08" }, // ESC ! with the emphasized bit
        { "<n><e>", "1B 21 08 1B 21 28" }, // ... plus double width
        { "<n><e></n>", "1B 21 08 1B 21 28 1B 21 20" },
        { "<c>", "1B 21 01" }, // font B through ESC ! bit 0
        { "<a>", "1B 21 10" }, // double height
        { "<s>", "1B 21 80" }, // underline
        { "</fb></fa>", "1B 4D 01 1B 4D 00" }, // ESC M n
        { "<in></in>", "1D 42 01 1D 42 00" }, // GS B n
        { "<n><in><s>", "1B 21 08 1D 42 01 1B 21 88 1D 42 01" },
        { "</fn>", "1B 21 00" },
        { "<i>x</i>", "78" }, // italics refused: nothing
        { "</corte_total>", "1D 56 00" }, // GS V 0
        { "</corte_parcial>", "1D 56 01" }, // GS V 1
        { "</abre_gaveta>", "1B 70 00 32 C8" }, // ESC p 0 t1 t2
        { "<abre_gaveta>2</abre_gaveta>", "1B 70 01 32 C8" },
        { "<abre_gaveta>x</abre_gaveta>", "1B 70 00 32 C8" },
        { "</beep>", "1B 28 41 05 00 61 64 01 32 32" }, // ESC ( A
        { "</lf>", "20 0A" },
        { "</cr>", "0D" },
        { "<mp></mp_imprimir></mp>", "1B 4C 1B 0C 1B 0C 1B 53" }, // ESC L, ESC FF, ESC S
        { "<mp_pos>10,300</mp_pos>", "1B 24 0A 00 1D 24 2C 01" }, // ESC $, GS $
        { "<mp_pos>7</mp_pos>", "1B 24 07 00 1D 24 00 00" },
        { "<ean13>7891234567895</ean13>",
            "1D 77 02 1D 68 32 1D 48 00 1D 6B 43 0C 37 38 39 31 32 33 34 35 36 37 38 39" },
        { "<ean13>789-1234</ean13>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 43 0C 30 30 30 30 30 37 38 39 31 32 33 34" },
        { "<ean8>1234567</ean8>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 44 07 31 32 33 34 35 36 37" },
        { "<inter>123</inter>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 46 04 30 31 32 33" },
        { "<code128>AB1</code128>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 7B 42 41 42 31" },
        { "<code128a>AB</code128a>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 7B 41 41 42" },
        { "<code128c>12345</code128c>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 7B 43 01 17 2D" },
        { "<code128>{AXY</code128>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 7B 41 58 59" },
        { "<std>12a3</std>", "31 32 33" }, // no ESC/POS system: text
        { "<msi>123</msi>", "31 32 33" }, // refused: its content as text
        { "<code39>Ab-1</code39>", "1D 77 02 1D 68 32 1D 48 00 1D 6B 45 03 41 2D 31" },
    };
    for (const auto& caso : casos) {
        TImpressoraTeste t;
        EXPECT_EQ(t.Traduz(caso.tags).toHex(' '), Hex(caso.hexa).toHex(' ')) << caso.tags;
    }
}

TEST(TagsEpson, ComandosFixosDoDialeto)
{
    TImpressoraTeste t;
    const TVEZuPosComandos& c = t.impressora.PosPrinter()->Cmd;
    EXPECT_EQ(c.LigaNegrito, Hex("1B 45 01")); // ESC E 1
    EXPECT_EQ(c.DesligaNegrito, Hex("1B 45 00"));
    EXPECT_EQ(c.Zera, Hex("1B 40"));
    EXPECT_EQ(c.PuloDeLinha, Hex("0A"));
    EXPECT_EQ(t.impressora.PosPrinter()->ComandoInicializa(), Hex("1B 32 1B 74 02"));
    EXPECT_EQ(t.impressora.PosPrinter()->ComandoPuloLinhas(2), Hex("20 0A 20 0A"));
    t.impressora.PaginaDeCodigo = pcUTF8;
    EXPECT_EQ(t.impressora.PosPrinter()->ComandoPaginaCodigo(pcUTF8), QByteArray());
    const struct {
        TVEZuPosPaginaCodigo pagina;
        const char* hexa;
    } paginas[] = { { pc437, "1B 74 00" }, { pc850, "1B 74 02" }, { pc852, "1B 74 12" }, { pc860, "1B 74 03" },
        { pc1252, "1B 74 10" } };
    for (const auto& p : paginas)
        EXPECT_EQ(t.impressora.PosPrinter()->ComandoPaginaCodigo(p.pagina), Hex(p.hexa));
}

TEST(TagsEpson, GavetaEModoPagina)
{
    TImpressoraTeste t;
    t.impressora.ConfigGaveta.TempoON = 100;
    t.impressora.ConfigGaveta.TempoOFF = 250;
    EXPECT_TRUE(t.Traduz("</abre_gaveta>").startsWith(Hex("1B 70 00 64"))); // ESC p 0 100 ...
    EXPECT_EQ(t.Traduz("</abre_gaveta>"), Hex("1B 70 00 64 FA"));

    t.impressora.ConfigModoPagina.Direcao = dirBaixoParaTopo;
    t.impressora.ConfigModoPagina.Largura = 540;
    t.impressora.ConfigModoPagina.Altura = 858;
    EXPECT_EQ(t.Traduz("</mp_configurar>"), Hex("1B 54 01 1B 32 1B 57 00 00 00 00 1C 02 5A 03"));
    // Setting tags print nothing and change the region for later prints.
    EXPECT_EQ(
        t.Traduz("<mp_direcao>0</mp_direcao><mp_esquerda>8</mp_esquerda><mp_espaco>300</mp_espaco>"), QByteArray());
    EXPECT_EQ(t.Traduz("</mp_configurar>"), Hex("1B 54 00 1B 33 2C 1B 57 08 00 00 00 1C 02 5A 03"));
    t.Traduz("<mp_direcao>x</mp_direcao><mp_topo>x</mp_topo>");
    EXPECT_EQ(t.impressora.ConfigModoPagina.Direcao, dirEsquerdaParaDireita);
    EXPECT_EQ(t.impressora.ConfigModoPagina.Topo, 0);
    t.Traduz("<mp_topo>12</mp_topo><mp_topo>x</mp_topo>");
    EXPECT_EQ(t.impressora.ConfigModoPagina.Topo, 12);
}

TEST(TagsEpson, QrCode)
{
    TImpressoraTeste t;
    EXPECT_EQ(t.Traduz("<qrcode>abc</qrcode>"),
        Hex("1D 28 6B 04 00 31 41 32 00  1D 28 6B 03 00 31 43 04  1D 28 6B 03 00 31 45 30"
            "1D 28 6B 06 00 31 50 30 61 62 63  1D 28 6B 03 00 31 51 30"));
    // Settings stay for later prints and are kept in range.
    EXPECT_EQ(t.Traduz("<qrcode_largura>99</qrcode_largura><qrcode_tipo>0</qrcode_tipo><qrcode_error>2</qrcode_error>"),
        QByteArray());
    EXPECT_EQ(t.impressora.ConfigQRCode.LarguraModulo(), 16);
    EXPECT_EQ(t.impressora.ConfigQRCode.Tipo(), 1);

    const QByteArray url
        = "http://www.fazenda.pr.gov.br/nfce/qrcode?p=41260712345678000199650010000000011000000013|2|2|1|ABCDEF";
    const TDecodificadorEscPos d(t.Traduz("<qrcode>" + url + "</qrcode>"));
    EXPECT_EQ(d.DoTipo("qr_modelo").first().Parametros, QList<int> { '1' });
    EXPECT_EQ(d.DoTipo("qr_tamanho").first().Parametros, QList<int> { 16 });
    EXPECT_EQ(d.DoTipo("qr_nivel").first().Parametros, QList<int> { '2' });
    EXPECT_EQ(d.DoTipo("qr_dados").first().Dados, url);
    EXPECT_EQ(d.DoTipo("qr_imprime").size(), 1);
    EXPECT_TRUE(d.Desconhecidos.isEmpty()) << d.Desconhecidos.join(",").toStdString();
}

TEST(TagsEpson, Code128SemSeletorDeConjunto)
{
    // The shared builder for dialects whose Code128 takes no code-set selector.
    EXPECT_EQ(EscPosBarcode128Command("<code128c>", "12345", false, 0, 0),
        Hex("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 31 32 33 34 35"));
    EXPECT_EQ(EscPosBarcode128Command("<ean8>", "1234567", false, 0, 0),
        EscPosBarcodeCommand("<ean8>", "1234567", false, 0, 0));
    // One length byte: Code128 data is cut to the 255 bytes it can announce.
    const QByteArray longo = EscPosBarcodeCommand("<code128>", QByteArray(300, 'x'), false, 0, 0);
    EXPECT_EQ(static_cast<quint8>(longo[12]), 255);
    EXPECT_EQ(longo.size(), 13 + 255);
}

TEST(TagsEpson, ConfiguracaoDasBarras)
{
    TImpressoraTeste t;
    t.Traduz("<barra_mostrar>1</barra_mostrar><barra_largura>9</barra_largura><barra_altura>300</barra_altura>");
    EXPECT_TRUE(t.impressora.ConfigBarras.MostrarCodigo);
    // The builder keeps the module width in 1..4 and the height in 1..255; "2" shows the digits.
    EXPECT_EQ(
        t.Traduz("<upca>1</upca>"), Hex("1D 77 04 1D 68 FF 1D 48 02 1D 6B 41 0B 30 30 30 30 30 30 30 30 30 30 31"));
    t.Traduz("<barra_mostrar>FALSE</barra_mostrar><barra_mostrar>talvez</barra_mostrar>");
    EXPECT_FALSE(t.impressora.ConfigBarras.MostrarCodigo);
}

TEST(TagsEpson, AjusteDoCodigoDeBarras)
{
    TImpressoraTeste t;
    const struct {
        const char* tag;
        const char* codigo;
        const char* ajustado;
    } casos[] = {
        { "<ean13>", "789-1234", "000007891234" },
        { "<ean13>", "78912345678951", "789123456789" },
        { "<ean8>", "12", "0000012" },
        { "<upca>", "123", "00000000123" },
        { "<inter>", "123", "0123" },
        { "<inter>", "1234", "1234" },
        { "<code39>", "ab-CD 1$%*+./", "-CD 1$%*+./" },
        { "<codabar>", "aZ1:$+", "a1:$+" },
        { "<code93>", "A\xE7z", "Az" },
        { "<code128>", "a b", "a b" },
        { "<code128c>", "1-2", "12" },
        { "<upce>", "x0123", "0123" },
    };
    for (const auto& caso : casos)
        EXPECT_EQ(t.impressora.AjustarCodBarras(caso.codigo, caso.tag), QByteArray(caso.ajustado))
            << caso.tag << caso.codigo;
    EXPECT_EQ(t.impressora.AjustarCodBarras(QByteArray(300, 'x'), "<code128>").size(), 255);
}

TEST(TagsEpson, CentralizacaoContaOsCaracteresVisiveis)
{
    TImpressoraTeste t;
    t.impressora.ColunasFonteNormal = 10;
    EXPECT_EQ(t.Traduz("<ce>abc</ce>"), QByteArray("   abc    "));
    EXPECT_EQ(t.Traduz("<ad>abc</ad>"), QByteArray("       abc"));
    EXPECT_EQ(t.Traduz("<ae>abc</ae>"), QByteArray("abc       "));
    // The font commands inside the block take no room on the line.
    EXPECT_EQ(
        t.Traduz("<ce><n>TOTAL</n></ce>"), QByteArray("  ") + Hex("1B 21 08") + "TOTAL" + Hex("1B 21 00") + "   ");
    t.impressora.ColunasFonteNormal = 2;
    EXPECT_EQ(t.Traduz("<ce>abc</ce>"), QByteArray("ab"));
    // Too long with commands inside: nothing is cut, so the bold is switched off again.
    EXPECT_EQ(t.Traduz("<ce><n>abc</n></ce>"), Hex("1B 21 08") + "abc" + Hex("1B 21 00"));
}

TEST(TagsEpson, ColunasDaFonteNoBloco)
{
    TImpressoraTeste t; // 48 normal, 64 condensed
    // "</c>" inside the content has switched condensed off before the block pads.
    EXPECT_EQ(t.Traduz("<ce><c>x</c></ce>").size(), 48 + 6);
    EXPECT_EQ(t.Traduz("<c><ce>x</ce></c>").size(), 3 + 64 + 3);
    EXPECT_EQ(t.Traduz("<c></linha_simples></c></linha_dupla>"),
        Hex("1B 21 01") + QByteArray(64, '-') + Hex("1B 21 00") + QByteArray(48, '='));
    EXPECT_EQ(t.Traduz("<e></linha_simples></e>"), Hex("1B 21 20") + QByteArray(24, '-') + Hex("1B 21 00"));
}

TEST(TagsEpson, BlocoAninhadoEChavesDoProcessador)
{
    TImpressoraTeste t;
    t.impressora.ColunasFonteNormal = 4;
    // The first "</ce>" ends the outer block; the second is the centre-alignment command.
    EXPECT_EQ(t.Traduz("<ce>a<ce>b</ce>c</ce>"), QByteArray(" ab c") + Hex("1B 61 01"));
    EXPECT_EQ(t.Traduz("<ignorar_tags><n>x</n></ignorar_tags>"), QByteArray("<n>x</n>"));
    t.impressora.SetIgnorarTags(true);
    EXPECT_EQ(t.Traduz("<n>x</n><ce>y</ce>"), QByteArray("xy"));
    t.impressora.SetIgnorarTags(false);
    t.impressora.SetTraduzirTags(false);
    EXPECT_EQ(t.Traduz("<n>x</n>"), QByteArray("<n>x</n>"));
}

TEST(TagsEpson, CorteELogo)
{
    TImpressoraTeste t;
    t.impressora.LinhasEntreCupons = 2;
    EXPECT_EQ(t.Traduz("</corte>"), Hex("20 0A 20 0A 1D 56 00"));
    t.impressora.TipoCorte = ctParcial;
    EXPECT_EQ(t.Traduz("</corte>"), Hex("20 0A 20 0A 1D 56 01"));
    EXPECT_EQ(t.Traduz("</pular_linhas>"), Hex("20 0A 20 0A"));
    t.impressora.CortaPapel = false;
    EXPECT_EQ(t.Traduz("</corte>"), Hex("20 0A 20 0A"));

    t.impressora.ConfigLogo.KeyCode1 = '0';
    t.impressora.ConfigLogo.KeyCode2 = '0';
    EXPECT_EQ(t.Traduz("</logo>"), Hex("1D 28 4C 06 00 30 45 30 30 01 01")); // GS ( L fn 69
    t.Traduz("<logo_kc2>0</logo_kc2><logo_fatorx>2</logo_fatorx><logo_fatory>2</logo_fatory>");
    // FS p n m, the legacy logo: n counts from 1, so key "0" prints the first logo (0 is no logo).
    EXPECT_EQ(t.Traduz("</logo>"), Hex("1C 70 01 03"));
    t.log.clear();
    t.Traduz("<logo_imprimir>0</logo_imprimir>");
    EXPECT_EQ(t.Traduz("</logo>"), QByteArray());
    EXPECT_TRUE(t.log.last().startsWith("TraduzirTag(</logo>) -> ")) << t.log.last().toStdString();

    t.impressora.ConfigLogo.IgnorarLogo = false;
    t.impressora.ConfigLogo.KeyCode1 = 31;
    t.impressora.ConfigLogo.KeyCode2 = 48;
    try {
        t.Traduz("</logo>");
        FAIL() << "key code out of range accepted";
    } catch (const EPosPrinterException& e) {
        EXPECT_EQ(e.Mensagem(), "KeyCode1 deve estar entre 32 a 126");
    }
    t.impressora.ConfigLogo.KeyCode1 = '2';
    t.impressora.ConfigLogo.KeyCode2 = 0;
    EXPECT_THROW(t.impressora.PosPrinter()->ComandoGravarLogoRasterStr(Hex("FF"), 8, 1), EPosPrinterException);
}

TEST(TagsEpson, LogoNvGravadoSemByteAMais)
{
    // GS ( L fn 67: m fn a kc1 kc2 b xL xH yL yH c d1...dk, the raster the last thing sent.
    TImpressoraTeste t;
    t.impressora.ConfigLogo.KeyCode1 = '0';
    t.impressora.ConfigLogo.KeyCode2 = '0';
    EXPECT_EQ(t.impressora.PosPrinter()->ComandoGravarLogoRasterStr(Hex("FF"), 8, 1),
        Hex("1D 28 4C 0C 00 30 43 30 30 30 01 08 00 01 00 31 FF"));
}

TEST(TagsEpson, LogoLegadoGravadoEmUnidadesDeOitoPontos)
{
    TImpressoraTeste t;
    t.impressora.ConfigLogo.KeyCode1 = '1';
    t.impressora.ConfigLogo.KeyCode2 = 0;
    // 16 dots wide, 8 rows: x = 2 units of 8 dots, y = 1, k = x * y * 8 = 16 column bytes.
    QByteArray raster;
    for (int linha = 0; linha < 8; ++linha)
        raster += Hex("80 01");
    const QByteArray bytes = t.impressora.PosPrinter()->ComandoGravarLogoRasterStr(raster, 16, 8);
    EXPECT_EQ(bytes, Hex("1C 71 01 02 00 01 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF"));
}

TEST(TagsEpson, DialetoEpsonP2RecusaOQueNaoTem)
{
    TImpressoraTeste t(ppEscEpsonP2);
    EXPECT_EQ(t.Traduz("<n>x</n>"), Hex("1B 47 78 1B 48"));
    EXPECT_EQ(t.Traduz("<i>x</i>"), Hex("1B 34 78 1B 35"));
    EXPECT_EQ(t.Traduz("<ce>x</ce><qrcode>q</qrcode><ean13>1</ean13>"), QByteArray("xq1"));
    EXPECT_EQ(t.Traduz("</corte_total></abre_gaveta></beep><mp>"), QByteArray());
    EXPECT_EQ(t.Traduz("</reset>"), Hex("1B 40 0F"));
    t.log.clear();
    t.Traduz("</beep>");
    EXPECT_TRUE(t.log.isEmpty()); // a refused tag writes no log line
}

TEST(TagsEpson, ModeloTextoNaoTemComandos)
{
    TImpressoraTeste t(ppTexto);
    EXPECT_EQ(t.Traduz("<n>x</n></corte_total><qrcode>abc</qrcode>"), QByteArray("xabc"));
}
