/*
 * Queries a state's taxpayer registry for one identifier: a state registration, a CNPJ or a CPF.
 * The setters keep at most one identifier filled, and DefinirDadosMsg sends whichever that is. UF
 * chooses the address and the header and, with the layout version, the shape of the SOAP body, so
 * InicializarServico changes BodyElement for the call and FinalizarServico puts it back.
 * TratarResposta copies the answer's main fields and keeps the whole of it in ret_.
 */
#include "fiscal/services/TNFeConsultaCadastro.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TConsCad.h"
#include "fiscal/services/TWebServicesConf.h"

#include <algorithm>

TNFeConsultaCadastro::TNFeConsultaCadastro(TVEZuNFe& AOwner)
    : TNFeWebService(AOwner)
{
    TNFeConsultaCadastro::Clear();
}

void TNFeConsultaCadastro::SetIE(const QString& valor)
{
    // An empty value clears only this identifier; the other two are emptied just when a real one
    // arrives. Assigning three fields in a row, two of them empty, thus keeps the filled one
    // whatever the order.
    ie_ = valor;
    if (!valor.isEmpty()) {
        cnpj_.clear();
        cpf_.clear();
    }
}

void TNFeConsultaCadastro::SetCNPJ(const QString& valor)
{
    cnpj_ = valor;
    if (!valor.isEmpty()) {
        ie_.clear();
        cpf_.clear();
    }
}

void TNFeConsultaCadastro::SetCPF(const QString& valor)
{
    cpf_ = valor;
    if (!valor.isEmpty()) {
        ie_.clear();
        cnpj_.clear();
    }
}

void TNFeConsultaCadastro::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stNFeCadastro;
    Layout = TLayOut::LayNfeCadastro;
    ArqEnv = QStringLiteral("ped-cad");
    ArqResp = QStringLiteral("cad");
    verAplic.clear();
    xMotivo.clear();
    versao.clear();
    cStat = 0;
    DhCons = QDateTime();
    // Until an answer arrives this is the configured state, even when UF names another one.
    cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
    ret_ = TRetConsCad();
}

bool TNFeConsultaCadastro::CorpoConsultaCadastro() const
{
    // The comparison ignores case, so "mt" is also the exception. The answer governs both the body
    // element and the nfeDadosMsg wrapper, which have to agree.
    return FPConfiguracoesNFe.Geral().VersaoDF == TnfVersaoDF::ve400 && UF.toUpper() != QLatin1String("MT");
}

void TNFeConsultaCadastro::InicializarServico()
{
    TNFeWebService::InicializarServico();
    // The value is saved after the base class has prepared the service and before it is replaced,
    // so FinalizarServico restores what the base left.
    oldBodyElement_ = BodyElement;
    if (CorpoConsultaCadastro())
        BodyElement = QStringLiteral("consultaCadastro");
}

void TNFeConsultaCadastro::FinalizarServico()
{
    TNFeWebService::FinalizarServico();
    BodyElement = oldBodyElement_;
}

void TNFeConsultaCadastro::DefinirURL()
{
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    // The configured state is written into UF itself, because the message and the header read it
    // later. As Clear does not empty it, it stays for the following queries.
    if (UF.isEmpty())
        UF = conf.WebServices().UF();
    LerServico(conf.Geral().ModeloDF(), UF, conf.WebServices().Ambiente, VersaoDFToDbl(conf.Geral().VersaoDF));
}

void TNFeConsultaCadastro::DefinirServicoEAction()
{
    // In layout 4.00 names already filled are respected; in earlier layouts both are set anew, and
    // the action equals the service.
    if (FPConfiguracoesNFe.Geral().VersaoDF == TnfVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("CadConsultaCadastro4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/consultaCadastro");
    } else {
        Servico = GetUrlWsdl() + QStringLiteral("CadConsultaCadastro2");
        SoapAction = Servico;
    }
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad pedido;
    // The three identifiers are handed over as they are, since the setters have already emptied
    // the unused ones.
    pedido.UF = UF;
    pedido.IE = ie_;
    pedido.CNPJ = cnpj_;
    pedido.CPF = cpf_;
    pedido.Versao = VersaoServico;
    DadosMsg = pedido.GerarXML();
    // BodyElement is then consultaCadastro, so the message needs its own nfeDadosMsg element
    // inside it.
    if (CorpoConsultaCadastro())
        DadosMsg = QStringLiteral("<nfeDadosMsg>") + DadosMsg + QStringLiteral("</nfeDadosMsg>");
}

void TNFeConsultaCadastro::DefinirParamsIntegrador()
{
    ParametrosIntegrador(QStringLiteral("CadConsultaCadastro2Soap12"));
}

QString TNFeConsultaCadastro::GerarUFSoap()
{
    // A negative code from the conversion is sent as 0, which keeps the element a plain number.
    return QStringLiteral("<cUF>") + QString::number(std::max(UFToCodigoUF(UF), 0)) + QStringLiteral("</cUF>");
}

bool TNFeConsultaCadastro::TratarResposta()
{
    LerRetorno({ QStringLiteral("consultaCadastroResult"), QStringLiteral("consultaCadastro2Result"),
        QStringLiteral("nfeResultMsg"), QStringLiteral("consultaCadastro4Result") });
    // A new object is filled so that nothing from an earlier answer, such as its list of
    // taxpayers, mixes with this one.
    ret_ = TRetConsCad();
    ret_.XmlRetorno = RetWS;
    ret_.LerXML();
    versao = ret_.versao;
    verAplic = ret_.verAplic;
    cStat = ret_.cStat;
    xMotivo = ret_.xMotivo;
    DhCons = ret_.dhCons;
    cUF = ret_.cUF;
    Msg = xMotivo;
    // Only 111 and 112 count as success. With another status the caller gets false, yet the fields
    // above still hold the answer and its reason.
    return cStat == 111 || cStat == 112;
}

QString TNFeConsultaCadastro::GerarMsgLog()
{
    // Values go in by position, in the order of the placeholders.
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\n"
                                     "Status Descrição: %s \r\nUF: %s \r\nConsulta: %s \r\n"),
        { versao, verAplic, QString::number(cStat), xMotivo, CodigoUFToUF(cUF), DataLog(DhCons, true) });
}
