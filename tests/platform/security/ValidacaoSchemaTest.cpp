// Schema validation with the official layout schemas: the samples pass, an altered sample fails
// naming the element, a missing schema fails closed, and a schema is compiled once.

#include "platform/security/TDFeSSL.h"
#include "platform/security/ValidacaoSchema.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <gtest/gtest.h>

namespace {

TEST(ValidacaoSchemaTest, SamplesPassTheirSchemas)
{
    struct TCaso {
        const char* amostra;
        const char* schema;
    };
    TDFeSSL ssl;
    for (const TCaso& caso : { TCaso { "nfce/nfce_ba_homolog_tpEmis9_signed.xml", "nfe_v4.00.xsd" },
             TCaso { "nfce/nfce_ba_homolog_tpEmis9_signed_sem_infNFeSupl.xml", "nfe_v4.00.xsd" },
             TCaso { "nfe/nfe55_layout4_signed.xml", "nfe_v4.00.xsd" },
             TCaso { "nfe/nfeProc_layout4_com_protNFe_prettyprinted.xml", "procNFe_v4.00.xsd" },
             TCaso { "requests/consSitNFe_4.00.xml", "consSitNFe_v4.00.xsd" } }) {
        QString mensagem;
        EXPECT_TRUE(
            ssl.Validar(Amostra(QString::fromLatin1(caso.amostra)), Schema(QString::fromLatin1(caso.schema)), mensagem))
            << caso.amostra << ": " << mensagem.toStdString();
        EXPECT_TRUE(mensagem.isEmpty());
    }
}

TEST(ValidacaoSchemaTest, AnAlteredSampleFailsNamingTheElement)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    struct TCaso {
        QString de, para, elemento;
    };
    for (const TCaso& caso :
        { TCaso { QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"), QStringLiteral("mod") },
            TCaso { QStringLiteral("<CFOP>5405</CFOP>"), QString(), QStringLiteral("uCom") },
            TCaso { QStringLiteral("<xNome>PMZ CENTRO NORTE S/A</xNome>"),
                QStringLiteral("<xNome>") + QString(61, 'X') + QStringLiteral("</xNome>"),
                QStringLiteral("xNome") } }) {
        QString alterado = nfce;
        alterado.replace(caso.de, caso.para);
        QString mensagem;
        EXPECT_FALSE(ValidarSchemaXml(alterado, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
        EXPECT_TRUE(mensagem.contains(QStringLiteral("}%1'").arg(caso.elemento))) << mensagem.toStdString();
    }
    QString mensagem;
    EXPECT_FALSE(ValidarSchemaXml(QStringLiteral("<NFe"), Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
    EXPECT_FALSE(mensagem.isEmpty());
}

TEST(ValidacaoSchemaTest, AMissingSchemaFailsClosed)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    for (const QString& schema : { QString(), Schema(QStringLiteral("naoexiste_v4.00.xsd")), PastaReferencia() }) {
        QString mensagem;
        EXPECT_FALSE(ValidarSchemaXml(nfce, schema, mensagem)) << schema.toStdString();
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Arquivo de Schema não encontrado"))) << mensagem.toStdString();
    }
    QTemporaryDir pasta;
    GravaTexto(pasta.filePath(QStringLiteral("ruim.xsd")),
        QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/>"));
    QString mensagem;
    EXPECT_FALSE(ValidarSchemaXml(nfce, pasta.filePath(QStringLiteral("ruim.xsd")), mensagem));
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro ao carregar o Schema"))) << mensagem.toStdString();
}

TEST(ValidacaoSchemaTest, TheCompiledSchemaIsKeptForTheNextDocuments)
{
    LiberaSchemasCompilados();
    const int antes = CompilacoesDeSchema();
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    QString mensagem;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(ValidarSchemaXml(nfce, Schema(QStringLiteral("nfe_v4.00.xsd")), mensagem));
    EXPECT_EQ(CompilacoesDeSchema() - antes, 1);
    EXPECT_EQ(QuantidadeSchemasCompilados(), 1);
}

// The kept validation context starts clean at every document: whatever the document before it was
// (invalid, cut short, refused for its DTD), the next gets its own verdict and only its messages.
TEST(ValidacaoSchemaTest, EachDocumentGetsItsOwnVerdictFromTheKeptContext)
{
    const QString nfce = Amostra(QStringLiteral("nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
    QString invalido = nfce;
    invalido.replace(QStringLiteral("<mod>65</mod>"), QStringLiteral("<mod>66</mod>"));
    const QString cortado = nfce.left(nfce.indexOf(QStringLiteral("</ide>")));
    const QString comDtd = QStringLiteral("<!DOCTYPE NFe [<!ENTITY x \"y\">]>") + nfce;
    struct TCaso {
        const QString* xml;
        bool valido;
        const char* mensagem;
    };
    const QString schema = Schema(QStringLiteral("nfe_v4.00.xsd"));
    for (const TCaso& caso : { TCaso { &nfce, true, "" }, TCaso { &invalido, false, "}mod'" },
             TCaso { &nfce, true, "" }, TCaso { &cortado, false, "XML inválido" }, TCaso { &nfce, true, "" },
             TCaso { &comDtd, false, "(DTD)" }, TCaso { &nfce, true, "" }, TCaso { &invalido, false, "}mod'" } }) {
        QString mensagem;
        EXPECT_EQ(ValidarSchemaXmlUtf8(caso.xml->toUtf8(), schema, mensagem), caso.valido) << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(QString::fromUtf8(caso.mensagem))) << mensagem.toStdString();
        if (caso.valido)
            EXPECT_TRUE(mensagem.isEmpty()) << mensagem.toStdString();
        else
            EXPECT_EQ(mensagem.count(QStringLiteral("}mod'")), caso.mensagem == std::string_view("}mod'") ? 1 : 0)
                << mensagem.toStdString();
    }
}

} // namespace
