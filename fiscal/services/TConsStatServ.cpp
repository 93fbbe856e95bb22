#include "fiscal/services/TConsStatServ.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "platform/os/Relogio.h"

TConsStatServ::TConsStatServ(
    const QString& AVersao, const QString& ANameSpace, const QString& AtagGrupoMsg, bool AGerarcUF)
    : versao_(AVersao)
    , nameSpace_(ANameSpace)
    , tagGrupoMsg_(AtagGrupoMsg)
    , gerarcUF_(AGerarcUF)
{
}

QString TConsStatServ::GerarXML() const
{
    QString texto = QStringLiteral("<consStatServ") + tagGrupoMsg_ + QLatin1Char(' ') + nameSpace_
        + QStringLiteral(" versao=\"") + versao_ + QStringLiteral("\">");
    texto += QStringLiteral("<tpAmb>") + TipoAmbienteToStr(tpAmb) + QStringLiteral("</tpAmb>");
    if (gerarcUF_)
        texto += QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
    texto += QStringLiteral("<xServ>STATUS</xServ>");
    return texto + QStringLiteral("</consStatServ") + tagGrupoMsg_ + QLatin1Char('>');
}

QString TConsStatServ::ObterNomeArquivo() const
{
    return Agora().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-ped-sta.xml");
}
