#pragma once
// The taxpayer registry query of a state (CadConsultaCadastro4): one CNPJ, CPF or state
// registration. The state and the identifier survive Clear.

#include "fiscal/services/TNFeWebService.h"
#include "fiscal/services/TRetConsCad.h"

class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TVEZuNFe& AOwner);

    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime DhCons;
    QString UF; // empty: the configured state

    const QString& IE() const { return ie_; }
    const QString& CNPJ() const { return cnpj_; }
    const QString& CPF() const { return cpf_; }
    // A non-empty value empties the other two identifiers.
    void SetIE(const QString& valor);
    void SetCNPJ(const QString& valor);
    void SetCPF(const QString& valor);
    const TRetConsCad& RetConsCad() const { return ret_; }

    void Clear() override;

protected:
    void InicializarServico() override;
    void FinalizarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirParamsIntegrador() override;
    QString GerarUFSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    // Layout 4.00 outside MT: the body is consultaCadastro holding nfeDadosMsg.
    bool CorpoConsultaCadastro() const;

    QString ie_;
    QString cnpj_;
    QString cpf_;
    QString oldBodyElement_;
    TRetConsCad ret_;
};
