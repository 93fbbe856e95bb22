/*
 * Runs socat as a child process that joins two pseudo-terminals, and holds the terminal's end open
 * while the till uses the other. Everything depends on that descriptor: without it Envia writes
 * nothing and Recebido returns an empty array.
 */
#include "tests/fakes/lmcard/TTerminalLmFalso.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

TTerminalLmFalso::TTerminalLmFalso(const QString& pasta)
    : caixa_(pasta + "lmcard-caixa")
    , terminal_(pasta + "lmcard")
{
    socat_.start("socat", { "pty,raw,echo=0,link=" + caixa_, "pty,raw,echo=0,link=" + terminal_ });
    QElapsedTimer tempo;
    tempo.start();
    // socat creates the links some time after it starts, so both are polled for up to 3 seconds.
    while (!(QFileInfo::exists(caixa_) && QFileInfo::exists(terminal_)) && tempo.elapsed() < 3000)
        QThread::msleep(10);
    fd_ = ::open(QFileInfo(terminal_).canonicalFilePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ >= 0) {
        termios modo {};
        tcgetattr(fd_, &modo);
        // Without raw mode the line discipline could act on frame bytes: ETX (0x03) is also the
        // usual interrupt character.
        cfmakeraw(&modo);
        tcsetattr(fd_, TCSANOW, &modo);
    }
}

TTerminalLmFalso::~TTerminalLmFalso()
{
    if (fd_ >= 0)
        ::close(fd_);
    socat_.terminate();
    if (!socat_.waitForFinished(2000))
        socat_.kill();
    socat_.waitForFinished(1000);
}

void TTerminalLmFalso::Envia(const QByteArray& bytes)
{
    if (fd_ >= 0)
        (void)!::write(fd_, bytes.constData(), size_t(bytes.size()));
}

void TTerminalLmFalso::Responde(const QByteArray& dados, const QByteArray& cabecalho)
{
    Envia('\x02' + cabecalho + dados + '\x03');
}

QByteArray TTerminalLmFalso::Recebido(int esperaMs)
{
    QByteArray recebido;
    if (fd_ < 0)
        return recebido;
    pollfd p { fd_, POLLIN, 0 };
    int espera = esperaMs;
    while (::poll(&p, 1, espera) > 0) {
        char bytes[256];
        const ssize_t n = ::read(fd_, bytes, sizeof bytes);
        if (n <= 0)
            break;
        recebido.append(bytes, n);
        // From here on 50 ms of silence ends the reading, so several frames sent close together
        // come back in one array.
        espera = 50; // the rest of a frame follows at once
    }
    return recebido;
}
