/*
 * Checks the conversions for the fields that identify a fiscal document: environment, emission,
 * purpose, parties, model, layout version and state. Enums with one code per value go through
 * ConfereTabela, which gets both converters, the pairs, the value expected on failure and
 * sometimes a text that has no entry. The cases that do not fit that pattern have tests of their
 * own: a value with two codes, names with a fallback, versions matched by range, and state codes
 * that signal failure by -1 or an empty text instead of an ok flag.
 */
#include "fiscal/model/ConversaoIdentificacao.h"

#include "tests/fiscal/model/ConversaoTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ConversaoTeste;

// Each block opens one enum, which keeps the enumerators of different types from meeting in one
// scope.
TEST(ConversaoIdentificacao, TabelasDeUmCodigoPorValor)
{
    {
        using enum TnfTipoAmbiente;
        ConfereTabela(TipoAmbienteToStr, StrToTipoAmbiente, { { taProducao, "1" }, { taHomologacao, "2" } }, taProducao,
            QStringLiteral("3"));
    }
    {
        using enum TnfTipoEmissao;
        ConfereTabela(TipoEmissaoToStr, StrToTipoEmissao,
            { { teNormal, "1" }, { teContingencia, "2" }, { teSCAN, "3" }, { teDPEC, "4" }, { teFSDA, "5" },
                { teSVCAN, "6" }, { teSVCRS, "7" }, { teSVCSP, "8" }, { teOffLine, "9" } },
            teNormal, QStringLiteral("0"));
    }
    {
        using enum TnfTipoImpressao;
        ConfereTabela(TipoImpressaoToStr, StrToTipoImpressao,
            { { tiSemGeracao, "0" }, { tiRetrato, "1" }, { tiPaisagem, "2" }, { tiSimplificado, "3" }, { tiNFCe, "4" },
                { tiMsgEletronica, "5" } },
            tiSemGeracao);
    }
    {
        using enum TnfProcessoEmissao;
        ConfereTabela(ProcessoEmissaoToStr, StrToProcessoEmissao,
            { { peAplicativoContribuinte, "0" }, { peAvulsaFisco, "1" }, { peAvulsaContribuinte, "2" },
                { peContribuinteAplicativoFisco, "3" } },
            peAplicativoContribuinte);
    }
    {
        using enum TnfIndicadorPagamento;
        // The empty text is a real entry for ipNenhum. It must not be confused with a failed read,
        // which yields ipVista.
        ConfereTabela(IndicadorPagamentoToStr, StrToIndicadorPagamento,
            { { ipVista, "0" }, { ipPrazo, "1" }, { ipOutras, "2" }, { ipNenhum, "" } }, ipVista);
    }
    {
        using enum TnfFinalidadeNFe;
        ConfereTabela(FinalidadeNFeToStr, StrToFinalidadeNFe,
            { { fnNormal, "1" }, { fnComplementar, "2" }, { fnAjuste, "3" }, { fnDevolucao, "4" } }, fnNormal);
    }
    {
        using enum TnfTipoNFe;
        ConfereTabela(TipoNFeToStr, StrToTipoNFe, { { tnEntrada, "0" }, { tnSaida, "1" } }, tnEntrada);
    }
    {
        using enum TnfDestinoOperacao;
        ConfereTabela(DestinoOperacaoToStr, StrToDestinoOperacao,
            { { doInterna, "1" }, { doInterestadual, "2" }, { doExterior, "3" } }, doInterna);
    }
    {
        using enum TnfConsumidorFinal;
        ConfereTabela(
            ConsumidorFinalToStr, StrToConsumidorFinal, { { cfNao, "0" }, { cfConsumidorFinal, "1" } }, cfNao);
    }
    {
        using enum TnfPresencaComprador;
        // The codes jump from 5 to 9, and 6 is the first text inside the gap.
        ConfereTabela(PresencaCompradorToStr, StrToPresencaComprador,
            { { pcNao, "0" }, { pcPresencial, "1" }, { pcInternet, "2" }, { pcTeleatendimento, "3" },
                { pcEntregaDomicilio, "4" }, { pcPresencialForaEstabelecimento, "5" }, { pcOutros, "9" } },
            pcNao, QStringLiteral("6"));
    }
    {
        using enum TindIntermed;
        // A blank field and an unreadable one both give iiSemOperacao; the ok flag alone separates
        // them.
        ConfereTabela(indIntermedToStr, StrToindIntermed,
            { { iiSemOperacao, "" }, { iiOperacaoSemIntermediador, "0" }, { iiOperacaoComIntermediador, "1" } },
            iiSemOperacao);
    }
    {
        using enum TnfindIEDest;
        ConfereTabela(indIEDestToStr, StrToindIEDest,
            { { inContribuinte, "1" }, { inIsento, "2" }, { inNaoContribuinte, "9" } }, inContribuinte);
    }
    {
        using enum TnfECFModRef;
        // 2A has the shape of a valid code but no entry, so checking the form of the text would
        // not be enough.
        ConfereTabela(ECFModRefToStr, StrToECFModRef,
            { { ECFModRefVazio, "" }, { ECFModRef2B, "2B" }, { ECFModRef2C, "2C" }, { ECFModRef2D, "2D" } },
            ECFModRefVazio, QStringLiteral("2A"));
    }
    {
        using enum TnfModeloDF;
        ConfereTabela(ModeloDFToStr, StrToModeloDF, { { moNFe, "55" }, { moNFCe, "65" } }, moNFe, QStringLiteral("59"));
    }
}

// Both the empty text and 3 read as crtRegimeNormal, but writing gives 3. A blank field therefore
// comes back as 3 after a round trip.
TEST(ConversaoIdentificacao, CrtDoRegimeNormalTemDoisCodigos)
{
    using enum TnfCRT;
    EXPECT_EQ(Txt(CRTToStr(crtSimplesNacional)), "1");
    EXPECT_EQ(Txt(CRTToStr(crtSimplesExcessoReceita)), "2");
    EXPECT_EQ(Txt(CRTToStr(crtRegimeNormal)), "3"); // the later of its two entries
    EXPECT_EQ(Le(StrToCRT, QString()), (TLido<TnfCRT> { crtRegimeNormal, true }));
    EXPECT_EQ(Le(StrToCRT, QStringLiteral("1")), (TLido<TnfCRT> { crtSimplesNacional, true }));
    EXPECT_EQ(Le(StrToCRT, QStringLiteral("2")), (TLido<TnfCRT> { crtSimplesExcessoReceita, true }));
    EXPECT_EQ(Le(StrToCRT, QStringLiteral("3")), (TLido<TnfCRT> { crtRegimeNormal, true }));
    // The failure value is again crtRegimeNormal, so a bad code such as 4 differs from a blank
    // field just by ok.
    EXPECT_EQ(Le(StrToCRT, QStringLiteral("4")), (TLido<TnfCRT> { crtRegimeNormal, false }));
}

TEST(ConversaoIdentificacao, NomeDoModelo)
{
    EXPECT_EQ(Txt(ModeloDFToNome(TnfModeloDF::moNFe)), "NFe");
    EXPECT_EQ(Txt(ModeloDFToNome(TnfModeloDF::moNFCe)), "NFCe");
    // An ordinal without a model falls back to NFe, unlike the version texts below, which come out
    // empty.
    EXPECT_EQ(Txt(ModeloDFToNome(static_cast<TnfModeloDF>(7))), "NFe");
}

TEST(ConversaoIdentificacao, VersoesDoLeiauteEDoQrCode)
{
    using enum TnfVersaoDF;
    const struct {
        TnfVersaoDF versao;
        const char* texto;
        double numero;
    } versoes[] = { { ve200, "2.00", 2.0 }, { ve300, "3.00", 3.0 }, { ve310, "3.10", 3.1 }, { ve400, "4.00", 4.0 } };
    for (const auto& v : versoes) {
        EXPECT_EQ(Txt(VersaoDFToStr(v.versao)), v.texto);
        // An exact comparison of doubles: the converter has to return the very value that the
        // literal 3.1 stands for, not a sum or quotient close to it.
        EXPECT_EQ(VersaoDFToDbl(v.versao), v.numero);
        // Starts as false so that the check below proves that the converter sets it.
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, v.numero), v.versao) << v.texto;
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(VersaoDFToStr(static_cast<TnfVersaoDF>(4)), QString());
    EXPECT_EQ(VersaoDFToDbl(static_cast<TnfVersaoDF>(4)), 0);

    // The highest version not above the number.
    const struct {
        double numero;
        TnfVersaoDF versao;
    } numeros[] = { { 1.1, ve200 }, { -1, ve200 }, { 2.99, ve200 }, { std::nextafter(3.1, 0.0), ve300 }, { 3.1, ve310 },
        { 3.99, ve310 }, { 4.5, ve400 }, { 10, ve400 } };
    // The double just below 3.1 still belongs to 3.00, while 3.1 itself moves up to 3.10, so the
    // lower bound is inclusive. Numbers under 2.0, such as 1.1 and -1, have no version below them
    // and are raised to ve200.
    for (const auto& n : numeros) {
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, n.numero), n.versao) << n.numero;
        // Out-of-range numbers count as success too, so ok does not reveal that -1 or 10 was
        // clamped.
        EXPECT_TRUE(ok);
    }

    using enum TnfVersaoQrCode;
    EXPECT_EQ(Txt(VersaoQrCodeToStr(veqr000)), "0");
    EXPECT_EQ(Txt(VersaoQrCodeToStr(veqr100)), "1");
    EXPECT_EQ(Txt(VersaoQrCodeToStr(veqr200)), "2");
    EXPECT_EQ(VersaoQrCodeToDbl(veqr000), 0);
    EXPECT_EQ(VersaoQrCodeToDbl(veqr100), 1);
    EXPECT_EQ(VersaoQrCodeToDbl(veqr200), 2);
    // An unknown ordinal gives 0, the same number as veqr000.
    EXPECT_EQ(VersaoQrCodeToDbl(static_cast<TnfVersaoQrCode>(3)), 0);
}

TEST(ConversaoIdentificacao, CodigosDosEstados)
{
    EXPECT_EQ(UFToCodigoUF(QStringLiteral("SP")), 35);
    EXPECT_EQ(UFToCodigoUF(QStringLiteral("AC")), 12);
    EXPECT_EQ(UFToCodigoUF(QStringLiteral("TO")), 17);
    // State letters are matched exactly, with no case folding or trimming, and EX has no state
    // code here.
    for (const char* fora : { "EX", "sp", "Sp", " SP", "SP ", "" })
        EXPECT_EQ(UFToCodigoUF(QString::fromLatin1(fora)), -1) << fora;
    EXPECT_EQ(Txt(CodigoUFToUF(53)), "DF");
    EXPECT_EQ(Txt(CodigoUFToUF(11)), "RO");
    // The failure results fit together: EX gives -1, and -1 fed back gives an empty text.
    for (int fora : { 99, 0, -1, 10, 90, 91 })
        EXPECT_EQ(CodigoUFToUF(fora), QString()) << fora;
}
