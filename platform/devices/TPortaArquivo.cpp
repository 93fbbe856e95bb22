/*
 * The port writes to a device node or a plain file through one unbuffered QFile, and Abre chooses
 * the mode by what the path is. Le goes past QFile to the descriptor, so that poll can bound the
 * wait.
 */
#include "platform/devices/TPortaArquivo.h"

#include <QDir>
#include <QFileInfo>

#include <poll.h>
#include <unistd.h>

TPortaArquivo::TPortaArquivo(const QString& caminho)
    : arquivo_(caminho)
{
}

bool TPortaArquivo::Abre()
{
    if (arquivo_.isOpen())
        return true;
    const QFileInfo info(arquivo_.fileName());
    bool abriu = false;
    if (info.exists() && !info.isFile()) {
        // A node that refuses reading is opened for writing only; Le then returns empty at once.
        abriu = arquivo_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)
            || arquivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    } else {
        QDir().mkpath(info.absolutePath());
        // Append keeps what earlier openings wrote to the file.
        abriu = arquivo_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    if (!abriu)
        erro_ = arquivo_.errorString();
    return abriu;
}

void TPortaArquivo::Fecha()
{
    arquivo_.close();
}

bool TPortaArquivo::Aberta() const
{
    return arquivo_.isOpen();
}

bool TPortaArquivo::Escreve(const QByteArray& bytes)
{
    if (arquivo_.write(bytes) != bytes.size()) {
        erro_ = arquivo_.errorString();
        return false;
    }
    return arquivo_.flush();
}

QByteArray TPortaArquivo::Le(int maximo, int tempoLimiteMs)
{
    // A device node answers when it has something: wait for it with the time limit, never
    // block in read() on a printer that stays silent.
    if (!arquivo_.isReadable() || maximo <= 0)
        return QByteArray();
    pollfd espera { arquivo_.handle(), POLLIN, 0 };
    // A negative limit would make poll wait forever, so it becomes 0. A timeout and an error both
    // return empty.
    if (poll(&espera, 1, qMax(0, tempoLimiteMs)) <= 0 || !(espera.revents & POLLIN))
        return QByteArray();
    QByteArray lido(maximo, Qt::Uninitialized);
    const ssize_t n = ::read(arquivo_.handle(), lido.data(), static_cast<size_t>(maximo));
    // Cuts the buffer to the bytes really read, or to none at end of data or on an error.
    lido.resize(n > 0 ? static_cast<qsizetype>(n) : 0);
    return lido;
}
