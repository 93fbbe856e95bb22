/*
 * Opens a PKCS#12 file, keeps its key, certificate and chain, and signs SHA-1 digests with the
 * key. LePkcs12 does the reading for both static entry points; DePKCS12 then hands the OpenSSL
 * objects to a TCertificadoA1, which fills its descriptive fields in LeDados and frees the objects
 * in its destructor. Signing can run on a pool thread while the caller does other work. The
 * signing context and the key encoder are made on first use and kept, each under its own mutex.
 */
#include "platform/security/TCertificadoA1.h"

#include "platform/security/BibliotecasSeguranca.h"
#include "platform/security/EVEZuDFeException.h"
#include "platform/security/EsperaVigiada.h"
#include "platform/security/VEZuValidador.h"

#include <QThreadPool>

#include <chrono>
#include <future>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_dispatch.h>
#include <openssl/crypto.h>
#include <openssl/encoder.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

namespace {

const char* const kOidCnpjIcpBrasil = "2.16.76.1.3.3";

QString TextoAsn1(const ASN1_STRING* valor)
{
    if (!valor)
        return QString();
    // ASN.1 strings carry their length and need not end in a zero byte, so the length is passed
    // along.
    return QString::fromUtf8(reinterpret_cast<const char*>(ASN1_STRING_get0_data(valor)), ASN1_STRING_length(valor));
}

// The CNPJ of the ICP-Brasil otherName of the subject alternative names, or empty.
QString CnpjOtherName(X509* certificado)
{
    QString cnpj;
    auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificado, NID_subject_alt_name, nullptr, nullptr));
    if (!nomes)
        return cnpj;
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && cnpj.isEmpty(); ++i) {
        const GENERAL_NAME* nome = sk_GENERAL_NAME_value(nomes, i);
        if (nome->type != GEN_OTHERNAME)
            continue;
        char oid[64];
        // The final 1 asks for the dotted number even when OpenSSL has a name for the identifier,
        // as the comparison needs.
        OBJ_obj2txt(oid, sizeof oid, nome->d.otherName->type_id, 1);
        if (qstrcmp(oid, kOidCnpjIcpBrasil) != 0)
            continue;
        const ASN1_TYPE* valor = nome->d.otherName->value;
        switch (valor->type) {
        case V_ASN1_OCTET_STRING:
        case V_ASN1_UTF8STRING:
        case V_ASN1_PRINTABLESTRING:
        case V_ASN1_IA5STRING:
        case V_ASN1_VISIBLESTRING:
            cnpj = VEZuValidador::Digitos(TextoAsn1(valor->value.asn1_string));
            break;
        default:
            break;
        }
    }
    GENERAL_NAMES_free(nomes);
    // Anything that is not 14 characters long counts as absent, which lets LeDados try the common
    // name.
    return cnpj.size() == 14 ? cnpj : QString();
}

QString TextoNome(X509_NAME* nome)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // Without ESC_MSB, accented letters stay as UTF-8 instead of becoming escapes such as \C3\A3.
    X509_NAME_print_ex(bio, nome, 0, XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB);
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(bio, &dados);
    const QString texto = QString::fromUtf8(dados, tamanho);
    BIO_free(bio);
    return texto;
}

QString NomeComum(X509_NAME* nome)
{
    const int indice = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    if (indice < 0)
        return QString();
    return TextoAsn1(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, indice)));
}

QDateTime Momento(const ASN1_TIME* tempo)
{
    struct tm t = {};
    // The null test matters: ASN1_TIME_to_tm takes a null time as the current moment. Its fields
    // count years from 1900 and months from 0, so March 2025 arrives as 125 and 2.
    if (!tempo || ASN1_TIME_to_tm(tempo, &t) != 1)
        return QDateTime();
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC)
        .toLocalTime();
}

// Copies the text and frees the BIO, which the caller must not use afterwards.
QByteArray TextoBio(BIO* bio)
{
    char* dados = nullptr;
    const long tamanho = BIO_get_mem_data(bio, &dados);
    QByteArray texto(dados, static_cast<qsizetype>(tamanho));
    BIO_free(bio);
    return texto;
}

// The result of a reading. The pointers are owned but have no destructor: they must either pass to
// a TCertificadoA1 or go through Libera. A file without a key is told by `semChave`, with `erro`
// left empty.
struct TPkcs12Lido {
    EVP_PKEY* chave = nullptr;
    X509* certificado = nullptr;
    STACK_OF(X509) * cadeia = nullptr;
    QString erro;
    bool semChave = false;
};

TPkcs12Lido LePkcs12(const QByteArray& dados, const QByteArray& senha)
{
    IniciaBibliotecasSeguranca();
    // Emptied so that the text ErrosOpenSSL gives below speaks of this file only.
    ERR_clear_error();
    TPkcs12Lido lido;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(dados.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, dados.size());
    if (!p12) {
        lido.erro = QStringLiteral("Arquivo do certificado digital inválido (PKCS#12)");
        ERR_clear_error();
        return lido;
    }
    // An empty password may have been made as "no password" or as the empty text.
    const char* textoSenha = senha.isEmpty() ? "" : senha.constData();
    if (PKCS12_mac_present(p12)) {
        // Checking the MAC first tells a wrong password from a damaged file. An empty password is
        // tried as empty text and then as null, and the form that passes is the one given to
        // PKCS12_parse.
        if (PKCS12_verify_mac(p12, textoSenha, senha.isEmpty() ? 0 : static_cast<int>(senha.size())) != 1) {
            if (!senha.isEmpty() || PKCS12_verify_mac(p12, nullptr, 0) != 1) {
                lido.erro = QStringLiteral("Senha do certificado digital inválida");
                PKCS12_free(p12);
                ERR_clear_error();
                return lido;
            }
            textoSenha = nullptr;
        }
    }
    if (PKCS12_parse(p12, textoSenha, &lido.chave, &lido.certificado, &lido.cadeia) != 1) {
        lido.erro = QStringLiteral("Erro ao ler o certificado digital: ") + ErrosOpenSSL();
    } else if (!lido.chave) {
        lido.semChave = true;
    } else if (!lido.certificado) {
        lido.erro = QStringLiteral("O arquivo não contém o certificado da chave privada");
    } else if (X509_check_private_key(lido.certificado, lido.chave) != 1) {
        lido.erro = QStringLiteral("A chave privada não corresponde ao certificado digital");
    }
    PKCS12_free(p12);
    ERR_clear_error();
    return lido;
}

void Libera(TPkcs12Lido& lido)
{
    EVP_PKEY_free(lido.chave);
    X509_free(lido.certificado);
    sk_X509_pop_free(lido.cadeia, X509_free);
    // Back to null pointers, so a second call has nothing to free; this also empties `erro`.
    lido = TPkcs12Lido();
}

// The serial number in upper-case hexadecimal, in whole bytes: 300 becomes "012C".
QString Serie(X509* certificado)
{
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(certificado), nullptr);
    char* hex = bn ? BN_bn2hex(bn) : nullptr;
    const QString serie = hex ? QString::fromLatin1(hex).toUpper() : QString();
    OPENSSL_free(hex);
    BN_free(bn);
    return serie;
}

} // namespace

std::unique_ptr<TCertificadoA1> TCertificadoA1::DePKCS12(const QByteArray& dados, const QByteArray& senha)
{
    TPkcs12Lido lido = LePkcs12(dados, senha);
    // Tested first because this case has an exception type of its own; since it derives from
    // EVEZuDFeException, a handler for it must come before one for the base.
    if (lido.semChave) {
        Libera(lido);
        throw EVEZuDFeExceptionNoPrivateKey(QStringLiteral("Certificado não permite Exportar Chave Privada."));
    }
    if (!lido.erro.isEmpty()) {
        // Copied because Libera clears the structure that holds the message.
        const QString erro = lido.erro;
        Libera(lido);
        throw EVEZuDFeException(erro);
    }
    // Ownership passes to the object here, so `lido` is not released; if LeDados throws, the
    // destructor frees everything.
    std::unique_ptr<TCertificadoA1> a1(new TCertificadoA1());
    a1->chave_ = lido.chave;
    a1->certificado_ = lido.certificado;
    a1->cadeia_ = reinterpret_cast<STACK_OF_X509*>(lido.cadeia);
    a1->LeDados();
    return a1;
}

// Throws nothing for a bad file or password: any reading error gives an empty text.
QString TCertificadoA1::NumeroSerieDoPKCS12(const QByteArray& dados, const QByteArray& senha)
{
    TPkcs12Lido lido = LePkcs12(dados, senha);
    const QString serie = lido.certificado && lido.erro.isEmpty() ? Serie(lido.certificado) : QString();
    Libera(lido);
    return serie;
}

TCertificadoA1::~TCertificadoA1()
{
    EVP_PKEY_CTX_free(contextoAssinatura_);
    OSSL_ENCODER_CTX_free(codificadorChave_);
    EVP_PKEY_free(chave_);
    X509_free(certificado_);
    sk_X509_pop_free(reinterpret_cast<STACK_OF(X509)*>(cadeia_), X509_free);
}

// Needs `certificado_` already set; DePKCS12 calls it right after the hand-over.
void TCertificadoA1::LeDados()
{
    X509_NAME* assunto = X509_get_subject_name(certificado_);
    subject_ = TextoNome(assunto);
    issuer_ = TextoNome(X509_get_issuer_name(certificado_));
    numeroSerie_ = Serie(certificado_);
    inicio_ = Momento(X509_get0_notBefore(certificado_));
    vencimento_ = Momento(X509_get0_notAfter(certificado_));

    const QString comum = NomeComum(assunto);
    // The last colon splits the common name: "LOJA MODELO LTDA:11222333000181" gives 16, so the
    // name is what comes before it and the 14 digits after it can serve as CNPJ. Without a colon,
    // the whole text is the name.
    const qsizetype doisPontos = comum.lastIndexOf(':');
    razaoSocial_ = doisPontos >= 0 ? comum.left(doisPontos) : comum;
    cnpj_ = CnpjOtherName(certificado_);
    // The alternative name takes precedence. An ending of another length, such as 11 digits,
    // leaves `cnpj_` empty.
    if (cnpj_.isEmpty() && doisPontos >= 0) {
        const QString final = VEZuValidador::Digitos(comum.mid(doisPontos + 1));
        if (final.size() == 14)
            cnpj_ = final;
    }
    unsigned char* der = nullptr;
    // With a null pointer, i2d_X509 allocates the buffer itself, hence the OPENSSL_free below.
    const int tamanho = i2d_X509(certificado_, &der);
    if (tamanho > 0)
        derBase64_ = QByteArray(reinterpret_cast<const char*>(der), tamanho).toBase64();
    OPENSSL_free(der);
}

QByteArray TCertificadoA1::AssinaResumoSha1(const QByteArray& resumo, const std::function<void()>& durante) const
{
    return AssinaResumoSha1([&resumo] { return resumo; }, durante);
}

// Runs `durante` on the calling thread while the digest is computed and signed on a pool thread,
// so 5 ms of signing beside 4 ms of other work take about 5 and not 9. `resumo` may thus run at
// the same time as `durante`, and the two must not touch the same data unguarded. An empty result
// means that the signature failed.
QByteArray TCertificadoA1::AssinaResumoSha1(
    const std::function<QByteArray()>& resumo, const std::function<void()>& durante) const
{
    if (!durante)
        return AssinaAqui(resumo());
    // `resumo` is the caller's: the task is always waited for before this returns.
    auto tarefa = std::make_shared<std::packaged_task<QByteArray()>>([this, &resumo] { return AssinaAqui(resumo()); });
    std::future<QByteArray> assinatura = tarefa->get_future();
    // On a thread of the program's pool, when one is free; a failure's OpenSSL errors are not
    // left queued on that thread.
    const auto noPool = [tarefa] {
        (*tarefa)();
        ERR_clear_error();
    };
    // tryStart does not queue when no thread is free, so the caller never waits behind other jobs.
    // In that case the digest, `durante` and the signature run here in that order, and an
    // exception from `durante` leaves before anything is signed.
    if (!QThreadPool::globalInstance()->tryStart(noPool)) {
        const QByteArray calculado = resumo();
        durante();
        return AssinaAqui(calculado);
    }
    // The task refers to this certificate: it is waited for even when `durante` fails.
    std::exception_ptr erro;
    try {
        durante();
    } catch (...) {
        erro = std::current_exception();
    }
    // The key usually ends first: the rest of the wait is watched before sleeping.
    VigiaPor(std::chrono::milliseconds(2),
        [&] { return assinatura.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Blocks for whatever remains. An exception thrown by `resumo` comes out here, ahead of one
    // kept from `durante`.
    QByteArray valor = assinatura.get();
    if (erro)
        std::rethrow_exception(erro);
    return valor;
}

QByteArray TCertificadoA1::AssinaAqui(const QByteArray& resumo) const
{
    // Threads signing with the same certificate share one context, which OpenSSL does not allow
    // them to use at once; the lock also covers its creation.
    const std::lock_guard<std::mutex> trava(assinatura_);
    if (!contextoAssinatura_ && chave_ && EVP_PKEY_get_base_id(chave_) == EVP_PKEY_RSA) {
        // Made once: a context per signature would look the key's provider and algorithms up again.
        EVP_PKEY_CTX* novo = EVP_PKEY_CTX_new_from_pkey(nullptr, chave_, nullptr);
        // The context is kept only when every step succeeded; otherwise the field stays null, this
        // call returns empty and the next one tries again.
        if (novo && EVP_PKEY_sign_init(novo) == 1 && EVP_PKEY_CTX_set_rsa_padding(novo, RSA_PKCS1_PADDING) == 1
            && EVP_PKEY_CTX_set_signature_md(novo, AlgoritmoSha1()) == 1)
            contextoAssinatura_ = novo;
        else
            EVP_PKEY_CTX_free(novo);
    }
    size_t tamanho = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(resumo.constData());
    // A SHA-1 digest has 20 bytes, and any other size is refused. The call with a null output only
    // asks for the room needed: 256 bytes for a 2048-bit key.
    if (!contextoAssinatura_ || resumo.size() != 20
        || EVP_PKEY_sign(contextoAssinatura_, nullptr, &tamanho, bytes, static_cast<size_t>(resumo.size())) != 1)
        return QByteArray();
    QByteArray assinatura(static_cast<qsizetype>(tamanho), '\0');
    if (EVP_PKEY_sign(contextoAssinatura_, reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho, bytes,
            static_cast<size_t>(resumo.size()))
        != 1)
        return QByteArray();
    // The second call sets `tamanho` to the bytes really written, which may be fewer than the room
    // asked for.
    assinatura.truncate(static_cast<qsizetype>(tamanho));
    return assinatura;
}

QByteArray TCertificadoA1::CertificadoPEM() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, certificado_);
    return TextoBio(bio);
}

QByteArray TCertificadoA1::CadeiaPEM() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    auto* cadeia = reinterpret_cast<STACK_OF(X509)*>(cadeia_);
    // A file without further certificates may leave the chain null; the result is then an empty
    // text.
    for (int i = 0; cadeia && i < sk_X509_num(cadeia); ++i)
        PEM_write_bio_X509(bio, sk_X509_value(cadeia, i));
    return TextoBio(bio);
}

QByteArray TCertificadoA1::ChavePrivadaPEM() const
{
    BIO* bio = BIO_new(BIO_s_secmem());
    bool escrita = false;
    {
        // The unencrypted PKCS#8 text, as PEM_write_bio_PrivateKey writes it; most of its cost is
        // making the encoder, which is done once.
        std::lock_guard<std::mutex> trava(codificacao_);
        // This lock is separate from the signing one, so exporting the key does not hold up
        // signatures.
        if (!codificadorChave_)
            codificadorChave_
                = OSSL_ENCODER_CTX_new_for_pkey(chave_, OSSL_KEYMGMT_SELECT_ALL, "PEM", "PrivateKeyInfo", nullptr);
        // OpenSSL can return a context that holds no encoder at all, so a non-null pointer is not
        // enough.
        escrita = codificadorChave_ && OSSL_ENCODER_CTX_get_num_encoders(codificadorChave_) > 0
            && OSSL_ENCODER_to_bio(codificadorChave_, bio) == 1;
    }
    if (!escrita) {
        (void)BIO_reset(bio);
        // The fallback writes into the same BIO, which is reset first so that no partial output of
        // the encoder precedes the key.
        PEM_write_bio_PrivateKey(bio, chave_, nullptr, nullptr, 0, nullptr, nullptr);
    }
    return TextoBio(bio);
}
