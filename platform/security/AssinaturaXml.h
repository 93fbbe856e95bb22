#pragma once
// The enveloped XML signature of one element of a document, made and checked with xmlsec.

#include <QString>

#include <functional>

class TCertificadoA1;

// The element to sign and the optional names of the signature.
struct TParametrosAssinatura {
    TParametrosAssinatura(const QString& doc = QString(), const QString& inf = QString())
        : docElement(doc)
        , infElement(inf)
    {
    }

    QString docElement; // the element that receives the Signature (empty: the parent of infElement)
    QString infElement; // the signed element, referenced by its Id
    QString SignatureNode; // name of the signature element ("Signature" when empty)
    QString SelectionNamespaces; // accepted for callers' sake: elements are found by local name
    QString IdSignature; // Id attribute given to the Signature element
    QString IdAttr; // name of the Id attribute of infElement ("Id" when empty)
    QString IdSignatureValue; // Id attribute given to the SignatureValue element
};

// Writes the empty Signature element whose Reference has the given URI ("#" + Id).
using TModeloAssinatura = std::function<QString(const QString& URI)>;

// Signs the first element `infElement` (inside `docElement`) that is not signed yet, or the first
// one when all are: its Signature is replaced by `modelo`'s element, appended as the last child of
// the document element, and filled by xmlsec (digest, signature value, certificate). The text comes
// back with its XML declaration when it had one. Raises EVEZuDFeException.
QString AssinarXml(const QString& xml, const TParametrosAssinatura& parametros, const TCertificadoA1& certificado,
    const TModeloAssinatura& modelo);

// Checks the signature of the first signed element `infElement`: it must reference that element's
// Id (which occurs once in the document), use only same-document references and the usual
// transforms, and its digest and signature value must match the certificate it carries. Who the
// signer is is not judged here. False with the reason in `mensagem`.
bool VerificarAssinaturaXml(const QString& xml, QString& mensagem, const QString& infElement,
    const QString& SignatureNode = QString(), const QString& IdAttr = QString());

// The Signature element that new SSL adapters use: the fiscal model's signature block registers
// its writer when it is linked into the program.
void RegistraModeloAssinatura(TModeloAssinatura modelo);
TModeloAssinatura ModeloAssinaturaRegistrado();
