/*
 * Reads the answer to a batch sending from the text in Leitor.Arquivo into the public fields.
 * LerXml parses the text, checks the root element's name, then copies the batch status and the
 * receipt data; an exception on the way is recorded and becomes a false result.
 */
#include "fiscal/services/TretEnvNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/RespostaSoap.h"

bool TretEnvNFe::LerXml()
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, Leitor.Arquivo);
        const TVEZuXmlNode* raiz = documento.Root();
        // Another kind of answer is turned away before any field changes, and without a log entry.
        if (raiz->LocalName() != QLatin1String("retEnviNFe"))
            return false;
        bool ok = false;
        versao = AtributoResposta(raiz, QStringLiteral("versao"));
        tpAmb = StrToTipoAmbiente(ok, TextoResposta(raiz, QStringLiteral("tpAmb")));
        verAplic = TextoResposta(raiz, QStringLiteral("verAplic"));
        cStat = InteiroResposta(raiz, QStringLiteral("cStat"));
        xMotivo = TextoResposta(raiz, QStringLiteral("xMotivo"));
        cUF = InteiroResposta(raiz, QStringLiteral("cUF"));
        const TVEZuXmlNode* recibo = FilhoResposta(raiz, QStringLiteral("infRec"));
        infRec.nRec = TextoResposta(recibo, QStringLiteral("nRec"));
        // The receipt time is looked for directly under the root first, and inside infRec only
        // when that gives no valid date.
        infRec.dhRecbto = DataHoraResposta(raiz, QStringLiteral("dhRecbto"));
        if (!infRec.dhRecbto.isValid())
            infRec.dhRecbto = DataHoraResposta(recibo, QStringLiteral("dhRecbto"));
        infRec.tMed = InteiroResposta(recibo, QStringLiteral("tMed"));
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TretEnvNFe"));
        return false;
    }
}
