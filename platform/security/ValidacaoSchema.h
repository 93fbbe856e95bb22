#pragma once
// XML Schema validation with libxml2. A schema is compiled once per file (and again only when the
// file changes) and kept for the documents that follow. A missing or unreadable schema fails the
// validation: nothing passes unchecked.

#include <QByteArray>
#include <QString>

// True when the XML is valid against the schema file; otherwise false with libxml2's messages
// (one per line, each naming the element at fault) in `mensagem`.
bool ValidarSchemaXml(const QString& xml, const QString& arquivoSchema, QString& mensagem);
// The same for a text already in UTF-8.
bool ValidarSchemaXmlUtf8(const QByteArray& utf8, const QString& arquivoSchema, QString& mensagem);

// How many compiled schemas are kept, and how many compilations were made so far.
int QuantidadeSchemasCompilados();
int CompilacoesDeSchema();
// Frees the kept schemas.
void LiberaSchemasCompilados();
