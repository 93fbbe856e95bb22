#pragma once
// How a TLS connection trusts its server and, when the server asks for one, which certificate the
// terminal presents. The server is always verified: there is no option to switch that off.

#include <QByteArray>
#include <QString>

// The TLS versions a connection may use: what the system allows (TLS 1.2 or later), exactly 1.2,
// or 1.3.
enum class TVersaoTls { Padrao, Tls12, Tls13 };

struct TOpcoesTls {
    // The CA certificates (PEM file) that the server's chain must reach; empty: the system's bundle.
    QString PacoteCa;
    // With `PacoteCa`, the system's roots are trusted as well.
    bool TambemRaizesDoSistema = false;
    TVersaoTls Versao = TVersaoTls::Padrao;
    // The client certificate, kept in memory: PEM text or PKCS#12 bytes, as `TipoCertificado` says.
    QByteArray CertificadoCliente;
    QByteArray TipoCertificado = "PEM"; // "PEM" or "P12"
    // The private key in PEM when it is not inside `CertificadoCliente`.
    QByteArray ChaveCliente;
    // Password of the PKCS#12 file or of the key; a secret, never logged.
    QString SenhaCertificado;
};
