#pragma once
// A printer of the operating system (a CUPS queue) that text lines are drawn on, for the
// Windows-printer mode of the text printing front end. The drawing layer lives with the report
// forms (printing/reports), which registers its factory at start-up. Failures raise
// std::runtime_error with the reason.

#include <QString>

#include <functional>
#include <memory>

class TImpressoraTexto {
public:
    virtual ~TImpressoraTexto() = default;
    // Selects the installed printer of that name (the system's default printer when there is
    // none of that name), sets the font "Courier New" bold and begins a document.
    virtual void IniciaDocumento(const QString& impressora) = 0;
    // Height of the text in the current font, in printer pixels.
    virtual int AlturaTexto(const QString& texto) = 0;
    virtual void DesenhaTexto(int x, int y, const QString& texto) = 0;
    // Ends the document, which sends the page to the spooler.
    virtual void EncerraDocumento() = 0;
};

using TFabricaImpressoraTexto = std::function<std::unique_ptr<TImpressoraTexto>()>;

void DefineFabricaImpressoraTexto(TFabricaImpressoraTexto fabrica);
// A new printer; raises when no drawing layer was registered.
std::unique_ptr<TImpressoraTexto> CriaImpressoraTexto();

// The same drawing into a PDF file (the report forms register it with the printer's).
using TFabricaPdfTexto = std::function<std::unique_ptr<TImpressoraTexto>(const QString& arquivo)>;
void DefineFabricaPdfTexto(TFabricaPdfTexto fabrica);
// A new PDF file of that name; raises when no drawing layer was registered.
std::unique_ptr<TImpressoraTexto> CriaPdfTexto(const QString& arquivo);
