// The report-form base: the roll's paper in millimetres, continuous and paged layout, the text
// spreading and font shrinking with the forms' fonts, the PDF folder and name rules, the checked
// PDF file name, the logo, and the Code 128 set C symbols.

#include "printing/reports/CodigosGraficos.h"
#include "printing/reports/TBandaRelatorio.h"
#include "printing/reports/TDFeReportFortes.h"
#include "printing/reports/TFiltroPdf.h"
#include "printing/reports/TRelatorioBandas.h"

#include "platform/os/PastaTerminal.h"
#include "tests/printing/reports/FerramentasPdfTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QBuffer>
#include <QPrinterInfo>

#include <gtest/gtest.h>

namespace {

// Exercises the layout base of the report forms, from paper size and bands to text fitting, output
// names, logo loading, barcode widths and the refusal of a missing printer. Bands are added as
// callbacks that draw and set their height, Prepara lays them out, and the PDF or print step comes
// after it. Text, name, logo and barcode rules are called directly, without a report. Files go to
// a temporary folder, and the PDF's paper and text are read back with external tools.
TEST(RelatorioBandas, PapelDaBobinaEmMilimetrosEPaginas)
{
    // The pairs agree with 96 pixels to the inch, rounded to whole millimetres: 290 * 25.4 / 96 =
    // 76.7, so 77.
    for (const auto& [pixels, mm] : { std::pair { 290, 77 }, { 302, 80 }, { 208, 55 } }) {
        TRelatorioBandas r;
        r.Largura = pixels;
        EXPECT_EQ(r.LarguraPapelMm(), mm) << pixels;
    }

    TPastaTesteTerminal home;
    TRelatorioBandas continuo;
    continuo.Largura = 290;
    // The two margins make up the 6 mm added to the expected paper height below, and leave 94 mm
    // of a 100 mm page for bands.
    continuo.MargemSuperior = 2;
    continuo.MargemInferior = 4;
    // The index starts at 0 while the text shows i + 1, so the record left out at i = 10 is "Linha
    // 11". That is why the eleventh text line read back is "Linha 12", and why 60 records give 59
    // bands.
    continuo.AdicionaSubDetalhe(60, [](TBandaRelatorio& b, int i) {
        b.Texto(0, 0, -1, QStringLiteral("Linha %1").arg(i + 1), TBandaRelatorio::Fonte(QStringLiteral("Arial"), 9));
        b.DefineAltura(20);
        return i != 10; // the hook leaves one record out
    });
    ASSERT_TRUE(continuo.Prepara());
    EXPECT_EQ(continuo.BandasImpressas().size(), 59u);
    const QString arquivo = home.Caminho() + QStringLiteral("continuo.pdf");
    continuo.GravaPdf(arquivo);
    const QSizeF papel = PaginaPdfMm(arquivo);
    EXPECT_NEAR(papel.width(), 77, 0.1);
    // Continuous paper is as long as its content: 59 bands of 20 pixels are 1180 pixels, about 312
    // mm, plus the margins.
    EXPECT_NEAR(papel.height(), 59 * 20 / TRelatorioBandas::PixelsPorMm + 6, 0.2);
    const QStringList texto = TextoPdf(arquivo);
    EXPECT_EQ(texto.size(), 59);
    EXPECT_EQ(texto.value(10), QStringLiteral("Linha 12"));

    continuo.Continuo = false;
    continuo.AlturaPaginaMm = 100;
    ASSERT_TRUE(continuo.Prepara());
    // A band is about 5.29 mm high, so 17 take 90 mm and an eighteenth would pass 94. Three full
    // pages hold 51 bands and the fourth the other 8.
    EXPECT_EQ(continuo.Paginas(), 4); // 94 mm of 20-pixel bands: 17 a page
    EXPECT_TRUE(continuo.GravaPdf().startsWith("%PDF-"));

    TRelatorioBandas vazio;
    vazio.AdicionaBanda([](TBandaRelatorio&) { return false; });
    // When no band is printed, Prepara returns false, so callers can tell an empty report before
    // writing it.
    EXPECT_FALSE(vazio.Prepara());
}

TEST(RelatorioBandas, EspacamentoDeTextoEDiminuicaoDeFonte)
{
    // Six separators and 20 blanks to give: three to each of the four leftmost, four to the others.
    EXPECT_EQ(TDFeReportFortes::JustificarTexto(QStringLiteral("a|b|c|d|e|f|g"), 27),
        QStringLiteral("a   b   c   d   e    f    g"));
    // Without a separator, the outer blanks are removed and the text is filled on the right up to
    // the requested length.
    EXPECT_EQ(TDFeReportFortes::JustificarTexto(QStringLiteral("  Total  "), 8), QStringLiteral("Total   "));
    // Twelve visible characters leave eight blanks, all given to the single separator.
    EXPECT_EQ(
        TDFeReportFortes::JustificarTexto(QStringLiteral("Troco R$|5,00"), 20), QStringLiteral("Troco R$        5,00"));

    const QFont fonte = TBandaRelatorio::Fonte(QStringLiteral("Arial"), 9, true);
    const QString legenda = QStringLiteral("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total");
    for (const double largura : { 270.0, 400.0 }) {
        const QString espalhado = TDFeReportFortes::EspacejarTextoGrafico(fonte, legenda, largura);
        EXPECT_LT(TBandaRelatorio::LarguraTexto(espalhado, fonte), largura);
        // Together with the check above, this shows that the result is the longest one that fits:
        // it is narrower than the width, and one more character would reach or pass it.
        EXPECT_GE(
            TBandaRelatorio::LarguraTexto(TDFeReportFortes::JustificarTexto(legenda, espalhado.size() + 1), fonte),
            largura);
        EXPECT_FALSE(espalhado.contains(u'|'));
    }
    // Already too wide at its own length: the text one character shorter, as the rule gives.
    EXPECT_EQ(TDFeReportFortes::EspacejarTextoGrafico(fonte, legenda, 100),
        TDFeReportFortes::JustificarTexto(legenda, legenda.size() - 1));

    QFont url = TBandaRelatorio::Fonte(QStringLiteral("Arial"), 12);
    const QString endereco = QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica");
    // The font is changed in place. The check on its size below makes sure that it really shrank
    // and did not fit from the start.
    TDFeReportFortes::DiminuirFonteSeNecessario(url, endereco, 270, 5);
    EXPECT_LE(TBandaRelatorio::LarguraTexto(endereco, url), 270);
    EXPECT_LT(url.pixelSize(), 12);
    // Too wide even at the minimum: it stops there.
    QFont minima = TBandaRelatorio::Fonte(QStringLiteral("Arial"), 12);
    TDFeReportFortes::DiminuirFonteSeNecessario(minima, endereco, 40, 5);
    // The minimum is given in points and compared in pixels: 5 * 96 / 72 = 6.67, rounded to 7.
    EXPECT_EQ(minima.pixelSize(), qRound(5 * 96.0 / 72.0));
    EXPECT_GT(TBandaRelatorio::LarguraTexto(endereco, minima), 40);
}

TEST(RelatorioBandas, PastaENomeDoPdf)
{
    TPastaTesteTerminal home;
    TSaidaRelatorio s;
    EXPECT_EQ(s.PathPDF(), PastaTerminal() + QStringLiteral("pdf/"));
    // A relative folder is taken from the terminal's folder, and the backslash becomes a slash.
    s.SetPathPDF(QStringLiteral("DANFE_PDF\\"));
    EXPECT_EQ(s.PathPDF(), PastaTerminal() + QStringLiteral("DANFE_PDF/"));
    // A path that ends in a file name is split: the folder goes to PathPDF and the rest becomes
    // the document name.
    s.SetPathPDF(home.Caminho() + QStringLiteral("saida/relatorio.pdf"));
    EXPECT_EQ(s.PathPDF(), home.Caminho() + QStringLiteral("saida/"));
    EXPECT_EQ(s.NomeDocumento(), QStringLiteral("relatorio.pdf"));
    s.SetNomeDocumento(QStringLiteral("extrato"));
    EXPECT_EQ(s.NomeDocumento(), QStringLiteral("extrato.pdf"));
    // A blank name is ignored, so the previous one stays.
    s.SetNomeDocumento(QStringLiteral("  "));
    EXPECT_EQ(s.NomeDocumento(), QStringLiteral("extrato.pdf"));
    // A name with a folder replaces the folder too. An extension already given is kept, while
    // "extrato" above received .pdf.
    s.SetNomeDocumento(home.Caminho() + QStringLiteral("outra/nome.txt"));
    EXPECT_EQ(s.PathPDF(), home.Caminho() + QStringLiteral("outra/"));
    EXPECT_EQ(s.NomeDocumento(), QStringLiteral("nome.txt"));

    // The filter takes the checked name and shows its progress as MostraStatus says.
    TFiltroPdf filtro;
    s.MostraStatus = false;
    // The outer blanks are dropped, and a bare name lands in the terminal's folder, not in the
    // PathPDF that s holds at this point.
    TDFeReportFortes::AjustarFiltroPDF(filtro, s, QStringLiteral(" a.pdf "));
    EXPECT_EQ(filtro.Arquivo, PastaTerminal() + QStringLiteral("a.pdf"));
    EXPECT_FALSE(filtro.MostraProgresso);
    const QString fundo = home.Caminho() + QStringLiteral("x/y/z.pdf");
    s.MostraStatus = true;
    TDFeReportFortes::AjustarFiltroPDF(filtro, s, fundo);
    EXPECT_EQ(filtro.Arquivo, fundo);
    EXPECT_TRUE(filtro.MostraProgresso);
    // The missing folders, both levels of them, are created while the name is being checked.
    EXPECT_TRUE(QDir(home.Caminho() + QStringLiteral("x/y")).exists());
    // Caught by hand because EXPECT_THROW checks the type of the exception but not its message.
    try {
        TDFeReportFortes::AjustarFiltroPDF(filtro, s, QStringLiteral("  "));
        ADD_FAILURE() << "a blank name was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Erro ao gerar PDF. Arquivo não informado");
    }
    // A plain file now stands where the path needs a folder, so that folder cannot be created and
    // the name is refused.
    home.EscreveArquivo(QStringLiteral("arquivo"), "não é pasta");
    EXPECT_THROW(TDFeReportFortes::AjustarFiltroPDF(filtro, s, home.Caminho() + QStringLiteral("arquivo/z.pdf")),
        std::runtime_error);
    EXPECT_EQ(filtro.Arquivo, fundo); // a refused name leaves the filter as it was
}

TEST(RelatorioBandas, LogoDeArquivoOuDosProprioBytes)
{
    TPastaTesteTerminal home;
    // Width and height differ so that the size checks would notice them swapped.
    QImage pequena(8, 4, QImage::Format_RGB32);
    pequena.fill(Qt::red);
    ASSERT_TRUE(pequena.save(home.Caminho() + QStringLiteral("logo.png")));
    QByteArray png;
    QBuffer saida(&png);
    saida.open(QIODevice::WriteOnly);
    pequena.save(&saida, "PNG");

    QImage imagem;
    EXPECT_TRUE(TDFeReportFortes::CarregarLogo(imagem, home.Caminho() + QStringLiteral("logo.png")));
    EXPECT_EQ(imagem.size(), QSize(8, 4));
    // The same parameter also takes the image's own bytes. Latin-1 gives each byte the character
    // of the same number, so the binary data passes through the QString unchanged.
    EXPECT_TRUE(TDFeReportFortes::CarregarLogo(imagem, QString::fromLatin1(png)));
    EXPECT_EQ(imagem.size(), QSize(8, 4));
    EXPECT_FALSE(TDFeReportFortes::CarregarLogo(imagem, QStringLiteral("logoempresa.bmp")));
    // A failed load also clears the image, which still held the logo from the call before.
    EXPECT_TRUE(imagem.isNull());
    EXPECT_FALSE(TDFeReportFortes::CarregarLogo(imagem, QStringLiteral("   ")));
}

TEST(RelatorioBandas, SimbolosCode128C)
{
    // Start C (105), 12 and 34 with the checksum (105 + 12 + 2 * 34) % 103 = 82, and the stop.
    const std::vector<int> esperado
        = { 2, 1, 1, 2, 3, 2, 1, 1, 2, 2, 3, 2, 1, 3, 1, 1, 2, 3, 1, 2, 1, 2, 4, 1, 2, 3, 3, 1, 1, 1, 2 };
    // Widths of bars and spaces in turn: six for each of the start, 12, 34 and checksum symbols,
    // and seven for the stop, 31 in all.
    EXPECT_EQ(Code128C(QStringLiteral("1234")), esperado);
    // Set C encodes digits in pairs, so an odd count or a letter gives an empty result, as does an
    // empty text.
    EXPECT_TRUE(Code128C(QStringLiteral("123")).empty());
    EXPECT_TRUE(Code128C(QStringLiteral("12a4")).empty());
    EXPECT_TRUE(Code128C(QString()).empty());
    for (int valor = 0; valor < 100; ++valor) {
        // Padded to two digits, as 7 has to go in as "07" to form a pair.
        const std::vector<int> simbolo = Code128C(QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')));
        int modulos = 0;
        // Entries 0 to 5 belong to the start symbol and the next six to the value. A Code 128
        // symbol other than the stop is 11 modules wide, so a mistyped width in the table would
        // change most sums.
        for (std::size_t i = 6; i < 12; ++i)
            modulos += simbolo[i];
        EXPECT_EQ(modulos, 11) << valor;
    }
}

TEST(RelatorioBandas, ImpressoraInexistenteSemImpressorasNoSistema)
{
    // The check depends on the machine having no printer, so it is skipped where one is installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    TRelatorioBandas r;
    r.AdicionaBanda([](TBandaRelatorio& b) {
        b.DefineAltura(10);
        return true;
    });
    ASSERT_TRUE(r.Prepara());
    TSaidaRelatorio s;
    // With the preview off, the print goes for the named printer, which does not exist here, and
    // has to end in an exception.
    s.MostraPreview = false;
    s.Impressora = QStringLiteral("Caixa");
    EXPECT_THROW(TDFeReportFortes::Imprimir(r, s, 1, false), std::runtime_error);
}

} // namespace
