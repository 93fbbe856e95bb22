/*
 * Turns a secret into a printable text and back with one AES-256-GCM routine that runs in both
 * directions. ChaveSegredosInstalacao supplies the key, which the caller passes to CifraSegredo or
 * DecifraSegredo; no state is kept between calls. Failures come back as an empty text or false,
 * never as an exception.
 */
#include "platform/security/CifraSegredo.h"

#include "platform/os/ConfigInstalacao.h"

#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

const QString kMarcador = QStringLiteral("NV1:");
// Authenticated along with the data but not stored in the text: both directions must feed the same
// bytes, so changing them makes every text already stored undecipherable.
const QByteArray kContexto = QByteArrayLiteral("NorvaNFC segredo guardado");
constexpr int kTamanhoChave = 32;
constexpr int kTamanhoNonce = 12;
constexpr int kTamanhoTag = 16;

const unsigned char* Bytes(const QByteArray& dados)
{
    return reinterpret_cast<const unsigned char*>(dados.constData());
}

unsigned char* Bytes(QByteArray& dados)
{
    return reinterpret_cast<unsigned char*>(dados.data());
}

// AES-256-GCM of the bytes with the nonce; on deciphering `tag` is checked, on ciphering it is
// filled. False on any failure (a wrong key or altered data included).
bool Aes256Gcm(bool cifrar, const QByteArray& chave, const QByteArray& nonce, const QByteArray& entrada,
    QByteArray& saida, QByteArray& tag)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr, cifrar ? 1 : 0) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kTamanhoNonce, nullptr) != 1
        || EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, Bytes(chave), Bytes(nonce), cifrar ? 1 : 0) != 1)
        return false;
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), nullptr, &n, Bytes(kContexto), static_cast<int>(kContexto.size())) != 1)
        return false;
    saida.resize(entrada.size() + kTamanhoTag);
    if (EVP_CipherUpdate(ctx.get(), Bytes(saida), &n, Bytes(entrada), static_cast<int>(entrada.size())) != 1)
        return false;
    int total = n;
    // The expected tag has to be in place before the final call, which does the comparison; until
    // that succeeds, the bytes already in `saida` are unverified.
    if (!cifrar && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTamanhoTag, tag.data()) != 1)
        return false;
    if (EVP_CipherFinal_ex(ctx.get(), Bytes(saida) + total, &n) != 1)
        return false;
    total += n;
    saida.truncate(total);
    if (cifrar) {
        tag.resize(kTamanhoTag);
        if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTamanhoTag, tag.data()) != 1)
            return false;
    }
    return true;
}

} // namespace

bool ChaveSegredosInstalacao(QByteArray& chave)
{
    const QString hexa = ValorInstalacao(QStringLiteral("SEGREDOS"), QStringLiteral("Chave")).trimmed();
    static const QRegularExpression formato(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!formato.match(hexa).hasMatch())
        return false;
    chave = QByteArray::fromHex(hexa.toLatin1());
    return true;
}

bool EhSegredoGuardado(const QString& texto)
{
    return texto.startsWith(kMarcador);
}

QString CifraSegredo(const QByteArray& chave, const QByteArray& claro)
{
    if (chave.size() != kTamanhoChave)
        return QString();
    // GCM must not see the same nonce twice under one key, so each call draws a new one; the same
    // secret therefore gives a different text each time.
    QByteArray nonce(kTamanhoNonce, Qt::Uninitialized);
    if (RAND_bytes(Bytes(nonce), kTamanhoNonce) != 1)
        return QString();
    QByteArray cifrado;
    QByteArray tag;
    if (!Aes256Gcm(true, chave, nonce, claro, cifrado, tag))
        return QString();
    // A 20-byte secret gives 12 + 20 + 16 = 48 bytes, which is 64 Base64 characters, or 68 with
    // the marker.
    return kMarcador + QString::fromLatin1((nonce + cifrado + tag).toBase64());
}

bool DecifraSegredo(const QByteArray& chave, const QString& guardado, QByteArray& claro)
{
    claro.clear();
    if (chave.size() != kTamanhoChave || !EhSegredoGuardado(guardado))
        return false;
    const QByteArray dados = QByteArray::fromBase64(guardado.mid(kMarcador.size()).toLatin1());
    // Fewer than 28 bytes cannot hold both nonce and tag; exactly 28 means an empty ciphertext.
    if (dados.size() < kTamanhoNonce + kTamanhoTag)
        return false;
    QByteArray tag = dados.right(kTamanhoTag);
    if (!Aes256Gcm(false, chave, dados.left(kTamanhoNonce),
            dados.mid(kTamanhoNonce, dados.size() - kTamanhoNonce - kTamanhoTag), claro, tag)) {
        // Deciphering writes its output before the tag is checked, so a refused text must not
        // leave it with the caller.
        claro.clear();
        return false;
    }
    return true;
}
