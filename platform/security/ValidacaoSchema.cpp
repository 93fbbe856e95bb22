#include "platform/security/ValidacaoSchema.h"

#include "platform/security/BibliotecasSeguranca.h"
#include "platform/security/DocumentoXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace {

struct TSchemaCompilado {
    xmlSchemaPtr schema = nullptr;
    QDateTime modificado;
    qint64 tamanho = -1;
};

// The kept schemas, freed when the program ends.
struct TSchemasGuardados {
    ~TSchemasGuardados()
    {
        for (const TSchemaCompilado& s : std::as_const(porArquivo))
            xmlSchemaFree(s.schema);
    }
    QHash<QString, TSchemaCompilado> porArquivo;
};

QHash<QString, TSchemaCompilado>& Schemas()
{
    static TSchemasGuardados schemas;
    return schemas.porArquivo;
}

int& Compilacoes()
{
    static int total = 0;
    return total;
}

// The compiled schema of the file, compiling it when it is new or has changed.
xmlSchemaPtr Schema(const QString& arquivo, QString& mensagem)
{
    const QFileInfo info(arquivo);
    if (arquivo.trimmed().isEmpty() || !info.isFile() || !info.isReadable()) {
        mensagem = QStringLiteral("Arquivo de Schema não encontrado: ") + arquivo;
        return nullptr;
    }
    const QString chave = info.absoluteFilePath();
    QHash<QString, TSchemaCompilado>& schemas = Schemas();
    auto it = schemas.find(chave);
    if (it != schemas.end() && it->modificado == info.lastModified() && it->tamanho == info.size())
        return it->schema;
    if (it != schemas.end()) {
        xmlSchemaFree(it->schema);
        schemas.erase(it);
    }

    TColetorErrosXml coletor;
    xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(chave.toUtf8().constData());
    xmlSchemaSetParserStructuredErrors(leitor, TColetorErrosXml::Coleta, &coletor);
    xmlSchemaPtr schema = xmlSchemaParse(leitor);
    xmlSchemaFreeParserCtxt(leitor);
    ++Compilacoes();
    if (!schema) {
        mensagem = QStringLiteral("Erro ao carregar o Schema ") + arquivo + QStringLiteral(": ") + coletor.Texto();
        return nullptr;
    }
    schemas.insert(chave, TSchemaCompilado { schema, info.lastModified(), info.size() });
    return schema;
}

} // namespace

bool ValidarSchemaXml(const QString& xml, const QString& arquivoSchema, QString& mensagem)
{
    IniciaBibliotecasSeguranca();
    mensagem.clear();
    xmlSchemaPtr schema = Schema(arquivoSchema, mensagem);
    if (!schema)
        return false;
    // The parser's events go straight to the validator: no tree is built for a text that is only
    // checked. The parser reads as LeDocumentoXml does (UTF-8, no network, a DTD refused).
    const QByteArray utf8 = xml.toUtf8();
    TColetorErrosXml coletor;
    xmlResetLastError();
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(validador, TColetorErrosXml::Coleta, &coletor);
    xmlParserCtxtPtr leitor = xmlNewParserCtxt();
    xmlSAXHandler eventos {};
    eventos.initialized = XML_SAX2_MAGIC;
    eventos.internalSubset = RecusaDtd;
    *leitor->sax = eventos;
    leitor->userData = leitor;
    bool temDtd = false;
    leitor->_private = &temDtd;
    xmlSchemaSAXPlugPtr encaixe = xmlSchemaSAXPlug(validador, &leitor->sax, &leitor->userData);
    xmlDoc* documento = xmlCtxtReadMemory(
        leitor, utf8.constData(), static_cast<int>(utf8.size()), nullptr, "UTF-8", OpcoesLeituraXml());
    const bool bemFormado = leitor->wellFormed != 0;
    xmlSchemaSAXUnplug(encaixe);
    const int resultado = bemFormado ? xmlSchemaIsValid(validador) : 0;
    xmlFreeDoc(documento);
    xmlFreeParserCtxt(leitor);
    xmlSchemaFreeValidCtxt(validador);
    if (temDtd) {
        mensagem = MotivoDocumentoComDtd();
        return false;
    }
    if (!bemFormado) {
        mensagem = QStringLiteral("XML inválido: ") + coletor.Texto();
        return false;
    }
    if (resultado == 1)
        return true;
    mensagem = coletor.Linhas().isEmpty() ? QStringLiteral("XML não confere com o Schema ") + arquivoSchema
                                          : coletor.Texto();
    return false;
}

int QuantidadeSchemasCompilados()
{
    return static_cast<int>(Schemas().size());
}

int CompilacoesDeSchema()
{
    return Compilacoes();
}

void LiberaSchemasCompilados()
{
    for (const TSchemaCompilado& s : std::as_const(Schemas()))
        xmlSchemaFree(s.schema);
    Schemas().clear();
}
