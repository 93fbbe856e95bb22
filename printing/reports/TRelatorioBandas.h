#pragma once
// The band engine of the report forms. A report is a list of bands in print order; each band has
// a before-print hook that fills it and says whether it prints, and a sub-detail band runs its
// hook once per record. Preparing runs the hooks and lays the printed bands out one under the
// other on a paper as wide as the roll (design pixels at 96 dpi), with margins in millimetres;
// continuous paper is one page as tall as the content, otherwise the bands go onto pages of the
// given height. A scale other than 1 draws the bands that much larger (or smaller) on the same
// paper: they are laid out on the paper's width divided by the scale. The prepared report is
// written as a PDF (file or bytes) or drawn on a printer.

#include "printing/reports/TBandaRelatorio.h"

#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;

class TRelatorioBandas {
public:
    // Pixels per millimetre at 96 dpi.
    static constexpr double PixelsPorMm = 3.7795275590551181;

    // Fills the band; false leaves it out of the print.
    using TAntesImprimir = std::function<bool(TBandaRelatorio&)>;
    using TAntesImprimirRegistro = std::function<bool(TBandaRelatorio&, int)>;
    // Told each page drawn (from 1), for a progress window.
    using TPaginaDesenhada = std::function<void(int pagina)>;

    int Largura = 302; // paper width in pixels at 96 dpi
    double MargemSuperior = 0;
    double MargemInferior = 0;
    double MargemEsquerda = 0;
    double MargemDireita = 0;
    bool Continuo = true;
    double AlturaPaginaMm = 297; // pages of a paper that is not continuous
    double Escala = 1; // the bands' size on the paper; 0 or less counts as 1
    QString Titulo;

    // The paper's width in whole millimetres.
    int LarguraPapelMm() const;
    // The width of the paper less the side margins, in pixels.
    double LarguraUtil() const;
    // The width the bands are laid out on: the useful width at the report's scale.
    double LarguraBandas() const;
    double EscalaEfetiva() const { return Escala > 0 ? Escala : 1; }

    void AdicionaBanda(TAntesImprimir antesImprimir);
    // A band printed once for each of `registros` records (index from 0).
    void AdicionaSubDetalhe(int registros, TAntesImprimirRegistro antesImprimir);

    // Runs the hooks and lays the bands out; false when the report has nothing to print. A hook's
    // exception passes to the caller.
    bool Prepara();
    // The bands printed, after Prepara, in order.
    const std::vector<TBandaRelatorio>& BandasImpressas() const { return impressas_; }
    // The height of the printed bands on the paper, in pixels.
    double AlturaConteudo() const;
    int Paginas() const { return static_cast<int>(paginas_.size()); }

    // Writes the prepared report; raises std::runtime_error when the file cannot be written.
    void GravaPdf(const QString& arquivo, const TPaginaDesenhada& aoDesenhar = {}) const;
    QByteArray GravaPdf(const TPaginaDesenhada& aoDesenhar = {}) const;
    // Draws the prepared report on a paged device (a printer) set up with the report's paper.
    void Desenha(QPagedPaintDevice& dispositivo, const TPaginaDesenhada& aoDesenhar = {}) const;
    // The paper of the prepared report, for a device (millimetres).
    QSizeF PapelMm() const;

private:
    struct TBandaDefinida {
        int Registros = 1;
        bool SubDetalhe = false;
        TAntesImprimirRegistro Antes;
    };
    struct TPosicao {
        int Pagina = 0;
        double Y = 0;
    };
    std::vector<TBandaDefinida> definidas_;
    std::vector<TBandaRelatorio> impressas_;
    std::vector<TPosicao> posicoes_;
    std::vector<int> paginas_; // the first printed band of each page
};
