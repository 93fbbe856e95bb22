#pragma once
// The NF-e/NFC-e fiscal component: the base component with the NF-e configuration, the model names
// of the services table and the NF-e forms of its lookups (the contingency authorisers, the layout
// version of the configuration, the NFC-e consultation address).

#include "fiscal/model/TiposServicos.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TVEZuDFe.h"

class TVEZuNFe : public TVEZuDFe {
public:
    TVEZuNFe();

    // Always a TConfiguracoesNFe.
    TConfiguracoesNFe& Configuracoes() const { return static_cast<TConfiguracoesNFe&>(TVEZuDFe::Configuracoes()); }
    static std::unique_ptr<TConfiguracoes> CreateConfiguracoes(TVEZuDFe& AOwner);

    // "NFe" or "NFCe", after Geral.ModeloDF.
    QString GetNomeModeloDFe() const override;
    QString GetNameSpaceURI() const override;
    // ServicoToLayOut, LayOutToSchema, SchemaNFeToStr; empty for a name without layout.
    QString NomeServicoToNomeSchema(const QString& NomeServico) const override;

    // The lookup for the layout's service with the configuration: the authoriser is "SVC-AN" or
    // "SVC-RS" in those emission types and WebServices.UF otherwise; the version asked is that of
    // Geral.VersaoDF. Raises what the base lookup raises.
    void LerServicoDeParams(TLayOut LayOutServico, double& Versao, QString& URL, QString& Servico, QString& SoapAction);
    // The version of the layout's service, "0.00".
    QString LerVersaoDeParams(TLayOut LayOutServico);
    using TVEZuDFe::LerServicoDeParams;
    using TVEZuDFe::LerVersaoDeParams;

    // veqr000 up to layout 3.10; for 4.00, veqr100 for veqr000 and veqr100, otherwise veqr200.
    TnfVersaoQrCode AjustarVersaoQRCode(TnfVersaoQrCode AVersaoQRCode, TnfVersaoDF AVersaoXML) const;
    // The state's public NFC-e query address for the environment (key "URL-ConsultaNFCe", the
    // variant of the QR-code version when the section has one).
    QString GetURLConsultaNFCe(int CUF, TnfTipoAmbiente TipoAmbiente, double Versao);
    // The full name of the schema file of the layout's request for that version; empty for a layout
    // without schema.
    QString GerarNomeArqSchema(TLayOut layOutServico, double VersaoServico);
};
