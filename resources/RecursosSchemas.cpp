#include "resources/RecursosSchemas.h"

#include <QDir>

// Q_INIT_RESOURCE must stand outside any namespace.
static void IniciaRecurso()
{
    Q_INIT_RESOURCE(SchemasNFe);
}

QStringList SchemasDoPrograma()
{
    IniciaRecurso();
    return QDir(QStringLiteral(":/Schemas")).entryList({ QStringLiteral("*.xsd") }, QDir::Files, QDir::Name);
}

QString RecursoSchema(const QString& nome)
{
    return QStringLiteral(":/Schemas/") + nome;
}
