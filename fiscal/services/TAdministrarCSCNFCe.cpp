#include "fiscal/services/TAdministrarCSCNFCe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/services/TAdmCSCNFCe.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TWebServicesConf.h"

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TVEZuNFe& AOwner)
    : TNFeWebService(AOwner)
{
    TAdministrarCSCNFCe::Clear();
}

void TAdministrarCSCNFCe::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stAdmCSCNFCe;
    Layout = TLayOut::LayAdministrarCSCNFCe;
    ArqEnv = QStringLiteral("ped-csc");
    ArqResp = QStringLiteral("csc");
    ret_ = TRetAdmCSCNFCe();
}

void TAdministrarCSCNFCe::DefinirServicoEAction()
{
    Servico = GetUrlWsdl() + QStringLiteral("CscNFCe");
    SoapAction = Servico + QStringLiteral("/admCscNFCe");
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    TAdmCSCNFCe pedido;
    pedido.Versao = VersaoServico;
    pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    pedido.raizCNPJ = RaizCNPJ;
    pedido.indOP = indOP;
    pedido.idCsc = idCsc;
    pedido.codigoCsc = codigoCsc;
    AjustarOpcoes(*pedido.Gerador().Opcoes);
    pedido.GerarXML();
    DadosMsg = pedido.Gerador().ArquivoFormatoXML;
}

bool TAdministrarCSCNFCe::TratarResposta()
{
    LerRetorno({ QStringLiteral("cscNFCeResult"), QStringLiteral("nfeResultMsg") });
    ret_ = TRetAdmCSCNFCe();
    ret_.XmlRetorno = RetWS;
    ret_.LerXml();
    Msg = ret_.xMotivo;
    return ret_.cStat >= 150 && ret_.cStat <= 153;
}

QString TAdministrarCSCNFCe::GerarMsgLog()
{
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nStatus Código: %s \r\n"
                                     "Status Descrição: %s \r\n"),
        { ret_.versao, TipoAmbienteToStr(ret_.tpAmb), QString::number(ret_.cStat), ret_.xMotivo });
}

QString TAdministrarCSCNFCe::GerarMsgErro(const std::exception&)
{
    return QStringLiteral("WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.");
}
