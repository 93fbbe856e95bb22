// The DANFCe form's layout as the consumer reads the PDF: pdftotext -layout puts every text in
// the column of its place on the page, so an item's quantity, unit, unit price and value must fall
// in the columns of the legend's "Qtd", "Un", "Vl Unit." and "Vl Total" whatever the item mode and
// the roll's width, an amount stays on the line of its "R$", and the QR code still reads. The
// form's own scale draws it larger or smaller on the same roll (pdftotext -bbox, pdfinfo), and a
// PDF exported into a stream replaces what the stream held.

#include "printing/reports/TVEZuNFeDANFCeFortes.h"

#include "printing/reports/TBandaRelatorio.h"
#include "tests/printing/DocumentosDANFCe.h"
#include "tests/printing/reports/FerramentasPdfTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TPastaTesteTerminal.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct TPalavra {
    QString Texto;
    qsizetype Inicio = 0;
    qsizetype Fim = 0; // one past the last character
};

QList<TPalavra> Palavras(const QString& linha)
{
    QList<TPalavra> palavras;
    static const QRegularExpression palavra(QStringLiteral("\\S+"));
    for (auto m = palavra.globalMatch(linha); m.hasNext();) {
        const QRegularExpressionMatch p = m.next();
        palavras.append({ p.captured(), p.capturedStart(), p.capturedEnd() });
    }
    return palavras;
}

// The columns of the legend's headers in the line that holds them.
struct TCabecalhos {
    TPalavra Qtd, Un, VlUnit, VlTotal;
};

bool LeCabecalhos(const QString& linha, TCabecalhos& c)
{
    const QList<TPalavra> p = Palavras(linha);
    for (qsizetype i = 0; i + 5 < p.size(); ++i)
        if (p[i].Texto == u"Qtd" && p[i + 1].Texto == u"Un" && p[i + 2].Texto == u"Vl" && p[i + 3].Texto == u"Unit."
            && p[i + 4].Texto == u"Vl" && p[i + 5].Texto == u"Total") {
            c.Qtd = p[i];
            c.Un = p[i + 1];
            c.VlUnit = { QString(), p[i + 2].Inicio, p[i + 3].Fim };
            c.VlTotal = { QString(), p[i + 4].Inicio, p[i + 5].Fim };
            return true;
        }
    return false;
}

// The demo document with a third item of wide values: a 13-digit code, a long description and
// thousands in the quantity's, price's and value's columns.
TNFe DocumentoColunas(const QString& caso)
{
    TNFe nfe = DocumentoDANFCe(caso);
    ConstrutorNFeTeste::AdicionaItem(nfe, QStringLiteral("7891234567895"), QStringLiteral("7891234567895"),
        QStringLiteral("CARNE BOVINA PICANHA ESPECIAL RESFRIADA"), QStringLiteral("02013000"), QStringLiteral("KG"),
        12.345, 1234.56, 15240.64);
    nfe.Total.ICMSTot.vProd = 15261.61;
    nfe.Total.ICMSTot.vNF = 15261.61;
    return nfe;
}

TEST(DANFCeLayout, ItensSobOsCabecalhosValoresComOMoedaEQrCodeLegivel)
{
    enum class TModo { UmaLinha, DuasLinhas, Quebrando };
    struct TLargura {
        int pixels;
        double esquerda, direita;
    };
    // The data module's 290 pixels without side margins, the settings' 295 with the report's own
    // margins, and the form's 302-pixel design width.
    const QList<TLargura> larguras = { { 290, 0, 0 }, { 295, 6, 5.1 }, { 302, 6, 5.1 } };
    // Each item's quantity, unit, unit price and value as the form writes them.
    const QList<QStringList> itens = { { QStringLiteral("2"), QStringLiteral("UN"), QStringLiteral("3,50"),
                                           QStringLiteral("7,00") },
        { QStringLiteral("0,350"), QStringLiteral("KG"), QStringLiteral("39,90"), QStringLiteral("13,97") },
        { QStringLiteral("12,345"), QStringLiteral("KG"), QStringLiteral("1.234,56"), QStringLiteral("15.240,64") } };
    TPastaTesteTerminal home;
    for (const QString& caso : { QStringLiteral("offline"), QStringLiteral("online") })
        for (const TLargura& largura : larguras)
            for (const TModo modo : { TModo::UmaLinha, TModo::DuasLinhas, TModo::Quebrando }) {
                const QString nome = QStringLiteral("colunas-%1-%2-%3")
                                         .arg(caso)
                                         .arg(largura.pixels)
                                         .arg(modo == TModo::UmaLinha        ? "uma"
                                                 : modo == TModo::DuasLinhas ? "duas"
                                                                             : "quebra");
                SCOPED_TRACE(nome.toStdString());
                // As the data module sets the form up, with the sale's taxes by sphere.
                TVEZuNFeDANFCeFortes danfe;
                danfe.SetPathPDF(home.Caminho());
                danfe.SetNomeDocumento(nome);
                danfe.MostraPreview = false;
                danfe.FormularioContinuo = true;
                danfe.Sistema = QStringLiteral("NorvaNFC");
                danfe.LarguraBobina = largura.pixels;
                danfe.MargemEsquerda = largura.esquerda;
                danfe.MargemDireita = largura.direita;
                danfe.ImprimeQRCodeLateral = true;
                danfe.FonteLinhaItem = TBandaRelatorio::Fonte(QStringLiteral("Arial Narrow"), 8);
                danfe.CasasDecimais.SetqCom(3);
                danfe.SetImprimeEmUmaLinha(modo == TModo::UmaLinha);
                danfe.SetImprimeEmDuasLinhas(modo == TModo::DuasLinhas);
                danfe.ImprimeTributos = TImprimeTributos::trbSeparadamente;
                danfe.vTribFed = 1.27;
                danfe.vTribEst = 2.00;
                danfe.vTribMun = 0.63;
                const TNFe nfe = DocumentoColunas(caso);
                danfe.ImprimirDANFEPDF(&nfe);
                const QString pdf = danfe.ArquivoPDF();
                GuardaArtefatoPdf(pdf, QStringLiteral("danfce-pdf"));
                const QStringList linhas = TextoPdfLayout(pdf);
                const QString texto = linhas.join(u'\n');

                TCabecalhos cabecalhos;
                qsizetype legenda = 0;
                while (legenda < linhas.size() && !LeCabecalhos(linhas[legenda], cabecalhos))
                    ++legenda;
                ASSERT_LT(legenda, linhas.size()) << texto.toStdString();
                qsizetype linha = legenda + 1;
                for (const QStringList& item : itens) {
                    // The item's values close the first line after the previous item that ends with its value.
                    while (linha < linhas.size()
                        && (Palavras(linhas[linha]).isEmpty() || Palavras(linhas[linha]).last().Texto != item[3]))
                        ++linha;
                    ASSERT_LT(linha, linhas.size()) << item[3].toStdString() << '\n' << texto.toStdString();
                    const QList<TPalavra> p = Palavras(linhas[linha]);
                    ASSERT_GE(p.size(), 4) << linhas[linha].toStdString();
                    const TPalavra& qtd = p[p.size() - 4];
                    const TPalavra& un = p[p.size() - 3];
                    const TPalavra& unitario = p[p.size() - 2];
                    const TPalavra& total = p[p.size() - 1];
                    const std::string mostra = linhas[legenda].toStdString() + '\n' + linhas[linha].toStdString();
                    EXPECT_EQ(QStringList({ qtd.Texto, un.Texto, unitario.Texto }), item.mid(0, 3)) << mostra;
                    // Figures end under the end of their header, the unit stands under "Un": nearer
                    // to its own header than to any other, and within the columns' rounding of pdftotext.
                    const QList<TPalavra> colunas
                        = { cabecalhos.Qtd, cabecalhos.Un, cabecalhos.VlUnit, cabecalhos.VlTotal };
                    const QList<std::pair<const TPalavra*, bool>> valores
                        = { { &qtd, true }, { &un, false }, { &unitario, true }, { &total, true } };
                    for (qsizetype c = 0; c < colunas.size(); ++c) {
                        const bool figura = valores[c].second;
                        auto ponto = [figura](const TPalavra& w) {
                            return figura ? 2 * w.Fim : w.Inicio + w.Fim; // twice the end, or the middle
                        };
                        const qsizetype valor = ponto(*valores[c].first);
                        qsizetype maisPerto = 0;
                        for (qsizetype o = 1; o < colunas.size(); ++o)
                            if (std::abs(valor - ponto(colunas[o])) < std::abs(valor - ponto(colunas[maisPerto])))
                                maisPerto = o;
                        EXPECT_EQ(maisPerto, c) << valores[c].first->Texto.toStdString() << '\n' << mostra;
                        EXPECT_LE(std::abs(valor - ponto(colunas[c])), 6)
                            << valores[c].first->Texto.toStdString() << '\n'
                            << mostra;
                    }
                    ++linha;
                }
                EXPECT_TRUE(texto.contains(QStringLiteral("REFRIGERANTE"))) << texto.toStdString();
                EXPECT_TRUE(texto.contains(QStringLiteral("CARNE BOV"))) << texto.toStdString();

                // No line ends on a currency whose amount went to the next line.
                for (const QString& l : linhas)
                    EXPECT_FALSE(l.trimmed().endsWith(QStringLiteral("R$"))) << texto.toStdString();
                for (const QString& parte : { QStringLiteral("Total R$ 3,90"), QStringLiteral("Federal R$ 1,27"),
                         QStringLiteral("Estadual R$ 2,00"), QStringLiteral("Municipal R$ 0,63") })
                    EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << '\n' << texto.toStdString();

                EXPECT_EQ(CodigosPdf(pdf), QStringList { QStringLiteral("QR-Code:") + nfe.infNFeSupl.qrCode });
            }
}

} // namespace

namespace {

// The DANFCe of the sale on line, for the scale and stream cases.
class DANFCeSaida : public ::testing::Test {
protected:
    void SetUp() override
    {
        danfe.SetPathPDF(home.Caminho());
        danfe.MostraPreview = false;
        danfe.FormularioContinuo = true;
        danfe.LarguraBobina = 290;
        danfe.ImprimeQRCodeLateral = false;
        danfe.Sistema = QStringLiteral("NorvaNFC");
    }
    // The PDF in a file of its own, kept under build/artifacts/danfce-pdf/.
    QString Pdf(const QString& nome)
    {
        danfe.SetNomeDocumento(nome);
        danfe.ImprimirDANFEPDF(&nfe);
        GuardaArtefatoPdf(danfe.ArquivoPDF(), QStringLiteral("danfce-pdf"));
        return danfe.ArquivoPDF();
    }

    TPastaTesteTerminal home;
    TVEZuNFeDANFCeFortes danfe;
    TNFe nfe = DocumentoDANFCe(QStringLiteral("online"));
};

// The height in points of the first word of the PDF that is `texto`.
double AlturaPalavra(const QString& pdf, const QString& texto)
{
    for (const auto& [palavra, caixa] : PalavrasPdf(pdf))
        if (palavra == texto)
            return caixa.height();
    return 0;
}

TEST_F(DANFCeSaida, EscalaPropriaDesenhaOFormularioMaiorOuMenorNoMesmoPapel)
{
    const QString base = Pdf(QStringLiteral("escala-padrao"));
    const double letra = AlturaPalavra(base, QStringLiteral("DOCUMENTO"));
    ASSERT_GT(letra, 0);
    const double altura = PaginaPdfMm(base).height();
    struct TCaso {
        bool alterar;
        int escala;
        double proporcao;
    };
    // The form's own scale of 120 pixels per inch draws it a quarter larger, 72 a quarter smaller;
    // unset, or with no usable scale, it keeps its design's size.
    for (const TCaso& caso : { TCaso { true, 120, 1.25 }, { true, 72, 0.75 }, { false, 120, 1 }, { true, 96, 1 },
             { true, 0, 1 }, { true, -96, 1 } }) {
        const QString nome = QStringLiteral("escala-%1-%2").arg(caso.alterar).arg(caso.escala);
        SCOPED_TRACE(nome.toStdString());
        danfe.AlterarEscalaPadrao = caso.alterar;
        danfe.NovaEscala = caso.escala;
        const QString pdf = Pdf(nome);
        EXPECT_NEAR(AlturaPalavra(pdf, QStringLiteral("DOCUMENTO")) / letra, caso.proporcao, 0.03);
        EXPECT_NEAR(PaginaPdfMm(pdf).width(), 77, 0.1); // the roll stays as wide
        const double paginas = PaginaPdfMm(pdf).height() / altura;
        if (caso.proporcao == 1)
            EXPECT_NEAR(paginas, 1, 0.001);
        else
            EXPECT_EQ(paginas > 1, caso.proporcao > 1) << paginas;
        EXPECT_EQ(PrimeiraForaDeOrdem(TextoPdf(pdf),
                      { QStringLiteral("DOCUMENTO AUXILIAR"), QStringLiteral("VALOR TOTAL R$"),
                          QStringLiteral("Consulte pela Chave de Acesso em"), QStringLiteral("NorvaNFC") }),
            QString());
        EXPECT_EQ(CodigosPdf(pdf), QStringList { QStringLiteral("QR-Code:") + nfe.infNFeSupl.qrCode });
    }
}

TEST_F(DANFCeSaida, PdfNoStreamSubstituiOQueEleTinha)
{
    // A sale of 150 items on pages of paper: the export draws several pages, with its progress
    // window asked for and not.
    for (int i = 0; i < 148; ++i)
        ConstrutorNFeTeste::AdicionaItem(nfe, QString::number(3000 + i), QStringLiteral("SEM GTIN"),
            QStringLiteral("ITEM %1").arg(i + 3), QStringLiteral("22021000"), QStringLiteral("UN"), 1, 1.00, 1.00);
    danfe.FormularioContinuo = false;
    for (const bool progresso : { true, false }) {
        SCOPED_TRACE(progresso);
        danfe.MostraStatus = progresso;
        QByteArray stream("restos de outro documento\n");
        danfe.ImprimirDANFEPDF(stream, &nfe);
        const QString pdf = home.Caminho() + QStringLiteral("stream.pdf");
        QFile arquivo(pdf);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(stream);
        arquivo.close();
        EXPECT_TRUE(stream.startsWith("%PDF-"));
        EXPECT_TRUE(stream.trimmed().endsWith("%%EOF"));
        EXPECT_GE(PaginasPdf(pdf), 2);
        EXPECT_EQ(PrimeiraForaDeOrdem(TextoPdf(pdf),
                      { QStringLiteral("001 1001 REFRIGERANTE"), QStringLiteral("ITEM 150"),
                          QStringLiteral("QTD. TOTAL DE ITENS"), QStringLiteral("150") }),
            QString());
    }
}

} // namespace
