#pragma once
// The configuration of the NF-e/NFC-e component: the ini section "NFe", the services table
// "VEZuNFeServicos", and the NF-e forms of the general and files parts.

#include "fiscal/services/TArquivosConfNFe.h"
#include "fiscal/services/TConfiguracoes.h"
#include "fiscal/services/TGeralConfNFe.h"

class TConfiguracoesNFe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFe(TVEZuDFe* AOwner = nullptr);

    TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
    TArquivosConfNFe& Arquivos() const { return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos()); }
};
