/*
 * Pins the code tables for payment forms, card brands, integration, freight, process origin and
 * concession acts, and those of the CF-e for tax regime, apportionment, rounding and payment
 * means. A value is turned into its code, the code is read back together with a success flag, and
 * where a printed description exists that is compared too. Tables with descriptions are walked by
 * a local array of rows, while plain ones go to ConfereTabela, which also tries both letter cases.
 * A parser that meets an unknown code still returns an ordinary enum value, so the flag is the
 * part that tells failure from success. The tests share no state and can run in any order.
 */
#include "fiscal/model/ConversaoCFe.h"
#include "fiscal/model/ConversaoPagamentos.h"

#include "tests/fiscal/model/ConversaoTest.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace ConversaoTeste;

// Walks the rows in both directions, then probes what the rows cannot show: a code without entry,
// the typed description and a value outside the enum.
TEST(ConversaoPagamentos, FormasDePagamentoComDescricao)
{
    using enum TnfFormaPagamento;
    // Rows follow the order of the enum, not of the codes: "20", "21" and "22" come after "99".
    // Codes are text with a leading zero, so "01" is not interchangeable with "1".
    const struct {
        TnfFormaPagamento forma;
        const char* codigo;
        const char* descricao;
    } linhas[] = {
        { fpDinheiro, "01", "Dinheiro" },
        { fpCheque, "02", "Cheque" },
        { fpCartaoCredito, "03", "Cartão de Crédito" },
        { fpCartaoDebito, "04", "Cartão de Débito" },
        { fpCreditoLoja, "05", "Private Label" },
        { fpValeAlimentacao, "10", "Vale Alimentação" },
        { fpValeRefeicao, "11", "Vale Refeição" },
        { fpValePresente, "12", "Vale Presente" },
        { fpValeCombustivel, "13", "Vale Combustível" },
        { fpDuplicataMercantil, "14", "Duplicata Mercantil" },
        { fpBoletoBancario, "15", "Boleto Bancário" },
        { fpDepositoBancario, "16", "Deposito Bancário" },
        { fpPagamentoInstantaneo, "17", "Pagamento Instantâneo (PIX) - Dinâmico" },
        { fpTransfBancario, "18", "Transferência Bancária" },
        { fpProgramaFidelidade, "19", "Programa Fidelidade" },
        { fpSemPagamento, "90", "Sem Pagamento" },
        { fpRegimeEspecial, "98", "Regime Especial NFF" },
        { fpOutro, "99", "Outro" },
        { fpPagamentoInstantaneoEstatico, "20", "Pagamento Instantâneo (PIX) - Estático" },
        { fpCreditoEmLojaPorDevolucao, "21", "Crédito em Loja" },
        { fpFalhaHardware, "22", "Falha de hardware do sistema emissor" },
    };
    // Ties the table to the enum at compile time: 21 rows against a last ordinal of 20, plus one.
    // A value inserted before fpFalhaHardware without a row stops the build; one appended after it
    // needs this line to name the new last value.
    static_assert(std::size(linhas) == static_cast<std::size_t>(fpFalhaHardware) + 1);
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.codigo);
        // Txt yields UTF-8 bytes, so the comparison is by content and a mismatch prints as
        // readable text. The accented descriptions below therefore need this source to be compiled
        // as UTF-8.
        EXPECT_EQ(Txt(FormaPagamentoToStr(l.forma)), l.codigo);
        // Le calls the parser twice, with the flag starting true and then false, so a parser that
        // forgets to write it is caught. The parentheses around TLido keep the comma inside its
        // braces from splitting the macro's arguments.
        EXPECT_EQ(Le(StrToFormaPagamento, QString::fromLatin1(l.codigo)), (TLido<TnfFormaPagamento> { l.forma, true }));
        // With an empty typed description even fpOutro falls back to its fixed text, "Outro",
        // which lets one loop serve the whole table.
        EXPECT_EQ(Txt(FormaPagamentoToDescricao(l.forma, QString())), l.descricao);
    }
    // "06" falls in the gap between "05" and "10". The result is fpDinheiro, the same value "01"
    // gives, so a caller that ignores the flag would take an unknown code for cash.
    EXPECT_EQ(Le(StrToFormaPagamento, QStringLiteral("06")), (TLido<TnfFormaPagamento> { fpDinheiro, false }));
    // Only "other" prints the description typed for the payment.
    EXPECT_EQ(Txt(FormaPagamentoToDescricao(fpOutro, QStringLiteral("Crediário próprio"))), "Crediário próprio");
    EXPECT_EQ(Txt(FormaPagamentoToDescricao(fpCreditoLoja, QStringLiteral("Crediário próprio"))), "Private Label");
    // 60 lies beyond the last ordinal, 20. The typed "x" must not leak out either: a value without
    // entry gives an empty text.
    EXPECT_EQ(FormaPagamentoToDescricao(static_cast<TnfFormaPagamento>(60), QStringLiteral("x")), QString());
}

// Card brands differ from payment forms in having a "not informed" value whose code and
// description are both empty, and that empty code is valid input.
TEST(ConversaoPagamentos, BandeirasComDescricaoENaoInformada)
{
    using enum TnfBandeiraCartao;
    // The last row makes the empty text read as bcNaoInformado with the flag true; an absent brand
    // is thus a success, unlike an unknown code.
    const struct {
        TnfBandeiraCartao bandeira;
        const char* codigo;
        const char* descricao;
    } linhas[] = {
        { bcVisa, "01", "Visa" },
        { bcMasterCard, "02", "MasterCard" },
        { bcAmericanExpress, "03", "AmericanExpress" },
        { bcSorocred, "04", "Sorocred" },
        { bcDinersClub, "05", "Diners Club" },
        { bcElo, "06", "Elo" },
        { bcHipercard, "07", "Hipercard" },
        { bcAura, "08", "Aura" },
        { bcCabal, "09", "Cabal" },
        { bcAlelo, "10", "Alelo" },
        { bcBanesCard, "11", "BanesCard" },
        { bcCalCard, "12", "CalCard" },
        { bcCredz, "13", "Credz" },
        { bcDiscover, "14", "Discover" },
        { bcGoodCard, "15", "GoodCard" },
        { bcGreenCard, "16", "GreenCard" },
        { bcHiper, "17", "Hiper" },
        { bcJcB, "18", "JcB" },
        { bcMais, "19", "Mais" },
        { bcMaxVan, "20", "MaxVan" },
        { bcPolicard, "21", "Policard" },
        { bcRedeCompras, "22", "RedeCompras" },
        { bcSodexo, "23", "Sodexo" },
        { bcValeCard, "24", "ValeCard" },
        { bcVerocheque, "25", "Verocheque" },
        { bcVR, "26", "VR" },
        { bcTicket, "27", "Ticket" },
        { bcOutros, "99", "Outros" },
        { bcNaoInformado, "", "" },
    };
    // The value is fixed at 255, apart from the run of the other brands, so the row count cannot
    // be compared with the last ordinal as is done for payment forms. A new brand has to be added
    // to the rows by hand.
    static_assert(static_cast<int>(bcNaoInformado) == 255);
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.codigo);
        EXPECT_EQ(Txt(BandeiraCartaoToStr(l.bandeira)), l.codigo);
        EXPECT_EQ(
            Le(StrToBandeiraCartao, QString::fromLatin1(l.codigo)), (TLido<TnfBandeiraCartao> { l.bandeira, true }));
        EXPECT_EQ(Txt(BandeiraCartaoToDescricao(l.bandeira)), l.descricao);
    }
    // Here 28 is a code, one past "27" and without entry; the two lines below use 28 as an enum
    // value instead. Failure yields bcVisa, which is also what "01" reads as.
    EXPECT_EQ(Le(StrToBandeiraCartao, QStringLiteral("28")), (TLido<TnfBandeiraCartao> { bcVisa, false }));
    // An unlisted value gives the same empty text as bcNaoInformado, so the output alone does not
    // tell the two apart.
    EXPECT_EQ(BandeiraCartaoToStr(static_cast<TnfBandeiraCartao>(28)), QString());
    EXPECT_EQ(BandeiraCartaoToDescricao(static_cast<TnfBandeiraCartao>(28)), QString());
}

// Each block opens its own scope so that its using enum brings in only the names of the table
// being checked.
TEST(ConversaoPagamentos, IntegracaoFreteEProcessos)
{
    {
        using enum TtpIntegra;
        // The enum type is deduced from the two converters and the failure value, since the nested
        // braces contribute nothing to deduction. Both "" and the default "#" lead to
        // tiNaoInformado; only the flag, true for the first and false for the second, separates
        // them.
        ConfereTabela(tpIntegraToStr, StrTotpIntegra,
            { { tiNaoInformado, "" }, { tiPagIntegrado, "1" }, { tiPagNaoIntegrado, "2" } }, tiNaoInformado);
    }
    {
        using enum TnfModalidadeFrete;
        // "5" replaces the default "#" because it sits between "4" and "9": a parser that merely
        // checked for a digit in the range 0 to 9 would accept it.
        ConfereTabela(ModalidadeFreteToStr, StrToModalidadeFrete,
            { { mfContaEmitente, "0" }, { mfContaDestinatario, "1" }, { mfContaTerceiros, "2" },
                { mfProprioRemetente, "3" }, { mfProprioDestinatario, "4" }, { mfSemFrete, "9" } },
            mfContaEmitente, QStringLiteral("5"));
    }
    {
        using enum TnfIndicadorProcesso;
        ConfereTabela(IndicadorProcessoToStr, StrToIndicadorProcesso,
            { { ipSEFAZ, "0" }, { ipJusticaFederal, "1" }, { ipJusticaEstadual, "2" }, { ipSecexRFB, "3" },
                { ipCONFAZ, "4" }, { ipOutros, "9" } },
            ipSEFAZ);
        // Descriptions are outside ConfereTabela's reach, so they are compared one by one, accents
        // and capitals included.
        EXPECT_EQ(Txt(IndicadorProcessoToDescricao(ipSEFAZ)), "SEFAZ");
        EXPECT_EQ(Txt(IndicadorProcessoToDescricao(ipJusticaFederal)), "JUSTIÇA FEDERAL");
        EXPECT_EQ(Txt(IndicadorProcessoToDescricao(ipJusticaEstadual)), "JUSTIÇA ESTADUAL");
        EXPECT_EQ(Txt(IndicadorProcessoToDescricao(ipSecexRFB)), "SECEX / RFB");
        EXPECT_EQ(Txt(IndicadorProcessoToDescricao(ipCONFAZ)), "CONFAZ");
        EXPECT_EQ(Txt(IndicadorProcessoToDescricao(ipOutros)), "OUTROS");
        EXPECT_EQ(IndicadorProcessoToDescricao(static_cast<TnfIndicadorProcesso>(255)), QString());
    }
    {
        using enum TtpAto;
        // "8" must fail although "08" is valid, which shows that codes are matched as text and not
        // as numbers. As with the integration table, "" is a successful taNenhum and "8" a failed
        // one.
        ConfereTabela(tpAtoToStr, StrTotpAto,
            { { taNenhum, "" }, { taTermoAcordo, "08" }, { taRegimeEspecial, "10" }, { taAutorizacaoEspecifica, "12" },
                { taAjusteSNIEF, "14" }, { taConvenioICMS, "15" } },
            taNenhum, QStringLiteral("8"));
    }
}

// The regime is checked by hand because two codes, "0" and "3", read as RTRegimeNormal, while
// ConfereTabela expects each pair to convert both ways.
TEST(ConversaoCFe, RegimeRateioERegra)
{
    using enum TnfRegTrib;
    EXPECT_EQ(Txt(RegTribToStr(RTSimplesNacional)), "1");
    EXPECT_EQ(Txt(RegTribToStr(RTRegimeNormal)), "3"); // the later of its two entries
    // Reading "0" and writing the result gives "3", so this code does not survive a round trip.
    EXPECT_EQ(Le(StrToRegTrib, QStringLiteral("0")), (TLido<TnfRegTrib> { RTRegimeNormal, true }));
    EXPECT_EQ(Le(StrToRegTrib, QStringLiteral("3")), (TLido<TnfRegTrib> { RTRegimeNormal, true }));
    EXPECT_EQ(Le(StrToRegTrib, QStringLiteral("1")), (TLido<TnfRegTrib> { RTSimplesNacional, true }));
    // The failure value is RTRegimeNormal, the same as for "0" and "3"; the false flag is the only
    // sign that "2" was not recognised.
    EXPECT_EQ(Le(StrToRegTrib, QStringLiteral("2")), (TLido<TnfRegTrib> { RTRegimeNormal, false }));
    {
        using enum TnfindRatISSQN;
        // The code is a letter here, so the helper's case check has real effect: "s" must read as
        // irSim just as "S" does.
        ConfereTabela(indRatISSQNToStr, StrToindRatISSQN, { { irSim, "S" }, { irNao, "N" } }, irSim);
    }
    {
        using enum TnfindRegra;
        ConfereTabela(
            indRegraToStr, StrToindRegra, { { irArredondamento, "A" }, { irTruncamento, "T" } }, irArredondamento);
    }
}

// This table resembles the payment forms but is separate: "05" prints "Crédito Loja" here and
// "Private Label" there, and "17" has no "Dinâmico" suffix. A change to one must not be copied
// blindly to the other.
TEST(ConversaoCFe, MeiosDePagamentoComDescricao)
{
    using enum TnfCodigoMP;
    const struct {
        TnfCodigoMP meio;
        const char* codigo;
        const char* descricao;
    } linhas[] = {
        { mpDinheiro, "01", "Dinheiro" },
        { mpCheque, "02", "Cheque" },
        { mpCartaodeCredito, "03", "Cartão de Crédito" },
        { mpCartaodeDebito, "04", "Cartão de Débito" },
        { mpCreditoLoja, "05", "Crédito Loja" },
        { mpValeAlimentacao, "10", "Vale Alimentação" },
        { mpValeRefeicao, "11", "Vale Refeição" },
        { mpValePresente, "12", "Vale Presente" },
        { mpValeCombustivel, "13", "Vale Combustível" },
        { mpBoletoBancario, "15", "Boleto Bancário" },
        { mpDepositoBancario, "16", "Depósito Bancário" },
        { mpPagamentoInstantaneo, "17", "Pagamento Instantâneo (PIX)" },
        { mpTransfBancario, "18", "Transferência Bancária" },
        { mpProgramaFidelidade, "19", "Programa de Fidelidade" },
        { mpSemPagamento, "90", "Sem Pagamento" },
        { mpOutros, "99", "Outros" },
    };
    // Sixteen rows against a last ordinal of 15 for mpOutros.
    static_assert(std::size(linhas) == static_cast<std::size_t>(mpOutros) + 1);
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.codigo);
        EXPECT_EQ(Txt(CodigoMPToStr(l.meio)), l.codigo);
        EXPECT_EQ(Le(StrToCodigoMP, QString::fromLatin1(l.codigo)), (TLido<TnfCodigoMP> { l.meio, true }));
        EXPECT_EQ(Txt(CodigoMPToDescricao(l.meio)), l.descricao);
    }
    // "14" is a valid payment form, fpDuplicataMercantil, yet has no entry among these means.
    EXPECT_EQ(Le(StrToCodigoMP, QStringLiteral("14")), (TLido<TnfCodigoMP> { mpDinheiro, false }));
    // 16 is the first value past mpOutros, so it tests the edge of the table.
    EXPECT_EQ(CodigoMPToDescricao(static_cast<TnfCodigoMP>(16)), QString());
}
