// The NF-e reader on any text: a stored document or an nfeProc as it may come from outside. A text
// it refuses raises EVEZuException or EConvertError; nothing else may happen. An NFe element cut
// from the text itself is the one the parser and its writer give back.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/MolduraNFe.h"
#include "fiscal/model/TNFe.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/EVEZuException.h"

#include <QByteArray>

#include <libxml/tree.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray texto(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    TNFe nfe;
    QString erro;
    const QString xml = QString::fromUtf8(texto);
    (void)ElementoNFe(xml, erro);
    if (const std::optional<QString> cortado = ElementoNFeComoEscrito(xml)) {
        xmlDoc* documento = LeDocumentoXml(xml, erro);
        if (!documento || TextoNoXml(documento, xmlDocGetRootElement(documento)) != *cortado)
            std::abort();
        xmlFreeDoc(documento);
    }
    try {
        nfe.SetXMLString(texto);
    } catch (const EVEZuException&) {
        return 0; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    } catch (const EConvertError&) {
        return 0; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    }
    return 0;
}
