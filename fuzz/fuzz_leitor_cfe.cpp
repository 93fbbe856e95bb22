// The CF-e readers on any bytes: a sale as the SAT returns it (read twice into the same model, as
// a text laid over it) and a cancellation. A text they refuse raises EVEZuXmlException or
// EConvertError; nothing else may happen.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/EVEZuXmlException.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

template <class F> void Tenta(F f)
{
    try {
        f();
    } catch (const EVEZuXmlException&) {
        return; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    } catch (const EConvertError&) {
        return; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    TCFe cfe;
    Tenta([&] { cfe.SetXMLString(bytes); });
    Tenta([&] { cfe.SetXMLString(bytes); });
    TCFeCanc cancelamento;
    Tenta([&] { cancelamento.SetXMLString(bytes); });
    return 0;
}
