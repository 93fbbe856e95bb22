// The XML document object on any text: loaded, walked through every node, attribute and text,
// and written back. A text that does not parse raises EVEZuXmlException; nothing else may happen.

#include "fiscal/model/EVEZuXmlException.h"
#include "fiscal/model/TVEZuXmlAttribute.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void Percorre(TVEZuXmlNode* no, int profundidade)
{
    if (!no || profundidade > 64)
        return;
    (void)no->Name();
    (void)no->Content();
    for (int i = 0; i < no->Attributes().Count(); ++i) {
        (void)no->Attributes().GetItem(i)->Name();
        (void)no->Attributes().GetItem(i)->Content();
    }
    for (int i = 0; i < no->Childrens().Count(); ++i)
        Percorre(no->Childrens().GetItem(i), profundidade + 1);
}

// Reads the input one way into a document and walks it.
template <class F> void Le(F le)
{
    TVEZuXmlDocument documento;
    try {
        le(documento);
        Percorre(documento.Root(), 0);
        (void)documento.Xml();
    } catch (const EVEZuXmlException&) {
        return; // Refused, as a malformed input should be: the harness looks for crashes, not refusals.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    Le([&](TVEZuXmlDocument& documento) {
        QBuffer fonte(&bytes);
        fonte.open(QIODevice::ReadOnly);
        documento.LoadFromStream(fonte);
    });
    Le([&](TVEZuXmlDocument& documento) { documento.LoadFromXml(QString::fromUtf8(bytes)); });
    return 0;
}
