/*
 * Looks things up in an answer already in memory; CorpoTexto picks the charset through Cabecalho,
 * whose name comparison ignores letter case.
 */
#include "platform/net/TRespostaHttp.h"

QByteArray TRespostaHttp::Cabecalho(const QByteArray& nome) const
{
    for (const auto& cabecalho : Cabecalhos) {
        if (cabecalho.first.compare(nome, Qt::CaseInsensitive) == 0)
            return cabecalho.second;
    }
    return QByteArray();
}

QString TRespostaHttp::CorpoTexto() const
{
    // Lowered so that "charset=ISO-8859-1" matches too.
    const QByteArray tipo = Cabecalho("Content-Type").toLower();
    if (tipo.contains("charset=iso-8859-1") || tipo.contains("charset=latin1"))
        return QString::fromLatin1(Corpo);
    return QString::fromUtf8(Corpo);
}
