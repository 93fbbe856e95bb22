/*
 * Converts the tax codes of an item (ICMS, IPI, PIS, COFINS and ISSQN) between enum values and the
 * texts that stand for them. Each function hands a pair of parallel arrays to a shared lookup, so
 * the rules of a field lie in its table: which value comes first, whether an empty text has an
 * entry, and whether codes repeat. Most fields use one pair for both directions. The ICMS CST has
 * separate texts for writing and reading, and the CST and CSOSN have further tables, used for
 * writing only, that give groups and field-id suffixes. The tables are constant and the calls
 * independent.
 */
#include "fiscal/model/ConversaoImpostos.h"

#include "fiscal/model/Conversao.h"

namespace {

namespace TabOrigemMercadoria {
using enum TnfOrigemMercadoria;
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "" };
// oeVazio is last, with the empty code, so an empty text is read as oeVazio with ok true. An
// unknown text gives oeNacional with ok false, which looks like a real origin if ok is ignored.
constexpr TnfOrigemMercadoria Valores[] = { oeNacional, oeEstrangeiraImportacaoDireta, oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40, oeNacionalProcessosBasicos, oeNacionalConteudoImportacaoInferiorIgual40,
    oeEstrangeiraImportacaoDiretaSemSimilar, oeEstrangeiraAdquiridaBrasilSemSimilar,
    oeNacionalConteudoImportacaoSuperior70, oeReservadoParaUsoFuturo, oeVazio };
} // namespace TabOrigemMercadoria

// 25 of the 33 CST values, cstVazio first (the failure value). The codes written and read differ in five rows.
namespace TabCSTIcms {
using enum TnfCSTIcms;
// The order fixes both text arrays below, so a new CST needs an entry at the same index in all
// three. A value left out has no code to write and can't be read.
constexpr TnfCSTIcms Valores[]
    = { cstVazio, cst00, cst10, cst20, cst30, cst40, cst41, cst45, cst50, cst51, cst60, cst70, cst80, cst81, cst90,
          cstICMSOutraUF, cstICMSSN, cstPart10, cstPart90, cstRep41, cstRep60, cst02, cst15, cst53, cst61 };
// Several values share a written code: cst90, cstICMSOutraUF and cstPart90 all give "90". That
// does no harm when writing, which searches by value, but this array could not be used for
// reading.
constexpr const char* Escritos[] = { "", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60", "70", "80", "81",
    "90", "90", "SN", "10", "90", "41", "60", "02", "15", "53", "61" };
// Each text here is different, so reading is unambiguous. The five special rows need a marked
// text: "10" gives cst10 and "10part" gives cstPart10, "41rep" gives cstRep41, and "91" gives
// cstICMSOutraUF.
constexpr const char* Lidos[] = { "", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60", "70", "80", "81",
    "90", "91", "SN", "10part", "90part", "41rep", "60rep", "02", "15", "53", "61" };
} // namespace TabCSTIcms

// The field-id suffixes, in the CST table's order without the values that have none.
namespace TabCSTIcmsIdCampo {
using enum TnfCSTIcms;
// Of the values in the CST table, cstVazio, cst45, cstICMSOutraUF and cstICMSSN are left out, so
// CSTIcmsToIdCampo gives an empty text for them.
constexpr TnfCSTIcms Valores[] = { cst00, cst10, cst20, cst30, cst40, cst41, cst50, cst51, cst60, cst70, cst80, cst81,
    cst90, cstPart10, cstPart90, cstRep41, cstRep60, cst02, cst15, cst53, cst61 };
// A suffix is not the CST itself, though it can look like one: cst00 has "02" while cst02 has
// "13". cst40, cst41 and cst50 share "06", so a suffix can't be turned back into a CST.
constexpr const char* Codigos[] = { "02", "03", "04", "05", "06", "06", "06", "07", "08", "09", "10", "11", "12", "10a",
    "10a", "10b", "10b", "13", "14", "15", "16" };
} // namespace TabCSTIcmsIdCampo

namespace TabCSOSNIcms {
using enum TnfCSOSNIcms;
constexpr const char* Codigos[] = { "", "101", "102", "103", "201", "202", "203", "300", "400", "500", "900" };
// csosnVazio is first with the empty code, so an empty and an unknown text give the same value and
// only ok separates them.
constexpr TnfCSOSNIcms Valores[] = { csosnVazio, csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300,
    csosn400, csosn500, csosn900 };
} // namespace TabCSOSNIcms

// The Simples Nacional group that holds each CSOSN: its number and the suffix of its field id.
namespace TabGrupoCSOSN {
using enum TnfCSOSNIcms;
// Ordered by group, not by code: 300 and 400 follow 103 because they belong with 102. csosnVazio
// is missing, so it has neither a group nor a suffix.
constexpr TnfCSOSNIcms Valores[]
    = { csosn101, csosn102, csosn103, csosn300, csosn400, csosn201, csosn202, csosn203, csosn500, csosn900 };
// 102, 103, 300 and 400 share the group "102", and 202 and 203 share "202"; the other four CSOSNs
// have a group of their own.
constexpr const char* Grupos[] = { "101", "102", "102", "102", "102", "201", "202", "202", "500", "900" };
// There is one suffix per group, so values with the same entry in Grupos must have the same entry
// here: csosn300 gives "102" and "10d", csosn203 gives "202" and "10f".
constexpr const char* IdCampos[] = { "10c", "10d", "10d", "10d", "10d", "10e", "10f", "10f", "10g", "10h" };
} // namespace TabGrupoCSOSN

namespace TabDeterminacaoBaseIcms {
using enum TnfDeterminacaoBaseIcms;
constexpr const char* Codigos[] = { "0", "1", "2", "3", "" };
// "0" is a real code here, dbiMargemValorAgregado, and not a sign of absence; that is the empty
// text, read as dbiNenhum.
constexpr TnfDeterminacaoBaseIcms Valores[]
    = { dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum };
} // namespace TabDeterminacaoBaseIcms

namespace TabDeterminacaoBaseIcmsST {
using enum TnfDeterminacaoBaseIcmsST;
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "5", "6", "" };
// The numbers differ in meaning from those of the table above: "0" is dbisPrecoTabelado here,
// while the tabulated price there is "2". A code read with the wrong one of the two functions is
// accepted without an error.
constexpr TnfDeterminacaoBaseIcmsST Valores[] = { dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva,
    dbisListaNeutra, dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao, dbisNaoInformado };
} // namespace TabDeterminacaoBaseIcmsST

namespace TabMotivoDesoneracaoICMS {
using enum TnfMotivoDesoneracaoICMS;
// The codes have no leading zeros and jump from "12" to "16" and then to "90". "01" has no entry
// and fails, unlike in the CST tables, where two digits are the rule.
constexpr const char* Codigos[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "16", "90", "" };
// An absent reason is mdiNaoInformado, from the empty text. An unknown one such as "13" gives
// mdiTaxi with ok false, so testing for mdiNaoInformado does not catch bad input.
constexpr TnfMotivoDesoneracaoICMS Valores[]
    = { mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular,
          mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros, mdiDeficienteCondutor,
          mdiDeficienteNaoCondutor, mdiOrgaoFomento, mdiOlimpiadaRio2016, mdiSolicitadoFisco, mdiNaoInformado };
} // namespace TabMotivoDesoneracaoICMS

namespace TabIndicadorEx {
using enum TIndicadorEx;
constexpr const char* Codigos[] = { "", "1", "0" };
// Three states, so an absent indicator stays distinct from an explicit no: "" is tieNenhum and "0"
// is tieNao. tieSim comes before tieNao, so "1" is at index 1 and "0" at index 2.
constexpr TIndicadorEx Valores[] = { tieNenhum, tieSim, tieNao };
} // namespace TabIndicadorEx

namespace TabmotRedAdRem {
using enum TmotRedAdRem;
constexpr const char* Codigos[] = { "1", "9" };
// With just "1" and "9" in the table, an empty text has no entry: it gives motTranspColetivo with
// ok false.
constexpr TmotRedAdRem Valores[] = { motTranspColetivo, motOutros };
} // namespace TabmotRedAdRem

namespace TabCstIpi {
using enum TnfCstIpi;
// The codes are not in ascending order: "00", "49", "50" and "99" come before the rest. Sorting
// them without sorting Valores the same way would mix up the codes, and a different first row
// would change the failure value from ipi00.
constexpr const char* Codigos[]
    = { "00", "49", "50", "99", "01", "02", "03", "04", "05", "51", "52", "53", "54", "55" };
constexpr TnfCstIpi Valores[]
    = { ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55 };
} // namespace TabCstIpi

// The PIS and COFINS CSTs share their codes.
constexpr const char* CodigosCstPisCofins[]
    = { "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56", "60",
          "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99" };

namespace TabCstPis {
using enum TnfCstPis;
// Must list the values in the order of CodigosCstPisCofins, which has gaps after "09", "56", "67"
// and "75": pis49 is at index 9, the position of "49".
constexpr TnfCstPis Valores[] = { pis01, pis02, pis03, pis04, pis05, pis06, pis07, pis08, pis09, pis49, pis50, pis51,
    pis52, pis53, pis54, pis55, pis56, pis60, pis61, pis62, pis63, pis64, pis65, pis66, pis67, pis70, pis71, pis72,
    pis73, pis74, pis75, pis98, pis99 };
} // namespace TabCstPis

namespace TabCstCofins {
using enum TnfCstCofins;
// Depends on the same code array as TabCstPis, so a code added there needs a value at the same
// index in both lists, even if only one of the taxes gains it.
constexpr TnfCstCofins Valores[] = { cof01, cof02, cof03, cof04, cof05, cof06, cof07, cof08, cof09, cof49, cof50, cof51,
    cof52, cof53, cof54, cof55, cof56, cof60, cof61, cof62, cof63, cof64, cof65, cof66, cof67, cof70, cof71, cof72,
    cof73, cof74, cof75, cof98, cof99 };
} // namespace TabCstCofins

namespace TabIndSomaPISST {
using enum TIndSomaPISST;
constexpr const char* Codigos[] = { "", "0", "1" };
// An absent indicator is ispNenhum, kept apart from the explicit "0", so a document without the
// field can be written back without it.
constexpr TIndSomaPISST Valores[] = { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
} // namespace TabIndSomaPISST

namespace TabIndSomaCOFINSST {
using enum TIndSomaCOFINSST;
constexpr const char* Codigos[] = { "", "0", "1" };
// The same codes as for PIS ST but a separate enum, so the compiler refuses an indicator of one
// tax passed to the other's writer.
constexpr TIndSomaCOFINSST Valores[] = { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
} // namespace TabIndSomaCOFINSST

namespace TabISSQNcSitTrib {
using enum TnfISSQNcSitTrib;
constexpr const char* Codigos[] = { "", "N", "R", "S", "I" };
// The only table in this group with letters as codes. Its empty code comes first, so an unknown
// letter gives ISSQNcSitTribVazio, the same value as an absent field but with ok false.
constexpr TnfISSQNcSitTrib Valores[]
    = { ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA, ISSQNcSitTribISENTA };
} // namespace TabISSQNcSitTrib

namespace TabindISS {
using enum TnfindISS;
constexpr const char* Codigos[] = { "1", "2", "3", "4", "5", "6", "7" };
// Starts at "1" and has no empty entry, so both "0" and an empty text fail and give iiExigivel, a
// value that means the tax is due.
constexpr TnfindISS Valores[] = { iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade,
    iiExigSuspDecisaoJudicial, iiExigSuspProcessoAdm };
} // namespace TabindISS

namespace TabindIncentivo {
using enum TnfindIncentivo;
constexpr const char* Codigos[] = { "1", "2" };
// No is "2" here, not "0" as in TabIndicadorEx. An unreadable text gives iiSim, so testing ok
// matters before an incentive is assumed.
constexpr TnfindIncentivo Valores[] = { iiSim, iiNao };
} // namespace TabindIncentivo

// RTISSNenhum first: the failure value.
namespace TabRegTribISSQN {
using enum TnfRegTribISSQN;
constexpr const char* Codigos[] = { "0", "1", "2", "3", "4", "5", "6" };
// RTISSNenhum has the real code "0", so reading "0" sets ok true, while an empty text gives the
// same value with ok false.
constexpr TnfRegTribISSQN Valores[] = { RTISSNenhum, RTISSMicroempresaMunicipal, RTISSEstimativa,
    RTISSSociedadeProfissionais, RTISSCooperativa, RTISSMEI, RTISSMEEPP };
} // namespace TabRegTribISSQN

} // namespace

QString OrigemMercadoriaToStr(TnfOrigemMercadoria valor)
{
    return EnumeradoParaTexto(valor, TabOrigemMercadoria::Codigos, TabOrigemMercadoria::Valores);
}

TnfOrigemMercadoria StrToOrigemMercadoria(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabOrigemMercadoria::Codigos, TabOrigemMercadoria::Valores);
}

// Loses detail for the five special values: cstPart10 is written "10", which StrToCSTIcms reads as
// cst10. Writing and then reading is therefore not a faithful copy for them.
QString CSTIcmsToStr(TnfCSTIcms valor)
{
    return EnumeradoParaTexto(valor, TabCSTIcms::Escritos, TabCSTIcms::Valores);
}

// Expects the marked texts for the shared and repeated CSTs, so a caller that knows the group has
// to add "part" or "rep" to the code before the call; a bare "60" gives cst60.
TnfCSTIcms StrToCSTIcms(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabCSTIcms::Lidos, TabCSTIcms::Valores);
}

QString CSTIcmsToIdCampo(TnfCSTIcms valor)
{
    return EnumeradoParaTexto(valor, TabCSTIcmsIdCampo::Codigos, TabCSTIcmsIdCampo::Valores);
}

QString CSOSNIcmsToStr(TnfCSOSNIcms valor)
{
    return EnumeradoParaTexto(valor, TabCSOSNIcms::Codigos, TabCSOSNIcms::Valores);
}

TnfCSOSNIcms StrToCSOSNIcms(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabCSOSNIcms::Codigos, TabCSOSNIcms::Valores);
}

// Used together with CSOSNIcmsToIdCampo: both search the same value list, so the group and suffix
// they give for one CSOSN belong together.
QString CSOSNIcmsToGrupo(TnfCSOSNIcms valor)
{
    return EnumeradoParaTexto(valor, TabGrupoCSOSN::Grupos, TabGrupoCSOSN::Valores);
}

QString CSOSNIcmsToIdCampo(TnfCSOSNIcms valor)
{
    return EnumeradoParaTexto(valor, TabGrupoCSOSN::IdCampos, TabGrupoCSOSN::Valores);
}

QString DeterminacaoBaseIcmsToStr(TnfDeterminacaoBaseIcms valor)
{
    return EnumeradoParaTexto(valor, TabDeterminacaoBaseIcms::Codigos, TabDeterminacaoBaseIcms::Valores);
}

TnfDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabDeterminacaoBaseIcms::Codigos, TabDeterminacaoBaseIcms::Valores);
}

QString DeterminacaoBaseIcmsSTToStr(TnfDeterminacaoBaseIcmsST valor)
{
    return EnumeradoParaTexto(valor, TabDeterminacaoBaseIcmsST::Codigos, TabDeterminacaoBaseIcmsST::Valores);
}

TnfDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabDeterminacaoBaseIcmsST::Codigos, TabDeterminacaoBaseIcmsST::Valores);
}

QString MotivoDesoneracaoICMSToStr(TnfMotivoDesoneracaoICMS valor)
{
    return EnumeradoParaTexto(valor, TabMotivoDesoneracaoICMS::Codigos, TabMotivoDesoneracaoICMS::Valores);
}

TnfMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabMotivoDesoneracaoICMS::Codigos, TabMotivoDesoneracaoICMS::Valores);
}

QString IndicadorExToStr(TIndicadorEx valor)
{
    return EnumeradoParaTexto(valor, TabIndicadorEx::Codigos, TabIndicadorEx::Valores);
}

TIndicadorEx StrToIndicadorEx(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabIndicadorEx::Codigos, TabIndicadorEx::Valores);
}

QString motRedAdRemToStr(TmotRedAdRem valor)
{
    return EnumeradoParaTexto(valor, TabmotRedAdRem::Codigos, TabmotRedAdRem::Valores);
}

TmotRedAdRem StrTomotRedAdRem(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabmotRedAdRem::Codigos, TabmotRedAdRem::Valores);
}

QString CstIpiToStr(TnfCstIpi valor)
{
    return EnumeradoParaTexto(valor, TabCstIpi::Codigos, TabCstIpi::Valores);
}

// "00" is a valid code as well as the source of the failure value, so ipi00 alone does not show
// that the text was read.
TnfCstIpi StrToCstIpi(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabCstIpi::Codigos, TabCstIpi::Valores);
}

QString CstPisToStr(TnfCstPis valor)
{
    return EnumeradoParaTexto(valor, CodigosCstPisCofins, TabCstPis::Valores);
}

// Any unlisted code, such as "10" or an empty text, gives pis01 with ok false. There is no value
// for an absent CST, so the caller has to keep that case apart through ok.
TnfCstPis StrToCstPis(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, CodigosCstPisCofins, TabCstPis::Valores);
}

QString CstCofinsToStr(TnfCstCofins valor)
{
    return EnumeradoParaTexto(valor, CodigosCstPisCofins, TabCstCofins::Valores);
}

// Reads the same texts as StrToCstPis and differs only in the enum returned: "49" is index 9 in
// both and gives cof49 here.
TnfCstCofins StrToCstCofins(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, CodigosCstPisCofins, TabCstCofins::Valores);
}

QString IndSomaPISSTToStr(TIndSomaPISST valor)
{
    return EnumeradoParaTexto(valor, TabIndSomaPISST::Codigos, TabIndSomaPISST::Valores);
}

TIndSomaPISST StrToIndSomaPISST(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabIndSomaPISST::Codigos, TabIndSomaPISST::Valores);
}

QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST valor)
{
    return EnumeradoParaTexto(valor, TabIndSomaCOFINSST::Codigos, TabIndSomaCOFINSST::Valores);
}

TIndSomaCOFINSST StrToIndSomaCOFINSST(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabIndSomaCOFINSST::Codigos, TabIndSomaCOFINSST::Valores);
}

QString ISSQNcSitTribToStr(TnfISSQNcSitTrib valor)
{
    return EnumeradoParaTexto(valor, TabISSQNcSitTrib::Codigos, TabISSQNcSitTrib::Valores);
}

TnfISSQNcSitTrib StrToISSQNcSitTrib(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabISSQNcSitTrib::Codigos, TabISSQNcSitTrib::Valores);
}

QString indISSToStr(TnfindISS valor)
{
    return EnumeradoParaTexto(valor, TabindISS::Codigos, TabindISS::Valores);
}

TnfindISS StrToindISS(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabindISS::Codigos, TabindISS::Valores);
}

QString indIncentivoToStr(TnfindIncentivo valor)
{
    return EnumeradoParaTexto(valor, TabindIncentivo::Codigos, TabindIncentivo::Valores);
}

TnfindIncentivo StrToindIncentivo(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabindIncentivo::Codigos, TabindIncentivo::Valores);
}

QString RegTribISSQNToStr(TnfRegTribISSQN valor)
{
    return EnumeradoParaTexto(valor, TabRegTribISSQN::Codigos, TabRegTribISSQN::Valores);
}

TnfRegTribISSQN StrToRegTribISSQN(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabRegTribISSQN::Codigos, TabRegTribISSQN::Valores);
}
