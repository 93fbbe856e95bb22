#pragma once
// One-time start of the libraries under the signing layer: OpenSSL with its default and legacy
// providers (older A1 files are encrypted with RC2 and 3DES), libxml2 and xmlsec with its OpenSSL
// engine. Every routine of the layer calls it first; it is cheap after the first call.

#include <QString>

typedef struct evp_md_st EVP_MD;

void IniciaBibliotecasSeguranca();

// SHA-1 of the default provider, fetched once for the life of the process (an implicit fetch at
// every digest or signature would look the algorithm up each time).
const EVP_MD* AlgoritmoSha1();

// The queued OpenSSL errors as one text, oldest first; the queue is emptied.
QString ErrosOpenSSL();
// The xmlsec errors collected since the last call, as one text; the list is emptied.
QString ErrosXmlSec();
