/*
 * Prints text receipts into PDF files and reads them back with the external pdftotext and pdfinfo
 * tools, which must be installed. One test goes through TImpressao with a factory that fixes the
 * output path, one drives the Qt printer directly, and one uses the data module's PDF writer. The
 * factories outlive a test, so a test that sets one clears it at its end.
 */
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TImpressoraTexto.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/reports/TImpressoraTextoQt.h"

#include "tests/support/CaminhosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Blank lines are dropped and the rest trimmed, so page margins don't affect the comparisons,
// while spacing inside a line is kept. A tool that can't start, takes over 10 s or exits with an
// error gives an empty list.
QStringList TextoDoPdf(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", { "-layout", pdf, "-" });
    if (!pdftotext.waitForFinished(10000) || pdftotext.exitCode() != 0)
        return {};
    QStringList linhas;
    for (const QString& linha : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n')) {
        if (!linha.trimmed().isEmpty())
            linhas << linha.trimmed();
    }
    return linhas;
}

} // namespace

TEST(ImpressoraDoSistema, ReciboEmPdfSemTags)
{
    TPastaTesteTerminal home;
    const QString pdf = home.Caminho() + "recibo.pdf";
    DefineFabricaImpressoraTexto([pdf] { return std::make_unique<TImpressoraTextoQt>(pdf); });

    TVEZuPosPrinter componente;
    TImpressao impressao;
    impressao.IniciaComponente(&componente);
    impressao.LeConfiguracao = [] {
        TConfigImpressao config;
        config.Impressao_Esc_Pos = false;
        config.Impressora_Danfe = "Caixa";
        return config;
    };
    // Known tags vanish, and qrcode_largura takes its content "6" with it. The b tag isn't
    // translated and must reach the paper as typed.
    impressao.PrintTextoNF_TK(
        { "<ce><n>COMPROVANTE PIX</n></ce>", "</linha_simples>", "<e>Valor: R$ 25,00</e>",
            QStringLiteral("Operação aprovada"), "<qrcode_largura>6</qrcode_largura><b>mantida</b>", "</corte_total>" },
        0, 4, QString());
    QCoreApplication::processEvents();
    DefineFabricaImpressoraTexto({});

    ASSERT_TRUE(QFile::exists(pdf));
    // QFile::copy doesn't overwrite, so an earlier artifact has to go first.
    QFile::remove(PastaArtefatos() + "texto-impressora.pdf");
    QFile::copy(pdf, PastaArtefatos() + "texto-impressora.pdf");
    EXPECT_EQ(TextoDoPdf(pdf),
        QStringList({ "COMPROVANTE PIX", "Valor: R$ 25,00", QStringLiteral("Operação aprovada"), "<b>mantida</b>" }));
}

TEST(ImpressoraDoSistema, ReciboLongoContinuaNaPaginaSeguinte)
{
    TPastaTesteTerminal home;
    const QString pdf = home.Caminho() + "longo.pdf";
    TImpressoraTextoQt impressora(pdf);
    impressora.IniciaDocumento("qualquer");
    const int altura = impressora.AlturaTexto("A");
    ASSERT_GT(altura, 0);
    // The y position keeps growing past the bottom of the page; the printer itself has to carry
    // the text on to the next one.
    for (int i = 0; i < 200; ++i)
        impressora.DesenhaTexto(0, i * altura, QStringLiteral("linha %1").arg(i));
    impressora.EncerraDocumento();
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", { pdf });
    ASSERT_TRUE(pdfinfo.waitForFinished(10000));
    // The newline in the pattern makes it match a count of exactly 1, not 10 or 12.
    EXPECT_FALSE(pdfinfo.readAllStandardOutput().contains("Pages:           1\n"));
    const QStringList linhas = TextoDoPdf(pdf);
    EXPECT_EQ(linhas.size(), 200);
    EXPECT_EQ(linhas.last(), "linha 199");
}

TEST(ImpressoraDoSistema, TextoGravadoEmPdfPeloModuloDeDados)
{
    TPastaTesteTerminal home;
    RegistraImpressoraTextoQt();
    TDMImpressao dados;
    const QString pdf = home.Caminho() + "ResumoVendas01122026_02122026.pdf";
    ASSERT_TRUE(dados.PrintTextoPDF(
        { "</c>" + QString(44, '='), "           Relatorio de vendas", "<n>TOTAL DO PERIODO:        73,00</n>" }, pdf,
        false));
    const QStringList texto = TextoDoPdf(pdf);
    EXPECT_EQ(texto, (QStringList { QString(44, '='), "Relatorio de vendas", "TOTAL DO PERIODO:        73,00" }))
        << texto.join('|').toStdString();
    DefineFabricaImpressoraTexto(nullptr);
    DefineFabricaPdfTexto(nullptr);
}
