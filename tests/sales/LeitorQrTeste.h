#pragma once
// What zbarimg reads in a picture, as a phone would read what the customer sees.

#include <QPixmap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The texts of the codes found in a picture file, one per line.
inline QString LeCodigos(const QString& arquivo)
{
    QProcess leitor;
    leitor.start(QStringLiteral("zbarimg"), { QStringLiteral("--quiet"), QStringLiteral("--raw"), arquivo });
    if (!leitor.waitForFinished(20000))
        return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(leitor.readAllStandardOutput()).trimmed();
}

// The same for a picture in memory (a grab of a window).
inline QString LeCodigos(const QPixmap& figura)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("codigos.png"));
    if (!figura.save(arquivo))
        return QStringLiteral("<picture not saved>");
    return LeCodigos(arquivo);
}
