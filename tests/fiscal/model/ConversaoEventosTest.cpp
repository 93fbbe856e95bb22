/*
 * Checks how event types turn into a code and a name, and how the NF-e reader turns a code back
 * into an event type. One table drives the first test: each row is written, named and, where the
 * NF-e reader takes its code, read back, and two counters then compare the whole table with fixed
 * totals. Writing and reading are not inverses, because some codes belong to two event types and
 * others are written but not read for NF-e. The second test hands three small enums to
 * ConfereTabela as lists of value and code, together with the value expected when reading fails.
 */
#include "fiscal/model/ConversaoEventos.h"

#include "tests/fiscal/model/ConversaoTest.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace ConversaoTeste;

// Every event type: its ordinal, the code written, the name and the code the NF-e converter reads as it.
TEST(ConversaoEventos, CodigosNomesELeituraDaNFe)
{
    using enum TnfTpEvento;
    // A row ties an enumerator to its number, so inserting or moving an enumerator in TnfTpEvento
    // fails here even if the texts still match. Codes may repeat: 110115 stands in rows 35 and 57,
    // and 240140 in rows 45 and 58.
    const struct {
        int ordinal;
        TnfTpEvento evento;
        const char* codigo;
        // Must not be null, since the loop dereferences it. An empty string says that the event
        // has a code but no name, as in row 55.
        const char* nome;
        // Null where the NF-e reader does not give this event back for its own written code. Row 7
        // writes 110112, but that text reads as row 53, so row 7 holds null.
        const char* lidoNaNFe;
    } linhas[] = {
        { 0, teNaoMapeado, "-99999", "NaoMapeado", "-99999" },
        { 1, teCCe, "110110", "CCe", "110110" },
        { 2, teCancelamento, "110111", "Cancelamento", "110111" },
        { 3, teManifDestConfirmacao, "210200", "ManifDestConfirmacao", "210200" },
        { 4, teManifDestCiencia, "210210", "ManifDestCiencia", "210210" },
        { 5, teManifDestDesconhecimento, "210220", "ManifDestDesconhecimento", "210220" },
        { 6, teManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada", "210240" },
        { 7, teEncerramento, "110112", "Encerramento", nullptr },
        { 8, teEPEC, "110113", "EPEC", nullptr },
        { 9, teInclusaoCondutor, "110114", "InclusaoCondutor", nullptr },
        { 10, teMultiModal, "110160", "MultiModal", nullptr },
        { 11, teRegistroPassagem, "310620", "RegistroPassagem", nullptr },
        { 12, teRegistroPassagemBRId, "510620", "RegistroPassagemBRId", nullptr },
        { 13, teEPECNFe, "110140", "EPECNFe", "110140" },
        { 14, teRegistroCTe, "610600", "RegistroCTe", "610600" },
        { 15, teRegistroPassagemNFeCancelado, "610501", "RegistroPassagemNFeCancelado", nullptr },
        { 16, teRegistroPassagemNFeRFID, "610550", "RegistroPassagemNFeRFID", nullptr },
        { 17, teCTeCancelado, "610601", "CTeCancelado", "610601" },
        { 18, teMDFeCancelado, "610611", "MDFeCancelado", nullptr },
        { 19, teVistoriaSuframa, "990900", "VistoriaSuframa", "990900" },
        { 20, tePedProrrog1, "111500", "PedProrrog1", "111500" },
        { 21, tePedProrrog2, "111501", "PedProrrog2", "111501" },
        { 22, teCanPedProrrog1, "111502", "CanPedProrrog1", "111502" },
        { 23, teCanPedProrrog2, "111503", "CanPedProrrog2", "111503" },
        { 24, teEventoFiscoPP1, "411500", "EventoFiscoPP1", nullptr },
        { 25, teEventoFiscoPP2, "411501", "EventoFiscoPP2", nullptr },
        { 26, teEventoFiscoCPP1, "411502", "EventoFiscoCPP1", nullptr },
        { 27, teEventoFiscoCPP2, "411503", "EventoFiscoCPP2", nullptr },
        { 28, teRegistroPassagemNFe, "610500", "RegistroPassagemNFe", nullptr },
        { 29, teConfInternalizacao, "990910", "ConfInternalizacao", "990910" },
        { 30, teCTeAutorizado, "000000", "CTeAutorizado", nullptr },
        { 31, teMDFeAutorizado, "610610", "MDFeAutorizado", "610610" },
        { 32, tePrestDesacordo, "610110", "PrestDesacordo", nullptr },
        { 33, teGTV, "110170", "GTV", nullptr },
        { 34, teMDFeAutorizado2, "310610", "MDFeAutorizado2", nullptr },
        { 35, teNaoEmbarque, "110115", "NaoEmbarque", nullptr },
        { 36, teMDFeCancelado2, "310611", "MDFeCancelado2", nullptr },
        { 37, teMDFeAutorizadoComCTe, "610614", "MDFeAutorizadoComCTe", "610614" },
        { 38, teRegPasNfeProMDFe, "610510", "RegPasNfeProMDFe", "610510" },
        { 39, teRegPasNfeProMDFeCte, "610514", "RegPasNfeProMDFeCte", nullptr },
        { 40, teRegPasAutMDFeComCte, "610554", "RegPasAutMDFeComCte", "610554" },
        { 41, teCancelamentoMDFeAutComCTe, "610615", "CancelamentoMDFeAutComCTe", "610615" },
        { 42, teAverbacaoExportacao, "790700", "AverbacaoExportacao", "790700" },
        { 43, teAutCteComplementar, "240130", "AutCteComplementar", nullptr },
        { 44, teCancCteComplementar, "240131", "CancCteComplementar", nullptr },
        { 45, teCTeSubstituicao, "240140", "CTeSubstituicao", nullptr },
        { 46, teCTeAnulacao, "240150", "CTeAnulacao", nullptr },
        { 47, teLiberacaoEPEC, "240160", "LiberacaoEPEC", nullptr },
        { 48, teLiberacaoPrazoCanc, "240170", "LiberacaoPrazoCanc", nullptr },
        { 49, teAutorizadoRedespacho, "440130", "AutorizadoRedespacho", nullptr },
        { 50, teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed", nullptr },
        { 51, teAutorizadoSubcontratacao, "440150", "AutorizadoSubcontratacao", nullptr },
        { 52, teautorizadoServMultimodal, "440160", "AutorizadoServMultimodal", nullptr },
        { 53, teCancSubst, "110112", "CancelamentoPorSubstituicao", "110112" },
        { 54, teAlteracaoPoltrona, "110116", "AlteracaoPoltrona", nullptr },
        { 55, teComprEntrega, "110180", "", "110180" },
        { 56, teCancComprEntrega, "110181", "", nullptr },
        { 57, teInclusaoDFe, "110115", "", nullptr },
        { 58, teAutorizadoSubstituicao, "240140", "", nullptr },
        { 59, teAutorizadoAjuste, "240150", "", nullptr },
        { 60, teLiberacaoPrazoCancelado, "240170", "", nullptr },
        { 61, tePagamentoOperacao, "110116", "", nullptr },
        { 62, teExcessoBagagem, "110117", "ExcessoBagagem", nullptr },
        { 63, teEncerramentoFisco, "310112", "EncerramentoFisco", nullptr },
        { 64, teComprEntregaNFe, "110130", "ComprEntregaNFe", "110130" },
        { 65, teCancComprEntregaNFe, "110131", "CancComprEntregaNFe", "110131" },
        { 66, teAtorInteressadoNFe, "110150", "AtorInteressadoNFe", "110150" },
        { 67, teComprEntregaCTe, "610130", "ComprEntregaCTe", "610130" },
        { 68, teCancComprEntregaCTe, "610131", "CancComprEntregaCTe", "610131" },
        { 69, teConfirmaServMDFe, "110117", "", nullptr },
        { 70, teAlteracaoPagtoServMDFe, "110118", "", nullptr },
        { 71, teCancPrestDesacordo, "610111", "CancPrestDesacordo", nullptr },
        { 72, teInsucessoEntregaCTe, "110190", "InsucessoEntregaCTe", nullptr },
        { 73, teCancInsucessoEntregaCTe, "110191", "CancInsucessoEntregaCTe", nullptr },
        { 74, teInsucessoEntregaNFe, "110192", "", "110192" },
        { 75, teCancInsucessoEntregaNFe, "110193", "", "110193" },
    };
    // The rows run from ordinal 0 to 75. This catches a row added or dropped here, while a new
    // enumerator numbered 76 shows up in the two checks at the end of the test.
    static_assert(std::size(linhas) == 76);
    int lidos = 0;
    int nomes = 0;
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.ordinal);
        EXPECT_EQ(static_cast<int>(l.evento), l.ordinal);
        EXPECT_EQ(Txt(TpEventoToStr(l.evento)), l.codigo);
        EXPECT_EQ(Txt(TpEventoToNome(l.evento)), l.nome);
        // Adds one for a name that is not empty. Eleven rows have an empty name, which leaves 76 -
        // 11 = 65.
        nomes += *l.nome != 0;
        if (l.lidoNaNFe) {
            ++lidos;
            // The parentheses around TLido are needed: the preprocessor does not treat braces as
            // grouping, so the comma inside would split the macro argument.
            EXPECT_EQ(Le(StrToTpEventoNFe, QString::fromLatin1(l.lidoNaNFe)), (TLido<TnfTpEvento> { l.evento, true }));
        } else {
            // Its own code reads as another type or not at all.
            bool ok = false;
            // Compares the value and ignores ok. A failed read returns teNaoMapeado, which differs
            // from the event in any row that reaches this branch; row 0 could not pass here and
            // therefore has a code to read.
            EXPECT_NE(StrToTpEventoNFe(ok, TpEventoToStr(l.evento)), l.evento);
        }
    }
    EXPECT_EQ(nomes, 65);
    // Guards against a row being switched to nullptr merely to make it pass, since that would
    // lower the count.
    EXPECT_EQ(lidos, 31);

    // Rows 7 and 53 both write 110112, and the NF-e reader must settle on the substitution event,
    // so teEncerramento does not survive a round trip.
    EXPECT_EQ(Le(StrToTpEventoNFe, QStringLiteral("110112")), (TLido<TnfTpEvento> { teCancSubst, true }));
    // This code is written by teCancComprEntrega but is unknown to the NF-e reader. The result is
    // teNaoMapeado with ok false, whereas the text -99999 gives the same value with ok true, so a
    // caller has to look at ok.
    EXPECT_EQ(Le(StrToTpEventoNFe, QStringLiteral("110181")), (TLido<TnfTpEvento> { teNaoMapeado, false }));
    EXPECT_EQ(Le(StrToTpEventoNFe, QStringLiteral("000000")), (TLido<TnfTpEvento> { teNaoMapeado, false }));
    EXPECT_EQ(Le(StrToTpEventoNFe, QString()), (TLido<TnfTpEvento> { teNaoMapeado, false }));
    // 76 is the first number after the table. Qt compares a null and an empty QString as equal, so
    // this asks for no text and does not tell the two apart.
    EXPECT_EQ(TpEventoToStr(static_cast<TnfTpEvento>(76)), QString());
    EXPECT_EQ(TpEventoToNome(static_cast<TnfTpEvento>(76)), QString());
}

TEST(ConversaoEventos, DetalhesDoEvento)
{
    {
        using enum TnfTipoAutor;
        // Codes 4, 7 and 8 have no author type. The text 4 falls in the first gap, so a reader
        // that accepted the whole range 1 to 9 would fail.
        ConfereTabela(TipoAutorToStr, StrToTipoAutor,
            { { taEmpresaEmitente, "1" }, { taEmpresaDestinataria, "2" }, { taEmpresa, "3" }, { taFisco, "5" },
                { taRFB, "6" }, { taOutros, "9" } },
            taEmpresaEmitente, QStringLiteral("4"));
    }
    {
        using enum TAutorizacao;
        // The refusal, code 0, doubles as the failure value, so an unreadable text does not turn
        // into a permission.
        ConfereTabela(AutorizacaoToStr, StrToAutorizacao, { { taNaoPermite, "0" }, { taPermite, "1" } }, taNaoPermite);
    }
    {
        using enum TtpMotivo;
        // The codes are 1 to 4, and 5 is the first text past the end.
        ConfereTabela(tpMotivoToStr, StrTotpMotivo,
            { { tmNaoEncontrado, "1" }, { tmRecusa, "2" }, { tmInexistente, "3" }, { tmOutro, "4" } }, tmNaoEncontrado,
            QStringLiteral("5"));
    }
}
