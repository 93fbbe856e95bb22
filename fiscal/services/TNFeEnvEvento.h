#pragma once
// The event service (NFeRecepcaoEvento4): sends a batch of events about authorised documents,
// each evento signed on its own, the batch and each event's detail checked against their schemas
// before anything travels. The answer of every event is merged back into the caller's event, and
// a registered event (135, 136, 155) gets its proof, the processed event procEventoNFe, saved as
// a file when saving is on.

#include "fiscal/model/TiposServicos.h"
#include "fiscal/services/TNFeWebService.h"

#include <QStringList>

#include <memory>

class TEventoNFe;
class TRetEventoNFe;

class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TVEZuNFe& AOwner, TEventoNFe& AEvento);
    ~TNFeEnvEvento() override;

    qint64 idLote = 0;
    int cStat = 0; // of the batch: 128 when it was taken
    QString xMotivo;
    TnfTipoAmbiente TpAmb = TnfTipoAmbiente::taHomologacao;
    QString CNPJ;
    QString IE;
    TRetEventoNFe& EventoRetorno() const { return *retorno_; }

    void Clear() override;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    QString PathEvento(const QString& ACNPJ, const QString& AIE) const;
    void ValidarDetalhes(const QString& escrito, TSchemaNFe schema);

    TEventoNFe& evento_;
    std::unique_ptr<TRetEventoNFe> retorno_;
    QStringList assinados_; // each signed evento element of the batch, in order
};
