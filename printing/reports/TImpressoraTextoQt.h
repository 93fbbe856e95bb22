#pragma once
// Text lines drawn on a printer of the system through Qt printing (CUPS), or into a PDF file.

#include "printing/TImpressoraTexto.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;

class TImpressoraTextoQt final : public TImpressoraTexto {
public:
    // With `arquivoPdf` the document is written to that PDF file instead of a printer.
    explicit TImpressoraTextoQt(const QString& arquivoPdf = QString());
    ~TImpressoraTextoQt() override;

    void IniciaDocumento(const QString& impressora) override;
    int AlturaTexto(const QString& texto) override;
    void DesenhaTexto(int x, int y, const QString& texto) override;
    void EncerraDocumento() override;

private:
    QString arquivoPdf_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    int inicioPagina_ = 0; // the job's y at the top of the current page
};

// Makes the text front end draw through Qt printing (called at start-up).
void RegistraImpressoraTextoQt();
