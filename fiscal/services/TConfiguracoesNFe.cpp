#include "fiscal/services/TConfiguracoesNFe.h"

#include "fiscal/services/TWebServicesConf.h"

TConfiguracoesNFe::TConfiguracoesNFe(TVEZuDFe* AOwner)
    : TConfiguracoes(AOwner, QStringLiteral("NFe"))
{
    TrocaGeral(std::make_unique<TGeralConfNFe>(*this));
    TrocaArquivos(std::make_unique<TArquivosConfNFe>(*this));
    WebServices().ResourceName = QStringLiteral("VEZuNFeServicos");
}
