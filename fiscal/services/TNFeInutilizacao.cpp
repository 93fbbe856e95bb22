/*
 * Asks the tax authority's web service to void a range of invoice numbers and archives the
 * outcome. The request is built from the number range, the justification and the configuration,
 * then signed; the reply is copied into fields that the log message reads. Steps pass data through
 * members: DefinirDadosMsg must run before TratarResposta, which needs the ID for the file name
 * and the request text for the archived document.
 */
#include "fiscal/services/TNFeInutilizacao.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TRetInutNFe.h"
#include "fiscal/services/TVEZuNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "fiscal/services/TinutNFe.h"

TNFeInutilizacao::TNFeInutilizacao(TVEZuNFe& AOwner)
    : TNFeWebService(AOwner)
{
    TNFeInutilizacao::Clear();
}

// The length is measured after trimming, so padding does not help: ten spaces around "erro" still
// count as 4 and are refused, while exactly 15 characters pass. A refused text leaves the earlier
// justification in place.
void TNFeInutilizacao::SetJustificativa(const QString& AValor)
{
    const QString texto = AValor.trimmed();
    // Refused through the component's exception; when its log handler takes it, nothing is stored.
    if (texto.isEmpty())
        FPDFeOwner.GerarException(
            QStringLiteral("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica"));
    else if (texto.size() < 15)
        FPDFeOwner.GerarException(QStringLiteral("A Justificativa para Inutilização de numeração da Nota Fiscal "
                                                 "Eletronica deve ter no minimo 15 caracteres"));
    else
        justificativa_ = texto;
}

// The base is cleared first so that the values set here stand. The request data (Ano, CNPJ,
// Modelo, Serie, the number range and the justification) is not reset here.
void TNFeInutilizacao::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stNFeInutilizacao;
    Layout = TLayOut::LayNfeInutilizacao;
    ArqEnv = QStringLiteral("ped-inu");
    ArqResp = QStringLiteral("inu");
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    Protocolo.clear();
    XML_ProcInutNFe.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    // Environment and state code start from the configuration; TratarResposta later replaces them
    // with those in the reply.
    TpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

void TNFeInutilizacao::DefinirURL()
{
    TnfModeloDF modelo = TnfModeloDF::moNFe;
    // Model 55 keeps the initial moNFe and 65 switches to moNFCe; other numbers go to Recusar.
    if (Modelo == 65)
        modelo = TnfModeloDF::moNFCe;
    else if (Modelo != 55)
        Recusar(QStringLiteral("Modelo Inválido: ") + QString::number(Modelo));
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    Layout = TLayOut::LayNfeInutilizacao;
    LerServico(modelo, conf.WebServices().UF(), conf.WebServices().Ambiente, VersaoDFToDbl(conf.Geral().VersaoDF));
}

// Servico is settled before SoapAction because the action is built from it. Under ve400, values
// already filled are kept: a preset Servico with an empty SoapAction gets the suffix
// "/nfeInutilizacaoNF".
void TNFeInutilizacao::DefinirServicoEAction()
{
    const TGeralConfNFe& geral = FPConfiguracoesNFe.Geral();
    if (geral.VersaoDF == TnfVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeInutilizacao4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeInutilizacaoNF");
        return;
    }
    // All four conditions must hold. Model 65 with the same state code falls through to
    // NfeInutilizacao2.
    if (FPConfiguracoesNFe.WebServices().UFCodigo() == 29 && Modelo == 55 && geral.VersaoDF == TnfVersaoDF::ve310
        && geral.FormaEmissao == TnfTipoEmissao::teNormal) {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NfeInutilizacao");
        SoapAction = Servico + QStringLiteral("/NfeInutilizacao");
        return;
    }
    // Unlike the cases above, this one replaces whatever Servico held, and the action carries no
    // method suffix.
    Servico = GetUrlWsdl() + QStringLiteral("NfeInutilizacao2");
    SoapAction = Servico;
}

void TNFeInutilizacao::DefinirDadosMsg()
{
    TinutNFe pedido;
    pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    pedido.cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
    pedido.ano = Ano;
    pedido.CNPJ = CNPJ;
    pedido.modelo = Modelo;
    pedido.serie = Serie;
    pedido.nNFIni = NumeroInicial;
    pedido.nNFFin = NumeroFinal;
    pedido.xJust = justificativa_;
    pedido.Versao = VersaoServico;
    const QString texto = pedido.GerarXML();
    AssinarXML(texto, QStringLiteral("inutNFe"), QStringLiteral("infInut"),
        QStringLiteral("Falha ao assinar Inutilização Nota Fiscal Eletrônica "));
    // Kept because GerarPrefixoArquivo takes the digits of the ID as the start of the archive file
    // name.
    ID = pedido.ID;
}

void TNFeInutilizacao::DefinirParamsIntegrador()
{
    ParametrosIntegrador(QStringLiteral("NfeInutilizacao2Soap12"));
}

QString TNFeInutilizacao::GerarPrefixoArquivo()
{
    return ApenasDigitos(ID).trimmed();
}

QString TNFeInutilizacao::PathInutilizacao() const
{
    TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
    return arquivos.GetPathInu(arquivos.SepararPorCNPJ ? CNPJ : QString());
}

// Codes 102 and 563 both build the archived document, but only 102 returns true, so a false result
// can still leave a file behind.
bool TNFeInutilizacao::TratarResposta()
{
    LerRetorno({ QStringLiteral("nfeInutilizacaoNF2Result"), QStringLiteral("nfeInutilizacaoNFResult"),
        QStringLiteral("nfeResultMsg") });
    TRetInutNFe resposta;
    resposta.XmlRetorno = RetWS;
    resposta.LerXml();
    versao = resposta.versao;
    TpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    xMotivo = resposta.xMotivo;
    cUF = resposta.cUF;
    dhRecbto = resposta.dhRecbto;
    Protocolo = resposta.nProt;
    Msg = xMotivo;
    if (cStat == 102 || cStat == 563) {
        QString pedido = DadosMsg.trimmed();
        // The wrapper brings its own XML declaration, and XML allows one only at the very start,
        // so the request's is cut off: the text resumes right after "?>".
        if (pedido.startsWith(QLatin1String("<?xml")))
            pedido = pedido.mid(pedido.indexOf(QLatin1String("?>")) + 2);
        XML_ProcInutNFe = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutNFe versao=\"")
            + VersaoServico + QStringLiteral("\" ") + AtributoNameSpace() + QLatin1Char('>') + pedido + RetWS
            + QStringLiteral("</ProcInutNFe>");
        QString pasta = PathInutilizacao();
        if (!pasta.endsWith(QLatin1Char('/')))
            pasta += QLatin1Char('/');
        // The name is set even when Salvar is off; only the writing depends on that option.
        NomeArquivo = pasta + GerarPrefixoArquivo() + QStringLiteral("-procInutNFe.xml");
        if (FPConfiguracoesNFe.Arquivos().Salvar)
            FPNFeOwner.Gravar(NomeArquivo, XML_ProcInutNFe);
    }
    return cStat == 102;
}

QString TNFeInutilizacao::GerarMsgLog()
{
    // The values fill the %s marks by position, so text and list must be changed together.
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                     "Status Código: %s \r\nStatus Descrição: %s \r\nUF: %s \r\nRecebimento: %s \r\n"),
        { versao, TipoAmbienteToStr(TpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFToUF(cUF),
            DataLog(dhRecbto) });
}
