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
