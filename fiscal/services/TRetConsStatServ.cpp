/*
 * Reads a service status answer from XmlRetorno into plain fields, in one pass over the parsed
 * root. A reading that raises is reported and gives false.
 */
#include "fiscal/services/TRetConsStatServ.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/services/RespostaSoap.h"

TRetConsStatServ::TRetConsStatServ(const QString& AtagGrupoMsg)
    : tagGrupoMsg_(AtagGrupoMsg)
{
}

bool TRetConsStatServ::LerXml()
{
    // An empty text is turned away before parsing, so it is not reported as an unreadable answer.
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, XmlRetorno);
        // The root's name is not compared, so true means that the text was parsed, not that it was
        // a status answer.
        const TVEZuXmlNode* raiz = documento.Root();
        bool ok = false;
        versao = AtributoResposta(raiz, QStringLiteral("versao"));
        tpAmb = StrToTipoAmbiente(ok, TextoResposta(raiz, QStringLiteral("tpAmb")));
        verAplic = TextoResposta(raiz, QStringLiteral("verAplic"));
        cStat = InteiroResposta(raiz, QStringLiteral("cStat"));
        xMotivo = TextoResposta(raiz, QStringLiteral("xMotivo"));
        cUF = InteiroResposta(raiz, QStringLiteral("cUF"));
        dhRecbto = DataHoraResposta(raiz, QStringLiteral("dhRecbto"));
        tMed = InteiroResposta(raiz, QStringLiteral("tMed"));
        dhRetorno = DataHoraResposta(raiz, QStringLiteral("dhRetorno"));
        xObs = TextoResposta(raiz, QStringLiteral("xObs"));
        return true;
    } catch (const std::exception&) {
        // Fields assigned before the exception keep their new values.
        GravaRespostaNaoLida(QStringLiteral("TRetConsStatServ"));
        return false;
    }
}
