#include "fiscal/services/TConsCad.h"

#include "fiscal/model/NamespaceNFe.h"

namespace {

QString Campo(const QString& tag, const QString& valor)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
}

} // namespace

QString TConsCad::GerarXML() const
{
    QString texto = QStringLiteral("<ConsCad xmlns=\"") + QLatin1String(NAMESPACE_NFE) + QStringLiteral("\" versao=\"")
        + Versao + QStringLiteral("\"><infCons>");
    texto += Campo(QStringLiteral("xServ"), QStringLiteral("CONS-CAD")) + Campo(QStringLiteral("UF"), UF);
    if (!IE.isEmpty())
        texto += Campo(QStringLiteral("IE"), IE);
    else if (!CNPJ.isEmpty())
        texto += Campo(QStringLiteral("CNPJ"), CNPJ);
    else
        texto += Campo(QStringLiteral("CPF"), CPF);
    return texto + QStringLiteral("</infCons></ConsCad>");
}
