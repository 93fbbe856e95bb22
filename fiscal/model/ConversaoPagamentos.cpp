/*
 * Translates the payment, freight and referenced-process enumerators to and from their codes, and
 * some of them to printable descriptions. Each table pairs its arrays by position, and where there
 * is a Descricoes array it follows the same order as Valores, so a new entry goes into all arrays
 * of its table at the same place. Descriptions are looked up with the same helper as codes, just
 * with another text array. The first value of a table is also the result of a failed read, which
 * makes its order part of the behaviour. Nothing is stored between calls.
 */
#include "fiscal/model/ConversaoPagamentos.h"

#include "fiscal/model/Conversao.h"

namespace {

namespace TabFormaPagamento {
using enum TnfFormaPagamento;
// The order is not that of the codes: the values for "20", "21" and "22" come after the one for
// "99". Position alone links the three arrays, so the thirteenth value, fpPagamentoInstantaneo,
// has the thirteenth code "17" and the thirteenth description, the dynamic PIX one.
constexpr TnfFormaPagamento Valores[] = { fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja,
    fpValeAlimentacao, fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
    fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade, fpSemPagamento,
    fpRegimeEspecial, fpOutro, fpPagamentoInstantaneoEstatico, fpCreditoEmLojaPorDevolucao, fpFalhaHardware };
constexpr const char* Codigos[] = { "01", "02", "03", "04", "05", "10", "11", "12", "13", "14", "15", "16", "17", "18",
    "19", "90", "98", "99", "20", "21", "22" };
// Two texts are easily confused: fpCreditoLoja ("05") prints "Private Label", while "Crédito em
// Loja" belongs to fpCreditoEmLojaPorDevolucao ("21").
constexpr const char* Descricoes[] = { "Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Private Label",
    "Vale Alimentação", "Vale Refeição", "Vale Presente", "Vale Combustível", "Duplicata Mercantil", "Boleto Bancário",
    "Deposito Bancário", "Pagamento Instantâneo (PIX) - Dinâmico", "Transferência Bancária", "Programa Fidelidade",
    "Sem Pagamento", "Regime Especial NFF", "Outro", "Pagamento Instantâneo (PIX) - Estático", "Crédito em Loja",
    "Falha de hardware do sistema emissor" };
} // namespace TabFormaPagamento

namespace TabBandeiraCartao {
using enum TnfBandeiraCartao;
// The codes run without a gap from "01" to "27", then jump to "99" for bcOutros. The last entry is
// the empty code of bcNaoInformado, so a missing brand reads as valid.
constexpr const char* Codigos[] = { "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14",
    "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "99", "" };
constexpr TnfBandeiraCartao Valores[]
    = { bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard, bcAura, bcCabal, bcAlelo,
          bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard, bcGreenCard, bcHiper, bcJcB, bcMais, bcMaxVan,
          bcPolicard, bcRedeCompras, bcSodexo, bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros, bcNaoInformado };
// The closing empty text keeps this array as long as Valores, with one description for each brand
// value.
constexpr const char* Descricoes[]
    = { "Visa", "MasterCard", "AmericanExpress", "Sorocred", "Diners Club", "Elo", "Hipercard", "Aura", "Cabal",
          "Alelo", "BanesCard", "CalCard", "Credz", "Discover", "GoodCard", "GreenCard", "Hiper", "JcB", "Mais",
          "MaxVan", "Policard", "RedeCompras", "Sodexo", "ValeCard", "Verocheque", "VR", "Ticket", "Outros", "" };
} // namespace TabBandeiraCartao

namespace TabtpIntegra {
using enum TtpIntegra;
// The empty code comes first, so tiNaoInformado results both from an empty text and from a text
// without entry; only ok separates the two cases.
constexpr const char* Codigos[] = { "", "1", "2" };
constexpr TtpIntegra Valores[] = { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
} // namespace TabtpIntegra

namespace TabModalidadeFrete {
using enum TnfModalidadeFrete;
// The code is not the position: "9" is the sixth entry, so mfSemFrete cannot be found by using its
// code as an index.
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "9" };
constexpr TnfModalidadeFrete Valores[]
    = { mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario, mfSemFrete };
} // namespace TabModalidadeFrete

namespace TabIndicadorProcesso {
using enum TnfIndicadorProcesso;
// As with freight, the codes jump from "4" to "9", and ipOutros is the sixth entry.
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "9" };
constexpr TnfIndicadorProcesso Valores[]
    = { ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros };
constexpr const char* Descricoes[]
    = { "SEFAZ", "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL", "SECEX / RFB", "CONFAZ", "OUTROS" };
} // namespace TabIndicadorProcesso

namespace TabtpAto {
using enum TtpAto;
// taNenhum owns the empty code and is also the failure value. The other codes have two digits,
// with a leading zero in "08".
constexpr const char* Codigos[] = { "", "08", "10", "12", "14", "15" };
constexpr TtpAto Valores[]
    = { taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS };
} // namespace TabtpAto

} // namespace

QString FormaPagamentoToStr(TnfFormaPagamento valor)
{
    return EnumeradoParaTexto(valor, TabFormaPagamento::Codigos, TabFormaPagamento::Valores);
}

TnfFormaPagamento StrToFormaPagamento(bool& ok, const QString& s)
{
    // An unknown code gives fpDinheiro with ok false, which looks like a valid "01" to a caller
    // that ignores ok.
    return TextoParaEnumerado(ok, s, TabFormaPagamento::Codigos, TabFormaPagamento::Valores);
}

QString FormaPagamentoToDescricao(TnfFormaPagamento valor, const QString& xPag)
{
    // The typed text replaces the table's only for fpOutro. With an empty xPag, fpOutro falls
    // through to the table and prints "Outro"; for other values xPag has no effect.
    if (valor == TnfFormaPagamento::fpOutro && !xPag.isEmpty())
        return xPag;
    return EnumeradoParaTexto(valor, TabFormaPagamento::Descricoes, TabFormaPagamento::Valores);
}

QString BandeiraCartaoToStr(TnfBandeiraCartao valor)
{
    return EnumeradoParaTexto(valor, TabBandeiraCartao::Codigos, TabBandeiraCartao::Valores);
}

TnfBandeiraCartao StrToBandeiraCartao(bool& ok, const QString& s)
{
    // An unknown code gives the first brand of the table with ok false, not bcOutros or
    // bcNaoInformado.
    return TextoParaEnumerado(ok, s, TabBandeiraCartao::Codigos, TabBandeiraCartao::Valores);
}

QString BandeiraCartaoToDescricao(TnfBandeiraCartao valor)
{
    return EnumeradoParaTexto(valor, TabBandeiraCartao::Descricoes, TabBandeiraCartao::Valores);
}

QString tpIntegraToStr(TtpIntegra valor)
{
    return EnumeradoParaTexto(valor, TabtpIntegra::Codigos, TabtpIntegra::Valores);
}

TtpIntegra StrTotpIntegra(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabtpIntegra::Codigos, TabtpIntegra::Valores);
}

QString ModalidadeFreteToStr(TnfModalidadeFrete valor)
{
    return EnumeradoParaTexto(valor, TabModalidadeFrete::Codigos, TabModalidadeFrete::Valores);
}

TnfModalidadeFrete StrToModalidadeFrete(bool& ok, const QString& s)
{
    // A failed read gives mfContaEmitente, the value of "0", and not mfSemFrete.
    return TextoParaEnumerado(ok, s, TabModalidadeFrete::Codigos, TabModalidadeFrete::Valores);
}

QString IndicadorProcessoToStr(TnfIndicadorProcesso valor)
{
    return EnumeradoParaTexto(valor, TabIndicadorProcesso::Codigos, TabIndicadorProcesso::Valores);
}

TnfIndicadorProcesso StrToIndicadorProcesso(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabIndicadorProcesso::Codigos, TabIndicadorProcesso::Valores);
}

QString IndicadorProcessoToDescricao(TnfIndicadorProcesso valor)
{
    return EnumeradoParaTexto(valor, TabIndicadorProcesso::Descricoes, TabIndicadorProcesso::Valores);
}

QString tpAtoToStr(TtpAto valor)
{
    return EnumeradoParaTexto(valor, TabtpAto::Codigos, TabtpAto::Valores);
}

TtpAto StrTotpAto(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabtpAto::Codigos, TabtpAto::Valores);
}
