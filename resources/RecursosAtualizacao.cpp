#include "resources/RecursosAtualizacao.h"

#include <QFile>

// Q_INIT_RESOURCE must stand outside any namespace.
static void IniciaRecurso()
{
    Q_INIT_RESOURCE(ChaveAtualizacao);
}

QByteArray ChaveAtualizacaoPrograma()
{
    IniciaRecurso();
    QFile arquivo(QStringLiteral(":/ChaveAtualizacao"));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
