#pragma once
// The situation query (NFeConsultaProtocolo4): the current state of one document by its access
// key, with its authorisation protocol, its cancellation and every event registered for it. When
// the document is in the component's list, the protocol is merged into it and its authorised XML
// is rebuilt and saved; on request the events are saved as files too.

#include "fiscal/services/TNFeWebService.h"
#include "fiscal/services/TRetConsSitNFe.h"

#include <QDateTime>

#include <memory>
#include <vector>

class NotaFiscal;
class TNotasFiscais;
class TProcNFe;

class TNFeConsulta : public TNFeWebService {
public:
    TNFeConsulta(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais);
    ~TNFeConsulta() override;

    QString NFeChave() const { return chave_; }
    // Keeps the digits; raises EVEZuNFeException "Chave "<value>" inválida." for an invalid key.
    // The same key again is not checked again.
    void SetNFeChave(const QString& AValor);
    bool ExtrairEventos = false;

    QString Protocolo; // the protocol that decides the document's situation
    QDateTime DhRecbto;
    QString XMotivo;
    QString versao;
    TnfTipoAmbiente TpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString RetNFeDFe; // the document and its events in one XML
    TProcNFe& protNFe() const { return *protNFe_; }
    TRetCancNFe retCancNFe;
    TRetEventoNFeCollection procEventoNFe;

    void Clear() override;

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarUFSoap() override;
    QString GerarPrefixoArquivo() override;

private:
    bool AtualizaDocumento(NotaFiscal& nota, const TRetConsSitNFe& resposta);
    void MontaRetNFeDFe(const NotaFiscal& nota);
    void SalvaDocumento(NotaFiscal& nota);
    void SalvarEventos();

    TNotasFiscais& notasFiscais_;
    QString chave_;
    std::unique_ptr<TProcNFe> protNFe_;
};
