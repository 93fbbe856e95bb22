#pragma once
// The status of the state's service (NFeStatusServico4): whether it is operating (107), with the
// authority's mean response time, its observation and the expected return to operation.

#include "fiscal/services/TNFeWebService.h"

#include <QDateTime>

class TNFeStatusServico : public TNFeWebService {
public:
    explicit TNFeStatusServico(TVEZuNFe& AOwner);

    QString versao;
    TnfTipoAmbiente tpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    int TMed = 0; // seconds
    QDateTime dhRetorno;
    QString xObs;
    // The host of the shared virtual authority of Rio Grande do Sul, whose answers may carry a
    // receipt time an hour off (a setting: it must match the SVRS addresses of the table).
    QString HostSVRS = QStringLiteral("svrs.rs.gov.br");

    void Clear() override;

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& E) override;

private:
    QDateTime CorrigeRecebimento(const QDateTime& recebimento) const;
};
