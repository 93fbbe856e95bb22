#include "fiscal/services/TRetEventoNFe.h"

#include "fiscal/model/ConversaoEventos.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/RespostaSoap.h"

bool TRetEventoNFe::LerXml()
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, XML);
        const TVEZuXmlNode* raiz = documento.Root();
        bool ok = false;
        const TVEZuXmlNode* evento = FilhoResposta(raiz, QStringLiteral("evento"));
        const TVEZuXmlNode* inf = FilhoResposta(evento, QStringLiteral("infEvento"));
        if (inf) {
            InfEvento.id = AtributoResposta(inf, QStringLiteral("Id"));
            InfEvento.tpAmb = StrToTipoAmbiente(ok, TextoResposta(inf, QStringLiteral("tpAmb")));
            InfEvento.CNPJ = TextoResposta(inf, QStringLiteral("CNPJ"));
            if (InfEvento.CNPJ.isEmpty())
                InfEvento.CNPJ = TextoResposta(inf, QStringLiteral("CPF"));
            InfEvento.chNFe = TextoResposta(inf, QStringLiteral("chNFe"));
            InfEvento.dhEvento = DataHoraResposta(inf, QStringLiteral("dhEvento"));
            InfEvento.tpEvento = StrToTpEventoNFe(ok, TextoResposta(inf, QStringLiteral("tpEvento")));
            InfEvento.nSeqEvento = InteiroResposta(inf, QStringLiteral("nSeqEvento"));
            InfEvento.versaoEvento = TextoResposta(inf, QStringLiteral("verEvento"));
            const TVEZuXmlNode* det = FilhoResposta(inf, QStringLiteral("detEvento"));
            InfEvento.detEvento.xCorrecao = TextoResposta(det, QStringLiteral("xCorrecao"));
            InfEvento.detEvento.xCondUso = TextoResposta(det, QStringLiteral("xCondUso"));
            InfEvento.detEvento.nProt = TextoResposta(det, QStringLiteral("nProt"));
            InfEvento.detEvento.xJust = TextoResposta(det, QStringLiteral("xJust"));
        }
        retEvento.clear();
        const TVEZuXMLNodeList& filhos = raiz->Childrens();
        for (int i = 0; i < filhos.Count(); ++i) {
            const TVEZuXmlNode* ret = filhos.GetItem(i);
            if (ret->NodeType() != TVEZuXmlNodeType::ntElement || ret->LocalName() != QLatin1String("retEvento"))
                continue;
            const TVEZuXmlNode* dados = FilhoResposta(ret, QStringLiteral("infEvento"));
            TRetEventoItem item;
            item.XML = ElementoAvulso(ret);
            item.Id = AtributoResposta(dados, QStringLiteral("Id"));
            item.tpAmb = StrToTipoAmbiente(ok, TextoResposta(dados, QStringLiteral("tpAmb")));
            item.verAplic = TextoResposta(dados, QStringLiteral("verAplic"));
            item.cOrgao = InteiroResposta(dados, QStringLiteral("cOrgao"));
            item.cStat = InteiroResposta(dados, QStringLiteral("cStat"));
            item.xMotivo = TextoResposta(dados, QStringLiteral("xMotivo"));
            item.chNFe = TextoResposta(dados, QStringLiteral("chNFe"));
            item.tpEvento = StrToTpEventoNFe(ok, TextoResposta(dados, QStringLiteral("tpEvento")));
            item.xEvento = TextoResposta(dados, QStringLiteral("xEvento"));
            item.nSeqEvento = InteiroResposta(dados, QStringLiteral("nSeqEvento"));
            item.CNPJDest = TextoResposta(dados, QStringLiteral("CNPJDest"));
            item.emailDest = TextoResposta(dados, QStringLiteral("emailDest"));
            item.dhRegEvento = DataHoraResposta(dados, QStringLiteral("dhRegEvento"));
            item.nProt = TextoResposta(dados, QStringLiteral("nProt"));
            retEvento.push_back(item);
        }
        if (!retEvento.empty()) {
            const TRetEventoItem& primeiro = retEvento.front();
            tpAmb = primeiro.tpAmb;
            verAplic = primeiro.verAplic;
            cOrgao = primeiro.cOrgao;
            cStat = primeiro.cStat;
            xMotivo = primeiro.xMotivo;
        }
        return inf != nullptr || !retEvento.empty();
    } catch (const std::exception&) {
        return false;
    }
}
