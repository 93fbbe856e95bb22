#include "platform/db/CatalogosSqlite.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"
#include "platform/os/ArquivosPrivados.h"
#include "platform/os/PastaTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // The name as written is the usual case, and needs no listing of the folder (looked up at
    // every sale).
    if (QFileInfo(pasta + procurado).isFile())
        return pasta + procurado;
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
    (void)CriaPastaPrivada(PastaBancosSqlite()); // a folder that cannot be made fails on the file
    QFile f(arquivo);
    // QFile::exists of the object takes a link that leads nowhere for a file; the static one does not.
    if (!QFile::exists(arquivo) && !f.open(QIODevice::WriteOnly, PermissoesArquivoPrivado))
        throw EErroBanco(
            QStringLiteral("Não foi possível criar o banco de dados ") + nome + QStringLiteral(": ") + f.errorString());
}

void ProtegeCatalogoSqlite(const QString& nome)
{
    // Files made before (by hand, by an older version) are restricted too; SQLite gives its journal
    // files the mode of the database.
    const QString arquivo = ArquivoCatalogoSqlite(nome);
    bool restrito = CriaPastaPrivada(PastaBancosSqlite());
    for (const QString& sufixo :
        { QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal") })
        restrito = RestringeArquivo(arquivo + sufixo) && restrito;
    if (!restrito)
        throw EErroBanco(QStringLiteral("Não foi possível restringir o acesso ao banco de dados ") + nome);
}
