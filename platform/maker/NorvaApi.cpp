#include "platform/maker/NorvaApi.h"

#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>

#include <unistd.h>
#include <pwd.h>

QString MacAddress()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString endereco = interface.hardwareAddress();
        if (endereco.isEmpty() || endereco == QLatin1String("00:00:00:00:00:00"))
            continue;
        return endereco.toUpper().replace(QLatin1Char(':'), QLatin1Char('-'));
    }
    return QString();
}

QString StsMem()
{
    QFile arquivo(QStringLiteral("/proc/meminfo"));
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    qint64 total = 0;
    qint64 livre = -1;
    const QString texto = QString::fromLatin1(arquivo.readAll());
    static const QRegularExpression linha(
        QStringLiteral("^(MemTotal|MemAvailable):\\s+(\\d+)"), QRegularExpression::MultilineOption);
    auto lidos = linha.globalMatch(texto);
    while (lidos.hasNext()) {
        const auto lido = lidos.next();
        if (lido.captured(1) == QLatin1String("MemTotal"))
            total = lido.captured(2).toLongLong();
        else
            livre = lido.captured(2).toLongLong();
    }
    if (total <= 0 || livre < 0)
        return QString();
    return QString::number((total - livre) * 100 / total) + QLatin1Char('%');
}

QString GetUser()
{
    if (const passwd* usuario = getpwuid(geteuid()); usuario && usuario->pw_name)
        return QString::fromLocal8Bit(usuario->pw_name);
    return qEnvironmentVariable("USER");
}

int GetVersaoArqInt(const QString& versaoArquivo)
{
    static const QRegularExpression formato(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)$"));
    const auto lido = formato.match(versaoArquivo.trimmed());
    if (!lido.hasMatch())
        return -1;
    return lido.captured(1).toInt() * 1000 + lido.captured(2).toInt() * 100 + lido.captured(3).toInt() * 10
        + lido.captured(4).toInt();
}
