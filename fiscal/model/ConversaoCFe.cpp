/*
 * Translates four coded fields between enum values and text through parallel arrays, one set per
 * field. A writer finds the value in Valores and returns the text at the same position; a reader
 * finds the text and returns the value there. The tables are constant, so the functions share no
 * changing state and may be called in any order.
 */
#include "fiscal/model/ConversaoCFe.h"

#include "fiscal/model/Conversao.h"

namespace {

namespace TabRegTrib {
using enum TnfRegTrib;
constexpr const char* Codigos[] = { "0", "1", "3" };
// RTRegimeNormal is in the first row as the failure value and again in the last, because writing
// takes the later of two equal values: "0" is read as RTRegimeNormal and goes out again as "3".
constexpr TnfRegTrib Valores[] = { RTRegimeNormal, RTSimplesNacional, RTRegimeNormal };
} // namespace TabRegTrib

namespace TabindRatISSQN {
using enum TnfindRatISSQN;
constexpr const char* Codigos[] = { "S", "N" };
constexpr TnfindRatISSQN Valores[] = { irSim, irNao };
} // namespace TabindRatISSQN

namespace TabindRegra {
using enum TnfindRegra;
constexpr const char* Codigos[] = { "A", "T" };
constexpr TnfindRegra Valores[] = { irArredondamento, irTruncamento };
} // namespace TabindRegra

namespace TabCodigoMP {
using enum TnfCodigoMP;
constexpr TnfCodigoMP Valores[] = { mpDinheiro, mpCheque, mpCartaodeCredito, mpCartaodeDebito, mpCreditoLoja,
    mpValeAlimentacao, mpValeRefeicao, mpValePresente, mpValeCombustivel, mpBoletoBancario, mpDepositoBancario,
    mpPagamentoInstantaneo, mpTransfBancario, mpProgramaFidelidade, mpSemPagamento, mpOutros };
// The codes have gaps (no "14", then a jump from "19" to "90"), so they can't be computed from a
// position. A new entry needs the same index in Valores, Codigos and Descricoes.
constexpr const char* Codigos[]
    = { "01", "02", "03", "04", "05", "10", "11", "12", "13", "15", "16", "17", "18", "19", "90", "99" };
constexpr const char* Descricoes[] = { "Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Crédito Loja",
    "Vale Alimentação", "Vale Refeição", "Vale Presente", "Vale Combustível", "Boleto Bancário", "Depósito Bancário",
    "Pagamento Instantâneo (PIX)", "Transferência Bancária", "Programa de Fidelidade", "Sem Pagamento", "Outros" };
} // namespace TabCodigoMP

} // namespace

QString RegTribToStr(TnfRegTrib valor)
{
    return EnumeradoParaTexto(valor, TabRegTrib::Codigos, TabRegTrib::Valores);
}

TnfRegTrib StrToRegTrib(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabRegTrib::Codigos, TabRegTrib::Valores);
}

QString indRatISSQNToStr(TnfindRatISSQN valor)
{
    return EnumeradoParaTexto(valor, TabindRatISSQN::Codigos, TabindRatISSQN::Valores);
}

TnfindRatISSQN StrToindRatISSQN(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabindRatISSQN::Codigos, TabindRatISSQN::Valores);
}

QString indRegraToStr(TnfindRegra valor)
{
    return EnumeradoParaTexto(valor, TabindRegra::Codigos, TabindRegra::Valores);
}

TnfindRegra StrToindRegra(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabindRegra::Codigos, TabindRegra::Valores);
}

QString CodigoMPToStr(TnfCodigoMP valor)
{
    return EnumeradoParaTexto(valor, TabCodigoMP::Codigos, TabCodigoMP::Valores);
}

TnfCodigoMP StrToCodigoMP(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabCodigoMP::Codigos, TabCodigoMP::Valores);
}

// Index 11 of Valores is mpPagamentoInstantaneo, which gives "Pagamento Instantâneo (PIX)" here
// and "17" in CodigoMPToStr.
QString CodigoMPToDescricao(TnfCodigoMP valor)
{
    return EnumeradoParaTexto(valor, TabCodigoMP::Descricoes, TabCodigoMP::Valores);
}
