#include "fiscal/services/RotinasAssinatura.h"

#include "platform/os/CodePage.h"
#include "platform/security/EVEZuDFeException.h"

#include <QCryptographicHash>

namespace {

const QString kC14N = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");

// Position of the start tag "<grupo" followed by ">" or a blank, letter case ignored; -1 when absent.
qsizetype InicioTag(const QString& xml, const QString& grupo, qsizetype desde = 0)
{
    const QString abertura = u'<' + grupo;
    for (qsizetype p = xml.indexOf(abertura, desde, Qt::CaseInsensitive); p >= 0;
         p = xml.indexOf(abertura, p + 1, Qt::CaseInsensitive)) {
        const qsizetype depois = p + abertura.size();
        if (depois < xml.size() && (xml.at(depois) == u'>' || xml.at(depois).isSpace() || xml.at(depois) == u'/'))
            return p;
    }
    return -1;
}

} // namespace

bool XmlEstaAssinado(const QString& AXML)
{
    // The mark as the signing layers write it is found by the quick search; any other spelling from
    // one "<" to the next, compared regardless of case only where an "s" follows (or the long s,
    // which folds to it).
    static const QString marca = QStringLiteral("<signature");
    if (AXML.contains(QLatin1String("<Signature")))
        return true;
    const QStringView texto(AXML);
    for (qsizetype i = texto.indexOf(QLatin1Char('<')); i >= 0 && i + marca.size() <= texto.size();
         i = texto.indexOf(QLatin1Char('<'), i + 1)) {
        const char16_t seguinte = texto.at(i + 1).unicode();
        if ((seguinte == 's' || seguinte == 'S' || seguinte == 0x017F)
            && texto.sliced(i, marca.size()).compare(marca, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString SignatureElement(
    const QString& URI, bool AddX509Data, const QString& IdSignature, const QString& IdSignatureValue, TSSLDgst Digest)
{
    QString metodoAssinatura = QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1");
    QString metodoDigest = QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1");
    if (Digest == TSSLDgst::dgstSHA256) {
        metodoAssinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256");
        metodoDigest = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
    } else if (Digest == TSSLDgst::dgstSHA512) {
        metodoAssinatura = QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha512");
        metodoDigest = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha512");
    }
    const QString uri = URI.isEmpty() ? QString() : u'#' + URI;
    return QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"") + IdSignature + u'>'
        + QStringLiteral("<SignedInfo><CanonicalizationMethod Algorithm=\"") + kC14N + QStringLiteral("\" />")
        + QStringLiteral("<SignatureMethod Algorithm=\"") + metodoAssinatura + QStringLiteral("\" />")
        + QStringLiteral("<Reference URI=\"") + uri + QStringLiteral("\"><Transforms>")
        + QStringLiteral("<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />")
        + QStringLiteral("<Transform Algorithm=\"") + kC14N + QStringLiteral("\" /></Transforms>")
        + QStringLiteral("<DigestMethod Algorithm=\"") + metodoDigest + QStringLiteral("\" />")
        + QStringLiteral("<DigestValue></DigestValue></Reference></SignedInfo>") + QStringLiteral("<SignatureValue")
        + IdSignatureValue + QStringLiteral("></SignatureValue><KeyInfo>")
        + (AddX509Data ? QStringLiteral("<X509Data><X509Certificate></X509Certificate></X509Data>") : QString())
        + QStringLiteral("</KeyInfo></Signature>");
}

QString EncontrarURI(const QString& AXML, const QString& docElement, const QString& IdAttr)
{
    const QString atributo = (IdAttr.isEmpty() ? QStringLiteral("Id") : IdAttr) + u'=';
    const qsizetype inicio = docElement.isEmpty() ? 0 : AXML.indexOf(u'<' + docElement);
    if (inicio < 0)
        return QString();
    const qsizetype posAtributo = AXML.indexOf(atributo, inicio);
    if (posAtributo < 0)
        return QString();
    const qsizetype abre = AXML.indexOf(u'"', posAtributo + 2);
    if (abre < 0)
        throw EVEZuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas inicial"));
    const qsizetype fecha = AXML.indexOf(u'"', abre + 1);
    if (fecha < 0)
        throw EVEZuDFeException(QStringLiteral("Não encontrei inicio do URI: aspas final"));
    return AXML.mid(abre + 1, fecha - abre - 1);
}

QString ExtrairElementoDocumento(const QString& AXML, const QString& AGrupo, const QString& ANameSpace)
{
    QString declaracao;
    if (const qsizetype p = AXML.indexOf(QStringLiteral("<?")); p >= 0) {
        const qsizetype f = AXML.indexOf(QStringLiteral("?>"), p);
        if (f >= 0)
            declaracao = AXML.mid(p, f - p + 2);
    }

    const QString fechamento = QStringLiteral("</") + AGrupo + u'>';
    const QString abertura = u'<' + AGrupo + QStringLiteral(" xmlns");
    if (const qsizetype p = AXML.indexOf(abertura); p >= 0) {
        const qsizetype f = AXML.indexOf(fechamento, p);
        if (f >= 0)
            return declaracao + AXML.mid(p, f + fechamento.size() - p);
    }

    const qsizetype p = InicioTag(AXML, AGrupo);
    if (p < 0)
        return QString();
    const qsizetype fimAbertura = AXML.indexOf(u'>', p);
    const qsizetype f = fimAbertura < 0 ? -1 : AXML.indexOf(fechamento, fimAbertura, Qt::CaseInsensitive);
    if (f < 0)
        return QString();
    const QString conteudo = AXML.mid(fimAbertura + 1, f - fimAbertura - 1);
    return declaracao + u'<' + AGrupo + QStringLiteral(" xmlns=\"") + ANameSpace + QStringLiteral("\">") + conteudo
        + fechamento;
}

QString CalcularHashCSRT(const QString& ACSRT, const QString& AChave)
{
    const QByteArray digest = QCryptographicHash::hash(ParaWindows1252(ACSRT + AChave), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toBase64());
}
