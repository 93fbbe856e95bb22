#include "platform/os/PastaExecucao.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray NomeUsuario()
{
    if (const passwd* conta = getpwuid(geteuid()); conta && conta->pw_name && *conta->pw_name)
        return QByteArray(conta->pw_name);
    return QByteArray::number(geteuid());
}

} // namespace

bool DefinePastaExecucao()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return false;
    const QByteArray pasta = QFile::encodeName(QDir::tempPath()) + "/runtime-" + NomeUsuario();
    if (mkdir(pasta.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat dados { };
    // Not followed: a link put there by another user is not the folder.
    if (lstat(pasta.constData(), &dados) != 0 || !S_ISDIR(dados.st_mode) || dados.st_uid != geteuid())
        return false;
    if ((dados.st_mode & 07777) != S_IRWXU && chmod(pasta.constData(), S_IRWXU) != 0)
        return false;
    return qputenv("XDG_RUNTIME_DIR", pasta);
}
