#include "core/TDMBancoXml.h"

TDMBancoXml* DMBancoXml = nullptr;

TDMBancoXml::TDMBancoXml(QObject* parent) : QObject(parent) {}

#include "platform/os/Relogio.h"

QString NomeBancoXmlAtual()
{
    const QDate hoje = Hoje();
    return QStringLiteral("BancoXML_%1_%2").arg(hoje.year()).arg(hoje.month() <= 6 ? QStringLiteral("01") : QStringLiteral("07"));
}
