#pragma once
// The XML signature of one signed fiscal message and the writer of its Signature element. The
// values come from the signing layer (read back from the signed text) or from a stored document;
// the block is written again whenever the message is regenerated.

#include <QString>

#include <memory>

class TGerador;

class TSignature {
public:
    TSignature();
    ~TSignature();
    TSignature(const TSignature& outra);
    TSignature& operator=(const TSignature& outra);

    std::unique_ptr<TGerador> Gerador; // the block's own writer; its XML is the block
    QString URI; // "#" + the Id of the signed element
    QString DigestValue;
    QString SignatureValue;
    QString X509Certificate;
    // The signature and digest methods the block names: RSA-SHA1 and SHA-1 unless a document's
    // layout signs with others (the CF-e signs with RSA-SHA256 and SHA-256).
    QString AlgoritmoAssinatura = QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1");
    QString AlgoritmoDigest = QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1");

    void Clear();
    // Writes the block into Gerador->ArquivoFormatoXML (replacing what was there); true when the
    // block's writer holds no alert. Its alerts stay in the block's writer.
    bool GerarXML();
    // Copies the four values and the two methods, not the writer.
    void Assign(const TSignature& Source);
};

// The empty Signature element for a reference URI, as the signing layer fills it.
QString ModeloAssinaturaFiscal(const QString& URI);
