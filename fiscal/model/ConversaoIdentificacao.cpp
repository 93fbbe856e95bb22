/*
 * Converts the coded fields that identify a fiscal document, its parties, its state and its
 * version between enum values and the texts or numbers used for them. Most functions only pass a
 * pair of parallel arrays to a shared lookup, so the behaviour of a field lies in the order and
 * content of its table. Each pair has its own namespace, because the array names repeat and the
 * enumerators are used unqualified. The versions also have numeric forms, worked out by switch and
 * by comparison, and the states are searched in a table of their own. The data is constant, so no
 * call depends on an earlier one.
 */
#include "fiscal/model/ConversaoIdentificacao.h"

#include "fiscal/model/Conversao.h"

namespace {

namespace TabTipoAmbiente {
using enum TnfTipoAmbiente;
constexpr const char* Codigos[] = { "1", "2" };
// taProducao is first and so is what an unreadable text gives. A caller that ignores ok would take
// a bad setting for the production environment.
constexpr TnfTipoAmbiente Valores[] = { taProducao, taHomologacao };
} // namespace TabTipoAmbiente

namespace TabTipoEmissao {
using enum TnfTipoEmissao;
constexpr const char* Codigos[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9" };
// The codes run from "1" with no gap, so a code is its index plus one: teOffLine, at index 8, is
// "9". The failure value is teNormal.
constexpr TnfTipoEmissao Valores[]
    = { teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS, teSVCSP, teOffLine };
} // namespace TabTipoEmissao

namespace TabTipoImpressao {
using enum TnfTipoImpressao;
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "5" };
// These codes start at "0", so an unknown text gives tiSemGeracao, not tiRetrato.
constexpr TnfTipoImpressao Valores[] = { tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica };
} // namespace TabTipoImpressao

namespace TabProcessoEmissao {
using enum TnfProcessoEmissao;
constexpr const char* Codigos[] = { "0", "1", "2", "3" };
constexpr TnfProcessoEmissao Valores[]
    = { peAplicativoContribuinte, peAvulsaFisco, peAvulsaContribuinte, peContribuinteAplicativoFisco };
} // namespace TabProcessoEmissao

namespace TabIndicadorPagamento {
using enum TnfIndicadorPagamento;
constexpr const char* Codigos[] = { "0", "1", "2", "" };
// The empty code stands last on purpose of meaning: an empty text is a valid ipNenhum with ok
// true, while an unknown one such as "7" gives ipVista with ok false. Moving ipNenhum to the front
// would change the failure value.
constexpr TnfIndicadorPagamento Valores[] = { ipVista, ipPrazo, ipOutras, ipNenhum };
} // namespace TabIndicadorPagamento

namespace TabFinalidadeNFe {
using enum TnfFinalidadeNFe;
constexpr const char* Codigos[] = { "1", "2", "3", "4" };
constexpr TnfFinalidadeNFe Valores[] = { fnNormal, fnComplementar, fnAjuste, fnDevolucao };
} // namespace TabFinalidadeNFe

namespace TabTipoNFe {
using enum TnfTipoNFe;
constexpr const char* Codigos[] = { "0", "1" };
// tnEntrada is the failure value as well as the meaning of "0", so an unreadable direction looks
// like an incoming document unless ok is tested.
constexpr TnfTipoNFe Valores[] = { tnEntrada, tnSaida };
} // namespace TabTipoNFe

namespace TabDestinoOperacao {
using enum TnfDestinoOperacao;
constexpr const char* Codigos[] = { "1", "2", "3" };
constexpr TnfDestinoOperacao Valores[] = { doInterna, doInterestadual, doExterior };
} // namespace TabDestinoOperacao

namespace TabConsumidorFinal {
using enum TnfConsumidorFinal;
constexpr const char* Codigos[] = { "0", "1" };
constexpr TnfConsumidorFinal Valores[] = { cfNao, cfConsumidorFinal };
} // namespace TabConsumidorFinal

namespace TabPresencaComprador {
using enum TnfPresencaComprador;
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "5", "9" };
// The codes go from "5" straight to "9", so pcOutros, at index 6, can't be derived from its
// position.
constexpr TnfPresencaComprador Valores[] = { pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio,
    pcPresencialForaEstabelecimento, pcOutros };
} // namespace TabPresencaComprador

namespace TabindIntermed {
using enum TindIntermed;
constexpr const char* Codigos[] = { "", "0", "1" };
// Here the empty code is first, so an empty text and an unknown one both give iiSemOperacao; ok is
// true for the first and false for the second. "0" is a different value,
// iiOperacaoSemIntermediador, and must not be treated as empty.
constexpr TindIntermed Valores[] = { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
} // namespace TabindIntermed

// crtRegimeNormal comes first (the failure value) with the empty code, and again with "3" (the code it writes).
namespace TabCRT {
using enum TnfCRT;
constexpr const char* Codigos[] = { "", "1", "2", "3" };
// Writing takes the later of the two crtRegimeNormal rows. Reading "" and writing the result
// therefore gives "3", so an absent code does not survive a round trip. Swapping the first and
// last rows would make the writer give an empty text.
constexpr TnfCRT Valores[] = { crtRegimeNormal, crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };
} // namespace TabCRT

namespace TabindIEDest {
using enum TnfindIEDest;
constexpr const char* Codigos[] = { "1", "2", "9" };
// The third code is "9", not "3", so a "3" fails and gives inContribuinte.
constexpr TnfindIEDest Valores[] = { inContribuinte, inIsento, inNaoContribuinte };
} // namespace TabindIEDest

namespace TabECFModRef {
using enum TnfECFModRef;
constexpr const char* Codigos[] = { "", "2B", "2C", "2D" };
// ECFModRefVazio is written as an empty text and is also what an unknown model such as "2A" gives,
// then with ok false.
constexpr TnfECFModRef Valores[] = { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
} // namespace TabECFModRef

namespace TabModeloDF {
using enum TnfModeloDF;
constexpr const char* Codigos[] = { "55", "65" };
// An unknown model falls back to moNFe, the same side that ModeloDFToNome takes for values other
// than moNFCe.
constexpr TnfModeloDF Valores[] = { moNFe, moNFCe };
} // namespace TabModeloDF

namespace TabVersaoDF {
using enum TnfVersaoDF;
constexpr const char* Codigos[] = { "2.00", "3.00", "3.10", "4.00" };
// This table is used for writing only; in the other direction a version comes from a number,
// through DblToVersaoDF.
constexpr TnfVersaoDF Valores[] = { ve200, ve300, ve310, ve400 };
} // namespace TabVersaoDF

namespace TabVersaoQrCode {
using enum TnfVersaoQrCode;
constexpr const char* Codigos[] = { "0", "1", "2" };
constexpr TnfVersaoQrCode Valores[] = { veqr000, veqr100, veqr200 };
} // namespace TabVersaoQrCode

// One row of the state table, searched by either field. Both directions use the same rows, so they
// can't drift apart.
struct TEstado {
    // Points to a string literal, which lives as long as the program, so nothing has to be freed.
    const char* Sigla;
    int Codigo;
};

// Abbreviations and codes are both unique, so the first match in a search is the only one. The
// rows are sorted by abbreviation, but the searches run from start to end and don't rely on that
// order.
constexpr TEstado Estados[] = { { "AC", 12 }, { "AL", 27 }, { "AM", 13 }, { "AP", 16 }, { "BA", 29 }, { "CE", 23 },
    { "DF", 53 }, { "ES", 32 }, { "GO", 52 }, { "MA", 21 }, { "MG", 31 }, { "MS", 50 }, { "MT", 51 }, { "PA", 15 },
    { "PB", 25 }, { "PE", 26 }, { "PI", 22 }, { "PR", 41 }, { "RJ", 33 }, { "RN", 24 }, { "RO", 11 }, { "RR", 14 },
    { "RS", 43 }, { "SC", 42 }, { "SE", 28 }, { "SP", 35 }, { "TO", 17 } };

} // namespace

QString TipoAmbienteToStr(TnfTipoAmbiente valor)
{
    return EnumeradoParaTexto(valor, TabTipoAmbiente::Codigos, TabTipoAmbiente::Valores);
}

TnfTipoAmbiente StrToTipoAmbiente(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoAmbiente::Codigos, TabTipoAmbiente::Valores);
}

QString TipoEmissaoToStr(TnfTipoEmissao valor)
{
    return EnumeradoParaTexto(valor, TabTipoEmissao::Codigos, TabTipoEmissao::Valores);
}

TnfTipoEmissao StrToTipoEmissao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoEmissao::Codigos, TabTipoEmissao::Valores);
}

QString TipoImpressaoToStr(TnfTipoImpressao valor)
{
    return EnumeradoParaTexto(valor, TabTipoImpressao::Codigos, TabTipoImpressao::Valores);
}

TnfTipoImpressao StrToTipoImpressao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoImpressao::Codigos, TabTipoImpressao::Valores);
}

QString ProcessoEmissaoToStr(TnfProcessoEmissao valor)
{
    return EnumeradoParaTexto(valor, TabProcessoEmissao::Codigos, TabProcessoEmissao::Valores);
}

TnfProcessoEmissao StrToProcessoEmissao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabProcessoEmissao::Codigos, TabProcessoEmissao::Valores);
}

QString IndicadorPagamentoToStr(TnfIndicadorPagamento valor)
{
    return EnumeradoParaTexto(valor, TabIndicadorPagamento::Codigos, TabIndicadorPagamento::Valores);
}

TnfIndicadorPagamento StrToIndicadorPagamento(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabIndicadorPagamento::Codigos, TabIndicadorPagamento::Valores);
}

QString FinalidadeNFeToStr(TnfFinalidadeNFe valor)
{
    return EnumeradoParaTexto(valor, TabFinalidadeNFe::Codigos, TabFinalidadeNFe::Valores);
}

TnfFinalidadeNFe StrToFinalidadeNFe(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabFinalidadeNFe::Codigos, TabFinalidadeNFe::Valores);
}

QString TipoNFeToStr(TnfTipoNFe valor)
{
    return EnumeradoParaTexto(valor, TabTipoNFe::Codigos, TabTipoNFe::Valores);
}

TnfTipoNFe StrToTipoNFe(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoNFe::Codigos, TabTipoNFe::Valores);
}

QString DestinoOperacaoToStr(TnfDestinoOperacao valor)
{
    return EnumeradoParaTexto(valor, TabDestinoOperacao::Codigos, TabDestinoOperacao::Valores);
}

TnfDestinoOperacao StrToDestinoOperacao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabDestinoOperacao::Codigos, TabDestinoOperacao::Valores);
}

QString ConsumidorFinalToStr(TnfConsumidorFinal valor)
{
    return EnumeradoParaTexto(valor, TabConsumidorFinal::Codigos, TabConsumidorFinal::Valores);
}

TnfConsumidorFinal StrToConsumidorFinal(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabConsumidorFinal::Codigos, TabConsumidorFinal::Valores);
}

QString PresencaCompradorToStr(TnfPresencaComprador valor)
{
    return EnumeradoParaTexto(valor, TabPresencaComprador::Codigos, TabPresencaComprador::Valores);
}

TnfPresencaComprador StrToPresencaComprador(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabPresencaComprador::Codigos, TabPresencaComprador::Valores);
}

QString indIntermedToStr(TindIntermed valor)
{
    return EnumeradoParaTexto(valor, TabindIntermed::Codigos, TabindIntermed::Valores);
}

TindIntermed StrToindIntermed(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabindIntermed::Codigos, TabindIntermed::Valores);
}

QString CRTToStr(TnfCRT valor)
{
    return EnumeradoParaTexto(valor, TabCRT::Codigos, TabCRT::Valores);
}

TnfCRT StrToCRT(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabCRT::Codigos, TabCRT::Valores);
}

QString indIEDestToStr(TnfindIEDest valor)
{
    return EnumeradoParaTexto(valor, TabindIEDest::Codigos, TabindIEDest::Valores);
}

TnfindIEDest StrToindIEDest(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabindIEDest::Codigos, TabindIEDest::Valores);
}

QString ECFModRefToStr(TnfECFModRef valor)
{
    return EnumeradoParaTexto(valor, TabECFModRef::Codigos, TabECFModRef::Valores);
}

TnfECFModRef StrToECFModRef(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabECFModRef::Codigos, TabECFModRef::Valores);
}

QString ModeloDFToStr(TnfModeloDF valor)
{
    return EnumeradoParaTexto(valor, TabModeloDF::Codigos, TabModeloDF::Valores);
}

TnfModeloDF StrToModeloDF(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabModeloDF::Codigos, TabModeloDF::Valores);
}

QString ModeloDFToNome(TnfModeloDF valor)
{
    // Tests for moNFCe alone instead of using the table, so it gives a name for any value, where
    // ModeloDFToStr gives an empty text for a value without an entry.
    return valor == TnfModeloDF::moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

QString VersaoDFToStr(TnfVersaoDF valor)
{
    return EnumeradoParaTexto(valor, TabVersaoDF::Codigos, TabVersaoDF::Valores);
}

// The four numbers are exactly what DblToVersaoDF maps back to the same version, 3.1 included,
// since both functions use the same double constant.
double VersaoDFToDbl(TnfVersaoDF valor)
{
    switch (valor) {
    case TnfVersaoDF::ve200:
        return 2.0;
    case TnfVersaoDF::ve300:
        return 3.0;
    case TnfVersaoDF::ve310:
        return 3.1;
    case TnfVersaoDF::ve400:
        return 4.0;
    }
    // Reached only by an ordinal that matches no case. Passed on to DblToVersaoDF, the 0 would
    // become ve200, so it does not stay recognisable as an error.
    return 0;
}

// Sorts a number into ranges instead of matching it: 3.05 gives ve300, 3.5 gives ve310 and 7 gives
// ve400. The tests must stay in ascending order, because each relies on the earlier ones having
// ruled out the smaller numbers.
TnfVersaoDF DblToVersaoDF(bool& ok, double numero)
{
    // No path sets this to false, so a caller that must refuse an unsupported number has to check
    // the number itself.
    ok = true;
    // The double 3.1 lies slightly above 3.1 held in extended precision, so it reads as ve310. No double lies
    // between the two, so comparing with the double constant gives the same result for every number.
    if (numero < 3)
        return TnfVersaoDF::ve200;
    if (numero < 3.1)
        return TnfVersaoDF::ve300;
    if (numero < 4)
        return TnfVersaoDF::ve310;
    // Takes every number from 4 up, and also NaN, for which the three comparisons above are all
    // false.
    return TnfVersaoDF::ve400;
}

QString VersaoQrCodeToStr(TnfVersaoQrCode valor)
{
    return EnumeradoParaTexto(valor, TabVersaoQrCode::Codigos, TabVersaoQrCode::Valores);
}

// Gives whole numbers, unlike the layout versions, which need 3.1. There is no function here that
// turns the number back into a value.
double VersaoQrCodeToDbl(TnfVersaoQrCode valor)
{
    switch (valor) {
    case TnfVersaoQrCode::veqr000:
        return 0;
    case TnfVersaoQrCode::veqr100:
        return 1;
    case TnfVersaoQrCode::veqr200:
        return 2;
    }
    // The same number as for veqr000, so a caller can't tell an invalid ordinal from that version.
    return 0;
}

// The comparison is case-sensitive and nothing is trimmed: "SP" gives 35, but "sp" and "SP " give
// -1, as does an empty text. Callers have to normalise the text first.
int UFToCodigoUF(const QString& uf)
{
    for (const TEstado& e : Estados)
        if (uf == QLatin1String(e.Sigla))
            return e.Codigo;
    // No state has a negative code, so -1 can't be mistaken for one, and CodigoUFToUF turns it
    // into an empty text.
    return -1;
}

// The reverse search over the same rows: 35 gives "SP", while 99 matches no row.
QString CodigoUFToUF(int codigo)
{
    for (const TEstado& e : Estados)
        if (e.Codigo == codigo)
            return QString::fromLatin1(e.Sigla);
    // A default-constructed QString is null as well as empty, so isEmpty() detects the unknown
    // code.
    return QString();
}
