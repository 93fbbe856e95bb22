/*
 * Translates between the enumerators of an item's product sub-groups and their short text codes.
 * Every table sits in its own namespace, so that all can use the names Codigos and Valores, and
 * pairs the two arrays by position: entry i of one belongs to entry i of the other. The writing
 * and the reading function of a type hand the same two arrays to the shared helpers, so both
 * directions follow one table. An entry must therefore be added, removed or moved in both arrays
 * together. No state is kept, and calls may come in any order.
 */
#include "fiscal/model/ConversaoItens.h"

#include "fiscal/model/Conversao.h"

namespace {

// Not summed first: the failure value.
namespace TabIndicadorTotal {
using enum TnfIndicadorTotal;
constexpr const char* Codigos[] = { "0", "1" };
constexpr TnfIndicadorTotal Valores[] = { itNaoSomaTotalNFe, itSomaTotalNFe };
} // namespace TabIndicadorTotal

namespace TabIndEscala {
using enum TnfIndEscala;
// The empty code has an entry of its own, ieNenhum, so an empty text is a valid reading here and
// not a failure. A text without entry gives ieRelevante, the first value.
constexpr const char* Codigos[] = { "S", "N", "" };
constexpr TnfIndEscala Valores[] = { ieRelevante, ieNaoRelevante, ieNenhum };
} // namespace TabIndEscala

namespace TabTipoViaTransp {
using enum TnfTipoViaTransp;
// Codes carry no leading zero: tvMaritima is "1" and tvPorReboque, the thirteenth entry, is "13".
constexpr const char* Codigos[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13" };
constexpr TnfTipoViaTransp Valores[] = { tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria,
    tvRodoviaria, tvConduto, tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque };
} // namespace TabTipoViaTransp

namespace TabTipoIntermedio {
using enum TnfTipoIntermedio;
constexpr const char* Codigos[] = { "1", "2", "3" };
constexpr TnfTipoIntermedio Valores[] = { tiContaPropria, tiContaOrdem, tiEncomenda };
} // namespace TabTipoIntermedio

namespace TabTipoOperacao {
using enum TnfTipoOperacao;
// "0" stands last on purpose of the order: a text without entry gives toVendaConcessionaria, the
// first value, and not toOutros. Sorting the codes would change that result.
constexpr const char* Codigos[] = { "1", "2", "3", "0" };
constexpr TnfTipoOperacao Valores[] = { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
} // namespace TabTipoOperacao

namespace TabCondicaoVeiculo {
using enum TnfCondicaoVeiculo;
constexpr const char* Codigos[] = { "1", "2", "3" };
constexpr TnfCondicaoVeiculo Valores[] = { cvAcabado, cvInacabado, cvSemiAcabado };
} // namespace TabCondicaoVeiculo

namespace TabTipoArma {
using enum TnfTipoArma;
// A text without entry gives taUsoPermitido, so a caller has to look at ok before it relies on the
// value.
constexpr const char* Codigos[] = { "0", "1" };
constexpr TnfTipoArma Valores[] = { taUsoPermitido, taUsoRestrito };
} // namespace TabTipoArma

namespace TabindImport {
using enum TindImport;
constexpr const char* Codigos[] = { "0", "1" };
constexpr TindImport Valores[] = { iiNacional, iiImportado };
} // namespace TabindImport

} // namespace

QString IndicadorTotalToStr(TnfIndicadorTotal valor)
{
    return EnumeradoParaTexto(valor, TabIndicadorTotal::Codigos, TabIndicadorTotal::Valores);
}

TnfIndicadorTotal StrToIndicadorTotal(bool& ok, const QString& s)
{
    // With ok false the result equals that of a valid "0"; only ok tells the two apart.
    return TextoParaEnumerado(ok, s, TabIndicadorTotal::Codigos, TabIndicadorTotal::Valores);
}

QString IndEscalaToStr(TnfIndEscala valor)
{
    return EnumeradoParaTexto(valor, TabIndEscala::Codigos, TabIndEscala::Valores);
}

TnfIndEscala StrToIndEscala(bool& ok, const QString& s)
{
    // Three outcomes: "S" or "N" give their value, the empty text gives ieNenhum, and another text
    // gives ieRelevante with ok false.
    return TextoParaEnumerado(ok, s, TabIndEscala::Codigos, TabIndEscala::Valores);
}

QString TipoViaTranspToStr(TnfTipoViaTransp valor)
{
    return EnumeradoParaTexto(valor, TabTipoViaTransp::Codigos, TabTipoViaTransp::Valores);
}

TnfTipoViaTransp StrToTipoViaTransp(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoViaTransp::Codigos, TabTipoViaTransp::Valores);
}

QString TipoIntermedioToStr(TnfTipoIntermedio valor)
{
    return EnumeradoParaTexto(valor, TabTipoIntermedio::Codigos, TabTipoIntermedio::Valores);
}

TnfTipoIntermedio StrToTipoIntermedio(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoIntermedio::Codigos, TabTipoIntermedio::Valores);
}

QString TipoOperacaoToStr(TnfTipoOperacao valor)
{
    return EnumeradoParaTexto(valor, TabTipoOperacao::Codigos, TabTipoOperacao::Valores);
}

TnfTipoOperacao StrToTipoOperacao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoOperacao::Codigos, TabTipoOperacao::Valores);
}

QString CondicaoVeiculoToStr(TnfCondicaoVeiculo valor)
{
    return EnumeradoParaTexto(valor, TabCondicaoVeiculo::Codigos, TabCondicaoVeiculo::Valores);
}

TnfCondicaoVeiculo StrToCondicaoVeiculo(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabCondicaoVeiculo::Codigos, TabCondicaoVeiculo::Valores);
}

QString TipoArmaToStr(TnfTipoArma valor)
{
    return EnumeradoParaTexto(valor, TabTipoArma::Codigos, TabTipoArma::Valores);
}

TnfTipoArma StrToTipoArma(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoArma::Codigos, TabTipoArma::Valores);
}

QString indImportToStr(TindImport valor)
{
    return EnumeradoParaTexto(valor, TabindImport::Codigos, TabindImport::Valores);
}

TindImport StrToindImport(bool& ok, const QString& s)
{
    // A failed read gives iiNacional, the same value as a valid "0", so ok decides whether the
    // origin was really read.
    return TextoParaEnumerado(ok, s, TabindImport::Codigos, TabindImport::Valores);
}
