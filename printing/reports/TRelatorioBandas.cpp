/*
 * Lays out the bands of a report and draws them on any paged device, including a PDF in a file or
 * in memory. Bands are first defined with callbacks; Prepara runs these, keeps the bands they
 * accept and gives each a page and a y. Desenha then only replays that result, so settings that
 * affect the layout must be in place before Prepara.
 */
#include "printing/reports/TRelatorioBandas.h"

#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <stdexcept>

int TRelatorioBandas::LarguraPapelMm() const
{
    return static_cast<int>(std::lround(Largura / PixelsPorMm));
}

// Starts from the paper width already rounded to whole millimetres, so that the bands match the
// paper that PapelMm asks for.
double TRelatorioBandas::LarguraUtil() const
{
    return LarguraPapelMm() * PixelsPorMm - (MargemEsquerda + MargemDireita) * PixelsPorMm;
}

// Desenha multiplies by the same scale, so a usable width of 300 at 1.25 gives bands 240 wide that
// fill 300 again on paper.
double TRelatorioBandas::LarguraBandas() const
{
    return LarguraUtil() / EscalaEfetiva();
}

// Stored as a detail of one record whose number is dropped, so Prepara handles both kinds in one
// loop.
void TRelatorioBandas::AdicionaBanda(TAntesImprimir antesImprimir)
{
    definidas_.push_back(
        { 1, false, [antes = std::move(antesImprimir)](TBandaRelatorio& b, int) { return antes(b); } });
}

void TRelatorioBandas::AdicionaSubDetalhe(int registros, TAntesImprimirRegistro antesImprimir)
{
    definidas_.push_back({ registros, true, std::move(antesImprimir) });
}

bool TRelatorioBandas::Prepara()
{
    impressas_.clear();
    posicoes_.clear();
    paginas_.clear();
    const double largura = LarguraBandas();
    for (const TBandaDefinida& d : definidas_)
        for (int registro = 0; registro < d.Registros; ++registro) {
            TBandaRelatorio banda(largura);
            // A callback that returns false leaves its band out, and it takes no room.
            if (d.Antes(banda, registro))
                impressas_.push_back(std::move(banda));
        }
    if (impressas_.empty())
        return false;
    const double util = (AlturaPaginaMm - MargemSuperior - MargemInferior) * PixelsPorMm;
    TPosicao p;
    paginas_.push_back(0);
    for (std::size_t i = 0; i < impressas_.size(); ++i) {
        const double altura = impressas_[i].Altura() * EscalaEfetiva();
        // A band that does not fit goes to the next page, unless it is the first one of its page.
        if (!Continuo && p.Y > 0 && p.Y + altura > util) {
            // With 1000 usable, bands of 600, 300 and 200 go to y 0 and 600, then to 0 on the
            // second page, and paginas_ holds 0 and 2, the first band of each page.
            ++p.Pagina;
            p.Y = 0;
            paginas_.push_back(static_cast<int>(i));
        }
        posicoes_.push_back(p);
        p.Y += altura;
    }
    return true;
}

double TRelatorioBandas::AlturaConteudo() const
{
    double altura = 0;
    for (const TBandaRelatorio& b : impressas_)
        altura += b.Altura();
    return altura * EscalaEfetiva();
}

QSizeF TRelatorioBandas::PapelMm() const
{
    if (!Continuo)
        return QSizeF(LarguraPapelMm(), AlturaPaginaMm);
    // Continuous paper is as long as the accepted bands plus the margins, so its size is right
    // only after Prepara.
    return QSizeF(LarguraPapelMm(), AlturaConteudo() / PixelsPorMm + MargemSuperior + MargemInferior);
}

void TRelatorioBandas::Desenha(QPagedPaintDevice& dispositivo, const TPaginaDesenhada& aoDesenhar) const
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw std::runtime_error("Não foi possível iniciar o desenho do relatório");
    // The report is measured at 96 dpi; a device of 1200 dpi gives a factor of 12.5.
    const double escala = dispositivo.logicalDpiX() / 96.0;
    pintor.scale(escala, dispositivo.logicalDpiY() / 96.0);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    const QPointF origem(MargemEsquerda * PixelsPorMm, MargemSuperior * PixelsPorMm);
    int pagina = 0;
    for (std::size_t i = 0; i < impressas_.size(); ++i) {
        if (posicoes_[i].Pagina != pagina) {
            // Reports the page just finished, counted from 1, before the next one opens; the last
            // page is reported after the loop.
            if (aoDesenhar)
                aoDesenhar(pagina + 1);
            dispositivo.newPage();
            pagina = posicoes_[i].Pagina;
        }
        pintor.save();
        // Y was already scaled in Prepara and the margins are true millimetres, so the move must
        // come before the form's scale.
        pintor.translate(origem + QPointF(0, posicoes_[i].Y));
        pintor.scale(EscalaEfetiva(), EscalaEfetiva());
        impressas_[i].Desenha(pintor);
        pintor.restore();
    }
    if (aoDesenhar)
        aoDesenhar(pagina + 1);
    if (!pintor.end())
        throw std::runtime_error("Não foi possível encerrar o desenho do relatório");
}

namespace {

void PreparaEscritor(QPdfWriter& pdf, const QSizeF& papel, const QString& titulo)
{
    pdf.setTitle(titulo);
    pdf.setCreator(QStringLiteral("NorvaNFC"));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(papel, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

} // namespace

void TRelatorioBandas::GravaPdf(const QString& arquivo, const TPaginaDesenhada& aoDesenhar) const
{
    {
        QPdfWriter pdf(arquivo);
        PreparaEscritor(pdf, PapelMm(), Titulo);
        try {
            Desenha(pdf, aoDesenhar);
        } catch (const std::runtime_error&) {
            // Replaces the drawing error with one that names the file.
            throw std::runtime_error(
                ("Erro ao gerar PDF. Arquivo: " + arquivo + " não pode ser gravado").toStdString());
        }
    }
}

QByteArray TRelatorioBandas::GravaPdf(const TPaginaDesenhada& aoDesenhar) const
{
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the bytes it fills are returned.
        QPdfWriter pdf(&saida);
        PreparaEscritor(pdf, PapelMm(), Titulo);
        Desenha(pdf, aoDesenhar);
    }
    return bytes;
}
