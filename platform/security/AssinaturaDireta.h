#pragma once
// The direct road of the enveloped signature, for the documents the program writes itself: the
// text is read once by TLeitorXmlSimples, the digest is taken over the canonical bytes of the
// signed element, SignedInfo is the standard one (C14N 1.0, RSA-SHA1, SHA-1, the enveloped
// transform) and the signed text is the one libxml2 and xmlsec would have given. Where a text or a
// signature template is anything but that plain case, these routines say so and the caller takes
// the general road through libxml2 and xmlsec, which stays the judge of every other case.

#include "platform/security/AssinaturaXml.h"

#include <QString>

#include <functional>

class TCertificadoA1;

// The signed text in `assinado`; false (nothing done) when the direct road does not apply.
bool AssinaXmlDireto(const QString& xml, const TParametrosAssinatura& parametros, const TCertificadoA1& certificado,
    const TModeloAssinatura& modelo, QString& assinado);

// The same over a writer's hand-over, without reading the text: false (nothing done) unless the
// hand-over is for this very text and the parameters ask for the standard signature of its element.
// `durante` (see TCertificadoA1::AssinaResumoSha1) is done only when the signature is made here.
bool AssinaXmlEntregue(const QString& xml, const TParametrosAssinatura& parametros, const TElementoCanonico& entregue,
    const TCertificadoA1& certificado, const TModeloAssinatura& modelo, QString& assinado,
    const std::function<void()>& durante = {});

// True when the signature of the signed element `infElement` verifies on the direct road; false
// when it does not apply or does not verify (the general road then gives the answer and its reason).
bool VerificaXmlDireto(const QString& xml, const QString& infElement, const QString& IdAttr);
