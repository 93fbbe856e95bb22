#pragma once
// Certificates for tests, made with openssl once per build in the test data folder: a test CA,
// a loopback server certificate signed by it, an A1 certificate of a store (its CNPJ in the ICP-Brasil
// otherName 2.16.76.1.3.3 and in the common name) as PKCS#12 in the current and in the legacy
// encryption, and a second CA with its own server certificate that nobody trusts.

#include <QString>

struct TCertificadosTeste {
    QString Pasta; // the folder holding every file, ending with "/"
    QString CaCert; // PEM
    QString CaKey;
    QString ServidorCert; // CN localhost, SAN DNS:localhost and IP:127.0.0.1
    QString ServidorKey;
    QString A1Cert; // PEM certificate and key of the store
    QString A1Key;
    QString A1Pfx; // PKCS#12, AES-256 with PBKDF2
    QString A1PfxLegado; // PKCS#12, RC2-40 and 3DES (older A1 files)
    QString SenhaA1; // password of both PKCS#12 files
    QString CnpjA1; // 14 digits
    QString RazaoA1;
    QString OutraCaCert; // a CA that no test trusts
    QString OutroServidorCert; // localhost, signed by that CA
    QString OutroServidorKey;
};

// Aborts the test program when the build made no certificates.
const TCertificadosTeste& CertificadosTeste();
