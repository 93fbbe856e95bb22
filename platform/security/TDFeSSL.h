#pragma once
// The SSL adapter of the fiscal components: the store's A1 certificate, the enveloped XML
// signature of a document element, its verification, schema validation, and the hand-off of SOAP
// envelopes to the HTTPS transport. The certificate's key stays in memory; the password is never
// logged or shown.

#include "platform/security/AssinaturaXml.h"
#include "platform/security/TiposSSL.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TCertificadoA1;
class TTransporteHTTPS;

// The program's CA bundle of the tax authority's servers: [SEFAZ] PacoteCA of the installation
// settings ("Certificados/ICP-Brasil.pem" by default), relative names under the home folder; empty
// when the setting is emptied.
QString PacoteCAInstalacao();

// A host that signs by itself: it receives the XML and leaves the signed text in it.
using TDFeSSLAntesDeAssinar
    = std::function<void(QString& ConteudoXML, const QString& docElement, const QString& infElement,
        const QString& SignatureNode, const QString& SelectionNamespaces, const QString& IdSignature)>;

class TDFeSSL {
public:
    TDFeSSL();
    ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    // Where the certificate comes from, first match wins: the PKCS#12 bytes, the PKCS#12 file, or
    // the PKCS#12 file of `PastaCertificados` whose certificate has the serial number. Changing any
    // of them (or the password) drops the certificate read so far.
    QString URLPFX() const { return urlPfx_; }
    void SetURLPFX(const QString& valor);
    QString ArquivoPFX() const { return arquivoPfx_; }
    void SetArquivoPFX(const QString& valor);
    QByteArray DadosPFX() const { return dadosPfx_; }
    void SetDadosPFX(const QByteArray& valor);
    QString NumeroSerie() const { return numeroSerie_; }
    void SetNumeroSerie(const QString& valor);
    QString PastaCertificados() const { return pastaCertificados_; } // "Certificados/" of the home folder by default
    void SetPastaCertificados(const QString& valor);
    void SetSenha(const QByteArray& valor);

    QString NameSpaceURI;

    // Transport settings, passed to the HTTPS transport with every envelope.
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    int TimeOut = 5000;
    bool TimeOutPorThread = false;
    TSSLType SSLType = TSSLType::LT_TLSv1_2;
    // Only one implementation of each exists here; the choices are kept as the configuration made them.
    TSSLCryptLib SSLCryptLib = TSSLCryptLib::cryNone;
    TSSLHttpLib SSLHttpLib = TSSLHttpLib::httpNone;
    TSSLXmlSignLib SSLXmlSignLib = TSSLXmlSignLib::xsNone;
    // The CA certificates (PEM file) that a tax authority's server may chain to besides the system's
    // roots: the ICP-Brasil roots, which Debian does not ship. [SEFAZ] PacoteCA of the installation
    // settings, "Certificados/ICP-Brasil.pem" of the home folder by default; the installer places it.
    // The server is always verified: nothing here turns that off.
    QString PacoteCA;
    bool UseCertificateHTTP = true;
    std::shared_ptr<TTransporteHTTPS> Transporte; // the registered transport by default

    TDFeSSLAntesDeAssinar AntesDeAssinar;
    TModeloAssinatura ModeloAssinatura; // the registered Signature writer by default

    // Reads the certificate now (raises EVEZuDFeException); later calls reuse it.
    void CarregarCertificado();
    void DescarregarCertificado();
    bool CertificadoLido() const { return certificado_ != nullptr; }
    // The certificate, read on first use.
    const TCertificadoA1& Certificado();
    // Whether any source of the certificate is set.
    bool CertificadoInformado() const;

    // Data of the certificate; empty (or an invalid date) when none is set.
    QString CertCNPJ();
    QString CertRazaoSocial();
    QString CertNumeroSerie();
    QString CertSubjectName();
    QString CertIssuerName();
    QDateTime CertDataVenc();
    QString CertCertificado(); // Base64 DER

    // Nothing unless both the document's CNPJ and the certificate's have 14 digits; raises
    // EVEZuDFeException when the document's CNPJ is invalid or its root (first 8 digits) differs.
    void ValidarCNPJCertificado(const QString& CNPJDocumento);

    QString Assinar(const QString& ConteudoXML, const QString& docElement, const QString& infElement,
        const QString& SignatureNode = QString(), const QString& SelectionNamespaces = QString(),
        const QString& IdSignature = QString(), const QString& IdAttr = QString(),
        const QString& IdSignatureValue = QString());
    // The same for a text a writer has just written, with its hand-over (see TElementoCanonico);
    // `Durante` is done once, while the key signs when it can (see AssinarXml).
    QString Assinar(const QString& ConteudoXML, const TElementoCanonico& Entregue, const QString& docElement,
        const QString& infElement, const std::function<void()>& Durante = {});
    bool Validar(const QString& ConteudoXML, const QString& ArqSchema, QString& MsgErro);
    bool VerificarAssinatura(const QString& ConteudoXML, QString& MsgErro, const QString& infElement,
        const QString& SignatureNode = QString(), const QString& SelectionNamespaces = QString(),
        const QString& IdSignature = QString(), const QString& IdAttr = QString());

    // Sends the envelope through the transport and returns the answer; raises EVEZuDFeException
    // when the transfer fails. The result codes of the last call stay readable either way.
    QString Enviar(QString& ConteudoXML, const QString& URL, const QString& SoapAction,
        const QString& MimeType = QString(), const QString& AuthorizationHeader = QString(),
        bool ValidateReturnCode = true);
    int HTTPResultCode() const { return httpResultCode_; }
    int InternalErrorCode() const { return internalErrorCode_; }

private:
    QByteArray LeDadosCertificado();
    QByteArray ProcuraPorNumeroSerie();

    QString urlPfx_, arquivoPfx_, numeroSerie_, pastaCertificados_;
    QByteArray dadosPfx_, senha_;
    std::unique_ptr<TCertificadoA1> certificado_;
    int httpResultCode_ = 0;
    int internalErrorCode_ = 0;
};
