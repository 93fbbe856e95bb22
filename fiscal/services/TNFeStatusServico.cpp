/*
 * Asks whether the authority's service is running and keeps the answer's fields. The request is
 * built from the configuration; TratarResposta reads the reply, corrects the receipt time through
 * CorrigeRecebimento and may write the reported average time back to the configuration. That last
 * step reaches beyond this class, because TNFeRetRecepcao waits for that time before its first
 * query.
 */
#include "fiscal/services/TNFeStatusServico.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TConsStatServ.h"
#include "fiscal/services/TRetConsStatServ.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/Relogio.h"

#include <QTimeZone>
#include <QUrl>

#include <cstdlib>

namespace {

// The Brazilian summer time, which only these states kept, and which ended in 2019.
bool EmHorarioDeVerao(const QString& uf, const QDateTime& momento)
{
    static const QStringList estados = { QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("GO"),
        QStringLiteral("MG"), QStringLiteral("ES"), QStringLiteral("RJ"), QStringLiteral("SP"), QStringLiteral("PR"),
        QStringLiteral("SC"), QStringLiteral("RS"), QStringLiteral("DF") };
    if (!estados.contains(uf))
        return false;
    // The date and clock time are reinterpreted in the São Paulo zone, whatever zone the value
    // carried. For SP, noon on 10 January 2018 gives true and the same day in 2020 gives false. If
    // the system lacks the zone's data, the answer is false.
    const QTimeZone brasilia(QByteArrayLiteral("America/Sao_Paulo"));
    return brasilia.isValid() && brasilia.isDaylightTime(QDateTime(momento.date(), momento.time(), brasilia));
}

} // namespace

TNFeStatusServico::TNFeStatusServico(TVEZuNFe& AOwner)
    : TNFeWebService(AOwner)
{
    TNFeStatusServico::Clear();
}

void TNFeStatusServico::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stNFeStatusServico;
    Layout = TLayOut::LayNfeStatusServico;
    ArqEnv = QStringLiteral("ped-sta");
    ArqResp = QStringLiteral("sta");
    versao.clear();
    verAplic.clear();
    xMotivo.clear();
    xObs.clear();
    cStat = 0;
    dhRecbto = QDateTime();
    TMed = 0;
    dhRetorno = QDateTime();
    tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
}

void TNFeStatusServico::DefinirServicoEAction()
{
    const TGeralConfNFe& geral = FPConfiguracoesNFe.Geral();
    if (geral.VersaoDF == TnfVersaoDF::ve400) {
        if (Servico.isEmpty())
            Servico = GetUrlWsdl() + QStringLiteral("NFeStatusServico4");
        if (SoapAction.isEmpty())
            SoapAction = Servico + QStringLiteral("/nfeStatusServicoNF");
    } else if (FPConfiguracoesNFe.WebServices().UFCodigo() == 29 && geral.ModeloDF() == TnfModeloDF::moNFe
        && geral.VersaoDF == TnfVersaoDF::ve310 && geral.FormaEmissao == TnfTipoEmissao::teNormal) {
        Servico = GetUrlWsdl() + QStringLiteral("NfeStatusServico");
        SoapAction = Servico + QStringLiteral("/NfeStatusServicoNF");
    } else {
        Servico = GetUrlWsdl() + QStringLiteral("NfeStatusServico2");
        SoapAction = Servico;
    }
}

void TNFeStatusServico::DefinirDadosMsg()
{
    TConsStatServ pedido(VersaoServico, AtributoNameSpace(), QString(), true);
    // Read from the configuration and not from the members tpAmb and cUF, which TratarResposta
    // overwrites with the answer's values.
    pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    pedido.cUF = FPConfiguracoesNFe.WebServices().UFCodigo();
    DadosMsg = pedido.GerarXML();
}

void TNFeStatusServico::DefinirParamsIntegrador()
{
    ParametrosIntegrador(QStringLiteral("NfeStatusServico2Soap12"));
}

QDateTime TNFeStatusServico::CorrigeRecebimento(const QDateTime& recebimento) const
{
    if (!recebimento.isValid() || HostSVRS.isEmpty() || !QUrl(URL).host().endsWith(HostSVRS, Qt::CaseInsensitive))
        return recebimento;
    // Applies to hosts ending in HostSVRS. The gap is in whole minutes without sign: an answer of
    // 15:00 read at 14:01 is 59 minutes off and becomes 14:00 outside summer time, while one read
    // at 14:10 is 50 off and stays as it is.
    const qint64 minutos = std::llabs(recebimento.secsTo(Agora()) / 60);
    if (minutos > 50 && !EmHorarioDeVerao(CodigoUFToUF(cUF), recebimento))
        return recebimento.addSecs(-3600);
    return recebimento;
}

bool TNFeStatusServico::TratarResposta()
{
    LerRetorno({ QStringLiteral("nfeStatusServicoNF2Result"), QStringLiteral("NfeStatusServicoNFResult"),
        QStringLiteral("nfeResultMsg") });
    TRetConsStatServ resposta;
    resposta.XmlRetorno = RetWS;
    resposta.LerXml();
    versao = resposta.versao;
    tpAmb = resposta.tpAmb;
    verAplic = resposta.verAplic;
    cStat = resposta.cStat;
    xMotivo = resposta.xMotivo;
    cUF = resposta.cUF;
    // cUF must be assigned first, because the correction uses it to look up the state's summer
    // time.
    dhRecbto = CorrigeRecebimento(resposta.dhRecbto);
    TMed = resposta.tMed;
    dhRetorno = resposta.dhRetorno;
    xObs = resposta.xObs;
    Msg = xMotivo + QStringLiteral("\r\n") + xObs;
    TWebServicesConf& webServices = FPConfiguracoesNFe.WebServices();
    // Seconds become milliseconds: an average of 2 is stored as 2000, and zero or a negative value
    // as 0. This happens whatever status the answer carries.
    if (webServices.AjustaAguardaConsultaRet)
        webServices.AguardarConsultaRet = static_cast<unsigned>(TMed > 0 ? TMed : 0) * 1000U;
    return cStat == 107;
}

QString TNFeStatusServico::GerarMsgLog()
{
    return FormataLog(
        QStringLiteral("Versão Layout: %s \r\nAmbiente: %s\r\nVersão Aplicativo: %s \r\nStatus Código: %s\r\n"
                       "Status Descrição: %s\r\nUF: %s\r\nRecebimento: %s\r\nTempo Médio: %s\r\n"
                       "Retorno: %s\r\nObservação: %s\r\n"),
        { versao, TipoAmbienteToStr(tpAmb), verAplic, QString::number(cStat), xMotivo, CodigoUFToUF(cUF),
            DataLog(dhRecbto), QString::number(TMed), DataLog(dhRetorno), xObs });
}

// The exception's text is left out, so every failure that reaches this method gives the same
// message.
QString TNFeStatusServico::GerarMsgErro(const std::exception&)
{
    return QStringLiteral("WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.");
}
