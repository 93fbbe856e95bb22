// The one-pass reader of the signing layer on any bytes, against libxml2: a text it takes must
// parse with libxml2 too and give the very canonical bytes libxml2 gives, since a signature
// verified on the direct road is over those bytes while the readers read libxml2's tree.

#include "platform/security/DocumentoXml.h"
#include "platform/security/TLeitorXmlSimples.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QByteArray CanonicoLibxml(xmlDoc* documento)
{
    xmlChar* saida = nullptr;
    const int tamanho = xmlC14NDocDumpMemory(documento, nullptr, XML_C14N_1_0, nullptr, 0, &saida);
    const QByteArray canonico = tamanho >= 0 ? QByteArray(reinterpret_cast<const char*>(saida), tamanho) : QByteArray();
    xmlFree(saida);
    return canonico;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    TLeitorXmlSimples leitor;
    if (!leitor.Le(bytes))
        return 0;
    for (int e = 0; e < leitor.Quantidade(); ++e) {
        (void)leitor.Nome(e);
        (void)leitor.Namespace(e);
        (void)leitor.Texto(e);
        for (int a = 0; a < leitor.QuantidadeAtributos(e); ++a)
            (void)leitor.ValorAtributo(e, a);
        (void)leitor.Canonico(e);
    }
    QString erro;
    xmlDoc* documento = LeDocumentoXmlBytes(bytes, erro);
    if (!documento)
        std::abort(); // taken by the direct road, refused by libxml2
    const QByteArray canonico = CanonicoLibxml(documento);
    xmlFreeDoc(documento);
    if (canonico != leitor.Canonico(0))
        std::abort(); // the digest would be over other bytes than the tree the readers read
    return 0;
}
