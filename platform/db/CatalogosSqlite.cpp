#include "platform/db/CatalogosSqlite.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"
#include "platform/os/PastaTerminal.h"

#include <QDir>
#include <QFile>

QString PastaBancosSqlite()
{
    return PastaTerminal() + QStringLiteral("BancoDados/");
}

QString ArquivoCatalogoSqlite(const QString& nome)
{
    if (!NomeSqlValido(nome))
        throw EErroBanco(QStringLiteral("Nome de banco de dados inválido: ") + nome);
    const QString pasta = PastaBancosSqlite();
    const QString procurado = nome + QStringLiteral(".db");
    const QStringList arquivos = QDir(pasta).entryList({ QStringLiteral("*.db") }, QDir::Files);
    for (const QString& arquivo : arquivos) {
        if (arquivo.compare(procurado, Qt::CaseInsensitive) == 0)
            return pasta + arquivo;
    }
    return pasta + procurado;
}

bool CatalogoSqliteExiste(const QString& nome)
{
    return NomeSqlValido(nome) && QFile::exists(ArquivoCatalogoSqlite(nome));
}

void CriaCatalogoSqlite(const QString& nome)
{
    const QString arquivo = ArquivoCatalogoSqlite(nome);
    QDir().mkpath(PastaBancosSqlite());
    QFile f(arquivo);
    // QFile::exists of the object takes a link that leads nowhere for a file; the static one does not.
    if (!QFile::exists(arquivo) && !f.open(QIODevice::WriteOnly))
        throw EErroBanco(
            QStringLiteral("Não foi possível criar o banco de dados ") + nome + QStringLiteral(": ") + f.errorString());
}
