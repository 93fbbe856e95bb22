#pragma once
// Detached signatures of the files the program downloads to run (the updater and the update
// packages): Ed25519 over the file's bytes, the 64 bytes of the signature in a file of their own.
// The maker signs with its private key (openssl pkeyutl -sign -rawin -inkey <key> -in <file>
// -out <file>.sig); the program verifies with the public key it carries.

#include <QByteArray>

// True only when `assinatura` is a valid Ed25519 signature of `dados` under the public key (PEM);
// any other key type, a malformed key or signature gives false.
bool VerificaAssinaturaPacote(const QByteArray& dados, const QByteArray& assinatura, const QByteArray& chavePublicaPem);
