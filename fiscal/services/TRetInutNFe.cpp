/*
 * Fills the fields of a voiding answer from the text in XmlRetorno. LerXml parses the text, hands
 * the root to LerDaRaiz and turns a standard exception into a log entry and false; LerDaRaiz only
 * copies fields, so a reader that has already parsed a document can call it alone.
 */
#include "fiscal/services/TRetInutNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TVEZuXmlDocument.h"
#include "fiscal/services/RespostaSoap.h"

void TRetInutNFe::LerDaRaiz(const TVEZuXmlNode* raiz)
{
    versao = AtributoResposta(raiz, QStringLiteral("versao"));
    const TVEZuXmlNode* dados = FilhoResposta(raiz, QStringLiteral("retInutNFe"));
    if (!dados)
        dados = FilhoResposta(raiz, QStringLiteral("infInut"));
    // Without a data element only versao has been set: the other fields keep their earlier values
    // and LerXml still returns true. A true result therefore says that the text was read, not that
    // an answer was in it.
    if (!dados)
        return;
    bool ok = false;
    Id = AtributoResposta(dados, QStringLiteral("Id"));
    tpAmb = StrToTipoAmbiente(ok, TextoResposta(dados, QStringLiteral("tpAmb")));
    verAplic = TextoResposta(dados, QStringLiteral("verAplic"));
    cStat = InteiroResposta(dados, QStringLiteral("cStat"));
    xMotivo = TextoResposta(dados, QStringLiteral("xMotivo"));
    // Must be read before dhRecbto, whose conversion takes the state from this field.
    cUF = InteiroResposta(dados, QStringLiteral("cUF"));
    ano = InteiroResposta(dados, QStringLiteral("ano"));
    CNPJ = TextoResposta(dados, QStringLiteral("CNPJ"));
    if (CNPJ.isEmpty())
        CNPJ = TextoResposta(dados, QStringLiteral("CPF"));
    Modelo = InteiroResposta(dados, QStringLiteral("mod"));
    Serie = InteiroResposta(dados, QStringLiteral("serie"));
    nNFIni = InteiroResposta(dados, QStringLiteral("nNFIni"));
    nNFFin = InteiroResposta(dados, QStringLiteral("nNFFin"));
    // On the clock of the state's documents, whatever offset the authority wrote.
    dhRecbto = DataHoraRespostaNoFusoDaUF(dados, QStringLiteral("dhRecbto"), cUF);
    nProt = TextoResposta(dados, QStringLiteral("nProt"));
    xJust = TextoResposta(dados, QStringLiteral("xJust"));
}

bool TRetInutNFe::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TVEZuXmlDocument documento;
        CarregaResposta(documento, XmlRetorno);
        LerDaRaiz(documento.Root());
        return true;
    } catch (const std::exception&) {
        GravaRespostaNaoLida(QStringLiteral("TRetInutNFe"));
        return false;
    }
}
