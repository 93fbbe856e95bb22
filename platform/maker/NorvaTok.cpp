#include "platform/maker/NorvaTok.h"

#include <QCryptographicHash>
#include <QFile>

#include <stdexcept>

QString ID_Token(const QString& macAddress)
{
    QByteArray identidade;
    for (const char* caminho : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
        QFile arquivo(QString::fromLatin1(caminho));
        if (arquivo.open(QIODevice::ReadOnly)) {
            identidade = arquivo.readAll().trimmed();
            if (!identidade.isEmpty())
                break;
        }
    }
    if (identidade.isEmpty())
        throw std::runtime_error("sem identidade da máquina");
    const QByteArray resumo
        = QCryptographicHash::hash(identidade + '|' + macAddress.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
    return QString::fromLatin1(resumo);
}
