#pragma once
// Routines around signing fiscal XML: the test for a signature, the empty Signature element that
// the signer fills in, the Id of the element to sign, cutting the document element out of a text,
// and the hash of the technical responsible's security code (hashCSRT).

#include <QString>

// Digest of an XML signature.
enum class TSSLDgst { dgstSHA1, dgstSHA256, dgstSHA512 };

// True when the text holds a signature element (letter case ignored).
bool XmlEstaAssinado(const QString& AXML);
// The empty enveloped signature (C14N 1.0, the enveloped-signature transform, the methods of
// Digest) referring to "#" + URI, written without blanks between elements. IdSignature and
// IdSignatureValue are written unchanged inside the Signature and SignatureValue start tags.
QString SignatureElement(const QString& URI, bool AddX509Data, const QString& IdSignature = QString(),
    const QString& IdSignatureValue = QString(), TSSLDgst Digest = TSSLDgst::dgstSHA1);
// The value of the IdAttr attribute ("Id" when empty) of the first docElement of the text; empty
// when absent. Raises EVEZuDFeException when its quotes are missing.
QString EncontrarURI(const QString& AXML, const QString& docElement = QString(), const QString& IdAttr = QString());
// The element AGrupo cut out of the text with the text's XML declaration in front; an element found
// without its own namespace declaration gets xmlns = ANameSpace. Empty when absent.
QString ExtrairElementoDocumento(const QString& AXML, const QString& AGrupo, const QString& ANameSpace);
// Base64 of the SHA-1 of the security code followed by the access key, as single-byte text.
QString CalcularHashCSRT(const QString& ACSRT, const QString& AChave);
