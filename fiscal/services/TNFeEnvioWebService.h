#pragma once
// A caller's ready XML sent to a caller's address with a caller's SOAP action; the answer's SOAP
// body is returned untouched. Nothing is saved and no log text is built.

#include "fiscal/services/TNFeWebService.h"

class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TVEZuNFe& AOwner);

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    const QString& Versao() const { return versao_; } // the first versao attribute of XMLEnvio

    void Clear() override;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarVersaoDadosSoap() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& E) override;

private:
    QString versao_;
};
