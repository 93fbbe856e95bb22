// The document INI on any text: the whole document read from its sections and written as XML. A
// text it refuses raises EVEZuDFeException or EConvertError; nothing else may happen. Only texts
// taken as INI are read (any other is the name of a file to open, which is no input to fuzz).

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TNFeIni.h"
#include "platform/os/CodePage.h"
#include "platform/security/EVEZuException.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString texto
        = DeWindows1252(QByteArray(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho)));
    if (!texto.contains('[') || !texto.contains(']') || !texto.contains('='))
        return 0;
    static const TConfiguracoesNFe conf;
    TNFe nfe;
    try {
        TNFeIni(nfe, conf).LerArqIni(texto);
    } catch (const EVEZuException&) {
        return 0; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    } catch (const EConvertError&) {
        return 0; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    }
    return 0;
}
