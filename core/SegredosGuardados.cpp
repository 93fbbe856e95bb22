#include "core/SegredosGuardados.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include <QByteArray>
#include <QRegularExpression>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

const QString kSecao = QStringLiteral("SEGREDOS");
const QString kMarcador = QStringLiteral("NV1:");
const QByteArray kContexto = QByteArrayLiteral("NorvaNFC segredo guardado");
constexpr int kTamanhoNonce = 12;
constexpr int kTamanhoTag = 16;

struct TTabela {
    QString Clara;
    QString Cifrada;
};

bool SemRepetidos(const QString& texto)
{
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto.indexOf(texto.at(i), i + 1) >= 0)
            return false;
    return true;
}

bool LeTabela(const QString& chaveClara, const QString& chaveCifrada, TTabela& tabela)
{
    tabela.Clara = ValorInstalacao(kSecao, chaveClara);
    tabela.Cifrada = ValorInstalacao(kSecao, chaveCifrada);
    const bool valida = !tabela.Clara.isEmpty() && tabela.Clara.size() == tabela.Cifrada.size()
        && SemRepetidos(tabela.Clara) && SemRepetidos(tabela.Cifrada);
    if (!valida)
        GravaLog(QStringLiteral("Tabela de substituição [%1] %2 ausente ou inválida").arg(kSecao, chaveClara));
    return valida;
}

QString Substitui(const QString& texto, const QString& de, const QString& para)
{
    QString resultado = texto;
    for (QChar& c : resultado) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para.at(i);
    }
    return resultado;
}

bool LeChave(QByteArray& chave)
{
    const QString hexa = ValorInstalacao(kSecao, QStringLiteral("Chave")).trimmed();
    static const QRegularExpression formato(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!formato.match(hexa).hasMatch()) {
        GravaLog(QStringLiteral("Chave de segredos [%1] Chave ausente ou inválida").arg(kSecao));
        return false;
    }
    chave = QByteArray::fromHex(hexa.toLatin1());
    return true;
}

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

QString Cifra(const QString& segredo)
{
    QByteArray chave;
    if (!LeChave(chave))
        return QString();
    QByteArray nonce(kTamanhoNonce, Qt::Uninitialized);
    if (RAND_bytes(Bytes(nonce), kTamanhoNonce) != 1)
        return QString();
    QByteArray cifrado;
    QByteArray tag;
    if (!Aes256Gcm(true, chave, nonce, segredo.toUtf8(), cifrado, tag))
        return QString();
    return kMarcador + QString::fromLatin1((nonce + cifrado + tag).toBase64());
}

QString Decifra(const QString& guardado)
{
    QByteArray chave;
    if (!LeChave(chave))
        return QString();
    const QByteArray dados = QByteArray::fromBase64(guardado.mid(kMarcador.size()).toLatin1());
    QByteArray claro;
    QByteArray tag = dados.right(kTamanhoTag);
    if (dados.size() < kTamanhoNonce + kTamanhoTag
        || !Aes256Gcm(false, chave, dados.left(kTamanhoNonce),
            dados.mid(kTamanhoNonce, dados.size() - kTamanhoNonce - kTamanhoTag), claro, tag)) {
        GravaLog(QStringLiteral("Não foi possível decifrar um segredo guardado"));
        return QString();
    }
    return QString::fromUtf8(claro);
}

QString CodificaComTabela(const QString& texto, const QString& chaveClara, const QString& chaveCifrada)
{
    TTabela tabela;
    if (texto.isEmpty() || !LeTabela(chaveClara, chaveCifrada, tabela))
        return texto;
    return Substitui(texto, tabela.Clara, tabela.Cifrada);
}

QString DecodificaComTabela(const QString& texto, const QString& chaveClara, const QString& chaveCifrada)
{
    if (texto.startsWith(kMarcador))
        return Decifra(texto);
    TTabela tabela;
    if (texto.isEmpty() || !LeTabela(chaveClara, chaveCifrada, tabela))
        return texto;
    return Substitui(texto, tabela.Cifrada, tabela.Clara);
}

} // namespace

QString GuardaSegredo(const QString& segredo)
{
    if (segredo.isEmpty())
        return QString();
    return Cifra(segredo);
}

QString Codifica(const QString& texto)
{
    return CodificaComTabela(texto, QStringLiteral("TabelaClara"), QStringLiteral("TabelaCifrada"));
}

QString Decodifica(const QString& texto)
{
    return DecodificaComTabela(texto, QStringLiteral("TabelaClara"), QStringLiteral("TabelaCifrada"));
}

QString CodificaSenha(const QString& texto)
{
    // A password is never stored in the clear: without valid tables nothing is stored.
    TTabela tabela;
    if (texto.isEmpty() || !LeTabela(QStringLiteral("TabelaSenhaClara"), QStringLiteral("TabelaSenhaCifrada"), tabela))
        return QString();
    return Substitui(texto, tabela.Clara, tabela.Cifrada);
}

QString DecodificaSenha(const QString& texto)
{
    return DecodificaComTabela(texto, QStringLiteral("TabelaSenhaClara"), QStringLiteral("TabelaSenhaCifrada"));
}
