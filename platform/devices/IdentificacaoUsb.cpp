/*
 * The device path is turned into a kernel name and class, whose "device" link under the sysfs root
 * leads to the folder where the search for the ID files starts. The search climbs from there until
 * both files are found, and `id` is written only on success.
 */
#include "platform/devices/IdentificacaoUsb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString raizSysfs;

QString Raiz()
{
    return raizSysfs.isEmpty() ? QStringLiteral("/sys") : raizSysfs;
}

QString LeLinha(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readLine()).trimmed().toLower();
}

} // namespace

void DefineRaizSysfs(const QString& raiz)
{
    raizSysfs = raiz;
}

bool IdentificaUsb(const QString& caminhoDispositivo, TIdUsb& id)
{
    // A link made for the device (a udev rule, a test's pseudo-terminal) names the real node.
    const QFileInfo info(caminhoDispositivo);
    // A path that does not exist is kept as given, so its name can still be looked up.
    const QString real = info.exists() ? info.canonicalFilePath() : caminhoDispositivo;
    const QString nome = QFileInfo(real).fileName();
    QString classe;
    if (real.startsWith(QStringLiteral("/dev/usb/")) || caminhoDispositivo.startsWith(QStringLiteral("/dev/usb/")))
        classe = QStringLiteral("usbmisc");
    else if (nome.startsWith(QStringLiteral("tty")))
        classe = QStringLiteral("tty");
    else
        return false;
    const QString dispositivo
        = QFileInfo(Raiz() + QStringLiteral("/class/") + classe + '/' + nome + QStringLiteral("/device"))
              .canonicalFilePath();
    if (dispositivo.isEmpty())
        return false;
    // The interface's folder lies inside the device's; the IDs are in the device's.
    QDir pasta(dispositivo);
    // For ttyUSB0 the link usually ends in a folder like 1-2/1-2:1.0/ttyUSB0, so the IDs are found
    // at the third level, in 1-2.
    for (int nivel = 0; nivel < 5; ++nivel) {
        const QString vendor = LeLinha(pasta.filePath(QStringLiteral("idVendor")));
        const QString produto = LeLinha(pasta.filePath(QStringLiteral("idProduct")));
        if (!vendor.isEmpty() && !produto.isEmpty()) {
            id.Vendor = vendor;
            id.Produto = produto;
            return true;
        }
        if (!pasta.cdUp())
            break;
    }
    return false;
}
