#pragma once
// The CSC administration request (admCscNFCe): query the active codes, ask for a new one, or
// revoke one. The CSC it carries on a revocation is a secret of the store: the message is never
// saved (see TVEZuDFe::Gravar) nor logged.

#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposServicos.h"

#include <QString>

#include <memory>

class TGerador;

class TAdmCSCNFCe {
public:
    TAdmCSCNFCe();
    ~TAdmCSCNFCe();
    TAdmCSCNFCe(const TAdmCSCNFCe&) = delete;
    TAdmCSCNFCe& operator=(const TAdmCSCNFCe&) = delete;

    TGerador& Gerador() const { return *gerador_; }
    QString Versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    TnfIndOperacao indOP = TnfIndOperacao::ioConsultaCSC;
    QString raizCNPJ; // the first 8 digits of the CNPJ
    int idCsc = 0;
    QString codigoCsc;

    // The message in Gerador().ArquivoFormatoXML; true when the writer recorded no alert.
    bool GerarXML();
    QString ObterNomeArquivo() const;

private:
    std::unique_ptr<TGerador> gerador_;
};
