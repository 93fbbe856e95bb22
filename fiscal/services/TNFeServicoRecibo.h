#pragma once
// What the two receipt queries (NFeRetAutorizacao4) share: the receipt, the address and the
// request, and the answer's header fields. TNFeRetRecepcao polls and merges the protocols;
// TNFeRecibo asks once and only reports.

#include "fiscal/services/TNFeWebService.h"

#include <memory>

class TNotasFiscais;
class TRetConsReciDFe;

class TNFeServicoRecibo : public TNFeWebService {
public:
    TNFeServicoRecibo(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais);
    ~TNFeServicoRecibo() override;

    // Read trimmed, written unchanged (the request carries it as written).
    QString Recibo() const { return recibo_.trimmed(); }
    void SetRecibo(const QString& ARecibo) { recibo_ = ARecibo; }

    QString versao;
    TnfTipoAmbiente TpAmb = TnfTipoAmbiente::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cUF = 0;
    QString xMotivo;
    int cMsg = 0;
    QString xMsg;
    TnfVersaoDF VersaoDF = TnfVersaoDF::ve400;

    TRetConsReciDFe& NFeRetorno() const { return *retorno_; }

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    // The common reading; the answer's fields copied; Msg := xMotivo.
    void LeResposta();
    // The header fields emptied, the environment and state of the configuration, a new reader.
    void LimpaCampos();

    TNotasFiscais& notasFiscais_;
    std::unique_ptr<TRetConsReciDFe> retorno_;

private:
    QString recibo_;
};
