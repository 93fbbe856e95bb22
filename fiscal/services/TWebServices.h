#pragma once
// The NF-e component's set of the tax authority's services, one object each, for the life of the
// component, and the combined sending: authorisation followed, when the authority asks for it, by
// the receipt query.

#include <QString>

#include <memory>

class TAdministrarCSCNFCe;
class TDistribuicaoDFe;
class TNFeConsulta;
class TNFeConsultaCadastro;
class TNFeEnvioWebService;
class TNFeEnvEvento;
class TNFeInutilizacao;
class TNFeRecepcao;
class TNFeRecibo;
class TNFeRetRecepcao;
class TNFeStatusServico;
class TVEZuNFe;

class TWebServices {
public:
    explicit TWebServices(TVEZuNFe& AOwner);
    ~TWebServices();
    TWebServices(const TWebServices&) = delete;
    TWebServices& operator=(const TWebServices&) = delete;

    TVEZuNFe& VEZuNFe() const { return owner_; }
    TNFeStatusServico& StatusServico() const { return *statusServico_; }
    TNFeRecepcao& Enviar() const { return *enviar_; }
    TNFeRetRecepcao& Retorno() const { return *retorno_; }
    TNFeRecibo& Recibo() const { return *recibo_; }
    TNFeConsulta& Consulta() const { return *consulta_; }
    TNFeInutilizacao& Inutilizacao() const { return *inutilizacao_; }
    TNFeEnvEvento& EnvEvento() const { return *envEvento_; }
    TAdministrarCSCNFCe& AdministrarCSCNFCe() const { return *administrarCSC_; }
    TDistribuicaoDFe& DistribuicaoDFe() const { return *distribuicaoDFe_; }
    TNFeConsultaCadastro& ConsultaCadastro() const { return *consultaCadastro_; }
    TNFeEnvioWebService& EnvioWebService() const { return *envioWebService_; }

    // Sends the documents of the component's list as batch ALote; true when it ends without an
    // exception. A service's false result raises the component's exception with its Msg.
    bool Envia(qint64 ALote, bool ASincrono = false, bool AZipado = false);
    bool Envia(const QString& ALote, bool ASincrono = false, bool AZipado = false);

    // Voids the numbers NumeroInicial to NumeroFinal of the series; refuses an invalid CNPJ and
    // raises the authority's message when they are not voided (an overlapping range, 563,
    // included: its proof is kept all the same).
    bool Inutiliza(const QString& CNPJ, const QString& AJustificativa, int Ano, int Modelo, int Serie,
        int NumeroInicial, int NumeroFinal);

private:
    TVEZuNFe& owner_;
    std::unique_ptr<TNFeStatusServico> statusServico_;
    std::unique_ptr<TNFeRecepcao> enviar_;
    std::unique_ptr<TNFeRetRecepcao> retorno_;
    std::unique_ptr<TNFeRecibo> recibo_;
    std::unique_ptr<TNFeConsulta> consulta_;
    std::unique_ptr<TNFeInutilizacao> inutilizacao_;
    std::unique_ptr<TNFeEnvEvento> envEvento_;
    std::unique_ptr<TAdministrarCSCNFCe> administrarCSC_;
    std::unique_ptr<TDistribuicaoDFe> distribuicaoDFe_;
    std::unique_ptr<TNFeConsultaCadastro> consultaCadastro_;
    std::unique_ptr<TNFeEnvioWebService> envioWebService_;
};
