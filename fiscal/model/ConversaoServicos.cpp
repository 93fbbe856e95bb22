/*
 * Maps service layouts to service names and schemas, and schemas to their names and event codes,
 * and reads the names and codes that come back from the services. Two kinds of table are used:
 * paired arrays, searched through the shared helpers, and plain name lists, where the position of
 * a name is the number of its enumerator. The second kind depends on the declaration order of the
 * enum, and a static_assert ties the length of each list to it. Reading a code reports failure
 * through ok, whereas reading a schema name throws.
 */
#include "fiscal/model/ConversaoServicos.h"

#include "fiscal/model/Conversao.h"

#include <iterator>
#include <stdexcept>

namespace {

// The first 17 layouts, in declaration order; three share "RecepcaoEvento".
namespace TabServico {
using enum TLayOut;
// Because three layouts write the same name, reading "RecepcaoEvento" can give back only one of
// them: layout to service and back does not always return the layout it started from. A layout
// outside this table gives the empty text.
constexpr const char* Codigos[] = { "NfeRecepcao", "NfeRetRecepcao", "NfeCancelamento", "NfeInutilizacao",
    "NfeConsultaProtocolo", "NfeStatusServico", "NfeConsultaCadastro", "RecepcaoEvento", "RecepcaoEvento",
    "RecepcaoEvento", "NfeConsultaDest", "NfeDownloadNF", "NfeAutorizacao", "NfeRetAutorizacao", "AdministrarCSCNFCe",
    "NFeDistribuicaoDFe", "EventoEPEC" };
constexpr TLayOut Valores[] = { LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao,
    LayNfeConsulta, LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN, LayNFeConsNFeDest,
    LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao, LayAdministrarCSCNFCe, LayDistDFeInt, LayNFCeEPEC };
} // namespace TabServico

// Indexed by the number of the enumerator, so the names must stand in the declaration order of
// TSchemaNFe: schErro at 0, schNfe at 1.
constexpr const char* NomesSchemaNFe[] = { "schErro", "schNfe", "schcancNFe", "schInutNFe", "schEnvCCe",
    "schEnvEventoCancNFe", "schEnvConfRecebto", "schEnvEPEC", "schconsReciNFe", "schconsSitNFe", "schconsStatServ",
    "schconsCad", "schenvEvento", "schconsNFeDest", "schdownloadNFe", "schretEnviNFe", "schadmCscNFCe", "schdistDFeInt",
    "scheventoEPEC", "schCancSubst", "schPedProrrog1", "schPedProrrog2", "schCanPedProrrog1", "schCanPedProrrog2",
    "schManifDestConfirmacao", "schManifDestCiencia", "schManifDestDesconhecimento", "schManifDestOperNaoRealizada",
    "schCompEntrega", "schCancCompEntrega", "schAtorInteressadoNFe", "schInsucessoEntregaNFe",
    "schCancInsucessoEntregaNFe" };
// Checks the length only; two swapped names would still compile. When a schema is appended to the
// enum, its name goes at the end of the list and this line must refer to the new last enumerator.
static_assert(std::size(NomesSchemaNFe) == static_cast<std::size_t>(TSchemaNFe::schCancInsucessoEntregaNFe) + 1);

namespace TabSchemaEvento {
using enum TSchemaNFe;
// Covers just the schemas that belong to a single event type, written as "e" and the six digits of
// the event. The cancellation event "e110111" belongs to schcancNFe; schEnvEventoCancNFe has no
// entry and gives the empty text.
constexpr const char* Codigos[] = { "e110110", "e110111", "e110112", "e110140", "e111500", "e111501", "e111502",
    "e111503", "e210200", "e210210", "e210220", "e210240", "e110130", "e110131", "e110150", "e110192", "e110193" };
constexpr TSchemaNFe Valores[] = { schEnvCCe, schcancNFe, schCancSubst, schEnvEPEC, schPedProrrog1, schPedProrrog2,
    schCanPedProrrog1, schCanPedProrrog2, schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe, schInsucessoEntregaNFe,
    schCancInsucessoEntregaNFe };
} // namespace TabSchemaEvento

// StrToSchemaDFe casts the position found here straight to TSchemaDFe, so a name out of
// declaration order would yield the wrong schema without any error.
constexpr const char* NomesSchemaDFe[] = { "schresNFe", "schresEvento", "schprocNFe", "schprocEventoNFe", "schresCTe",
    "schprocCTe", "schprocCTeOS", "schprocEventoCTe", "schresMDFe", "schprocMDFe", "schprocEventoMDFe", "schresBPe",
    "schprocBPe", "schprocEventoBPe", "schprocGTVe" };
static_assert(std::size(NomesSchemaDFe) == static_cast<std::size_t>(TSchemaDFe::schprocGTVe) + 1);

namespace TabIndOperacao {
using enum TnfIndOperacao;
constexpr const char* Codigos[] = { "1", "2", "3" };
constexpr TnfIndOperacao Valores[] = { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
} // namespace TabIndOperacao

namespace TabSituacaoDFe {
using enum TSituacaoDFe;
// Used for reading only. An unknown code gives snAutorizado, so ok must be checked before a
// document is taken as authorised.
constexpr const char* Codigos[] = { "1", "2", "3", "4" };
constexpr TSituacaoDFe Valores[] = { snAutorizado, snDenegado, snCancelado, snEncerrado };
} // namespace TabSituacaoDFe

namespace TabModal {
using enum TpcteModal;
constexpr const char* Codigos[] = { "01", "02", "03", "04", "05", "06" };
constexpr TpcteModal Valores[] = { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
} // namespace TabModal

char16_t MinusculaAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Only the ASCII letters are folded: no other character equals a letter of the name.
bool IgualIgnorandoCaixaAscii(const QString& texto, const char* nome)
{
    // The equal length also keeps nome[i] inside the name in the loop below.
    if (texto.size() != static_cast<qsizetype>(qstrlen(nome)))
        return false;
    // The cast to unsigned char keeps a byte above 127 from becoming negative and widening to an
    // unrelated UTF-16 unit.
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (MinusculaAscii(texto.at(i).unicode()) != MinusculaAscii(static_cast<unsigned char>(nome[i])))
            return false;
    return true;
}

} // namespace

QString LayOutToServico(TLayOut valor)
{
    return EnumeradoParaTexto(valor, TabServico::Codigos, TabServico::Valores);
}

TLayOut ServicoToLayOut(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabServico::Codigos, TabServico::Valores);
}

TSchemaNFe LayOutToSchema(TLayOut valor)
{
    using enum TLayOut;
    // There is no default branch, which lets a compiler warn when a new layout is not handled
    // here.
    switch (valor) {
    case LayNfeRecepcao:
        return TSchemaNFe::schNfe;
    case LayNfeRetRecepcao:
        return TSchemaNFe::schconsReciNFe;
    case LayNfeCancelamento:
        return TSchemaNFe::schcancNFe;
    case LayNfeInutilizacao:
        return TSchemaNFe::schInutNFe;
    case LayNfeConsulta:
        return TSchemaNFe::schconsSitNFe;
    case LayNfeStatusServico:
        return TSchemaNFe::schconsStatServ;
    case LayNfeCadastro:
        return TSchemaNFe::schconsCad;
    // The three event layouts share the generic envelope schema; the schema of the particular
    // event has its code from SchemaEventoToStr.
    case LayNFeCCe:
    case LayNFeEvento:
    case LayNFeEventoAN:
        return TSchemaNFe::schenvEvento;
    case LayNFeConsNFeDest:
        return TSchemaNFe::schconsNFeDest;
    case LayNFeDownloadNFe:
        return TSchemaNFe::schdownloadNFe;
    // Sending a document uses the same schema under this layout as under LayNfeRecepcao.
    case LayNfeAutorizacao:
        return TSchemaNFe::schNfe;
    case LayNfeRetAutorizacao:
        return TSchemaNFe::schretEnviNFe;
    case LayAdministrarCSCNFCe:
        return TSchemaNFe::schadmCscNFCe;
    case LayDistDFeInt:
        return TSchemaNFe::schdistDFeInt;
    case LayNFCeEPEC:
        return TSchemaNFe::scheventoEPEC;
    // These layouts are addresses, not messages, so they have no schema and end in schErro, as
    // does a value outside the enum.
    case LayNFeURLQRCode:
    case LayURLConsultaNFe:
    case LayURLConsultaNFCe:
        break;
    }
    return TSchemaNFe::schErro;
}

QString SchemaNFeToStr(TSchemaNFe valor)
{
    // Drops the "sch" prefix of the enumerator name: schNfe gives "Nfe". schErro gives "Erro", not
    // an empty text.
    return EnumeradoIndiceParaTexto(valor, NomesSchemaNFe).mid(3);
}

QString SchemaEventoToStr(TSchemaNFe valor)
{
    return EnumeradoParaTexto(valor, TabSchemaEvento::Codigos, TabSchemaEvento::Valores);
}

TSchemaDFe StrToSchemaDFe(const QString& atributo)
{
    // Works on a copy that is cut at the first underscore and completed with the prefix:
    // "procNFe_v1.00" becomes "procNFe", then "schprocNFe", which is found at position 2 and gives
    // schprocNFe.
    QString nome = atributo;
    const qsizetype sublinhado = nome.indexOf(u'_');
    if (sublinhado >= 0)
        nome.truncate(sublinhado);
    // The prefix test is case-sensitive although the comparison below is not: "SCHresNFe" would
    // become "schSCHresNFe" and find no match.
    if (!nome.startsWith(QLatin1String("sch"), Qt::CaseSensitive))
        nome.prepend(QLatin1String("sch"));
    for (std::size_t i = 0; i < std::size(NomesSchemaDFe); ++i)
        if (IgualIgnorandoCaixaAscii(nome, NomesSchemaDFe[i]))
            return static_cast<TSchemaDFe>(i);
    // With no ok parameter, an unknown name can only be reported by the exception, which callers
    // must expect. An empty attribute also ends here, as "sch". The message shows the cut and
    // prefixed name, not the attribute received.
    throw std::runtime_error(
        (QStringLiteral("\"") + nome + QStringLiteral("\" não é um valor TSchemaDFe válido.")).toStdString());
}

QString IndOperacaoToStr(TnfIndOperacao valor)
{
    return EnumeradoParaTexto(valor, TabIndOperacao::Codigos, TabIndOperacao::Valores);
}

TnfIndOperacao StrToIndOperacao(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabIndOperacao::Codigos, TabIndOperacao::Valores);
}

TSituacaoDFe StrToSituacaoDFe(bool& ok, const QString& s)
{
    return TextoParaEnumerado(ok, s, TabSituacaoDFe::Codigos, TabSituacaoDFe::Valores);
}

TpcteModal StrToModal(bool& ok, const QString& s)
{
    // The codes have two digits; a failed read gives mdRodoviario, the value of "01", with ok
    // false.
    return TextoParaEnumerado(ok, s, TabModal::Codigos, TabModal::Valores);
}
