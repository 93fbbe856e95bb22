/*
 * Draws text lines through a QPainter, on a system printer or into a PDF file when one was named
 * at construction. A job is IniciaDocumento, any number of DesenhaTexto calls and
 * EncerraDocumento. The caller's y keeps growing over the whole job, and the page breaks are made
 * here by remembering the y at which the current page began.
 */
#include "printing/reports/TImpressoraTextoQt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

TImpressoraTextoQt::TImpressoraTextoQt(const QString& arquivoPdf)
    : arquivoPdf_(arquivoPdf)
{
}

// Closes a job that EncerraDocumento did not finish, while the printer it paints on still exists.
TImpressoraTextoQt::~TImpressoraTextoQt()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

void TImpressoraTextoQt::IniciaDocumento(const QString& impressora)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!arquivoPdf_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(arquivoPdf_);
    } else {
        QPrinterInfo info = QPrinterInfo::printerInfo(impressora);
        if (info.isNull())
            info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw std::runtime_error("Nenhuma impressora instalada");
        printer_->setPrinterName(info.printerName());
    }
    printer_->setDuplex(QPrinter::DuplexNone);
    inicioPagina_ = 0;
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get()))
        throw std::runtime_error(("Não foi possível abrir a impressora " + impressora).toStdString());
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setBold(true);
    painter_->setFont(fonte);
}

// The height comes from the font alone, so it is the same for any text; before a document is
// started it is 0.
int TImpressoraTextoQt::AlturaTexto(const QString& texto)
{
    Q_UNUSED(texto);
    return painter_ ? painter_->fontMetrics().height() : 0;
}

void TImpressoraTextoQt::DesenhaTexto(int x, int y, const QString& texto)
{
    if (!painter_)
        throw std::runtime_error("Documento não iniciado");
    // Lines below the end of the page go on to a new page rather than off the paper.
    const QFontMetrics metricas = painter_->fontMetrics();
    // On a page 1000 high with lines of 40, y = 970 would end at 1010, so a new page starts there
    // and the next line, y = 1010, lands at 40. The second test keeps a line taller than the page
    // from leaving a blank page before it.
    if (y - inicioPagina_ + metricas.height() > painter_->viewport().height() && y > inicioPagina_) {
        printer_->newPage();
        inicioPagina_ = y;
    }
    // The position is the top of the line, as on the canvas of the system's printers.
    painter_->drawText(x, y - inicioPagina_ + metricas.ascent(), texto);
}

void TImpressoraTextoQt::EncerraDocumento()
{
    if (painter_ && painter_->isActive() && !painter_->end())
        throw std::runtime_error("A impressora não aceitou o documento");
    // The painter goes before the printer it draws on; after this DesenhaTexto raises until a new
    // document is started.
    painter_.reset();
    printer_.reset();
}

void RegistraImpressoraTextoQt()
{
    DefineFabricaImpressoraTexto(
        []() -> std::unique_ptr<TImpressoraTexto> { return std::make_unique<TImpressoraTextoQt>(); });
    DefineFabricaPdfTexto([](const QString& arquivo) -> std::unique_ptr<TImpressoraTexto> {
        return std::make_unique<TImpressoraTextoQt>(arquivo);
    });
}
