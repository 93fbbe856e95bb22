#include "fiscal/services/TNFeEnvioWebService.h"

#include <QRegularExpression>

TNFeEnvioWebService::TNFeEnvioWebService(TVEZuNFe& AOwner)
    : TNFeWebService(AOwner)
{
    TNFeEnvioWebService::Clear();
}

void TNFeEnvioWebService::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stEnvioWebService;
    versao_.clear();
}

void TNFeEnvioWebService::DefinirURL()
{
    URL = URLEnvio;
}

void TNFeEnvioWebService::DefinirServicoEAction()
{
    SoapAction = SoapActionEnvio;
    Servico = SoapActionEnvio;
}

void TNFeEnvioWebService::DefinirDadosMsg()
{
    static const QRegularExpression atributo(QStringLiteral("\\sversao\\s*=\\s*[\"']([^\"']*)[\"']"));
    versao_ = atributo.match(XMLEnvio).captured(1);
    DadosMsg = XMLEnvio;
}

QString TNFeEnvioWebService::GerarVersaoDadosSoap()
{
    return QStringLiteral("<versaoDados>") + versao_ + QStringLiteral("</versaoDados>");
}

bool TNFeEnvioWebService::TratarResposta()
{
    LerRetorno({ QStringLiteral("Body") });
    return true;
}

QString TNFeEnvioWebService::GerarMsgErro(const std::exception&)
{
    return QStringLiteral("WebService: ") + Servico + QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.");
}
