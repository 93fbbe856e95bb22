/*
 * Prepares and reads the receipt query for its two derived classes. InicializarServico takes the
 * version from the first document, DefinirURL turns it into a layout and an address, and
 * DefinirServicoEAction names the service from that layout. LeResposta copies the answer's header
 * and leaves the protocols in the reader, while each derived class decides in TratarResposta what
 * the status means.
 */
#include "fiscal/services/TNFeServicoRecibo.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TConsReciDFe.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TRetConsReciDFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"

// The reader is created here, not left to LimpaCampos, because TNFeRetRecepcao::Clear reads it
// before calling LimpaCampos.
TNFeServicoRecibo::TNFeServicoRecibo(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais)
    : TNFeWebService(AOwner)
    , notasFiscais_(ANotasFiscais)
    , retorno_(std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe")))
{
}

TNFeServicoRecibo::~TNFeServicoRecibo() = default;

// The receipt number is not touched, so it survives a Clear between setting it and running the
// query. References from NFeRetorno do not survive, as the reader is replaced.
void TNFeServicoRecibo::LimpaCampos()
{
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xMsg.clear();
    cStat = 0;
    cMsg = 0;
    TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
    retorno_ = std::make_unique<TRetConsReciDFe>(QStringLiteral("NFe"));
}

void TNFeServicoRecibo::InicializarServico()
{
    VersaoDF = notasFiscais_.Count() > 0 ? VersaoDoDocumento(notasFiscais_.Items(0).NFe().infNFe.Versao)
                                         : FPConfiguracoesNFe.Geral().VersaoDF;
    TNFeWebService::InicializarServico();
    HeaderElement = VersaoDF < TnfVersaoDF::ve400 ? FOldHeaderElement : QString();
}

void TNFeServicoRecibo::DefinirURL()
{
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    TnfModeloDF modelo = conf.Geral().ModeloDF();
    int codigoUF = conf.WebServices().UFCodigo();
    if (notasFiscais_.Count() > 0) {
        const TNFe& nfe = notasFiscais_.Items(0).NFe();
        bool ok = false;
        modelo = StrToModeloDF(ok, QString::number(nfe.Ide.modelo));
        codigoUF = nfe.Ide.cUF;
    }
    TpAmb = conf.WebServices().Ambiente;
    // Uses the same test as the sending side, so a batch sent through the authorisation service is
    // queried at its matching return service, and an older one at NfeRetRecepcao2.
    Layout = TVEZuNFe::EhAutorizacao(VersaoDF, modelo, codigoUF) ? TLayOut::LayNfeRetAutorizacao
                                                                 : TLayOut::LayNfeRetRecepcao;
    LerServico(modelo, Autorizador(CodigoUFToUF(codigoUF)), TpAmb, VersaoDFToDbl(VersaoDF));
}

void TNFeServicoRecibo::DefinirServicoEAction()
{
    if (Layout != TLayOut::LayNfeRetAutorizacao) {
        Servico = GetUrlWsdl() + QStringLiteral("NfeRetRecepcao2");
        SoapAction = Servico;
    } else if (VersaoDF < TnfVersaoDF::ve400) {
        Servico = GetUrlWsdl() + QStringLiteral("NfeRetAutorizacao");
        SoapAction = Servico;
    } else {
        // In 4.00 a name that is already filled is kept and the default goes into an empty one;
        // the older services above overwrite both.
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeRetAutorizacao4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeRetAutorizacaoLote");
    }
}

void TNFeServicoRecibo::DefinirDadosMsg()
{
    TConsReciDFe pedido(VersaoServico, QStringLiteral("NFe"), AtributoNameSpace());
    pedido.tpAmb = TpAmb;
    pedido.nRec = recibo_;
    AjustarOpcoes(*pedido.Gerador->Opcoes);
    pedido.GerarXML();
    DadosMsg = pedido.Gerador->ArquivoFormatoXML;
}

void TNFeServicoRecibo::DefinirParamsIntegrador()
{
    ParametrosIntegrador(QStringLiteral("NfeRetAutorizacaoLote12"));
}

// Must run before a derived class tests cStat, which until then holds the value from LimpaCampos
// or an earlier answer.
void TNFeServicoRecibo::LeResposta()
{
    LerRetorno({ QStringLiteral("nfeRetAutorizacaoResult"), QStringLiteral("nfeRetAutorizacaoLoteResult"),
        QStringLiteral("nfeResultMsg"), QStringLiteral("nfeRetRecepcao2Result") });
    TRetConsReciDFe& r = *retorno_;
    r.Leitor.Arquivo = RetWS;
    r.LerXML();
    versao = r.versao;
    TpAmb = r.tpAmb;
    verAplic = r.verAplic;
    cStat = r.cStat;
    cUF = r.cUF;
    xMotivo = r.xMotivo;
    cMsg = r.cMsg;
    xMsg = r.xMsg;
    Msg = xMotivo;
}
