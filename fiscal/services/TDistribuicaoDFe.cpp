#include "fiscal/services/TDistribuicaoDFe.h"

#include "fiscal/model/ConversaoEventos.h"
#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/TGerador.h"
#include "fiscal/model/TextoFiscal.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TDistDFeInt.h"
#include "fiscal/services/TVEZuDFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "platform/os/Relogio.h"

TDistribuicaoDFe::TDistribuicaoDFe(TVEZuNFe& AOwner)
    : TNFeWebService(AOwner)
{
    TDistribuicaoDFe::Clear();
}

void TDistribuicaoDFe::Clear()
{
    TNFeWebService::Clear();
    Status = TStatusVEZuNFe::stDistDFeInt;
    Layout = TLayOut::LayDistDFeInt;
    ArqEnv = QStringLiteral("con-dist-dfe");
    ArqResp = QStringLiteral("dist-dfe");
    BodyElement = QStringLiteral("nfeDistDFeInteresse");
    HeaderElement.clear();
    ret_ = TRetDistDFeInt(QStringLiteral("NFe"));
    listaArqs_.clear();
}

void TDistribuicaoDFe::DefinirURL()
{
    VersaoServico.clear();
    URL.clear();
    const TConfiguracoesNFe& conf = FPConfiguracoesNFe;
    LerServico(ModeloDFDaChave(chNFe), QStringLiteral("AN"), conf.WebServices().Ambiente,
        VersaoDFToDbl(conf.Geral().VersaoDF));
}

void TDistribuicaoDFe::DefinirServicoEAction()
{
    Servico = GetUrlWsdl() + QStringLiteral("NFeDistribuicaoDFe");
    SoapAction = Servico + QStringLiteral("/nfeDistDFeInteresse");
}

void TDistribuicaoDFe::DefinirDadosMsg()
{
    TDistDFeInt pedido(VersaoServico, AtributoNameSpace(), QStringLiteral("nfeDadosMsg"), QStringLiteral("consChNFe"),
        QStringLiteral("chNFe"), true);
    pedido.tpAmb = FPConfiguracoesNFe.WebServices().Ambiente;
    pedido.cUFAutor = cUFAutor;
    pedido.CNPJCPF = CNPJCPF;
    pedido.ultNSU = ultNSU.trimmed();
    pedido.NSU = NSU.trimmed();
    pedido.Chave = chNFe.trimmed();
    AjustarOpcoes(*pedido.Gerador().Opcoes);
    pedido.GerarXML();
    DadosMsg = pedido.Gerador().ArquivoFormatoXML;
}

QString TDistribuicaoDFe::PathDistribuicao(const TdocZipCollectionItem& item) const
{
    TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
    QDateTime data = item.resDFe.dhEmi;
    if (!data.isValid())
        data = item.resEvento.dhEvento;
    if (!data.isValid())
        data = item.procEvento.dhEvento;
    if (!arquivos.EmissaoPathNFe)
        data = Agora();
    switch (item.schema) {
    case TSchemaDFe::schresNFe:
    case TSchemaDFe::schprocNFe:
        return arquivos.GetPathDownload(item.resDFe.xNome, item.resDFe.CNPJCPF, item.resDFe.IE, data);
    case TSchemaDFe::schresEvento:
        return arquivos.GetPathDownloadEvento(
            item.resEvento.tpEvento, item.resDFe.xNome, item.resEvento.CNPJCPF, item.resDFe.IE, data);
    case TSchemaDFe::schprocEventoNFe:
        return arquivos.GetPathDownloadEvento(
            item.procEvento.tpEvento, item.resDFe.xNome, item.procEvento.CNPJ, item.resDFe.IE, data);
    default:
        return QString();
    }
}

bool TDistribuicaoDFe::TratarResposta()
{
    LerRetorno({ QStringLiteral("nfeDistDFeInteresseResult"), QStringLiteral("nfeResultMsg") });
    ret_ = TRetDistDFeInt(QStringLiteral("NFe"));
    ret_.XmlRetorno = RetWS;
    ret_.LerXml();
    listaArqs_.clear();
    const TArquivosConfNFe& arquivos = FPConfiguracoesNFe.Arquivos();
    for (TdocZipCollectionItem& item : ret_.docZip) {
        nomeArq_.clear();
        if (item.XML.isEmpty()) {
            item.NomeArq.clear();
            continue;
        }
        bool evento = false;
        switch (item.schema) {
        case TSchemaDFe::schresNFe:
            nomeArq_ = item.resDFe.chDFe + QStringLiteral("-resNFe.xml");
            break;
        case TSchemaDFe::schresEvento:
            nomeArq_ = ApenasDigitos(TpEventoToStr(item.resEvento.tpEvento) + item.resEvento.chDFe
                           + QStringLiteral("%1").arg(item.resEvento.nSeqEvento, 2, 10, QLatin1Char('0')))
                + QStringLiteral("-resEventoNFe.xml");
            evento = true;
            break;
        case TSchemaDFe::schprocNFe:
            nomeArq_ = item.resDFe.chDFe + QStringLiteral("-nfe.xml");
            break;
        case TSchemaDFe::schprocEventoNFe:
            nomeArq_ = ApenasDigitos(item.procEvento.Id) + QStringLiteral("-procEventoNFe.xml");
            evento = true;
            break;
        default:
            break;
        }
        const QString pasta = PathDistribuicao(item);
        const QString separador = pasta.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
        item.NomeArq = pasta + separador + nomeArq_;
        if (nomeArq_.isEmpty())
            continue;
        listaArqs_ << item.NomeArq;
        if (arquivos.Salvar && (!evento || arquivos.SalvarEvento))
            FPDFeOwner.Gravar(item.NomeArq, item.XML);
    }
    Msg = ret_.xMotivo;
    return ret_.cStat == 137 || ret_.cStat == 138;
}

QString TDistribuicaoDFe::GerarMsgLog()
{
    return FormataLog(QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                                     "Status Código: %s \r\nStatus Descrição: %s \r\nResposta: %s \r\n"
                                     "Último NSU: %s \r\nMáximo NSU: %s \r\n"),
        { ret_.versao, TipoAmbienteToStr(ret_.tpAmb), ret_.verAplic, QString::number(ret_.cStat), ret_.xMotivo,
            DataLog(ret_.dhResp), ret_.ultNSU, ret_.maxNSU });
}

QString TDistribuicaoDFe::GerarMsgErro(const std::exception&)
{
    return QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.");
}
