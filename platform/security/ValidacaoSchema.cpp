#include "platform/security/ValidacaoSchema.h"

#include "platform/security/BibliotecasSeguranca.h"
#include "platform/security/DocumentoXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <mutex>

namespace {

// A compiled schema and its validation context, made once and reused by the documents that
// follow (the validator clears its state at the end of every document).
struct TSchemaCompilado {
    xmlSchemaPtr schema = nullptr;
    xmlSchemaValidCtxtPtr validador = nullptr;
    QDateTime modificado;
    qint64 tamanho = -1;
};

void Libera(const TSchemaCompilado& s)
{
    xmlSchemaFreeValidCtxt(s.validador);
    xmlSchemaFree(s.schema);
}

// The kept schemas, freed when the program ends.
struct TSchemasGuardados {
    ~TSchemasGuardados()
    {
        for (const TSchemaCompilado& s : std::as_const(porArquivo))
            Libera(s);
    }
    QHash<QString, TSchemaCompilado> porArquivo;
};

// The kept schemas and their contexts serve one document at a time.
std::recursive_mutex& TravaSchemas()
{
    static std::recursive_mutex trava;
    return trava;
}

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
const TSchemaCompilado* Schema(const QString& arquivo, QString& mensagem)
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
        return &*it;
    if (it != schemas.end()) {
        Libera(*it);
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
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(schema);
    if (!validador) {
        xmlSchemaFree(schema);
        mensagem = QStringLiteral("Erro ao preparar a validação do Schema ") + arquivo;
        return nullptr;
    }
    return &*schemas.insert(chave, TSchemaCompilado { schema, validador, info.lastModified(), info.size() });
}

} // namespace

bool ValidarSchemaXml(const QString& xml, const QString& arquivoSchema, QString& mensagem)
{
    return ValidarSchemaXmlUtf8(xml.toUtf8(), arquivoSchema, mensagem);
}

bool ValidarSchemaXmlUtf8(const QByteArray& utf8, const QString& arquivoSchema, QString& mensagem)
{
    IniciaBibliotecasSeguranca();
    mensagem.clear();
    const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
    const TSchemaCompilado* compilado = Schema(arquivoSchema, mensagem);
    if (!compilado)
        return false;
    // The parser's events go straight to the validator: no tree is built for a text that is only
    // checked. The parser reads as LeDocumentoXml does (UTF-8, no network, a DTD refused).
    TColetorErrosXml coletor;
    xmlResetLastError();
    xmlSchemaValidCtxtPtr validador = compilado->validador;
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
    xmlSchemaSetValidStructuredErrors(validador, nullptr, nullptr);
    xmlFreeDoc(documento);
    xmlFreeParserCtxt(leitor);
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
    const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
    return static_cast<int>(Schemas().size());
}

int CompilacoesDeSchema()
{
    return Compilacoes();
}

void LiberaSchemasCompilados()
{
    const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
    for (const TSchemaCompilado& s : std::as_const(Schemas()))
        Libera(s);
    Schemas().clear();
}
