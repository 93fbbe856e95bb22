#include "platform/security/DocumentoXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

namespace {

void IgnoraErroGenerico(void*, const char*, ...) { }

QString UltimoErro(const TColetorErrosXml& coletor)
{
    if (!coletor.Linhas().isEmpty())
        return coletor.Texto();
    const xmlError* erro = xmlGetLastError();
    if (erro && erro->message)
        return QString::fromUtf8(erro->message).trimmed();
    return QStringLiteral("XML inválido");
}

} // namespace

void TColetorErrosXml::Coleta(void* coletor, xmlError* erro)
{
    if (!coletor || !erro)
        return;
    QString texto = QString::fromUtf8(erro->message ? erro->message : "").trimmed();
    if (erro->line > 0)
        texto = QStringLiteral("Linha %1: ").arg(erro->line) + texto;
    static_cast<TColetorErrosXml*>(coletor)->Adiciona(texto);
}

TColetorErrosXml::TColetorErrosXml()
    : errosAnteriores_(reinterpret_cast<void*>(xmlStructuredError))
    , contextoAnterior_(xmlStructuredErrorContext)
    , genericoAnterior_(reinterpret_cast<void*>(xmlGenericError))
    , contextoGenericoAnterior_(xmlGenericErrorContext)
{
    xmlSetStructuredErrorFunc(this, TColetorErrosXml::Coleta);
    xmlSetGenericErrorFunc(nullptr, IgnoraErroGenerico);
}

TColetorErrosXml::~TColetorErrosXml()
{
    xmlSetStructuredErrorFunc(contextoAnterior_, reinterpret_cast<xmlStructuredErrorFunc>(errosAnteriores_));
    xmlSetGenericErrorFunc(contextoGenericoAnterior_, reinterpret_cast<xmlGenericErrorFunc>(genericoAnterior_));
}

int OpcoesLeituraXml()
{
    return XML_PARSE_NONET;
}

xmlDoc* LeDocumentoXml(const QString& xml, QString& erro)
{
    const QByteArray utf8 = xml.toUtf8();
    TColetorErrosXml coletor;
    xmlResetLastError();
    xmlDoc* documento
        = xmlReadMemory(utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8", OpcoesLeituraXml());
    if (!documento)
        erro = UltimoErro(coletor);
    return documento;
}

xmlDoc* LeDocumentoXmlBytes(const QByteArray& bytes, QString& erro)
{
    TColetorErrosXml coletor;
    xmlResetLastError();
    xmlDoc* documento
        = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr, OpcoesLeituraXml());
    if (!documento)
        erro = UltimoErro(coletor);
    return documento;
}

QString TextoDocumentoXml(xmlDoc* documento, bool comDeclaracao)
{
    if (!documento)
        return QString();
    if (!comDeclaracao)
        return TextoNoXml(documento, xmlDocGetRootElement(documento));
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(documento, &texto, &tamanho, "UTF-8");
    const QString resultado = QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    return resultado;
}

QString TextoNoXml(xmlDoc* documento, xmlNode* no)
{
    if (!no)
        return QString();
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, documento, no, 0, 0);
    const QString resultado
        = QString::fromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return resultado;
}

bool TemDeclaracaoXml(const QString& xml)
{
    qsizetype i = 0;
    while (i < xml.size() && (xml.at(i).isSpace() || xml.at(i) == QChar(0xFEFF)))
        ++i;
    return xml.mid(i, 5) == QLatin1String("<?xml");
}
