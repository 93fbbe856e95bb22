#pragma once
// XML Schema validation with libxml2. A schema is compiled once per file (and again only when the
// file changes) and kept for the documents that follow. A missing or unreadable schema fails the
// validation: nothing passes unchecked.

#include <QByteArray>
#include <QString>

#include <memory>

// True when the XML is valid against the schema file; otherwise false with libxml2's messages
// (one per line, each naming the element at fault) in `mensagem`.
bool ValidarSchemaXml(const QString& xml, const QString& arquivoSchema, QString& mensagem);
// The same for a text already in UTF-8.
bool ValidarSchemaXmlUtf8(const QByteArray& utf8, const QString& arquivoSchema, QString& mensagem);

// A document checked in two parts: its beginning as soon as it is final (while the rest is being
// made: a signature, say), then the rest. The verdict is the one ValidarSchemaXml gives on the
// whole document, from the same bytes read by the same validator; when the document turns out
// not to begin with that beginning, it is checked whole.
class TValidacaoEmPartes {
public:
    explicit TValidacaoEmPartes(const QString& arquivoSchema);
    ~TValidacaoEmPartes();
    TValidacaoEmPartes(const TValidacaoEmPartes&) = delete;
    TValidacaoEmPartes& operator=(const TValidacaoEmPartes&) = delete;

    // Reads the document's beginning, up to the end of a tag; once.
    void Comeca(const QString& inicio);
    // The verdict on the whole document, once; a second call checks it whole.
    bool Conclui(const QString& documento, QString& mensagem);
    // Whether the last verdict was built on the beginning read before.
    bool EmPartes() const { return emPartes_; }
    const QString& ArquivoSchema() const { return arquivoSchema_; }

private:
    struct TLeitura;
    std::unique_ptr<TLeitura> leitura_;
    QString arquivoSchema_;
    QString inicio_;
    bool comecada_ = false;
    bool emPartes_ = false;
};

// How many compiled schemas are kept, and how many compilations were made so far.
int QuantidadeSchemasCompilados();
int CompilacoesDeSchema();
// Frees the kept schemas.
void LiberaSchemasCompilados();
