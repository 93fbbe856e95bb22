#include "fiscal/services/TConsReciDFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TextoFiscal.h"

TConsReciDFe::TConsReciDFe(const QString& AVersao, const QString& AtagGrupoMsg, const QString& ANameSpace)
    : Gerador(std::make_unique<TGerador>())
    , versao_(AVersao)
    , tagGrupoMsg_(AtagGrupoMsg)
    , nameSpace_(ANameSpace)
{
}

TConsReciDFe::~TConsReciDFe() = default;

bool TConsReciDFe::GerarXML()
{
    TGerador& g = *Gerador;
    g.ArquivoFormatoXML.clear();
    g.ListaDeAlertas.clear();
    g.wGrupo(QStringLiteral("consReci") + tagGrupoMsg_ + QLatin1Char(' ') + nameSpace_
        + AtributoXML(QStringLiteral("versao"), versao_));
    g.wCampo(TnfTipoCampo::tcStr, QStringLiteral("BP03"), QStringLiteral("tpAmb"), 1, 1, 1, TipoAmbienteToStr(tpAmb),
        QStringLiteral("Identificação do Ambiente"));
    g.wCampo(TnfTipoCampo::tcEsp, QStringLiteral("BP04"), QStringLiteral("nRec"), 15, 15, 1, nRec,
        QStringLiteral("Numero do recibo"));
    g.wGrupo(QStringLiteral("/consReci") + tagGrupoMsg_);
    return g.ListaDeAlertas.isEmpty();
}

QString TConsReciDFe::ObterNomeArquivo() const
{
    return ApenasDigitos(nRec) + QStringLiteral("-ped-rec.xml");
}
