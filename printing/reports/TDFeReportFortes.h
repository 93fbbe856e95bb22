#pragma once
// What the report forms of the DANFCe and of the CF-e extrato share: their output settings
// (printer, preview, PDF folder and name, margins, logo placement, continuous paper), the class
// routines that load the logo, shrink a font until a text fits, spread a text over a width, set a
// form's scale, paper and margins, set up its PDF export to a file or a stream, and the output of
// one prepared report to a printer or a preview.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPrinter;
class TFiltroPdf;
class TRelatorioBandas;

struct TExpandeLogoMarcaConfig {
    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    bool Dimensionar = false;
    bool Esticar = true;
};

// The output settings of a report component.
class TSaidaRelatorio {
public:
    virtual ~TSaidaRelatorio() = default;

    bool MostraPreview = true;
    bool MostraSetup = false;
    bool MostraStatus = true; // the progress window of a PDF export
    QString Impressora; // a printer of the system; empty: the default printer
    double MargemSuperior = 8;
    double MargemInferior = 8;
    double MargemEsquerda = 6;
    double MargemDireita = 5.1;
    bool ExpandeLogoMarca = false;
    TExpandeLogoMarcaConfig ExpandeLogoMarcaConfig;
    bool FormularioContinuo = false;
    int EspacoFinal = 38; // pixels after the last band
    bool UsaSeparadorPathPDF = false;
    // The form's own scale: drawn at NovaEscala pixels per inch of its 96-dpi design.
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;

    // The PDF folder, ending with "/": the one set, or "pdf/" in the terminal's folder; passed
    // through SepararPathPDF when UsaSeparadorPathPDF is set. A Windows path of the settings is
    // mapped to this machine.
    QString PathPDF() const;
    // A full file name sets the folder and the document name; a folder alone, the folder.
    void SetPathPDF(const QString& valor);
    const QString& NomeDocumento() const { return nomeDocumento_; }
    // A folder in the name becomes the PDF folder; ".pdf" is added to a name without extension;
    // a blank name keeps the one stored.
    void SetNomeDocumento(const QString& valor);
    // The full name of the last PDF file written.
    const QString& ArquivoPDF() const { return arquivoPDF_; }

protected:
    virtual QString SepararPathPDF(const QString& pasta) const { return pasta; }
    void DefineArquivoPDF(const QString& arquivo) { arquivoPDF_ = arquivo; }

private:
    QString pathPDF_;
    QString nomeDocumento_;
    QString arquivoPDF_;
};

class TDFeReportFortes {
public:
    TDFeReportFortes() = delete;

    // Loads the logo from the file it names, or from the picture bytes the text itself holds;
    // false (and a null picture) when it is neither.
    static bool CarregarLogo(QImage& imagem, const QString& logo);
    // Lowers the font's size one point at a time while the text is wider than `largura`, down to
    // the minimum size in points (at least 1).
    static void DiminuirFonteSeNecessario(QFont& fonte, const QString& texto, double largura, int tamanhoMinimo);
    // The text with its "|" separators turned into blanks, as long as it can be while it stays
    // narrower than `largura` in the font.
    static QString EspacejarTextoGrafico(const QFont& fonte, const QString& texto, double largura);
    // The text cut to `comprimento` with its separators spread into blanks (the rightmost ones
    // take the remainder); a text without separators is padded on the right.
    static QString JustificarTexto(const QString& texto, int comprimento);
    // Checks the name of a PDF file and gives it to the filter, whose progress window follows
    // MostraStatus: a bare name lies in the terminal's folder; a missing folder is created. Raises
    // "Erro ao gerar PDF. Arquivo não informado" for a blank name and
    // "Erro ao gerar PDF. Diretório: <folder> não pode ser criado".
    static void AjustarFiltroPDF(TFiltroPdf& filtro, const TSaidaRelatorio& saida, const QString& arquivo);
    // The filter of an export into a stream: its progress window follows MostraStatus.
    static void AjustarFiltroStream(TFiltroPdf& filtro, const TSaidaRelatorio& saida);
    // The area of the logo: the enlarged logo's placement when any of its sizes is set, else the
    // area given.
    static QRectF AjustarLogo(const QRectF& area, const TExpandeLogoMarcaConfig& config);
    // The form's own scale, when AlterarEscalaPadrao is set: NovaEscala against the pixels per inch
    // that the forms are designed and measured at (96, whatever the screen), so that 120 draws it
    // a quarter larger on the same paper. A NovaEscala of 0 or less keeps the design's size.
    static void AjustarEscala(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida);
    // The four margins of the report (millimetres).
    static void AjustarMargem(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida);
    // The report's paper: the roll's width in pixels, the margins, continuous or paged.
    static void AjustarPagina(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida, int larguraBobina);
    // Selects the printer (the default one for an empty or unknown name), duplex off, the copies.
    // Raises "Nenhuma impressora instalada" when the system has none.
    static void AjustarReport(QPrinter& impressora, const TSaidaRelatorio& saida, int copias);

    // Prints the prepared report on a printer of the system, through the print dialog or the
    // preview when asked. A cancelled dialog prints nothing.
    static void Imprimir(TRelatorioBandas& relatorio, const TSaidaRelatorio& saida, int copias, bool dialogo);
};
