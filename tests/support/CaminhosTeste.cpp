/*
 * Resolves each folder from an environment variable, or from a path fixed at compile time when the
 * variable is unset or empty.
 */
#include "tests/support/CaminhosTeste.h"

#include <QDir>

namespace {
QString Pasta(const char* variavel, const char* padrao)
{
    QString pasta = qEnvironmentVariable(variavel);
    if (pasta.isEmpty())
        pasta = QString::fromUtf8(padrao);
    // absolutePath drops a trailing slash except for the root, so the slash is added only where it
    // is missing.
    pasta = QDir(pasta).absolutePath();
    return pasta.endsWith('/') ? pasta : pasta + '/';
}
} // namespace

QString PastaReferencia()
{
    return PastaFonte() + QStringLiteral("reference/");
}

QString PastaFonte()
{
    return Pasta("NORVA_SOURCE_DIR", NORVA_DEFAULT_SOURCE_DIR);
}

QString PastaArtefatos()
{
    const QString pasta = Pasta("NORVA_ARTIFACTS_DIR", NORVA_DEFAULT_ARTIFACTS_DIR);
    QDir().mkpath(pasta);
    return pasta;
}

QString PastaDadosTeste()
{
    return Pasta("NORVA_TEST_DATA_DIR", NORVA_DEFAULT_TEST_DATA_DIR);
}
