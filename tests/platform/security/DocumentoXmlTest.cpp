// Documents that declare a document type are refused by every reading of the layer, whatever the
// declaration holds, and a signed sample with one prepended is refused by the signature check and
// the schema validation alike.

#include "platform/security/AssinaturaXml.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(DocumentoXmlTest, EveryReadingRefusesADocumentType)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("doc.xml"));
    const std::function<xmlDoc*(const QString&, QString&)> leituras[] = {
        [](const QString& xml, QString& erro) { return LeDocumentoXml(xml, erro); },
        [](const QString& xml, QString& erro) { return LeDocumentoXmlBytes(xml.toUtf8(), erro); },
        [&arquivo](const QString& xml, QString& erro) {
            GravaTexto(arquivo, xml);
            return LeArquivoDocumentoXml(arquivo, erro);
        },
    };
    const QString comDtd[] = {
        QStringLiteral("<!DOCTYPE a><a>1</a>"),
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"a.dtd\"><a>1</a>"),
        QStringLiteral("<!DOCTYPE a [<!ENTITY b \"c\">]><a>&b;</a>"),
        QStringLiteral("<!DOCTYPE a [<!ENTITY b \"&c;&c;\"><!ENTITY c \"d\">]><a>&b;&b;</a>"),
    };
    for (const auto& le : leituras) {
        QString erro;
        xmlDoc* simples = le(QStringLiteral("<a>1</a>"), erro);
        EXPECT_NE(simples, nullptr) << erro.toStdString();
        xmlFreeDoc(simples);
        for (const QString& xml : comDtd) {
            SCOPED_TRACE(xml.toStdString());
            erro.clear();
            xmlDoc* documento = le(xml, erro);
            EXPECT_EQ(documento, nullptr);
            xmlFreeDoc(documento);
            EXPECT_EQ(erro, QStringLiteral("Documento XML com declaração de tipo (DTD) não é aceito"));
        }
    }
}

TEST(DocumentoXmlTest, ASignedDocumentWithADocumentTypeIsRefused)
{
    const QString assinada = Amostra(QStringLiteral("nfe/nfe55_layout4_signed.xml"));
    ASSERT_FALSE(assinada.isEmpty());
    QString xml = assinada;
    xml.replace(QStringLiteral("<NFe xmlns"), QStringLiteral("<!DOCTYPE NFe [<!ENTITY x \"1\">]><NFe xmlns"));
    QString mensagem;
    EXPECT_TRUE(VerificarAssinaturaXml(assinada, mensagem, QStringLiteral("infNFe"))) << mensagem.toStdString();
    EXPECT_FALSE(VerificarAssinaturaXml(xml, mensagem, QStringLiteral("infNFe")));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("DTD"))) << mensagem.toStdString();
    EXPECT_FALSE(ValidarSchemaXml(xml, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
    EXPECT_TRUE(mensagem.contains(QStringLiteral("DTD"))) << mensagem.toStdString();
}

} // namespace
