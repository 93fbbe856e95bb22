#pragma once
// The authorisation request (NFeAutorizacao4): sends the documents of the component's list as one
// batch. Synchronous (mandatory for the NFC-e): the answer carries the protocol, which is merged
// into its document, and the authorised document (nfeProc) is built. Asynchronous: the receipt
// number is kept for the receipt query.

#include "fiscal/services/TNFeWebService.h"

#include <QDateTime>

#include <memory>

class TNotasFiscais;
class TRetConsSitNFe;
class TretEnvNFe;

class TNFeRecepcao : public TNFeWebService {
public:
    TNFeRecepcao(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais);
    ~TNFeRecepcao() override;

    QString Lote() const { return lote_.trimmed(); }
    void SetLote(const QString& ALote) { lote_ = ALote; }
    QString Recibo() const { return recibo_.trimmed(); }
    bool Sincrono = false;
    bool Zipado = false;

    QString versao;
    TnfTipoAmbiente TpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0; // synchronous: the protocol's, else the batch's
    int cUF = 0;
    QString xMotivo;
    QDateTime dhRecbto;
    int TMed = 0;
    QString Protocolo;
    TnfVersaoDF VersaoDF = TnfVersaoDF::ve400;

    TRetConsSitNFe& NFeRetornoSincrono() const { return *retornoSincrono_; }
    TretEnvNFe& NFeRetorno() const { return *retorno_; }

    // Lote, Sincrono and Zipado stay: the caller sets them before Executar.
    void Clear() override;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool RespostaSincrona() const;
    void MergeProtocolo();

    TNotasFiscais& notasFiscais_;
    QString lote_;
    QString recibo_;
    std::unique_ptr<TRetConsSitNFe> retornoSincrono_;
    std::unique_ptr<TretEnvNFe> retorno_;
};
