#pragma once
// The socket pieces of the loopback fakes: a listening socket on a free port of 127.0.0.1, a
// connection accepted with a time-out, and a connection that switches to TLS when asked.

#include <QByteArray>
#include <QString>

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

// A socket, or a socket under TLS once `Ssl` is set.
struct TCanalTcp {
    int Fd = -1;
    SSL* Ssl = nullptr;

    TCanalTcp() = default;
    TCanalTcp(const TCanalTcp&) = delete;
    TCanalTcp& operator=(const TCanalTcp&) = delete;
    ~TCanalTcp() { Fecha(); }
    void Fecha();
    // Waits for data up to `ms`; true when a read would not block.
    bool Aguarda(int ms) const;
    // Bytes read; 0 at the end of the stream or on an error.
    int Le(char* destino, int tamanho);
    void Escreve(const QByteArray& dados);
    // The TLS handshake as the server of `contexto`; false (and the channel still plain) when it fails.
    bool AtivaTls(SSL_CTX* contexto);
};

// A listening socket on a free port of 127.0.0.1 (its port in `porta`); -1 on failure.
int EscutaTcp(int& porta);
// Accepts one connection within `ms` (reads and writes then wait 5 s at most); -1 when none came.
int AceitaTcp(int escuta, int ms);
// A TLS server context with the certificate chain and key given (PEM files), or the loopback
// server certificate of CertificadosTeste() when they are empty. The caller frees it.
SSL_CTX* ContextoTlsServidor(const QString& certificado = QString(), const QString& chave = QString());
