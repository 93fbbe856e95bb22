/*
 * Gives the fakes one channel for plain and encrypted traffic over POSIX sockets and OpenSSL.
 * EscutaTcp and AceitaTcp produce the descriptors, a TCanalTcp closes the one it is given, and
 * after AtivaTls its reads and writes go through the SSL object.
 */
#include "tests/fakes/tcp/CanalTcpTeste.h"

#include "tests/support/CertificadosTeste.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void DefineTempoLimite(int fd, int ms)
{
    // Splits milliseconds into seconds and microseconds: 1500 gives 1 and 500000.
    timeval tempo { ms / 1000, (ms % 1000) * 1000 };
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tempo, sizeof tempo);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tempo, sizeof tempo);
}

} // namespace

void TCanalTcp::Fecha()
{
    if (Ssl) {
        // The TLS goodbye needs the descriptor still open. Both members are reset, so a second
        // Fecha does nothing.
        SSL_shutdown(Ssl);
        SSL_free(Ssl);
        Ssl = nullptr;
    }
    if (Fd >= 0) {
        ::close(Fd);
        Fd = -1;
    }
}

bool TCanalTcp::Aguarda(int ms) const
{
    // Bytes already decrypted inside OpenSSL no longer show on the socket; poll alone would wait
    // with data at hand.
    if (Ssl && SSL_pending(Ssl) > 0)
        return true;
    pollfd p { Fd, POLLIN, 0 };
    return ::poll(&p, 1, ms) > 0;
}

int TCanalTcp::Le(char* destino, int tamanho)
{
    if (Ssl) {
        const int lidos = SSL_read(Ssl, destino, tamanho);
        return lidos > 0 ? lidos : 0;
    }
    const ssize_t lidos = ::recv(Fd, destino, static_cast<size_t>(tamanho), 0);
    // An expired receive limit also comes out as 0, like a closed connection.
    return lidos > 0 ? static_cast<int>(lidos) : 0;
}

void TCanalTcp::Escreve(const QByteArray& dados)
{
    if (Ssl)
        SSL_write(Ssl, dados.constData(), static_cast<int>(dados.size()));
    else
        ::send(Fd, dados.constData(), static_cast<size_t>(dados.size()), MSG_NOSIGNAL);
}

bool TCanalTcp::AtivaTls(SSL_CTX* contexto)
{
    Ssl = SSL_new(contexto);
    SSL_set_fd(Ssl, Fd);
    if (SSL_accept(Ssl) == 1)
        return true;
    // Errors left in the thread's OpenSSL queue could be mistaken for those of a later call.
    ERR_clear_error();
    SSL_free(Ssl);
    Ssl = nullptr;
    return false;
}

int EscutaTcp(int& porta)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int sim = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in endereco {};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t tamanho = sizeof endereco;
    // The port was left 0 for bind, so the system chose one; it is read back here.
    getsockname(fd, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
    porta = ntohs(endereco.sin_port);
    return fd;
}

int AceitaTcp(int escuta, int ms)
{
    pollfd p { escuta, POLLIN, 0 };
    if (::poll(&p, 1, ms) <= 0)
        return -1;
    const int fd = ::accept(escuta, nullptr, nullptr);
    if (fd >= 0)
        DefineTempoLimite(fd, 5000);
    return fd;
}

SSL_CTX* ContextoTlsServidor(const QString& certificado, const QString& chave)
{
    const TCertificadosTeste& certificados = CertificadosTeste();
    const QString cert = certificado.isEmpty() ? certificados.ServidorCert : certificado;
    const QString key = chave.isEmpty() ? certificados.ServidorKey : chave;
    SSL_CTX* contexto = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_chain_file(contexto, cert.toLocal8Bit().constData());
    SSL_CTX_use_PrivateKey_file(contexto, key.toLocal8Bit().constData(), SSL_FILETYPE_PEM);
    return contexto;
}
