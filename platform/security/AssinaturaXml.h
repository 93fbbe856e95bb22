#pragma once
// The enveloped XML signature of one element of a document, made and checked with xmlsec.

#include <QByteArray>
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

// What a writer hands over with a document it has just written, so that the signer takes the
// digest without reading the text again: the text in UTF-8 exactly as written (no declaration),
// where the element to sign lies in it and that element's canonical form (Canonical XML 1.0, as
// the apex of the node-set). A writer offers it only for a text in the plain form, where libxml2
// writes the document back unchanged and the element's canonical form is its own bytes with the
// inherited namespace and the attributes in canonical order; otherwise it leaves it empty and the
// signer reads the text.
struct TElementoCanonico {
    QString Escrito; // the text as the writer holds it: the signer takes the hand-over only for it
    QByteArray Texto; // Escrito in UTF-8
    QByteArray Canonico;
    qsizetype Inicio = -1, Fim = -1; // the element, from its start tag to its end tag, in Texto
    QString Nome; // the element's name
    QString Raiz; // the document element, its parent
    QByteArray Id; // the element's Id

    bool Valido() const { return !Canonico.isEmpty() && Inicio >= 0 && Fim > Inicio && Fim <= Texto.size(); }
};

// Writes the empty Signature element whose Reference has the given URI ("#" + Id).
using TModeloAssinatura = std::function<QString(const QString& URI)>;

// Signs the first element `infElement` (inside `docElement`) that is not signed yet, or the first
// one when all are: its Signature is replaced by `modelo`'s element, appended as the last child of
// the document element, and filled by xmlsec (digest, signature value, certificate). The text comes
// back with its XML declaration when it had one. Raises EVEZuDFeException.
// With a writer's hand-over for this very text, the digest is taken over its canonical bytes.
// `durante`, when given, is done once by the caller's thread: while the key signs when it can, or
// before the signing.
QString AssinarXml(const QString& xml, const TParametrosAssinatura& parametros, const TCertificadoA1& certificado,
    const TModeloAssinatura& modelo, const TElementoCanonico* entregue = nullptr,
    const std::function<void()>& durante = {});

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
