#pragma once
// Coded fields of an item's product group (prod) and its sub-groups: import declaration (DI), vehicle
// (veicProd), weapon (arma) and fuel origin (origComb). Taxes are in TiposImpostos.h.
// Values in the layout's order; their codes and converters are in ConversaoItens.h.

#include <cstdint>

// indTot of prod (its code table lists itNaoSomaTotalNFe first).
enum class TnfIndicadorTotal : uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };

// indEscala of prod; ieNenhum (empty code) when not informed.
enum class TnfIndEscala : uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };

// tpViaTransp of an import declaration: codes 1 to 13 in this order.
enum class TnfTipoViaTransp : uint8_t {
    tvMaritima,
    tvFluvial,
    tvLacustre,
    tvAerea,
    tvPostal,
    tvFerroviaria,
    tvRodoviaria,
    tvConduto,
    tvMeiosProprios,
    tvEntradaSaidaFicta,
    tvCourier,
    tvEmMaos,
    tvPorReboque
};

// tpIntermedio of an import declaration.
enum class TnfTipoIntermedio : uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };

// tpOp of veicProd.
enum class TnfTipoOperacao : uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };

// condVeic of veicProd.
enum class TnfCondicaoVeiculo : uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };

// tpArma of arma.
enum class TnfTipoArma : uint8_t { taUsoPermitido, taUsoRestrito };

// indImport of origComb.
enum class TindImport : uint8_t { iiNacional, iiImportado };
