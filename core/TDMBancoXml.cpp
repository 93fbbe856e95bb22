/*
 * Derives the names of the half-yearly XML databases from a date; the module object itself keeps
 * no data.
 */
#include "core/TDMBancoXml.h"

TDMBancoXml* DMBancoXml = nullptr;

TDMBancoXml::TDMBancoXml(QObject* parent)
    : QObject(parent)
{
}

#include "platform/os/Relogio.h"

QString NomeBancoXmlAtual()
{
    return NomeBancoXml(Hoje());
}

QString NomeBancoXml(const QDate& data)
{
    return QStringLiteral("BancoXML_%1_%2")
        .arg(data.year())
        .arg(data.month() <= 6 ? QStringLiteral("01") : QStringLiteral("07"));
}

QString NomeBancoXmlAnterior()
{
    // One reading serves both month and year: 10 March 2024 gives BancoXML_2023_07, 10 September
    // 2024 gives BancoXML_2024_01.
    const QDate hoje = Hoje();
    if (hoje.month() <= 6)
        return QStringLiteral("BancoXML_%1_07").arg(hoje.year() - 1);
    return QStringLiteral("BancoXML_%1_01").arg(hoje.year());
}
