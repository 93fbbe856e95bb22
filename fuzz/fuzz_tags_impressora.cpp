// The printer tag language on any text: decoded into the ESC/POS bytes of each dialect, and into
// plain text for the printers of the system. Data escaped for printing must come back as itself,
// its control characters as blanks.

#include "core/TextoImpressao.h"
#include "platform/os/CodePage.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/TextoSemTags.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

TVEZuPosPrinter& Impressora(int indice)
{
    static const TVEZuPosPrinterModelo modelos[]
        = { ppEscPosEpson, ppEscBematech, ppEscDaruma, ppEscDiebold, ppEscGPrinter, ppTexto };
    static std::unique_ptr<TVEZuPosPrinter> impressoras[6];
    if (!impressoras[indice]) {
        impressoras[indice] = std::make_unique<TVEZuPosPrinter>();
        impressoras[indice]->SetModelo(modelos[indice]);
    }
    return *impressoras[indice];
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication aplicacao(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(dados + 1), static_cast<qsizetype>(tamanho - 1));
    TVEZuPosPrinter& impressora = Impressora(dados[0] % 6);
    (void)impressora.TagProcessor().DecodificarTagsFormatacao(bytes);
    const QString texto = DeWindows1252(bytes);
    (void)TextoSemTags(texto);
    // The data's control characters print as blanks.
    QString esperado = texto;
    for (QChar& c : esperado) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    if (TextoSemTags(EscapaTagsImpressao(texto)) != esperado)
        std::abort();
    return 0;
}
