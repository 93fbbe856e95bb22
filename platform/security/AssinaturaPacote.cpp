/*
 * Checks a detached Ed25519 signature with OpenSSL, answering false for a wrong size, an unusable
 * key or a failed set-up just as for a signature that does not match.
 */
#include "platform/security/AssinaturaPacote.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

bool VerificaAssinaturaPacote(const QByteArray& dados, const QByteArray& assinatura, const QByteArray& chavePublicaPem)
{
    constexpr int TamanhoAssinatura = 64;
    if (assinatura.size() != TamanhoAssinatura || chavePublicaPem.isEmpty())
        return false;
    // The BIO reads the array's own memory without copying it, so chavePublicaPem must outlive it.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(chavePublicaPem.constData(), static_cast<int>(chavePublicaPem.size())), &BIO_free);
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chave(
        PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    if (!chave || EVP_PKEY_get_id(chave.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexto(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named, because Ed25519 hashes the message itself.
    if (!contexto || EVP_DigestVerifyInit(contexto.get(), nullptr, nullptr, nullptr, chave.get()) != 1)
        return false;
    // Compared with 1 because a negative error result would otherwise convert to true.
    return EVP_DigestVerify(contexto.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
               static_cast<size_t>(assinatura.size()), reinterpret_cast<const unsigned char*>(dados.constData()),
               static_cast<size_t>(dados.size()))
        == 1;
}
