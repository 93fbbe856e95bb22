#pragma once
// The CSC administration service (CscNFCe): query the store's active codes, ask for a new one, or
// revoke one. Its request and answer carry the codes, secrets of the store: neither is saved
// (TVEZuDFe::Gravar refuses their names) and no log text shows them.

#include "fiscal/services/TNFeWebService.h"
#include "fiscal/services/TRetAdmCSCNFCe.h"

class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TVEZuNFe& AOwner);

    QString RaizCNPJ;
    TnfIndOperacao indOP = TnfIndOperacao::ioConsultaCSC;
    int idCsc = 0;
    QString codigoCsc;
    const TRetAdmCSCNFCe& retAdmCSCNFCe() const { return ret_; }

    void Clear() override;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& E) override;

private:
    TRetAdmCSCNFCe ret_;
};
