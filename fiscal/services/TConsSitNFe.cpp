#include "fiscal/services/TConsSitNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TextoFiscal.h"

TConsSitNFe::TConsSitNFe()
    : Gerador(std::make_unique<TGerador>())
{
}

TConsSitNFe::~TConsSitNFe() = default;

bool TConsSitNFe::GerarXML()
{
    TGerador& g = *Gerador;
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    g.wGrupo(QStringLiteral("consSitNFe") + AtributoXML(QStringLiteral("xmlns"), QLatin1String(NAMESPACE_NFE))
        + AtributoXML(QStringLiteral("versao"), Versao));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("EP03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
        QStringLiteral("Identificação do Ambiente"));
    g.wCampo(
        TnfTipoCampo::tcStr, QStringLiteral("EP04"), QStringLiteral("xServ"), 9, 9, 1, QStringLiteral("CONSULTAR"));
    g.wCampo(TnfTipoCampo::tcEsp, QStringLiteral("EP05"), QStringLiteral("chNFe"), 44, 44, 1, chNFe,
        QStringLiteral("Chave da NFe"));
    g.wGrupo(QStringLiteral("/consSitNFe"));
    return g.ListaDeAlertas.isEmpty();
}

QString TConsSitNFe::ObterNomeArquivo() const
{
    return ApenasDigitos(chNFe) + QStringLiteral("-ped-sit.xml");
}
