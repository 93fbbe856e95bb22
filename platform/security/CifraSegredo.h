#pragma once
// The form in which the program keeps a secret outside its memory: AES-256-GCM under a key of 32
// bytes, written as "NV1:" followed by Base64 of the nonce (12 bytes), the ciphertext and the tag
// (16 bytes). The same key deciphers it on any terminal of the store; altered data or another key
// read as nothing.

#include <QByteArray>
#include <QString>

// The key of the installation settings: [SEGREDOS] Chave of Instalacao.ini, 64 hexadecimal digits.
// False when it is missing or is not such a text.
bool ChaveSegredosInstalacao(QByteArray& chave);

// True for a text in the form above (it may still fail to decipher).
bool EhSegredoGuardado(const QString& texto);
// The secret enciphered under the key; empty when the key is not 32 bytes long or the cipher fails.
QString CifraSegredo(const QByteArray& chave, const QByteArray& claro);
// Deciphers a text made by CifraSegredo; false (and `claro` empty) for another key, altered data
// or a text of another form.
bool DecifraSegredo(const QByteArray& chave, const QString& guardado, QByteArray& claro);
