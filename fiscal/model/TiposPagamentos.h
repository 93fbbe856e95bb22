#pragma once
// Coded fields of the payment group (tPag, tBand, tpIntegra), of transport (modFrete) and of the referenced
// processes of the additional information (indProc, tpAto).
// Values in the layout's order; their codes, converters and printed descriptions are in ConversaoPagamentos.h.
//
// tBand may hold the ordinal 255 (bcNaoInformado): the brand is not informed and its code is the empty text.
// A field of this type holds any ordinal from 0 to 255.

#include <cstdint>

// tPag
enum class TnfFormaPagamento : uint8_t {
    fpDinheiro,
    fpCheque,
    fpCartaoCredito,
    fpCartaoDebito,
    fpCreditoLoja,
    fpValeAlimentacao,
    fpValeRefeicao,
    fpValePresente,
    fpValeCombustivel,
    fpDuplicataMercantil,
    fpBoletoBancario,
    fpDepositoBancario,
    fpPagamentoInstantaneo,
    fpTransfBancario,
    fpProgramaFidelidade,
    fpSemPagamento,
    fpRegimeEspecial,
    fpOutro,
    fpPagamentoInstantaneoEstatico,
    fpCreditoEmLojaPorDevolucao,
    fpFalhaHardware
};

// tBand of the card group
enum class TnfBandeiraCartao : uint8_t {
    bcVisa,
    bcMasterCard,
    bcAmericanExpress,
    bcSorocred,
    bcDinersClub,
    bcElo,
    bcHipercard,
    bcAura,
    bcCabal,
    bcAlelo,
    bcBanesCard,
    bcCalCard,
    bcCredz,
    bcDiscover,
    bcGoodCard,
    bcGreenCard,
    bcHiper,
    bcJcB,
    bcMais,
    bcMaxVan,
    bcPolicard,
    bcRedeCompras,
    bcSodexo,
    bcValeCard,
    bcVerocheque,
    bcVR,
    bcTicket,
    bcOutros,
    bcNaoInformado = 255
};

// tpIntegra of the card group; tiNaoInformado (empty code) when not informed.
enum class TtpIntegra : uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };

// modFrete
enum class TnfModalidadeFrete : uint8_t {
    mfContaEmitente,
    mfContaDestinatario,
    mfContaTerceiros,
    mfProprioRemetente,
    mfProprioDestinatario,
    mfSemFrete
};

// indProc of procRef
enum class TnfIndicadorProcesso : uint8_t {
    ipSEFAZ,
    ipJusticaFederal,
    ipJusticaEstadual,
    ipSecexRFB,
    ipCONFAZ,
    ipOutros
};

// tpAto of procRef; taNenhum (empty code) when not informed.
enum class TtpAto : uint8_t {
    taNenhum,
    taTermoAcordo,
    taRegimeEspecial,
    taAutorizacaoEspecifica,
    taAjusteSNIEF,
    taConvenioICMS
};
