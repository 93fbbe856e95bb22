#include "fiscal/services/TRetConsReciDFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/model/TVEZuXmlNode.h"
#include "fiscal/services/RespostaSoap.h"

TProtDFeCollectionItem& TProtDFeCollection::New()
{
    itens_.push_back(std::make_unique<TProtDFeCollectionItem>());
    return *itens_.back();
}

TProtDFeCollectionItem& TProtDFeCollection::GetItem(int Index) const
{
    return *itens_.at(static_cast<size_t>(Index));
}

void TProtDFeCollection::SetItem(int Index, const TProtDFeCollectionItem& Value)
{
    *itens_.at(static_cast<size_t>(Index)) = Value;
}

TRetConsReciDFe::TRetConsReciDFe(const QString& AtagGrupoMsg)
    : tagGrupoMsg_(AtagGrupoMsg)
{
}

bool TRetConsReciDFe::LerXML()
{
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, Leitor.Arquivo);
        const TVEZuXmlNode* raiz = documento.Root();
        if (raiz->LocalName() != QStringLiteral("retConsReci") + tagGrupoMsg_)
            return false;
        bool ok = false;
        versao = AtributoResposta(raiz, QStringLiteral("versao"));
        tpAmb = StrToTipoAmbiente(ok, TextoResposta(raiz, QStringLiteral("tpAmb")));
        verAplic = TextoResposta(raiz, QStringLiteral("verAplic"));
        nRec = TextoResposta(raiz, QStringLiteral("nRec"));
        cStat = InteiroResposta(raiz, QStringLiteral("cStat"));
        xMotivo = TextoResposta(raiz, QStringLiteral("xMotivo"));
        cUF = InteiroResposta(raiz, QStringLiteral("cUF"));
        cMsg = InteiroResposta(raiz, QStringLiteral("cMsg"));
        xMsg = TextoResposta(raiz, QStringLiteral("xMsg"));
        if (cStat != 104)
            return true;
        const QString protocolo = QStringLiteral("prot") + tagGrupoMsg_;
        const TVEZuXMLNodeList& filhos = raiz->Childrens();
        for (int i = 0; i < filhos.Count(); ++i) {
            const TVEZuXmlNode* prot = filhos.GetItem(i);
            if (prot->NodeType() != TVEZuXmlNodeType::ntElement || prot->LocalName() != protocolo)
                continue;
            TProtDFeCollectionItem& item = ProtDFe.New();
            item.XMLprotDFe = ElementoAvulso(prot);
            const TVEZuXmlNode* inf = FilhoResposta(prot, QStringLiteral("infProt"));
            if (!inf)
                continue;
            item.Id = AtributoResposta(inf, QStringLiteral("Id"));
            item.tpAmb = StrToTipoAmbiente(ok, TextoResposta(inf, QStringLiteral("tpAmb")));
            item.verAplic = TextoResposta(inf, QStringLiteral("verAplic"));
            item.chDFe = TextoResposta(inf, QStringLiteral("ch") + tagGrupoMsg_);
            // On the document's own clock, as its emission is written.
            item.dhRecbto = DataHoraRespostaNoFusoDaChave(inf, QStringLiteral("dhRecbto"), item.chDFe);
            item.nProt = TextoResposta(inf, QStringLiteral("nProt"));
            item.digVal = TextoResposta(inf, QStringLiteral("digVal"));
            item.cStat = InteiroResposta(inf, QStringLiteral("cStat"));
            item.xMotivo = TextoResposta(inf, QStringLiteral("xMotivo"));
            item.cMSg = InteiroResposta(inf, QStringLiteral("cMsg"));
            item.xMsg = TextoResposta(inf, QStringLiteral("xMsg"));
        }
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TRetConsReciDFe"));
        return false;
    }
}
