#pragma once
// An A1 certificate: the store's private key and certificate read from a PKCS#12 file, kept in
// memory only. The CNPJ comes from the ICP-Brasil otherName 2.16.76.1.3.3 of the certificate, or
// from the common name ("NAME:CNPJ") when the certificate has no such otherName.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct evp_pkey_ctx_st EVP_PKEY_CTX;
typedef struct x509_st X509;
typedef struct stack_st_X509 STACK_OF_X509;
typedef struct ossl_encoder_ctx_st OSSL_ENCODER_CTX;

class TCertificadoA1 {
public:
    // Reads the bytes of a PKCS#12 file; raises EVEZuDFeException (a wrong password, a damaged
    // file) or EVEZuDFeExceptionNoPrivateKey (a file without the private key).
    static std::unique_ptr<TCertificadoA1> DePKCS12(const QByteArray& dados, const QByteArray& senha);
    // The serial number of the certificate in a PKCS#12 file, without raising: empty on failure.
    static QString NumeroSerieDoPKCS12(const QByteArray& dados, const QByteArray& senha);

    ~TCertificadoA1();
    TCertificadoA1(const TCertificadoA1&) = delete;
    TCertificadoA1& operator=(const TCertificadoA1&) = delete;

    QString CNPJ() const { return cnpj_; }
    QString RazaoSocial() const { return razaoSocial_; }
    QString NumeroSerie() const { return numeroSerie_; } // hexadecimal, upper case
    QString SubjectName() const { return subject_; }
    QString IssuerName() const { return issuer_; }
    QDateTime DataInicio() const { return inicio_; }
    QDateTime DataVenc() const { return vencimento_; }

    // The certificate as the Base64 text of its DER form (the X509Certificate of a signature).
    QByteArray DERBase64() const { return derBase64_; }
    // The RSA PKCS#1 v1.5 signature of a SHA-1 digest (20 bytes) with the private key; empty when
    // the key is not RSA or the signature fails. The signing context is made once and kept.
    // `durante`, when given, is done by the caller while the key works on a thread of the program's
    // pool (or first, when no pool thread is free); its exception comes out after the signature.
    QByteArray AssinaResumoSha1(const QByteArray& resumo, const std::function<void()>& durante = {}) const;
    // The same for a digest still to be computed: `resumo` runs once, on the thread that signs, so
    // that with `durante` it is computed while the caller works too; its exception comes out too.
    QByteArray AssinaResumoSha1(const std::function<QByteArray()>& resumo, const std::function<void()>& durante) const;
    // PEM texts in memory for the HTTPS client certificate; nothing is written to disk. The key's
    // encoder is made once and kept, as the signing context is.
    QByteArray CertificadoPEM() const;
    QByteArray CadeiaPEM() const;
    QByteArray ChavePrivadaPEM() const;

    EVP_PKEY* Chave() const { return chave_; }
    X509* Certificado() const { return certificado_; }

private:
    TCertificadoA1() = default;
    void LeDados();
    QByteArray AssinaAqui(const QByteArray& resumo) const;

    EVP_PKEY* chave_ = nullptr;
    X509* certificado_ = nullptr;
    STACK_OF_X509* cadeia_ = nullptr;
    QByteArray derBase64_;
    mutable std::mutex assinatura_;
    mutable EVP_PKEY_CTX* contextoAssinatura_ = nullptr;
    mutable std::mutex codificacao_;
    mutable OSSL_ENCODER_CTX* codificadorChave_ = nullptr;
    QString cnpj_, razaoSocial_, numeroSerie_, subject_, issuer_;
    QDateTime inicio_, vencimento_;
};
