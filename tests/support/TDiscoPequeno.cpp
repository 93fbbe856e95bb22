/*
 * Mounts a size-limited tmpfs over a folder and fills it with one file that can be removed again.
 * Enche and Libera assume that the mount worked; without it they act on the disk that holds the
 * folder.
 */
#include "tests/support/TDiscoPequeno.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace {

const char* const kEnchimento = "enchimento-do-disco.bin";

} // namespace

TDiscoPequeno::TDiscoPequeno(const QString& pasta, qint64 bytes)
    : pasta_(QDir(pasta).absolutePath())
{
    const QByteArray opcoes = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (mount("tmpfs", QFile::encodeName(pasta_).constData(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes.constData()) == 0)
        montado_ = true;
    else
        erro_ = QStringLiteral("mount tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
}

TDiscoPequeno::~TDiscoPequeno()
{
    // A detached unmount succeeds even while files there are still open.
    if (montado_)
        umount2(QFile::encodeName(pasta_).constData(), MNT_DETACH);
}

qint64 TDiscoPequeno::Enche()
{
    QFile arquivo(pasta_ + QLatin1Char('/') + QLatin1String(kEnchimento));
    // Append lets a second call go on filling, and without a buffer each write meets the full disk
    // at once.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return 0;
    // Large blocks first, then smaller ones down to single bytes, until nothing more fits.
    for (qsizetype tamanho = 1 << 16; tamanho >= 1; tamanho /= 2) {
        const QByteArray bloco(tamanho, 'x');
        while (arquivo.write(bloco) == bloco.size()) { }
    }
    // Counts what earlier calls wrote too.
    return arquivo.size();
}

void TDiscoPequeno::Libera()
{
    QFile::remove(pasta_ + QLatin1Char('/') + QLatin1String(kEnchimento));
}

qint64 TDiscoPequeno::Livres() const
{
    return QStorageInfo(pasta_).bytesAvailable();
}
