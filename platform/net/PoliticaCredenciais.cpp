/*
 * Decides whether an address may carry credentials: PermiteCredenciais takes scheme and host from
 * curl's parser and, for plain http, leaves the answer to HostRedeLoja, which judges the written
 * host without a name lookup.
 */
#include "platform/net/PoliticaCredenciais.h"

#include "platform/net/ExecucaoCurl.h"

#include <QHostAddress>

bool HostRedeLoja(const QString& host)
{
    QString nome = host.trimmed();
    // An IPv6 host comes in brackets: "[::1]" becomes "::1", which setAddress accepts.
    if (nome.startsWith(QLatin1Char('[')) && nome.endsWith(QLatin1Char(']')))
        nome = nome.mid(1, nome.size() - 2);
    if (nome.isEmpty())
        return false;
    QHostAddress endereco;
    if (endereco.setAddress(nome)) {
        if (endereco.isLoopback() || endereco.isLinkLocal())
            return true;
        if (endereco.protocol() == QAbstractSocket::IPv4Protocol) {
            return endereco.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
                || endereco.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
                || endereco.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
        }
        return endereco.isUniqueLocalUnicast();
    }
    return !nome.contains(QLatin1Char('.'));
}

bool PermiteCredenciais(const QString& endereco)
{
    // Read as the transfer reads it, whatever the number of slashes after the scheme.
    const TUrlCurl url = LeUrlCurl(endereco);
    // An address curl refuses gives an empty scheme and ends in false.
    const QString esquema = ParteUrlCurl(url, CURLUPART_SCHEME);
    if (esquema == QLatin1String("https"))
        return true;
    if (esquema == QLatin1String("http"))
        return HostRedeLoja(ParteUrlCurl(url, CURLUPART_HOST));
    return false;
}
