#pragma once
// What the signing tests share: files of the reference folder, temporary files, and the outside
// tools (xmlsec1, openssl, xmllint) that judge our output.

#include "tests/support/CaminhosTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

struct TResultadoFerramenta {
    int Codigo = -1;
    QByteArray Saida;
    QByteArray Erros;
};

inline TResultadoFerramenta RodaFerramenta(
    const QString& programa, const QStringList& argumentos, const QString& pasta = QString())
{
    QProcess processo;
    if (!pasta.isEmpty())
        processo.setWorkingDirectory(pasta);
    processo.start(programa, argumentos);
    TResultadoFerramenta r;
    if (!processo.waitForFinished(60000))
        return r;
    r.Codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    r.Saida = processo.readAllStandardOutput();
    r.Erros = processo.readAllStandardError();
    return r;
}

inline QString LeTexto(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(arquivo.readAll());
}

inline void GravaTexto(const QString& caminho, const QString& texto)
{
    QFile arquivo(caminho);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(texto.toUtf8());
}

inline QString Amostra(const QString& relativo)
{
    return LeTexto(PastaReferencia() + QStringLiteral("samples/") + relativo);
}

inline QString Schema(const QString& nome)
{
    return PastaReferencia() + QStringLiteral("schemas/nfe-pl009/") + nome;
}

// The text without its Signature element (the form that was signed).
inline QString SemAssinatura(const QString& xml)
{
    QString texto = xml;
    texto.remove(
        QRegularExpression(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">.*?</Signature>"),
            QRegularExpression::DotMatchesEverythingOption));
    return texto;
}

// xmlsec1's command line wraps Base64 values at 64 columns; ours keeps each value on one line.
inline QString SemQuebrasBase64(const QString& xml)
{
    QString texto = xml;
    for (const char* elemento : { "SignatureValue", "X509Certificate", "DigestValue" }) {
        const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(elemento)));
        QString resultado;
        qsizetype ultimo = 0;
        auto it = re.globalMatch(texto);
        while (it.hasNext()) {
            const auto m = it.next();
            resultado += texto.mid(ultimo, m.capturedStart(1) - ultimo);
            resultado += m.captured(1).remove('\n');
            ultimo = m.capturedEnd(1);
        }
        resultado += texto.mid(ultimo);
        texto = resultado;
    }
    return texto;
}

// The empty enveloped signature (C14N 1.0, RSA-SHA1, SHA-1) that refers to `uri`.
inline QString ModeloVazio(const QString& uri)
{
    return QStringLiteral(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"%1\"><Transforms><Transform "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue></Reference></SignedInfo>"
        "<SignatureValue></SignatureValue><KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo>"
        "</Signature>")
        .arg(uri);
}
