/*
 * Copies one of two ready-made databases, empty or with demo rows, into the BancoDados folder of a
 * terminal home, so that each test changes a copy and not the build's file.
 */
#include "tests/support/BancoVendasTeste.h"

#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>

bool CopiaBancoVendasTeste(const QString& pasta, TLinhasBancoTeste linhas)
{
    const QString origem = PastaDadosTeste()
        + (linhas == TLinhasBancoTeste::Demo ? QStringLiteral("BancoVendasDemo.db")
                                             : QStringLiteral("BancoVendasVazio.db"));
    QString bancos = pasta;
    if (!bancos.endsWith(QLatin1Char('/')))
        bancos += QLatin1Char('/');
    bancos += QStringLiteral("BancoDados/");
    const QString destino = bancos + QStringLiteral("BancoNorva.db");
    QDir().mkpath(bancos);
    // QFile::copy does not overwrite, so a database from an earlier call has to go first.
    QFile::remove(destino);
    if (!QFile::copy(origem, destino))
        return false;
    // The copy keeps the build's read-only bits where there are any; the test writes to it.
    return QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
