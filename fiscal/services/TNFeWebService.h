#pragma once
// The NF-e/NFC-e layer of the SOAP client: the steps every NF-e service shares. The address comes
// from the services table, there is no SOAP header in layout 4.00, the component's state follows
// the service while it runs, and an NF-e (model 55) never travels through the Integrador.

#include "fiscal/model/TiposConversao.h"
#include "fiscal/model/TiposIdentificacao.h"
#include "fiscal/model/TiposServicos.h"
#include "fiscal/services/TDFeWebService.h"
#include "platform/security/TiposSSL.h"

#include <QDateTime>

class TConfiguracoesNFe;
class TVEZuNFe;

class TNFeWebService : public TDFeWebService {
public:
    explicit TNFeWebService(TVEZuNFe& AOwner);

    TStatusVEZuNFe Status = TStatusVEZuNFe::stIdle;
    TLayOut Layout = TLayOut::LayNfeStatusServico;

    void Clear() override;
    // The model of the key's digits 21-22 (55 or 65), else the configured one.
    TnfModeloDF ModeloDFDaChave(const QString& AChave) const;

protected:
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirParamsIntegrador() override;
    void EnviarDados() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;

    // The services-table lookup with the inputs a service chose; VersaoServico gets the version
    // found as "0.00".
    void LerServico(TnfModeloDF Modelo, const QString& UF, TnfTipoAmbiente Ambiente, double VersaoBase);
    // "SVC-AN" or "SVC-RS" for those emission types, otherwise `UF`.
    QString Autorizador(const QString& UF) const;
    // The NF-e namespace attribute text, xmlns="...".
    static QString AtributoNameSpace();
    // The layout of a document's version (infNFe.Versao): below 3 is 2.00, below 3.1 is 3.00,
    // below 4 is 3.10, otherwise 4.00.
    static TnfVersaoDF VersaoDoDocumento(double versao);

    // The Integrador's common step of the NF-e services: "versaoDados" (the configured layout
    // version) and the method (with the homologation mark).
    void ParametrosIntegrador(const QString& NomeMetodo);
    // Dates of the log texts: "dd/mm/yyyy hh:nn:ss", empty for the zero date unless `SempreData`.
    static QString DataLog(const QDateTime& data, bool SempreData = false);
    // The template with each "%s" replaced, in order, by the next value (values are not scanned).
    static QString FormataLog(const QString& modelo, const QStringList& valores);

    TVEZuNFe& FPNFeOwner;
    TConfiguracoesNFe& FPConfiguracoesNFe;
    TSSLType FOldSSLType = TSSLType::LT_TLSv1_2;
    QString FOldHeaderElement;
};
