// The SAT's network settings as the configuration text the device takes and gives.

#include "sat/TVEZuSATStatus.h"

#include <QRegularExpression>

namespace {

QString ModoIP(TVEZuSATModoIP modo)
{
    // DHCP shares the return after the switch, so a value outside the enumeration is also written
    // as DHCP.
    switch (modo) {
    case TVEZuSATModoIP::PPPoE:
        return QStringLiteral("PPPoE");
    case TVEZuSATModoIP::IPFIX:
        return QStringLiteral("IPFIX");
    case TVEZuSATModoIP::DHCP:
        break;
    }
    return QStringLiteral("DHCP");
}

QString Elemento(const char* nome, const QString& valor)
{
    const QString n = QLatin1String(nome);
    // Only the value is escaped, so an ampersand or angle bracket in it can't break the document;
    // nome is written as it stands and must be a valid element name.
    return QLatin1Char('<') + n + QLatin1Char('>') + valor.toHtmlEscaped() + QStringLiteral("</") + n
        + QLatin1Char('>');
}

QString Conteudo(const QString& xml, const char* nome)
{
    // Matches the first element of that name with no attributes and no child elements. Without a
    // match the captured text is empty, so a missing element and an empty one read alike.
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(nome)));
    return re.match(xml).captured(1).trimmed();
}

} // namespace

QString TVEZuSATRede::GerarXML() const
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><config>")
        + Elemento("tipoInter", QStringLiteral("ETHE")) + Elemento("tipoLan", ModoIP(tipoLan));
    // Addresses go out only with IPFIX; in the other modes they are omitted even when the fields
    // are filled.
    if (tipoLan == TVEZuSATModoIP::IPFIX)
        xml += Elemento("lanIP", lanIP) + Elemento("lanMask", lanMask) + Elemento("lanGW", lanGW)
            + Elemento("lanDNS1", lanDNS1) + Elemento("lanDNS2", lanDNS2);
    return xml + Elemento("proxy", QStringLiteral("0")) + QStringLiteral("</config>");
}

bool TVEZuSATRede::LerXML(const QString& xml)
{
    // Tested before the first assignment, which is what leaves the settings untouched when false
    // is returned.
    if (!xml.contains(QLatin1String("<config>")) || !xml.contains(QLatin1String("</config>")))
        return false;
    const QString modo = Conteudo(xml, "tipoLan");
    tipoLan = modo.compare(QLatin1String("PPPoE"), Qt::CaseInsensitive) == 0 ? TVEZuSATModoIP::PPPoE
        : modo.compare(QLatin1String("IPFIX"), Qt::CaseInsensitive) == 0     ? TVEZuSATModoIP::IPFIX
                                                                             : TVEZuSATModoIP::DHCP;
    // An absent address overwrites the old one with empty text: reading back what GerarXML wrote
    // for DHCP clears all five.
    lanIP = Conteudo(xml, "lanIP");
    lanMask = Conteudo(xml, "lanMask");
    lanGW = Conteudo(xml, "lanGW");
    lanDNS1 = Conteudo(xml, "lanDNS1");
    lanDNS2 = Conteudo(xml, "lanDNS2");
    return true;
}
