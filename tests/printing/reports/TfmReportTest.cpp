// The text-report preview: its lines, and the report written as a PDF that pdftotext reads back,
// a page break included; a copy is left in the artifacts folder.

#include "printing/reports/TfmReport.h"

#include "tests/support/CaminhosTeste.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>

#include <gtest/gtest.h>

TEST(TfmReport, RelatorioEmPdfLidoDeVoltaPeloPdftotext)
{
    TPastaTesteTerminal home;
    TfmReport relatorio;
    EXPECT_EQ(relatorio.windowTitle(), "Norva ");
    QStringList linhas = { "============================================", "           Apuracao de vendas",
        "TOTAL DE VENDA:       162,00" };
    for (int i = 1; i <= 80; ++i)
        linhas << QStringLiteral("Linha %1").arg(i);
    relatorio.DefineLinhas(linhas);
    EXPECT_EQ(relatorio.Linhas(), linhas);
    EXPECT_TRUE(relatorio.MemoText->isReadOnly());
    const QString pdf = home.Caminho() + "relatorio.pdf";
    ASSERT_TRUE(relatorio.GravaPdf(pdf));
    QFile::remove(PastaArtefatos() + "relatorio-texto.pdf");
    QFile::copy(pdf, PastaArtefatos() + "relatorio-texto.pdf");

    QProcess pdftotext;
    pdftotext.start("pdftotext", { "-layout", pdf, "-" });
    ASSERT_TRUE(pdftotext.waitForFinished(10000));
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("Apuracao de vendas")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("TOTAL DE VENDA:       162,00"));
    EXPECT_TRUE(texto.contains("Linha 80"));
    EXPECT_EQ(texto.count(QLatin1Char('\f')), 2); // two pages
    EXPECT_FALSE(relatorio.GravaPdf(home.Caminho() + "sem/pasta/relatorio.pdf"));
}
