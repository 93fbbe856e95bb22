/*
 * Turns event types into six-digit codes or short names, reads NF-e event codes back, and converts
 * the small coded fields of the event details. Writing an event code uses the enum's ordinal as an
 * index, while the other conversions search a pair of parallel arrays. Writing and reading event
 * codes therefore rest on two separate tables, and a new NF-e event needs an entry in both. The
 * two directions are not exact inverses, since a code shared by several types can be read as only
 * one of them.
 */
#include "fiscal/model/ConversaoEventos.h"

#include "fiscal/model/Conversao.h"

#include <iterator>

namespace {

// One code per value, by ordinal (the comment gives the ordinal of the first code of each line).
constexpr const char* CodigosTpEvento[] = {
    /* 0 */ "-99999", "110110", "110111", "210200", "210210", "210220", "210240", "110112", "110113", "110114",
    /* 10 */ "110160", "310620", "510620", "110140", "610600", "610501", "610550", "610601", "610611", "990900",
    /* 20 */ "111500", "111501", "111502", "111503", "411500", "411501", "411502", "411503", "610500", "990910",
    /* 30 */ "000000", "610610", "610110", "110170", "310610", "110115", "310611", "610614", "610510", "610514",
    /* 40 */ "610554", "610615", "790700", "240130", "240131", "240140", "240150", "240160", "240170", "440130",
    /* 50 */ "440140", "440150", "440160", "110112", "110116", "110180", "110181", "110115", "240140", "240150",
    /* 60 */ "240170", "110116", "110117", "310112", "110130", "110131", "110150", "610130", "610131", "110117",
    /* 70 */ "110118", "610111", "110190", "110191", "110192", "110193"
};
// Ties the array's length to the last enumerator, so a type appended without a code, or a code
// without a type, stops the build. Only the length is checked: a type inserted in the middle with
// its code added at the end still compiles, yet shifts the codes of the types in between.
static_assert(std::size(CodigosTpEvento) == static_cast<std::size_t>(TnfTpEvento::teCancInsucessoEntregaNFe) + 1);

// The 65 types that have a name.
namespace TabNomeTpEvento {
using enum TnfTpEvento;
// Types that the NF-e reader can return may be absent here: teComprEntrega, teInsucessoEntregaNFe
// and teCancInsucessoEntregaNFe have codes but no name, so callers of TpEventoToNome must be ready
// for the empty text.
constexpr TnfTpEvento Valores[] = { teNaoMapeado, teCCe, teCancelamento, teManifDestConfirmacao, teManifDestCiencia,
    teManifDestDesconhecimento, teManifDestOperNaoRealizada, teEncerramento, teEPEC, teInclusaoCondutor, teMultiModal,
    teRegistroPassagem, teRegistroPassagemBRId, teEPECNFe, teRegistroCTe, teRegistroPassagemNFeCancelado,
    teRegistroPassagemNFeRFID, teCTeCancelado, teMDFeCancelado, teVistoriaSuframa, tePedProrrog1, tePedProrrog2,
    teCanPedProrrog1, teCanPedProrrog2, teEventoFiscoPP1, teEventoFiscoPP2, teEventoFiscoCPP1, teEventoFiscoCPP2,
    teRegistroPassagemNFe, teConfInternalizacao, teCTeAutorizado, teMDFeAutorizado, tePrestDesacordo, teGTV,
    teMDFeAutorizado2, teNaoEmbarque, teMDFeCancelado2, teMDFeAutorizadoComCTe, teRegPasNfeProMDFe,
    teRegPasNfeProMDFeCte, teRegPasAutMDFeComCte, teCancelamentoMDFeAutComCTe, teAverbacaoExportacao,
    teAutCteComplementar, teCancCteComplementar, teCTeSubstituicao, teCTeAnulacao, teLiberacaoEPEC,
    teLiberacaoPrazoCanc, teAutorizadoRedespacho, teautorizadoRedespIntermed, teAutorizadoSubcontratacao,
    teautorizadoServMultimodal, teCancSubst, teAlteracaoPoltrona, teExcessoBagagem, teEncerramentoFisco,
    teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teComprEntregaCTe, teCancComprEntregaCTe,
    teCancPrestDesacordo, teInsucessoEntregaCTe, teCancInsucessoEntregaCTe };
// A name is not always the enumerator without its prefix: teCancSubst is
// "CancelamentoPorSubstituicao". The names therefore have to be kept as a table, in step with
// Valores.
constexpr const char* Nomes[] = { "NaoMapeado", "CCe", "Cancelamento", "ManifDestConfirmacao", "ManifDestCiencia",
    "ManifDestDesconhecimento", "ManifDestOperNaoRealizada", "Encerramento", "EPEC", "InclusaoCondutor", "MultiModal",
    "RegistroPassagem", "RegistroPassagemBRId", "EPECNFe", "RegistroCTe", "RegistroPassagemNFeCancelado",
    "RegistroPassagemNFeRFID", "CTeCancelado", "MDFeCancelado", "VistoriaSuframa", "PedProrrog1", "PedProrrog2",
    "CanPedProrrog1", "CanPedProrrog2", "EventoFiscoPP1", "EventoFiscoPP2", "EventoFiscoCPP1", "EventoFiscoCPP2",
    "RegistroPassagemNFe", "ConfInternalizacao", "CTeAutorizado", "MDFeAutorizado", "PrestDesacordo", "GTV",
    "MDFeAutorizado2", "NaoEmbarque", "MDFeCancelado2", "MDFeAutorizadoComCTe", "RegPasNfeProMDFe",
    "RegPasNfeProMDFeCte", "RegPasAutMDFeComCte", "CancelamentoMDFeAutComCTe", "AverbacaoExportacao",
    "AutCteComplementar", "CancCteComplementar", "CTeSubstituicao", "CTeAnulacao", "LiberacaoEPEC",
    "LiberacaoPrazoCanc", "AutorizadoRedespacho", "AutorizadoRedespIntermed", "AutorizadoSubcontratacao",
    "AutorizadoServMultimodal", "CancelamentoPorSubstituicao", "AlteracaoPoltrona", "ExcessoBagagem",
    "EncerramentoFisco", "ComprEntregaNFe", "CancComprEntregaNFe", "AtorInteressadoNFe", "ComprEntregaCTe",
    "CancComprEntregaCTe", "CancPrestDesacordo", "InsucessoEntregaCTe", "CancInsucessoEntregaCTe" };
} // namespace TabNomeTpEvento

// The codes the NF-e converter reads; all differ, so only the first entry (the failure value) matters.
namespace TabTpEventoNFe {
using enum TnfTpEvento;
// "-99999" has an entry of its own, so reading it gives teNaoMapeado with ok true; an unknown code
// gives the same value with ok false. Only ok tells the two apart.
constexpr const char* Codigos[]
    = { "-99999", "110110", "110111", "110112", "110140", "111500", "111501", "111502", "111503", "210200", "210210",
          "210220", "210240", "610600", "610614", "790700", "990900", "990910", "110180", "610554", "610510", "610615",
          "610610", "110130", "110131", "110150", "610130", "610131", "610601", "110192", "110193" };
// Pairs with Codigos by position: "110112" is at index 3, as is teCancSubst, and "110180" at index
// 18, as is teComprEntrega. An entry added to one array alone would shift the meaning of the codes
// after it.
constexpr TnfTpEvento Valores[]
    = { teNaoMapeado, teCCe, teCancelamento, teCancSubst, teEPECNFe, tePedProrrog1, tePedProrrog2, teCanPedProrrog1,
          teCanPedProrrog2, teManifDestConfirmacao, teManifDestCiencia, teManifDestDesconhecimento,
          teManifDestOperNaoRealizada, teRegistroCTe, teMDFeAutorizadoComCTe, teAverbacaoExportacao, teVistoriaSuframa,
          teConfInternalizacao, teComprEntrega, teRegPasAutMDFeComCte, teRegPasNfeProMDFe, teCancelamentoMDFeAutComCTe,
          teMDFeAutorizado, teComprEntregaNFe, teCancComprEntregaNFe, teAtorInteressadoNFe, teComprEntregaCTe,
          teCancComprEntregaCTe, teCTeCancelado, teInsucessoEntregaNFe, teCancInsucessoEntregaNFe };
} // namespace TabTpEventoNFe

namespace TabTipoAutor {
using enum TnfTipoAutor;
// There is no "4" and the list jumps from "6" to "9", so position and code part ways after the
// third row: taFisco is at index 3 but is written "5".
constexpr const char* Codigos[] = { "1", "2", "3", "5", "6", "9" };
constexpr TnfTipoAutor Valores[] = { taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros };
} // namespace TabTipoAutor

namespace TabAutorizacao {
using enum TAutorizacao;
constexpr const char* Codigos[] = { "0", "1" };
// taNaoPermite comes first, so a text that can't be read counts as no permission.
constexpr TAutorizacao Valores[] = { taNaoPermite, taPermite };
} // namespace TabAutorizacao

namespace TabtpMotivo {
using enum TtpMotivo;
constexpr const char* Codigos[] = { "1", "2", "3", "4" };
// tmNaoEncontrado is both the meaning of "1" and the failure value, so the value alone does not
// show that a reason was given.
constexpr TtpMotivo Valores[] = { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
} // namespace TabtpMotivo

} // namespace

// Indexes the table directly with the ordinal, so the enum's declaration order is part of this
// function's contract. Ordinals 7 and 53 both give "110112", which is why the code alone does not
// identify the type.
QString TpEventoToStr(TnfTpEvento valor)
{
    return EnumeradoIndiceParaTexto(valor, CodigosTpEvento);
}

QString TpEventoToNome(TnfTpEvento valor)
{
    return EnumeradoParaTexto(valor, TabNomeTpEvento::Nomes, TabNomeTpEvento::Valores);
}

// Works from its own table and not from the ordinal one, where a repeated code such as "110112"
// would be ambiguous. A type written by TpEventoToStr may come back as another type, or as
// teNaoMapeado if its code is not an NF-e one.
TnfTpEvento StrToTpEventoNFe(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTpEventoNFe::Codigos, TabTpEventoNFe::Valores);
}

QString TipoAutorToStr(TnfTipoAutor valor)
{
    return EnumeradoParaTexto(valor, TabTipoAutor::Codigos, TabTipoAutor::Valores);
}

// An unlisted code such as "4" gives taEmpresaEmitente with ok false, a value that looks like a
// real author type if ok is ignored.
TnfTipoAutor StrToTipoAutor(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabTipoAutor::Codigos, TabTipoAutor::Valores);
}

QString AutorizacaoToStr(TAutorizacao valor)
{
    return EnumeradoParaTexto(valor, TabAutorizacao::Codigos, TabAutorizacao::Valores);
}

TAutorizacao StrToAutorizacao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabAutorizacao::Codigos, TabAutorizacao::Valores);
}

QString tpMotivoToStr(TtpMotivo valor)
{
    return EnumeradoParaTexto(valor, TabtpMotivo::Codigos, TabtpMotivo::Valores);
}

TtpMotivo StrTotpMotivo(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabtpMotivo::Codigos, TabtpMotivo::Valores);
}
