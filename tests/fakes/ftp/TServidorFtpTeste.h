#pragma once
// A loopback FTP server for tests, on a free port of 127.0.0.1, running on a thread of its own from
// construction to destruction. It serves one session at a time: login with the account it was
// given, the folder commands, passive data connections only (EPSV and PASV; PORT and EPRT are
// refused) and STOR into a temporary folder. Every command line is recorded before it is answered.
//
// With TModoFtp::Tls it offers AUTH TLS with the given certificate (the loopback server
// certificate of CertificadosTeste() unless another is given) and protects the data connections
// the client asks it to (PROT P); otherwise AUTH is refused and everything travels in the clear.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

enum class TModoFtp { Simples, Tls };

class TServidorFtpTeste {
public:
    explicit TServidorFtpTeste(TModoFtp modo = TModoFtp::Simples, const QString& usuario = QStringLiteral("norva"),
        const QString& senha = QStringLiteral("ftp-secreta"), const QString& certificado = QString(),
        const QString& chave = QString());
    ~TServidorFtpTeste();
    TServidorFtpTeste(const TServidorFtpTeste&) = delete;
    TServidorFtpTeste& operator=(const TServidorFtpTeste&) = delete;

    int Porta() const;
    // "127.0.0.1:<port>".
    QString Host() const;
    // The folder the login lands in, ending with "/".
    QString Raiz() const;

    // Every STOR is answered 553 and nothing is written.
    void RecusaGravacao(bool recusa);

    // The command lines received, in order (PASS with its argument).
    QStringList Comandos() const;
    // The content of a stored file by its path under the root ("a/b.pdf"); empty when missing.
    QByteArray Arquivo(const QString& caminho) const;
    // The stored files' paths under the root, in the order they were stored.
    QStringList Gravados() const;
    // Whether the last session switched its control connection to TLS, and whether its last
    // upload travelled over TLS.
    bool ControleTls() const;
    bool DadosTls() const;

private:
    struct TEstado;
    std::unique_ptr<TEstado> estado_;
};
