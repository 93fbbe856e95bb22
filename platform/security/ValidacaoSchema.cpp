#include "platform/security/ValidacaoSchema.h"

#include "platform/security/BibliotecasSeguranca.h"
#include "platform/security/DocumentoXml.h"
#include "platform/security/EsperaVigiada.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The kept schemas and their contexts serve one document at a time.
std::recursive_mutex& TravaSchemas()
{
    static std::recursive_mutex trava;
    return trava;
}

// A compiled schema and its validation contexts, made once and reused by the documents that
// follow (the validator clears its state at the end of every document): one for the documents
// checked whole, and those of the documents being checked in parts. A document checked in parts
// holds its schema to the end, even when the file changes.
struct TSchemaCompilado {
    TSchemaCompilado() = default;
    TSchemaCompilado(const TSchemaCompilado&) = delete;
    TSchemaCompilado& operator=(const TSchemaCompilado&) = delete;
    ~TSchemaCompilado()
    {
        for (xmlSchemaValidCtxtPtr livre : livres)
            xmlSchemaFreeValidCtxt(livre);
        xmlSchemaFreeValidCtxt(validador);
        xmlSchemaFree(schema);
    }
    // A context for a document checked in parts: a kept one when there is one (a new context
    // costs its first document more than a used one). The caller holds TravaSchemas.
    xmlSchemaValidCtxtPtr TomaContexto()
    {
        if (livres.empty())
            return xmlSchemaNewValidCtxt(schema);
        xmlSchemaValidCtxtPtr contexto = livres.back();
        livres.pop_back();
        return contexto;
    }
    xmlSchemaPtr schema = nullptr;
    xmlSchemaValidCtxtPtr validador = nullptr;
    std::vector<xmlSchemaValidCtxtPtr> livres; // the contexts given back by documents checked in parts
    QDateTime modificado;
    qint64 tamanho = -1;
};
using TSchemaGuardado = std::shared_ptr<TSchemaCompilado>;

QHash<QString, TSchemaGuardado>& Schemas()
{
    static QHash<QString, TSchemaGuardado> schemas;
    return schemas;
}

int& Compilacoes()
{
    static int total = 0;
    return total;
}

std::atomic<int>& ContagemEmPartes()
{
    static std::atomic<int> total { 0 };
    return total;
}

// The compiled schema of the file, compiling it when it is new or has changed. The caller holds
// TravaSchemas.
TSchemaGuardado Schema(const QString& arquivo, QString& mensagem)
{
    const QFileInfo info(arquivo);
    if (arquivo.trimmed().isEmpty() || !info.isFile() || !info.isReadable()) {
        mensagem = QStringLiteral("Arquivo de Schema não encontrado: ") + arquivo;
        return nullptr;
    }
    const QString chave = info.absoluteFilePath();
    QHash<QString, TSchemaGuardado>& schemas = Schemas();
    auto it = schemas.find(chave);
    if (it != schemas.end() && (*it)->modificado == info.lastModified() && (*it)->tamanho == info.size())
        return *it;
    if (it != schemas.end())
        schemas.erase(it);

    TColetorErrosXml coletor;
    xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(chave.toUtf8().constData());
    xmlSchemaSetParserStructuredErrors(leitor, TColetorErrosXml::Coleta, &coletor);
    auto compilado = std::make_shared<TSchemaCompilado>();
    compilado->schema = xmlSchemaParse(leitor);
    xmlSchemaFreeParserCtxt(leitor);
    ++Compilacoes();
    if (!compilado->schema) {
        mensagem = QStringLiteral("Erro ao carregar o Schema ") + arquivo + QStringLiteral(": ") + coletor.Texto();
        return nullptr;
    }
    compilado->validador = xmlSchemaNewValidCtxt(compilado->schema);
    if (!compilado->validador) {
        mensagem = QStringLiteral("Erro ao preparar a validação do Schema ") + arquivo;
        return nullptr;
    }
    compilado->modificado = info.lastModified();
    compilado->tamanho = info.size();
    return *schemas.insert(chave, compilado);
}

// One document read and checked, its text given in one or more parts: the parser's events go
// straight to the validator and no tree is built. The parser reads as LeDocumentoXml does (UTF-8
// whatever the declaration says, no network, a DTD refused).
class TLeituraValidada {
public:
    explicit TLeituraValidada(xmlSchemaValidCtxtPtr validador)
        : validador_(validador)
    {
        xmlSAXHandler eventos {};
        eventos.initialized = XML_SAX2_MAGIC;
        eventos.internalSubset = RecusaDtd;
        leitor_ = xmlCreatePushParserCtxt(&eventos, nullptr, nullptr, 0, nullptr);
        if (!leitor_)
            return;
        // The bytes are UTF-8 already: read as they are, without a converter, whatever the
        // declaration says.
        xmlCtxtUseOptions(leitor_, OpcoesLeituraXml() | XML_PARSE_IGNORE_ENC);
        leitor_->userData = leitor_;
        leitor_->_private = &temDtd_;
        encaixe_ = xmlSchemaSAXPlug(validador_, &leitor_->sax, &leitor_->userData);
    }
    ~TLeituraValidada()
    {
        if (encaixe_)
            xmlSchemaSAXUnplug(encaixe_);
        if (leitor_) {
            xmlFreeDoc(leitor_->myDoc);
            xmlFreeParserCtxt(leitor_);
        }
    }
    TLeituraValidada(const TLeituraValidada&) = delete;
    TLeituraValidada& operator=(const TLeituraValidada&) = delete;

    // Reads the next part; `fim` when it is the last one.
    void Le(const QByteArray& parte, bool fim)
    {
        if (!encaixe_)
            return;
        TColetorErrosXml coletor;
        xmlResetLastError();
        xmlSchemaSetValidStructuredErrors(validador_, TColetorErrosXml::Coleta, &coletor);
        constexpr qsizetype kMaiorParte = 1 << 30;
        qsizetype lido = 0;
        do {
            const qsizetype tamanho = qMin(parte.size() - lido, kMaiorParte);
            lido += tamanho;
            xmlParseChunk(leitor_, parte.constData() + lido - tamanho, static_cast<int>(tamanho),
                fim && lido == parte.size() ? 1 : 0);
        } while (lido < parte.size());
        xmlSchemaSetValidStructuredErrors(validador_, nullptr, nullptr);
        linhas_ += coletor.Linhas();
    }

    // The verdict once the last part is read, with the messages in `mensagem`.
    bool Veredito(const QString& arquivoSchema, QString& mensagem)
    {
        if (!encaixe_) {
            mensagem = QStringLiteral("Erro ao preparar a validação do Schema ") + arquivoSchema;
            return false;
        }
        const bool bemFormado = leitor_->wellFormed != 0;
        xmlSchemaSAXUnplug(encaixe_);
        encaixe_ = nullptr;
        const int resultado = bemFormado ? xmlSchemaIsValid(validador_) : 0;
        if (temDtd_) {
            mensagem = MotivoDocumentoComDtd();
            return false;
        }
        if (!bemFormado) {
            mensagem = QStringLiteral("XML inválido: ") + linhas_.join(QStringLiteral("\n"));
            return false;
        }
        if (resultado == 1)
            return true;
        mensagem = linhas_.isEmpty() ? QStringLiteral("XML não confere com o Schema ") + arquivoSchema
                                     : linhas_.join(QStringLiteral("\n"));
        return false;
    }

private:
    xmlSchemaValidCtxtPtr validador_;
    xmlParserCtxtPtr leitor_ = nullptr;
    xmlSchemaSAXPlugPtr encaixe_ = nullptr;
    bool temDtd_ = false;
    QStringList linhas_;
};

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
    const TSchemaGuardado compilado = Schema(arquivoSchema, mensagem);
    if (!compilado)
        return false;
    TLeituraValidada leitura(compilado->validador);
    leitura.Le(utf8, true);
    return leitura.Veredito(arquivoSchema, mensagem);
}

bool ValidarSchemaElemento(const xmlNode* elemento, const QString& arquivoSchema, QString& mensagem)
{
    IniciaBibliotecasSeguranca();
    mensagem.clear();
    if (!elemento || elemento->type != XML_ELEMENT_NODE || !elemento->doc) {
        mensagem = QStringLiteral("XML inválido: nenhum elemento");
        return false;
    }
    const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
    const TSchemaGuardado compilado = Schema(arquivoSchema, mensagem);
    if (!compilado)
        return false;
    TColetorErrosXml coletor;
    xmlResetLastError();
    xmlSchemaSetValidStructuredErrors(compilado->validador, TColetorErrosXml::Coleta, &coletor);
    // The validator only reads the tree.
    const int resultado = xmlSchemaValidateOneElement(compilado->validador, const_cast<xmlNode*>(elemento));
    xmlSchemaSetValidStructuredErrors(compilado->validador, nullptr, nullptr);
    if (resultado == 0)
        return true;
    mensagem = coletor.Linhas().isEmpty() ? QStringLiteral("XML não confere com o Schema ") + arquivoSchema
                                          : coletor.Texto();
    return false;
}

namespace {

// The pieces handed over to a reading on a pool thread, and the state the task shares with the
// caller (the task holds it to its last step).
struct TFilaPartes {
    // Waits for `pronto` (which reads only the atomic state), watched for a while before sleeping.
    template <typename Condicao> void Espera(std::unique_lock<std::mutex>& bloqueio, Condicao pronto)
    {
        if (!pronto()) {
            bloqueio.unlock();
            VigiaPor(std::chrono::microseconds(500), pronto);
            bloqueio.lock();
        }
        sinal.wait(bloqueio, pronto);
    }
    std::mutex trava;
    std::condition_variable sinal;
    std::deque<QByteArray> partes; // under `trava`
    std::atomic<qsizetype> quantas { 0 }; // pieces waiting in `partes`
    std::atomic<bool> fechada { false }; // no more pieces will come
    std::atomic<bool> lendo { true }; // the task is still reading
    bool falhou = false; // a piece could not be read (no memory): the document is checked whole
};

} // namespace

// The reading of a document checked in parts.
struct TValidacaoEmPartes::TLeitura {
    ~TLeitura()
    {
        Termina();
        leitura.reset();
        if (!validador)
            return;
        const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
        schema->livres.push_back(validador);
    }

    // Starts the task that reads the pieces as they come; when no pool thread is free, the caller
    // reads them as it hands them over.
    void ComecaAoLado()
    {
        auto partes = std::make_shared<TFilaPartes>();
        TLeituraValidada* destino = leitura.get();
        const auto tarefa = [partes, destino] {
            bool falhou = false;
            std::unique_lock<std::mutex> trava(partes->trava);
            for (;;) {
                partes->Espera(trava, [&] { return partes->quantas > 0 || partes->fechada; });
                if (partes->partes.empty())
                    break;
                const QByteArray parte = std::move(partes->partes.front());
                partes->partes.pop_front();
                --partes->quantas;
                trava.unlock();
                try {
                    if (!falhou)
                        destino->Le(parte, false);
                } catch (...) {
                    // Kept in falhou: the caller then checks the document whole, so nothing goes unchecked.
                    falhou = true;
                }
                trava.lock();
            }
            // The reading is the caller's again from here: nothing of it is touched after this.
            partes->falhou = falhou;
            partes->lendo = false;
            partes->sinal.notify_all();
        };
        // The task begins by taking the lock: this hands it what was made here on the lock too, not
        // only on the pool's own hand-over (which a race checker may not see).
        partes->trava.lock();
        partes->trava.unlock();
        if (QThreadPool::globalInstance()->tryStart(tarefa))
            fila = std::move(partes);
    }

    void Le(const QByteArray& parte)
    {
        if (!fila) {
            leitura->Le(parte, false);
            return;
        }
        {
            const std::lock_guard<std::mutex> trava(fila->trava);
            fila->partes.push_back(parte);
            ++fila->quantas;
        }
        fila->sinal.notify_all();
    }

    // Tells the task that no more pieces come.
    void Fecha()
    {
        if (!fila)
            return;
        {
            const std::lock_guard<std::mutex> trava(fila->trava);
            fila->fechada = true;
        }
        fila->sinal.notify_all();
    }

    // Waits for the pieces handed over to be read; whether they all were.
    bool Termina()
    {
        if (!fila)
            return true;
        Fecha();
        std::unique_lock<std::mutex> trava(fila->trava);
        fila->Espera(trava, [&] { return !fila->lendo; });
        const bool lidas = !fila->falhou;
        trava.unlock();
        fila.reset();
        return lidas;
    }

    TSchemaGuardado schema;
    xmlSchemaValidCtxtPtr validador = nullptr;
    std::unique_ptr<TLeituraValidada> leitura;
    std::shared_ptr<TFilaPartes> fila; // while the pieces are read on a pool thread
};

TValidacaoEmPartes::TValidacaoEmPartes(const QString& arquivoSchema)
    : arquivoSchema_(arquivoSchema)
{
}

TValidacaoEmPartes::~TValidacaoEmPartes() = default;

std::unique_ptr<TValidacaoEmPartes::TLeitura> TValidacaoEmPartes::AbreLeitura()
{
    IniciaBibliotecasSeguranca();
    auto leitura = std::make_unique<TLeitura>();
    QString mensagem;
    {
        const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
        leitura->schema = Schema(arquivoSchema_, mensagem);
        if (leitura->schema)
            leitura->validador = leitura->schema->TomaContexto();
    }
    if (!leitura->validador)
        return nullptr; // checked whole at the end, with the reason
    leitura->leitura = std::make_unique<TLeituraValidada>(leitura->validador);
    return leitura;
}

void TValidacaoEmPartes::Comeca(const QString& inicio)
{
    // Only a beginning that ends at a character's end can be read apart from the rest.
    if (comecada_ || inicio.isEmpty() || inicio.back().isHighSurrogate())
        return;
    comecada_ = true;
    parada_ = true;
    leitura_ = AbreLeitura();
    if (!leitura_)
        return;
    leitura_->leitura->Le(inicio.toUtf8(), false);
    inicio_ = inicio;
}

void TValidacaoEmPartes::Acrescenta(QStringView parte)
{
    if (parada_ || parte.isEmpty())
        return;
    if (parte.back().isHighSurrogate()) {
        parada_ = true;
        return;
    }
    if (!comecada_) {
        comecada_ = true;
        leitura_ = AbreLeitura();
        if (!leitura_) {
            parada_ = true;
            return;
        }
        leitura_->ComecaAoLado();
    }
    try {
        leitura_->Le(parte.toUtf8());
        inicio_.append(parte);
    } catch (...) {
        // Out of memory half-way: the reading is dropped and the document checked whole.
        leitura_.reset();
        parada_ = true;
    }
}

void TValidacaoEmPartes::FechaInicio()
{
    parada_ = true;
    if (leitura_)
        leitura_->Fecha();
}

bool TValidacaoEmPartes::Conclui(const QString& documento, QString& mensagem)
{
    const std::unique_ptr<TLeitura> leitura = std::move(leitura_);
    parada_ = true;
    const bool lida = leitura && leitura->Termina();
    emPartes_ = lida && documento.startsWith(inicio_);
    if (!emPartes_)
        return ValidarSchemaXml(documento, arquivoSchema_, mensagem);
    mensagem.clear();
    ++ContagemEmPartes();
    leitura->leitura->Le(QStringView(documento).sliced(inicio_.size()).toUtf8(), true);
    return leitura->leitura->Veredito(arquivoSchema_, mensagem);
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

int VereditosEmPartes()
{
    return ContagemEmPartes();
}

void LiberaSchemasCompilados()
{
    const std::lock_guard<std::recursive_mutex> trava(TravaSchemas());
    Schemas().clear();
}
