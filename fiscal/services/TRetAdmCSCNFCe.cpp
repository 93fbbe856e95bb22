#include "fiscal/services/TRetAdmCSCNFCe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlListas.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/RespostaSoap.h"

bool TRetAdmCSCNFCe::LerXml()
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, XmlRetorno);
        const TVEZuXmlNode* raiz = documento.Root();
        if (!raiz || raiz->LocalName() != QLatin1String("retAdmCscNFCe"))
            return false;
        bool ok = false;
        versao = AtributoResposta(raiz, QStringLiteral("versao"));
        tpAmb = StrToTipoAmbiente(ok, TextoResposta(raiz, QStringLiteral("tpAmb")));
        indOP = StrToIndOperacao(ok, TextoResposta(raiz, QStringLiteral("indOp")));
        cStat = InteiroResposta(raiz, QStringLiteral("cStat"));
        xMotivo = TextoResposta(raiz, QStringLiteral("xMotivo"));
        dadosCsc.clear();
        for (const TVEZuXmlNode* dados : raiz->Childrens().FindAllAnyNs(QStringLiteral("dadosCsc")))
            dadosCsc.push_back(
                { InteiroResposta(dados, QStringLiteral("idCsc")), TextoResposta(dados, QStringLiteral("codigoCsc")) });
        if (dadosCsc.empty())
            dadosCsc.emplace_back();
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TRetAdmCSCNFCe"));
        return false;
    }
}
