/*
 * Plays the printer at the far end of a socket or a terminal device, on its own thread. The thread
 * gathers what arrives and answers known questions, while the test adds answers and waits for
 * bytes. The mutex guards the received bytes and the answers, which both threads use.
 */
#include "tests/printing/TRespondedorEscPos.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

TRespondedorEscPos::TRespondedorEscPos()
{
    escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco {};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, and getsockname reads back which it was.
    endereco.sin_port = 0;
    ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
    ::listen(escuta_, 4);
    socklen_t tamanho = sizeof endereco;
    ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    porta_ = ntohs(endereco.sin_port);
    thread_ = std::thread([this] { Executa(); });
}

TRespondedorEscPos::TRespondedorEscPos(const QString& dispositivo)
{
    dispositivo_ = ::open(dispositivo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (dispositivo_ >= 0) {
        // Raw mode passes bytes unchanged. In line mode the terminal would treat 04h, part of
        // every DLE EOT question, as end of input.
        termios modo {};
        ::tcgetattr(dispositivo_, &modo);
        ::cfmakeraw(&modo);
        ::tcsetattr(dispositivo_, TCSANOW, &modo);
    }
    thread_ = std::thread([this] { Executa(); });
}

TRespondedorEscPos::~TRespondedorEscPos()
{
    // The thread must have ended before its descriptors are closed. It sees the flag within about
    // 20 ms, the limit of its polls.
    parar_ = true;
    thread_.join();
    if (escuta_ >= 0)
        ::close(escuta_);
    if (dispositivo_ >= 0)
        ::close(dispositivo_);
}

void TRespondedorEscPos::Responde(const QByteArray& pergunta, const QByteArray& resposta)
{
    std::lock_guard<std::mutex> trava(mutex_);
    respostas_.append({ pergunta, resposta });
}

QByteArray TRespondedorEscPos::Recebido(int minimo, int esperaMs)
{
    std::unique_lock<std::mutex> trava(mutex_);
    // The condition is checked under the lock before waiting, so bytes that came earlier count.
    chegou_.wait_for(trava, std::chrono::milliseconds(esperaMs), [&] { return recebido_.size() >= minimo; });
    return recebido_;
}

void TRespondedorEscPos::Executa()
{
    if (dispositivo_ >= 0) {
        Trata(dispositivo_);
        return;
    }
    while (!parar_) {
        pollfd espera { escuta_, POLLIN, 0 };
        if (::poll(&espera, 1, 20) <= 0)
            continue;
        const int cliente = ::accept(escuta_, nullptr, nullptr);
        if (cliente < 0)
            continue;
        ++conexoes_;
        Trata(cliente);
        ::close(cliente);
    }
}

void TRespondedorEscPos::Trata(int fd)
{
    char bloco[4096];
    while (!parar_) {
        pollfd espera { fd, POLLIN, 0 };
        if (::poll(&espera, 1, 20) <= 0)
            continue;
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n <= 0)
            return; // the other end closed
        QByteArray resposta;
        {
            std::lock_guard<std::mutex> trava(mutex_);
            recebido_.append(bloco, static_cast<qsizetype>(n));
            // The whole history is compared, so a question split over two reads is still found.
            // When several match, the last one added wins.
            for (const auto& [pergunta, texto] : respostas_) {
                if (recebido_.endsWith(pergunta))
                    resposta = texto;
            }
        }
        chegou_.notify_all();
        if (!resposta.isEmpty() && ::write(fd, resposta.constData(), static_cast<size_t>(resposta.size())) < 0)
            return;
    }
}
