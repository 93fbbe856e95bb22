/*
 * Runs the steps around a SOAP call that the NF-e and NFC-e services share, on top of
 * TDFeWebService. InicializarServico saves the SSL type and the header element, DefinirURL finds
 * address, action and version through LerServico, EnviarDados sends, and FinalizarServico restores
 * what was saved. The SSL settings, the status and the Integrador belong to the owner, so a change
 * made here is visible to whatever else uses that owner.
 */
#include "fiscal/services/TNFeWebService.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/TIntegradorDFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"

// The owner and its configuration are kept as references, so both must outlive the service.
TNFeWebService::TNFeWebService(TVEZuNFe& AOwner)
    : TDFeWebService(AOwner)
    , FPNFeOwner(AOwner)
    , FPConfiguracoesNFe(AOwner.Configuracoes())
{
    Layout = TLayOut::LayNfeStatusServico;
}

void TNFeWebService::Clear()
{
    TDFeWebService::Clear();
    Status = TStatusVEZuNFe::stIdle;
    // This setting lives in the owner's SSL object, so clearing one service sets it for the others
    // using that owner.
    FPNFeOwner.SSL.UseCertificateHTTP = true;
}

TnfModeloDF TNFeWebService::ModeloDFDaChave(const QString& AChave) const
{
    const QString chave = AChave.trimmed();
    // An empty key is not passed to the extraction; it falls through to the configured model, as
    // does a key with any model other than 55 or 65.
    const QString modelo = chave.isEmpty() ? QString() : ExtrairModeloChaveAcesso(chave);
    if (modelo == QLatin1String("55"))
        return TnfModeloDF::moNFe;
    if (modelo == QLatin1String("65"))
        return TnfModeloDF::moNFCe;
    return FPConfiguracoesNFe.Geral().ModeloDF();
}

void TNFeWebService::InicializarServico()
{
    TDFeWebService::InicializarServico();
    // FinalizarServico writes both saved values back, so it relies on this step having run.
    // Without it, the owner would get the initial LT_TLSv1_2 and the header element would become
    // empty.
    FOldSSLType = FPNFeOwner.SSL.SSLType;
    FOldHeaderElement = HeaderElement;
    if (FPConfiguracoesNFe.Geral().VersaoDF == TnfVersaoDF::ve400)
        HeaderElement.clear();
    FPNFeOwner.SetStatus(Status);
}

// The result stands in for the state in the services-table lookup, so a contingency emission type
// overrides the configured UF.
QString TNFeWebService::Autorizador(const QString& UF) const
{
    switch (FPConfiguracoesNFe.Geral().FormaEmissao) {
    case TnfTipoEmissao::teSVCAN:
        return QStringLiteral("SVC-AN");
    case TnfTipoEmissao::teSVCRS:
        return QStringLiteral("SVC-RS");
    default:
        return UF;
    }
}

TnfVersaoDF TNFeWebService::VersaoDoDocumento(double versao)
{
    // The bounds are exclusive and tested in ascending order: 3.1 itself gives ve310 and 3.05
    // gives ve300. A value that lost precision and sits just under 3.1 also gives ve300.
    if (versao < 3)
        return TnfVersaoDF::ve200;
    if (versao < 3.1)
        return TnfVersaoDF::ve300;
    if (versao < 4)
        return TnfVersaoDF::ve310;
    return TnfVersaoDF::ve400;
}

QString TNFeWebService::AtributoNameSpace()
{
    return QStringLiteral("xmlns=\"") + QLatin1String(NAMESPACE_NFE) + QLatin1Char('"');
}

void TNFeWebService::LerServico(TnfModeloDF Modelo, const QString& UF, TnfTipoAmbiente Ambiente, double VersaoBase)
{
    // The previous results are cleared first, so a lookup that throws does not leave the address
    // of an earlier service behind.
    VersaoServico.clear();
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    double versao = VersaoBase;
    FPNFeOwner.LerServicoDeParams(
        ModeloDFToNome(Modelo), UF, Ambiente, LayOutToServico(Layout), versao, URL, Servico, SoapAction);
    // Two fixed decimals turn 4 into "4.00", with a dot whatever the system locale.
    VersaoServico = QString::number(versao, 'f', 2);
}

void TNFeWebService::DefinirURL()
{
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    LerServico(conf.Geral().ModeloDF(), Autorizador(conf.WebServices().UF()), conf.WebServices().Ambiente,
        VersaoDFToDbl(conf.Geral().VersaoDF));
}

void TNFeWebService::DefinirParamsIntegrador()
{
    TDFeWebService::DefinirParamsIntegrador();
    if (TIntegradorDFe* integrador = FPNFeOwner.Integrador())
        integrador->NomeComponente = ModeloDFToNome(FPConfiguracoesNFe.Geral().ModeloDF()).toUpper();
}

void TNFeWebService::EnviarDados()
{
    TIntegradorDFe* integrador = FPNFeOwner.Integrador();
    // The configured model decides here, not the one in a key. Other models keep the Integrador
    // linked and use the inherited sending directly.
    if (!integrador || FPConfiguracoesNFe.Geral().ModeloDF() != TnfModeloDF::moNFe) {
        TDFeWebService::EnviarDados();
        return;
    }
    // An NF-e always goes over HTTPS: the Integrador is linked again afterwards, whatever happened.
    FPNFeOwner.SetIntegrador(nullptr);
    // The link is restored on both paths, and the exception is rethrown so that the caller still
    // sees the failure.
    try {
        TDFeWebService::EnviarDados();
    } catch (...) {
        FPNFeOwner.SetIntegrador(integrador);
        throw;
    }
    FPNFeOwner.SetIntegrador(integrador);
}

void TNFeWebService::FinalizarServico()
{
    FPNFeOwner.SSL.SSLType = FOldSSLType;
    HeaderElement = FOldHeaderElement;
    FPNFeOwner.SetStatus(TStatusVEZuNFe::stIdle);
}

QString TNFeWebService::GerarVersaoDadosSoap()
{
    // The configured lookup is only a fallback for when LerServico has not set a version. Its
    // result is kept and reused by later calls until LerServico clears it.
    if (VersaoServico.isEmpty())
        VersaoServico = FPNFeOwner.LerVersaoDeParams(Layout);
    return QStringLiteral("<versaoDados>") + VersaoServico + QStringLiteral("</versaoDados>");
}

void TNFeWebService::ParametrosIntegrador(const QString& NomeMetodo)
{
    // The qualified name bypasses virtual dispatch, so an override of DefinirParamsIntegrador can
    // call this method without recursing into itself.
    TNFeWebService::DefinirParamsIntegrador();
    TIntegradorDFe* integrador = FPNFeOwner.Integrador();
    if (!integrador)
        return;
    integrador->DefineParametro(QStringLiteral("versaoDados"), VersaoDFToStr(FPConfiguracoesNFe.Geral().VersaoDF));
    integrador->SetNomeMetodo(NomeMetodo, FPConfiguracoesNFe.WebServices().Ambiente == TnfTipoAmbiente::taHomologacao);
}

QString TNFeWebService::DataLog(const QDateTime& data, bool SempreData)
{
    if (!data.isValid())
        return SempreData ? QStringLiteral("00/00/0000 00:00:00") : QString();
    return data.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Copies the template piece by piece and searches only the template, from just after the last
// marker. "A=%s;B=%s" with the single value "1" gives "A=1;B=%s": markers without a value stay as
// they are, and surplus values are ignored.
QString TNFeWebService::FormataLog(const QString& modelo, const QStringList& valores)
{
    QString texto;
    qsizetype inicio = 0;
    for (const QString& valor : valores) {
        const qsizetype marca = modelo.indexOf(QLatin1String("%s"), inicio);
        if (marca < 0)
            break;
        texto += modelo.mid(inicio, marca - inicio) + valor;
        inicio = marca + 2;
    }
    return texto + modelo.mid(inicio);
}
