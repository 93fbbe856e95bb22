#pragma once
// The official fiscal XML schemas built into the program (resource ":/Schemas/", layout 4.00).

#include <QStringList>

// The names of the schema files the program carries (after making the resource reachable).
QStringList SchemasDoPrograma();
// The resource path of one of them (":/Schemas/<nome>").
QString RecursoSchema(const QString& nome);
