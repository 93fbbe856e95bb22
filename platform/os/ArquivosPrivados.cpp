#include "platform/os/ArquivosPrivados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions PermissoesPastaPrivada
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The permissions of a file as the system keeps them (Qt adds the user's bits to the owner's).
QFileDevice::Permissions Permissoes(const QString& caminho)
{
    return QFileInfo(caminho).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

bool CriaPastaPrivada(const QString& pasta)
{
    if (!QDir().mkpath(pasta))
        return false;
    return Permissoes(pasta) == PermissoesPastaPrivada || QFile::setPermissions(pasta, PermissoesPastaPrivada);
}

bool RestringeArquivo(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return true;
    return Permissoes(arquivo) == PermissoesArquivoPrivado || QFile::setPermissions(arquivo, PermissoesArquivoPrivado);
}
