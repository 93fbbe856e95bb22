#include "fiscal/services/TVEZuNFe.h"

#include "fiscal/model/ConversaoIdentificacao.h"
#include "fiscal/model/ConversaoServicos.h"
#include "fiscal/model/NamespaceNFe.h"
#include "fiscal/services/TWebServicesConf.h"

TVEZuNFe::TVEZuNFe()
    : TVEZuDFe(&TVEZuNFe::CreateConfiguracoes)
{
    SSL.NameSpaceURI = GetNameSpaceURI();
}

std::unique_ptr<TConfiguracoes> TVEZuNFe::CreateConfiguracoes(TVEZuDFe& AOwner)
{
    return std::make_unique<TConfiguracoesNFe>(&AOwner);
}

QString TVEZuNFe::GetNomeModeloDFe() const
{
    return ModeloDFToNome(Configuracoes().Geral().ModeloDF());
}

QString TVEZuNFe::GetNameSpaceURI() const
{
    return QString::fromLatin1(NAMESPACE_NFE);
}

QString TVEZuNFe::NomeServicoToNomeSchema(const QString& NomeServico) const
{
    bool ok = false;
    const TLayOut layout = ServicoToLayOut(ok, NomeServico);
    if (!ok)
        return QString();
    return SchemaNFeToStr(LayOutToSchema(layout));
}

void TVEZuNFe::LerServicoDeParams(
    TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico, QString& SoapAction)
{
    const TConfiguracoesNFe& conf = Configuracoes();
    QString autorizador;
    switch (conf.Geral().FormaEmissao) {
    case TnfTipoEmissao::teSVCAN:
        autorizador = QStringLiteral("SVC-AN");
        break;
    case TnfTipoEmissao::teSVCRS:
        autorizador = QStringLiteral("SVC-RS");
        break;
    default:
        autorizador = conf.WebServices().UF();
        break;
    }
    Versao = VersaoDFToDbl(conf.Geral().VersaoDF);
    URL.clear();
    Servico.clear();
    SoapAction.clear();
    TVEZuDFe::LerServicoDeParams(GetNomeModeloDFe(), autorizador, conf.WebServices().Ambiente,
        LayOutToServico(LayOutServico), Versao, URL, Servico, SoapAction);
}

QString TVEZuNFe::LerVersaoDeParams(TLayOut LayOutServico)
{
    const TConfiguracoesNFe& conf = Configuracoes();
    const double versao = TVEZuDFe::LerVersaoDeParams(GetNomeModeloDFe(), conf.WebServices().UF(),
        conf.WebServices().Ambiente, LayOutToServico(LayOutServico), VersaoDFToDbl(conf.Geral().VersaoDF));
    return QString::number(versao, 'f', 2);
}

TnfVersaoQrCode TVEZuNFe::AjustarVersaoQRCode(TnfVersaoQrCode AVersaoQRCode, TnfVersaoDF AVersaoXML) const
{
    if (AVersaoXML <= TnfVersaoDF::ve310)
        return TnfVersaoQrCode::veqr000;
    if (AVersaoQRCode == TnfVersaoQrCode::veqr000 || AVersaoQRCode == TnfVersaoQrCode::veqr100)
        return TnfVersaoQrCode::veqr100;
    return TnfVersaoQrCode::veqr200;
}

QString TVEZuNFe::GetURLConsultaNFCe(int CUF, TnfTipoAmbiente TipoAmbiente, double Versao)
{
    bool ok = false;
    const TnfVersaoQrCode versaoQR
        = AjustarVersaoQRCode(Configuracoes().Geral().VersaoQRCode, DblToVersaoDF(ok, Versao));
    return LerURLDeParams(QStringLiteral("NFCe"), CodigoUFToUF(CUF), TipoAmbiente, QStringLiteral("URL-ConsultaNFCe"),
        VersaoQrCodeToDbl(versaoQR));
}

QString TVEZuNFe::GerarNomeArqSchema(TLayOut layOutServico, double VersaoServico)
{
    const TSchemaNFe schema = LayOutToSchema(layOutServico);
    if (schema == TSchemaNFe::schErro)
        return QString();
    double versao = VersaoServico;
    return LocalizarSchema(SchemaNFeToStr(schema), versao);
}
