#pragma once
// Coded fields of the identification group (ide), the issuer and recipient (emit, dest), a referenced
// fiscal-printer receipt (refECF), and the model, layout version and QR-code version settings.
// Values in the layout's order; their codes and converters are in ConversaoIdentificacao.h.

#include <cstdint>

// tpAmb
enum class TnfTipoAmbiente : uint8_t { taProducao, taHomologacao };

// tpEmis
enum class TnfTipoEmissao : uint8_t {
    teNormal,
    teContingencia,
    teSCAN,
    teDPEC,
    teFSDA,
    teSVCAN,
    teSVCRS,
    teSVCSP,
    teOffLine
};

// tpImp
enum class TnfTipoImpressao : uint8_t { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };

// procEmi
enum class TnfProcessoEmissao : uint8_t {
    peAplicativoContribuinte,
    peAvulsaFisco,
    peAvulsaContribuinte,
    peContribuinteAplicativoFisco
};

// indPag of ide and of each payment; ipNenhum (empty code) when not informed.
enum class TnfIndicadorPagamento : uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };

// finNFe
enum class TnfFinalidadeNFe : uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao };

// tpNF
enum class TnfTipoNFe : uint8_t { tnEntrada, tnSaida };

// idDest
enum class TnfDestinoOperacao : uint8_t { doInterna, doInterestadual, doExterior };

// indFinal
enum class TnfConsumidorFinal : uint8_t { cfNao, cfConsumidorFinal };

// indPres
enum class TnfPresencaComprador : uint8_t {
    pcNao,
    pcPresencial,
    pcInternet,
    pcTeleatendimento,
    pcEntregaDomicilio,
    pcPresencialForaEstabelecimento,
    pcOutros
};

// indIntermed; iiSemOperacao (empty code) when not informed.
enum class TindIntermed : uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };

// CRT of emit. crtRegimeNormal owns the empty code and "3".
enum class TnfCRT : uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };

// indIEDest of dest
enum class TnfindIEDest : uint8_t { inContribuinte, inIsento, inNaoContribuinte };

// mod of refECF; ECFModRefVazio (empty code) when not informed.
enum class TnfECFModRef : uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };

// mod: the document model (55 NF-e, 65 NFC-e).
enum class TnfModeloDF : uint8_t { moNFe, moNFCe };

// Layout version setting.
enum class TnfVersaoDF : uint8_t { ve200, ve300, ve310, ve400 };

// QR-code version setting of the NFC-e.
enum class TnfVersaoQrCode : uint8_t { veqr000, veqr100, veqr200 };
