/*
 * Looks up headers, parameters and parts of a recorded request by scanning its lists, where the
 * first match wins, and decodes the two kinds of Authorization header on top of Cabecalho.
 */
#include "tests/fakes/http/TRequisicaoRecebida.h"

QByteArray TRequisicaoRecebida::Cabecalho(const QByteArray& nome) const
{
    // An empty value and an absent header look the same here; TemCabecalho separates them.
    for (const auto& cabecalho : Cabecalhos) {
        if (cabecalho.first.compare(nome, Qt::CaseInsensitive) == 0)
            return cabecalho.second;
    }
    return QByteArray();
}

bool TRequisicaoRecebida::TemCabecalho(const QByteArray& nome) const
{
    for (const auto& cabecalho : Cabecalhos) {
        if (cabecalho.first.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TRequisicaoRecebida::Parametro(const QString& nome) const
{
    for (const auto& parametro : Parametros) {
        if (parametro.first == nome)
            return parametro.second;
    }
    return QString();
}

// The pointer leads into Partes, so it is valid only while this request lives and the list is
// unchanged.
const TParteRecebida* TRequisicaoRecebida::Parte(const QString& nome) const
{
    for (const TParteRecebida& parte : Partes) {
        if (parte.Nome == nome)
            return &parte;
    }
    return nullptr;
}

QString TRequisicaoRecebida::CredencialBasica() const
{
    const QByteArray valor = Cabecalho("Authorization");
    // The scheme is matched with its letter case; "Basic dTpw" leaves "dTpw", which decodes to
    // "u:p".
    if (!valor.startsWith("Basic "))
        return QString();
    return QString::fromUtf8(QByteArray::fromBase64(valor.mid(6).trimmed()));
}

QString TRequisicaoRecebida::TokenPortador() const
{
    const QByteArray valor = Cabecalho("Authorization");
    if (!valor.startsWith("Bearer "))
        return QString();
    return QString::fromUtf8(valor.mid(7).trimmed());
}
