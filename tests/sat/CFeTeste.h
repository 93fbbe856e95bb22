#pragma once
// What the CF-e tests share: the signed SAT samples of the reference folder, copies of written
// documents under build/artifacts/cfe/, and the outside tools that judge them (xmllint's
// canonical form, xmlsec1's signature check).

#include "tests/platform/security/FerramentasXmlTeste.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline QByteArray AmostraCFe(const QString& nome)
{
    QFile arquivo(PastaReferencia() + QStringLiteral("samples/cfe/") + nome);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

inline const QString kVendaAutorizada = QStringLiteral("cfe-sat-0.08_venda_autorizada_sat-teste.xml");
inline const QString kCancelamento = QStringLiteral("cfe-sat-0.07_cancelamento_sat-teste.xml");

// Saves a copy under build/artifacts/cfe/ and returns its path.
inline QString GravaArtefatoCFe(const QString& nome, const QByteArray& bytes)
{
    const QString pasta = PastaArtefatos() + QStringLiteral("cfe/");
    QDir().mkpath(pasta);
    QFile arquivo(pasta + nome);
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write(bytes);
    return pasta + nome;
}

// The canonical form (C14N 1.0) of a file by xmllint; empty when xmllint refuses it.
inline QByteArray CanonicoXmllint(const QString& arquivo)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmllint"), { QStringLiteral("--c14n"), arquivo });
    return r.Codigo == 0 ? r.Saida : QByteArray();
}

// xmlsec1 --verify of a saved CF-e (RSA-SHA256 over infCFe). The SAT's certificate chain (the
// tax authority's test CA) is not in the reference folder, so the chain is not checked: the
// signature value and the digest are. Empty when the signature verifies.
inline QString ErroAssinaturaCFe(const QString& arquivo)
{
    const TResultadoFerramenta r = RodaFerramenta(QStringLiteral("xmlsec1"),
        { QStringLiteral("--verify"), QStringLiteral("--insecure"), QStringLiteral("--id-attr:Id"),
            QStringLiteral("infCFe"), arquivo });
    return r.Codigo == 0 ? QString() : QString::fromUtf8(r.Erros) + QStringLiteral(" (exit %1)").arg(r.Codigo);
}
