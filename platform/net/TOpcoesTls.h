#pragma once
// How a TLS connection trusts its server and, when the server asks for one, which certificate the
// terminal presents. The server is always verified: there is no option to switch that off.

#include <QByteArray>
#include <QString>

struct TOpcoesTls {
    // The CA certificates (PEM file) that the server's chain must reach; empty: the system's bundle.
    QString PacoteCa;
    // The client certificate, kept in memory: PEM text or PKCS#12 bytes, as `TipoCertificado` says.
    QByteArray CertificadoCliente;
    QByteArray TipoCertificado = "PEM"; // "PEM" or "P12"
    // The private key in PEM when it is not inside `CertificadoCliente`.
    QByteArray ChaveCliente;
    // Password of the PKCS#12 file or of the key; a secret, never logged.
    QString SenhaCertificado;
};
