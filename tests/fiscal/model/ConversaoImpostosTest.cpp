/*
 * Checks the conversions for product and tax fields, from item indicators to the ICMS, IPI, PIS,
 * COFINS and ISSQN codes. Plain enums are handed to ConfereTabela with their pairs, the value
 * expected on failure and often a text that must be refused. The ICMS situation codes need their
 * own table, because the code written, the code read and the field-id suffix can all differ for
 * one value. Simples Nacional codes are mapped one way to a shared group and suffix, and PIS and
 * COFINS are walked together by ordinal over one list of digits.
 */
#include "fiscal/model/ConversaoImpostos.h"
#include "fiscal/model/ConversaoItens.h"

#include "tests/fiscal/model/ConversaoTest.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace ConversaoTeste;

TEST(ConversaoItens, TabelasDoProduto)
{
    {
        using enum TnfIndicadorTotal;
        // Not summed comes first in the table, so it is the failure value.
        ConfereTabela(IndicadorTotalToStr, StrToIndicadorTotal, { { itSomaTotalNFe, "1" }, { itNaoSomaTotalNFe, "0" } },
            itNaoSomaTotalNFe, QStringLiteral("2"));
    }
    {
        using enum TnfIndEscala;
        // A blank text means ieNenhum and is a successful read; X has no entry and falls back to
        // ieRelevante.
        ConfereTabela(IndEscalaToStr, StrToIndEscala,
            { { ieRelevante, "S" }, { ieNaoRelevante, "N" }, { ieNenhum, "" } }, ieRelevante, QStringLiteral("X"));
    }
    {
        using enum TnfTipoViaTransp;
        // Codes 10 to 13 begin with the code of tvMaritima, so the whole text has to match, not a
        // prefix. 14 is the first number past the end.
        ConfereTabela(TipoViaTranspToStr, StrToTipoViaTransp,
            { { tvMaritima, "1" }, { tvFluvial, "2" }, { tvLacustre, "3" }, { tvAerea, "4" }, { tvPostal, "5" },
                { tvFerroviaria, "6" }, { tvRodoviaria, "7" }, { tvConduto, "8" }, { tvMeiosProprios, "9" },
                { tvEntradaSaidaFicta, "10" }, { tvCourier, "11" }, { tvEmMaos, "12" }, { tvPorReboque, "13" } },
            tvMaritima, QStringLiteral("14"));
    }
    {
        using enum TnfTipoIntermedio;
        ConfereTabela(TipoIntermedioToStr, StrToTipoIntermedio,
            { { tiContaPropria, "1" }, { tiContaOrdem, "2" }, { tiEncomenda, "3" } }, tiContaPropria);
    }
    {
        using enum TnfTipoOperacao;
        // The failure value follows table order and not the lowest code: toOutros owns 0 but
        // stands last, so a failed read gives toVendaConcessionaria.
        ConfereTabela(TipoOperacaoToStr, StrToTipoOperacao,
            { { toVendaConcessionaria, "1" }, { toFaturamentoDireto, "2" }, { toVendaDireta, "3" }, { toOutros, "0" } },
            toVendaConcessionaria);
    }
    {
        using enum TnfCondicaoVeiculo;
        ConfereTabela(CondicaoVeiculoToStr, StrToCondicaoVeiculo,
            { { cvAcabado, "1" }, { cvInacabado, "2" }, { cvSemiAcabado, "3" } }, cvAcabado);
    }
    {
        using enum TnfTipoArma;
        ConfereTabela(
            TipoArmaToStr, StrToTipoArma, { { taUsoPermitido, "0" }, { taUsoRestrito, "1" } }, taUsoPermitido);
    }
    {
        using enum TindImport;
        ConfereTabela(indImportToStr, StrToindImport, { { iiNacional, "0" }, { iiImportado, "1" } }, iiNacional);
    }
}

TEST(ConversaoImpostos, TabelasDoIcms)
{
    {
        using enum TnfOrigemMercadoria;
        // A blank origin reads as oeVazio, while an unknown one gives oeNacional with ok false.
        // Dropping ok would turn a bad code into a valid national origin.
        ConfereTabela(OrigemMercadoriaToStr, StrToOrigemMercadoria,
            { { oeNacional, "0" }, { oeEstrangeiraImportacaoDireta, "1" }, { oeEstrangeiraAdquiridaBrasil, "2" },
                { oeNacionalConteudoImportacaoSuperior40, "3" }, { oeNacionalProcessosBasicos, "4" },
                { oeNacionalConteudoImportacaoInferiorIgual40, "5" }, { oeEstrangeiraImportacaoDiretaSemSimilar, "6" },
                { oeEstrangeiraAdquiridaBrasilSemSimilar, "7" }, { oeNacionalConteudoImportacaoSuperior70, "8" },
                { oeReservadoParaUsoFuturo, "9" }, { oeVazio, "" } },
            oeNacional, QStringLiteral("10"));
    }
    {
        using enum TnfCSOSNIcms;
        // 104 lies in the gap between 103 and 201. The failure value is csosnVazio, which a blank
        // text also gives, but with ok true.
        ConfereTabela(CSOSNIcmsToStr, StrToCSOSNIcms,
            { { csosnVazio, "" }, { csosn101, "101" }, { csosn102, "102" }, { csosn103, "103" }, { csosn201, "201" },
                { csosn202, "202" }, { csosn203, "203" }, { csosn300, "300" }, { csosn400, "400" }, { csosn500, "500" },
                { csosn900, "900" } },
            csosnVazio, QStringLiteral("104"));
    }
    {
        using enum TnfDeterminacaoBaseIcms;
        // dbiNenhum owns the empty text, so a missing field does not become
        // dbiMargemValorAgregado, the value of both code 0 and a failed read.
        ConfereTabela(DeterminacaoBaseIcmsToStr, StrToDeterminacaoBaseIcms,
            { { dbiMargemValorAgregado, "0" }, { dbiPauta, "1" }, { dbiPrecoTabelado, "2" }, { dbiValorOperacao, "3" },
                { dbiNenhum, "" } },
            dbiMargemValorAgregado, QStringLiteral("4"));
    }
    {
        using enum TIndicadorEx;
        ConfereTabela(
            IndicadorExToStr, StrToIndicadorEx, { { tieNenhum, "" }, { tieSim, "1" }, { tieNao, "0" } }, tieNenhum);
    }
    {
        using enum TmotRedAdRem;
        ConfereTabela(
            motRedAdRemToStr, StrTomotRedAdRem, { { motTranspColetivo, "1" }, { motOutros, "9" } }, motTranspColetivo);
    }
}

// Written code, read code and field-id suffix of each CST.
TEST(ConversaoImpostos, CstDoIcmsComSuasTresTabelas)
{
    using enum TnfCSTIcms;
    // Three columns are needed because the written code is ambiguous. 90 is written by cst90,
    // cstICMSOutraUF and cstPart90, and reading 90 gives cst90; the other two are read from 91 and
    // 90part. Writing one of those two and reading it back therefore loses the value.
    const struct {
        TnfCSTIcms cst;
        const char* escrito;
        const char* lido;
        // Several values may share a suffix, as cst40, cst41 and cst50 do with 06, and an empty
        // one means that the value has none, as for cst45.
        const char* idCampo;
    } linhas[] = {
        { cstVazio, "", "", "" },
        { cst00, "00", "00", "02" },
        { cst10, "10", "10", "03" },
        { cst20, "20", "20", "04" },
        { cst30, "30", "30", "05" },
        { cst40, "40", "40", "06" },
        { cst41, "41", "41", "06" },
        { cst45, "45", "45", "" },
        { cst50, "50", "50", "06" },
        { cst51, "51", "51", "07" },
        { cst60, "60", "60", "08" },
        { cst70, "70", "70", "09" },
        { cst80, "80", "80", "10" },
        { cst81, "81", "81", "11" },
        { cst90, "90", "90", "12" },
        { cstICMSOutraUF, "90", "91", "" },
        { cstICMSSN, "SN", "SN", "" },
        { cstPart10, "10", "10part", "10a" },
        { cstPart90, "90", "90part", "10a" },
        { cstRep41, "41", "41rep", "10b" },
        { cstRep60, "60", "60rep", "10b" },
        { cst02, "02", "02", "13" },
        { cst15, "15", "15", "14" },
        { cst53, "53", "53", "15" },
        { cst61, "61", "61", "16" },
    };
    for (const auto& l : linhas) {
        // The read code is unique to its row, unlike the written one, so it identifies the failing
        // row.
        SCOPED_TRACE(l.lido);
        EXPECT_EQ(Txt(CSTIcmsToStr(l.cst)), l.escrito);
        EXPECT_EQ(Txt(CSTIcmsToIdCampo(l.cst)), l.idCampo);
        EXPECT_EQ(Le(StrToCSTIcms, QString::fromLatin1(l.lido)), (TLido<TnfCSTIcms> { l.cst, true }));
        // Upper case changes just the part and rep endings: 10part becomes 10PART and must still
        // read as cstPart10.
        EXPECT_EQ(Le(StrToCSTIcms, QString::fromLatin1(l.lido).toUpper()), (TLido<TnfCSTIcms> { l.cst, true }));
    }
    // Values without any entry: no code, no field id, and no text reads back as them.
    for (TnfCSTIcms semCodigo : { cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74 }) {
        // These enumerators exist although the converters do not know them. Writing one gives the
        // same empty text as cstVazio, so the value disappears without an error.
        EXPECT_EQ(CSTIcmsToStr(semCodigo), QString());
        EXPECT_EQ(CSTIcmsToIdCampo(semCodigo), QString());
    }
    // The list covers digits that match an enumerator name without an entry, spaces that are not
    // trimmed, and 10parte, which goes one letter beyond a valid code. The result is cstVazio with
    // ok false, whereas the empty text gives cstVazio with ok true.
    for (const char* fora : { "01", "12", "74", "10 ", " 10", "10parte", "99" })
        EXPECT_EQ(Le(StrToCSTIcms, QString::fromLatin1(fora)), (TLido<TnfCSTIcms> { cstVazio, false })) << fora;
    // The loop tries upper case, which leaves SN unchanged, so the lower-case form is checked
    // here.
    EXPECT_EQ(Le(StrToCSTIcms, QStringLiteral("sn")), (TLido<TnfCSTIcms> { cstICMSSN, true }));
}

TEST(ConversaoImpostos, GrupoEIdDoSimplesNacional)
{
    using enum TnfCSOSNIcms;
    // The group is not the value's own code: 102, 103, 300 and 400 all map to group 102, and 202
    // and 203 to group 202. The original value cannot be recovered from the group or the suffix.
    const struct {
        TnfCSOSNIcms csosn;
        const char* grupo;
        const char* idCampo;
    } linhas[] = {
        { csosn101, "101", "10c" },
        { csosn102, "102", "10d" },
        { csosn103, "102", "10d" },
        { csosn300, "102", "10d" },
        { csosn400, "102", "10d" },
        { csosn201, "201", "10e" },
        { csosn202, "202", "10f" },
        { csosn203, "202", "10f" },
        { csosn500, "500", "10g" },
        { csosn900, "900", "10h" },
        { csosnVazio, "", "" },
        { static_cast<TnfCSOSNIcms>(40), "", "" },
    };
    for (const auto& l : linhas) {
        // The cast lets the message show a number, since a scoped enum has no stream output of its
        // own. Ordinal 40 belongs to no value and must give empty texts, just as csosnVazio does.
        EXPECT_EQ(Txt(CSOSNIcmsToGrupo(l.csosn)), l.grupo) << static_cast<int>(l.csosn);
        EXPECT_EQ(Txt(CSOSNIcmsToIdCampo(l.csosn)), l.idCampo) << static_cast<int>(l.csosn);
    }
}

// modBCST and the relief reasons hold the ordinal 255 when not informed.
TEST(ConversaoImpostos, CamposNaoInformadosComOOrdinal255)
{
    {
        using enum TnfDeterminacaoBaseIcmsST;
        // The marker sits far from the other ordinals, so the enum cannot be used directly as an
        // index into a short table.
        static_assert(static_cast<int>(dbisNaoInformado) == 255);
        // An empty text is a successful read of dbisNaoInformado. Code 0 belongs to
        // dbisPrecoTabelado, which is also what a failed read such as 7 returns.
        ConfereTabela(DeterminacaoBaseIcmsSTToStr, StrToDeterminacaoBaseIcmsST,
            { { dbisPrecoTabelado, "0" }, { dbisListaNegativa, "1" }, { dbisListaPositiva, "2" },
                { dbisListaNeutra, "3" }, { dbisMargemValorAgregado, "4" }, { dbisPauta, "5" },
                { dbisValordaOperacao, "6" }, { dbisNaoInformado, "" } },
            dbisPrecoTabelado, QStringLiteral("7"));
        // 100 lies between the last ordinary ordinal and 255, and it must give no text rather than
        // run past a table.
        EXPECT_EQ(DeterminacaoBaseIcmsSTToStr(static_cast<TnfDeterminacaoBaseIcmsST>(100)), QString());
    }
    {
        using enum TnfMotivoDesoneracaoICMS;
        static_assert(static_cast<int>(mdiNaoInformado) == 255);
        // The codes jump from 12 to 16 and then to 90; 13 is the first text in a gap.
        ConfereTabela(MotivoDesoneracaoICMSToStr, StrToMotivoDesoneracaoICMS,
            { { mdiTaxi, "1" }, { mdiDeficienteFisico, "2" }, { mdiProdutorAgropecuario, "3" },
                { mdiFrotistaLocadora, "4" }, { mdiDiplomaticoConsular, "5" }, { mdiAmazoniaLivreComercio, "6" },
                { mdiSuframa, "7" }, { mdiVendaOrgaosPublicos, "8" }, { mdiOutros, "9" },
                { mdiDeficienteCondutor, "10" }, { mdiDeficienteNaoCondutor, "11" }, { mdiOrgaoFomento, "12" },
                { mdiOlimpiadaRio2016, "16" }, { mdiSolicitadoFisco, "90" }, { mdiNaoInformado, "" } },
            mdiTaxi, QStringLiteral("13"));
    }
}

TEST(ConversaoImpostos, CstDoIpiPisECofins)
{
    {
        using enum TnfCstIpi;
        // 98 is a valid code for PIS and COFINS but not for IPI, so this fails if the tables are
        // mixed up.
        ConfereTabela(CstIpiToStr, StrToCstIpi,
            { { ipi00, "00" }, { ipi49, "49" }, { ipi50, "50" }, { ipi99, "99" }, { ipi01, "01" }, { ipi02, "02" },
                { ipi03, "03" }, { ipi04, "04" }, { ipi05, "05" }, { ipi51, "51" }, { ipi52, "52" }, { ipi53, "53" },
                { ipi54, "54" }, { ipi55, "55" } },
            ipi00, QStringLiteral("98"));
    }
    // PIS and COFINS: 33 values each, named after the two digits of their code.
    const char* digitos[] = { "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54",
        "55", "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99" };
    // Ties the list to the ordinal of the last named value, 32 + 1 = 33, so the casts in the loop
    // stay within the enum and its end is covered.
    static_assert(std::size(digitos) == static_cast<std::size_t>(TnfCstPis::pis99) + 1);
    static_assert(std::size(digitos) == static_cast<std::size_t>(TnfCstCofins::cof99) + 1);
    // The index serves as ordinal and as position in the list, so the digits must stay in enum
    // order. At i = 9 both enums have to write 49, because the codes skip from 09 to 49.
    for (std::size_t i = 0; i < std::size(digitos); ++i) {
        const auto pis = static_cast<TnfCstPis>(i);
        const auto cofins = static_cast<TnfCstCofins>(i);
        EXPECT_EQ(Txt(CstPisToStr(pis)), digitos[i]);
        EXPECT_EQ(Txt(CstCofinsToStr(cofins)), digitos[i]);
        EXPECT_EQ(Le(StrToCstPis, QString::fromLatin1(digitos[i])), (TLido<TnfCstPis> { pis, true }));
        EXPECT_EQ(Le(StrToCstCofins, QString::fromLatin1(digitos[i])), (TLido<TnfCstCofins> { cofins, true }));
    }
    // 10 falls in the gap after 09. Below it, 1 is refused because the leading zero is part of the
    // code and is not filled in.
    EXPECT_EQ(Le(StrToCstPis, QStringLiteral("10")), (TLido<TnfCstPis> { TnfCstPis::pis01, false }));
    EXPECT_EQ(Le(StrToCstCofins, QStringLiteral("1")), (TLido<TnfCstCofins> { TnfCstCofins::cof01, false }));
    // Spot checks that the value names match their digits.
    EXPECT_EQ(Txt(CstPisToStr(TnfCstPis::pis56)), "56");
    // The loop uses numbers alone and would miss two swapped enumerator names. Here cof70 has to
    // be ordinal 25, the position of 70 in the list.
    EXPECT_EQ(Txt(CstCofinsToStr(TnfCstCofins::cof70)), "70");
    {
        using enum TIndSomaPISST;
        // Blank and 0 are different answers: ispNenhum means no indication, and 0 says that the
        // amount is not included.
        ConfereTabela(IndSomaPISSTToStr, StrToIndSomaPISST,
            { { ispNenhum, "" }, { ispPISSTNaoCompoe, "0" }, { ispPISSTCompoe, "1" } }, ispNenhum);
    }
    {
        using enum TIndSomaCOFINSST;
        ConfereTabela(IndSomaCOFINSSTToStr, StrToIndSomaCOFINSST,
            { { iscNenhum, "" }, { iscCOFINSSTNaoCompoe, "0" }, { iscCOFINSSTCompoe, "1" } }, iscNenhum);
    }
}

TEST(ConversaoImpostos, TabelasDoIssqn)
{
    {
        using enum TnfISSQNcSitTrib;
        // The codes are letters, and a blank text and a refused one such as X share
        // ISSQNcSitTribVazio, so ok has to be checked.
        ConfereTabela(ISSQNcSitTribToStr, StrToISSQNcSitTrib,
            { { ISSQNcSitTribVazio, "" }, { ISSQNcSitTribNORMAL, "N" }, { ISSQNcSitTribRETIDA, "R" },
                { ISSQNcSitTribSUBSTITUTA, "S" }, { ISSQNcSitTribISENTA, "I" } },
            ISSQNcSitTribVazio, QStringLiteral("X"));
    }
    {
        using enum TnfindISS;
        // Code 1 is also the failure value, so an unknown 8 looks like iiExigivel to a caller that
        // ignores ok.
        ConfereTabela(indISSToStr, StrToindISS,
            { { iiExigivel, "1" }, { iiNaoIncidencia, "2" }, { iiIsencao, "3" }, { iiExportacao, "4" },
                { iiImunidade, "5" }, { iiExigSuspDecisaoJudicial, "6" }, { iiExigSuspProcessoAdm, "7" } },
            iiExigivel, QStringLiteral("8"));
    }
    {
        using enum TnfindIncentivo;
        // No is written as 2 and not 0, and a failed read gives iiSim, so an ignored ok would
        // report an incentive.
        ConfereTabela(indIncentivoToStr, StrToindIncentivo, { { iiSim, "1" }, { iiNao, "2" } }, iiSim);
    }
    {
        using enum TnfRegTribISSQN;
        // "No special regime" comes first in the table, so it is the failure value.
        ConfereTabela(RegTribISSQNToStr, StrToRegTribISSQN,
            { { RTISSNenhum, "0" }, { RTISSMicroempresaMunicipal, "1" }, { RTISSEstimativa, "2" },
                { RTISSSociedadeProfissionais, "3" }, { RTISSCooperativa, "4" }, { RTISSMEI, "5" },
                { RTISSMEEPP, "6" } },
            RTISSNenhum, QStringLiteral("7"));
    }
}
