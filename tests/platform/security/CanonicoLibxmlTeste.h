#pragma once
// The canonical form of an element as libxml2 makes it: the judge of every canonical-bytes road.

#include "platform/security/DocumentoXml.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <QByteArray>
#include <QString>

// Libxml2's Canonical XML 1.0 of the element named `nome` as the apex of the node-set.
inline QByteArray CanonicoLibxml(const QString& xml, const char* nome)
{
    QString erro;
    xmlDoc* documento = LeDocumentoXml(xml, erro);
    if (!documento)
        return QByteArray();
    xmlXPathContextPtr contexto = xmlXPathNewContext(documento);
    const QByteArray expressao = QByteArrayLiteral("(//. | //@* | //namespace::*)[ancestor-or-self::*[local-name()='")
        + nome + QByteArrayLiteral("']]");
    xmlXPathObjectPtr nos = xmlXPathEvalExpression(BAD_CAST expressao.constData(), contexto);
    xmlChar* saida = nullptr;
    const int tamanho = nos ? xmlC14NDocDumpMemory(documento, nos->nodesetval, XML_C14N_1_0, nullptr, 0, &saida) : -1;
    const QByteArray canonico = tamanho >= 0 ? QByteArray(reinterpret_cast<const char*>(saida), tamanho) : QByteArray();
    xmlFree(saida);
    xmlXPathFreeObject(nos);
    xmlXPathFreeContext(contexto);
    xmlFreeDoc(documento);
    return canonico;
}
