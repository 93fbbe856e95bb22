#pragma once
// XML Schema validation with libxml2. A schema is compiled once per file (and again only when the
// file changes) and kept for the documents that follow. A missing or unreadable schema fails the
// validation: nothing passes unchecked.

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct _xmlNode xmlNode;

// True when the XML is valid against the schema file; otherwise false with libxml2's messages
// (one per line, each naming the element at fault) in `mensagem`.
bool ValidarSchemaXml(const QString& xml, const QString& arquivoSchema, QString& mensagem);
// The same for a text already in UTF-8.
bool ValidarSchemaXmlUtf8(const QByteArray& utf8, const QString& arquivoSchema, QString& mensagem);
// The same for an element of a document already read (LeDocumentoXml and its kin), checked where it
// stands as the root of what the schema describes, without writing it out and reading it again.
bool ValidarSchemaElemento(const xmlNode* elemento, const QString& arquivoSchema, QString& mensagem);

// A document checked in two parts: its beginning as soon as it is final (while the rest is being
// made: a signature, say), then the rest. The beginning can also be handed over piece by piece
// while it is being written, and is then read on a thread of the program's pool as it comes. The
// verdict is the one ValidarSchemaXml gives on the whole document, from the same bytes read by the
// same validator; when the document turns out not to begin with that beginning, it is checked
// whole.
class TValidacaoEmPartes {
public:
    explicit TValidacaoEmPartes(const QString& arquivoSchema);
    ~TValidacaoEmPartes();
    TValidacaoEmPartes(const TValidacaoEmPartes&) = delete;
    TValidacaoEmPartes& operator=(const TValidacaoEmPartes&) = delete;

    // Reads the document's beginning, up to the end of a tag; once, and only when no piece was
    // taken.
    void Comeca(const QString& inicio);
    // Hands over the next piece of the beginning (the pieces, in order, are the beginning), read on
    // a pool thread while the caller goes on (on the caller's when none is free). A piece that
    // ends inside a character stops the handing over: the rest is read by Conclui.
    void Acrescenta(QStringView parte);
    // No more pieces come: those handed over are read to their end and the pool thread let go,
    // whether Conclui comes or not.
    void FechaInicio();
    // Whether the reading of a beginning was begun (by Comeca or Acrescenta).
    bool Comecada() const { return comecada_; }
    // The verdict on the whole document, once; a second call checks it whole.
    bool Conclui(const QString& documento, QString& mensagem);
    // Whether the last verdict was built on the beginning read before.
    bool EmPartes() const { return emPartes_; }
    const QString& ArquivoSchema() const { return arquivoSchema_; }

private:
    struct TLeitura;
    std::unique_ptr<TLeitura> AbreLeitura();
    std::unique_ptr<TLeitura> leitura_;
    QString arquivoSchema_;
    QString inicio_;
    bool comecada_ = false;
    bool parada_ = false; // no more pieces are taken
    bool emPartes_ = false;
};

// How many compiled schemas are kept, and how many compilations were made so far.
int QuantidadeSchemasCompilados();
int CompilacoesDeSchema();
// How many verdicts so far were built on a beginning read before the rest.
int VereditosEmPartes();
// Frees the kept schemas.
void LiberaSchemasCompilados();
