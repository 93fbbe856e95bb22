#pragma once
// Event types (tpEvento) of the NF-e and of the other fiscal documents that a distribution answer may carry,
// and the coded fields of the event details: author type, authorisation and reason.
// Values in the layout's order; their codes, names and converters are in ConversaoEventos.h.

#include <cstdint>

// tpEvento: 76 values, each with its ordinal.
enum class TnfTpEvento : uint8_t {
    teNaoMapeado, // 0
    teCCe, // 1
    teCancelamento, // 2
    teManifDestConfirmacao, // 3
    teManifDestCiencia, // 4
    teManifDestDesconhecimento, // 5
    teManifDestOperNaoRealizada, // 6
    teEncerramento, // 7
    teEPEC, // 8
    teInclusaoCondutor, // 9
    teMultiModal, // 10
    teRegistroPassagem, // 11
    teRegistroPassagemBRId, // 12
    teEPECNFe, // 13
    teRegistroCTe, // 14
    teRegistroPassagemNFeCancelado, // 15
    teRegistroPassagemNFeRFID, // 16
    teCTeCancelado, // 17
    teMDFeCancelado, // 18
    teVistoriaSuframa, // 19
    tePedProrrog1, // 20
    tePedProrrog2, // 21
    teCanPedProrrog1, // 22
    teCanPedProrrog2, // 23
    teEventoFiscoPP1, // 24
    teEventoFiscoPP2, // 25
    teEventoFiscoCPP1, // 26
    teEventoFiscoCPP2, // 27
    teRegistroPassagemNFe, // 28
    teConfInternalizacao, // 29
    teCTeAutorizado, // 30
    teMDFeAutorizado, // 31
    tePrestDesacordo, // 32
    teGTV, // 33
    teMDFeAutorizado2, // 34
    teNaoEmbarque, // 35
    teMDFeCancelado2, // 36
    teMDFeAutorizadoComCTe, // 37
    teRegPasNfeProMDFe, // 38
    teRegPasNfeProMDFeCte, // 39
    teRegPasAutMDFeComCte, // 40
    teCancelamentoMDFeAutComCTe, // 41
    teAverbacaoExportacao, // 42
    teAutCteComplementar, // 43
    teCancCteComplementar, // 44
    teCTeSubstituicao, // 45
    teCTeAnulacao, // 46
    teLiberacaoEPEC, // 47
    teLiberacaoPrazoCanc, // 48
    teAutorizadoRedespacho, // 49
    teautorizadoRedespIntermed, // 50
    teAutorizadoSubcontratacao, // 51
    teautorizadoServMultimodal, // 52
    teCancSubst, // 53
    teAlteracaoPoltrona, // 54
    teComprEntrega, // 55
    teCancComprEntrega, // 56
    teInclusaoDFe, // 57
    teAutorizadoSubstituicao, // 58
    teAutorizadoAjuste, // 59
    teLiberacaoPrazoCancelado, // 60
    tePagamentoOperacao, // 61
    teExcessoBagagem, // 62
    teEncerramentoFisco, // 63
    teComprEntregaNFe, // 64
    teCancComprEntregaNFe, // 65
    teAtorInteressadoNFe, // 66
    teComprEntregaCTe, // 67
    teCancComprEntregaCTe, // 68
    teConfirmaServMDFe, // 69
    teAlteracaoPagtoServMDFe, // 70
    teCancPrestDesacordo, // 71
    teInsucessoEntregaCTe, // 72
    teCancInsucessoEntregaCTe, // 73
    teInsucessoEntregaNFe, // 74
    teCancInsucessoEntregaNFe // 75
};

// tpAutor
enum class TnfTipoAutor : uint8_t { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };

// tpAutorizacao
enum class TAutorizacao : uint8_t { taNaoPermite, taPermite };

// tpMotivo
enum class TtpMotivo : uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
