// The small tables of the consumer document and of the delivery-order items: the ICMS calculator,
// the PIS and COFINS situations, the registry's codes, card brands, bar codes, benefit codes and
// state registrations, a sale's card data with its acquirer, and the totals of a document.

#include "fiscal/model/TNFe.h"
#include "nfce/CodigosNfce.h"
#include "nfce/TDMFiscal.h"
#include "nfce/TDMNfce.h"
#include "nfce/TTributo.h"

#include "tests/nfce/NumeracaoBancoTeste.h"

namespace {

// One item as the calculator receives it and the ICMS group expected back. The values are given by
// position, so a new field in the middle shifts all the rows of the table below.
struct TCasoTributo {
    // Names the test, so it must be unique and hold only letters, digits and underscores.
    const char* Nome;
    // The cases use 3 for the normal regime, which answers with a CST, and 1 for the simples
    // regime, which answers with a CSOSN.
    int Regime;
    const char* Letra;
    // Normal is the rate that the tax must come to and Bruto the rate before the reduction. With
    // 12 and 18 on a base of 100, the document shows 18 % on a base cut to 100 x 12 / 18 = 66.67,
    // which is again 12.00 of tax.
    double Normal, Bruto, Base;
    const char* Beneficio;
    // Desonera asks for the relieved tax; in these rows it goes with a benefit code.
    bool Desonera;
    TnfCSTIcms Cst;
    TnfCSOSNIcms Csosn;
    // For normal_reduzido_desonerado the relieved value 7.32 agrees with the part left out of the
    // base, 33.33 at 18 % = 6.00, divided by 1 - 0.18.
    double pICMS, vBC, vICMS, pRedBC, vICMSDeson;
    // The effective group is filled only in the simples rows with letter F and a base above zero;
    // with a base of zero even the rate stays 0.
    double pICMSEfet, pRedBCEfet, vBCEfet, vICMSEfet;
    TnfMotivoDesoneracaoICMS Motivo;
};

class Tributo : public ::testing::TestWithParam<TCasoTributo> { };

TEST_P(Tributo, IcmsGroupOfTheItem)
{
    const TCasoTributo& c = GetParam();
    TTributo tributo;
    tributo.regime_tributario = c.Regime;
    tributo.sit_trib = QString::fromLatin1(c.Letra);
    tributo.perc_icms = c.Normal;
    tributo.perc_icms_bruto = c.Bruto;
    tributo.vlr_base_icms = c.Base;
    tributo.benef = QString::fromLatin1(c.Beneficio);
    tributo.desonera = c.Desonera;
    TImposto imposto;
    // What the calculator leaves alone shows as it came.
    imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiTaxi;
    // Both codes start empty, so a row also proves that the code of the other regime was not
    // written.
    imposto.ICMS.CST = TnfCSTIcms::cstVazio;
    imposto.ICMS.CSOSN = TnfCSOSNIcms::csosnVazio;
    tributo.Tributacao(imposto);
    const TICMS& icms = imposto.ICMS;
    EXPECT_EQ(icms.CST, c.Cst);
    EXPECT_EQ(icms.CSOSN, c.Csosn);
    // Both sides are TCurrency, so the comparison is made on currency values and not on raw
    // doubles.
    EXPECT_EQ(icms.pICMS, TCurrency(c.pICMS));
    EXPECT_EQ(icms.vBC, TCurrency(c.vBC));
    EXPECT_EQ(icms.vICMS, TCurrency(c.vICMS));
    EXPECT_EQ(icms.pRedBC, TCurrency(c.pRedBC));
    EXPECT_EQ(icms.vICMSDeson, TCurrency(c.vICMSDeson));
    EXPECT_EQ(icms.pICMSEfet, TCurrency(c.pICMSEfet));
    EXPECT_EQ(icms.pRedBCEfet, TCurrency(c.pRedBCEfet));
    EXPECT_EQ(icms.vBCEfet, TCurrency(c.vBCEfet));
    EXPECT_EQ(icms.vICMSEfet, TCurrency(c.vICMSEfet));
    EXPECT_EQ(icms.motDesICMS, c.Motivo);
    // These three are expected alike in all the rows, whatever the regime or the letter.
    EXPECT_EQ(icms.orig, TnfOrigemMercadoria::oeNacional);
    EXPECT_EQ(icms.modBC, TnfDeterminacaoBaseIcms::dbiValorOperacao);
    EXPECT_EQ(icms.modBCST, TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado);
}

constexpr auto Vazio = TnfCSTIcms::cstVazio;
constexpr auto SemCsosn = TnfCSOSNIcms::csosnVazio;
// No row expects the calculator to choose this reason, so finding it shows that the field was not
// written.
constexpr auto Taxi = TnfMotivoDesoneracaoICMS::mdiTaxi; // left as it came
constexpr auto Outros = TnfMotivoDesoneracaoICMS::mdiOutros;

INSTANTIATE_TEST_SUITE_P(Casos, Tributo,
    ::testing::Values(TCasoTributo { "normal_reduzido", 3, "T", 12, 18, 100, "", false, TnfCSTIcms::cst20, SemCsosn, 18,
                          66.67, 12.00, 33.33, 0, 0, 0, 0, 0, Taxi },
        // A difference of exactly one point is no reduction: the same rule as the sale's document.
        TCasoTributo { "normal_um_ponto", 3, "T", 17, 18, 100, "", false, TnfCSTIcms::cst00, SemCsosn, 17, 100, 17.00,
            0, 0, 0, 0, 0, 0, Taxi },
        TCasoTributo { "normal_sem_bruto", 3, "T", 12, 0, 100, "", false, TnfCSTIcms::cst00, SemCsosn, 12, 100, 12.00,
            0, 0, 0, 0, 0, 0, Taxi },
        TCasoTributo { "normal_st_desonerado", 3, "F", 12, 18, 100, "RS051001", true, TnfCSTIcms::cst60, SemCsosn, 0, 0,
            0, 0, 0.01, 0, 0, 0, 0, Outros },
        TCasoTributo { "normal_reduzido_desonerado", 3, "T", 12, 18, 100, "RS051001", true, TnfCSTIcms::cst20, SemCsosn,
            18, 66.67, 12.00, 33.33, 7.32, 0, 0, 0, 0, Outros },
        TCasoTributo { "normal_isento", 3, "I", 0, 0, 100, "", false, TnfCSTIcms::cst40, SemCsosn, 0, 0, 0, 0, 0, 0, 0,
            0, 0, Taxi },
        TCasoTributo { "normal_nao_tributado", 3, "N", 0, 0, 100, "", false, TnfCSTIcms::cst41, SemCsosn, 0, 0, 0, 0, 0,
            0, 0, 0, 0, Taxi },
        TCasoTributo {
            "normal_sem_letra", 3, "", 12, 0, 100, "", false, Vazio, SemCsosn, 0, 0, 0, 0, 0, 0, 0, 0, 0, Taxi },
        // The effective base is what remains after the reduction: 66.67 of 100 at 18 %.
        TCasoTributo { "simples_st_reduzido", 1, "F", 12, 18, 100, "", false, Vazio, TnfCSOSNIcms::csosn500, 0, 0, 0, 0,
            0, 18, 33.33, 66.67, 12.00, Taxi },
        TCasoTributo { "simples_st_sem_reducao", 1, "F", 12, 12, 100, "", false, Vazio, TnfCSOSNIcms::csosn500, 0, 0, 0,
            0, 0, 12, 0, 100, 12.00, Taxi },
        TCasoTributo { "simples_st_base_zero", 1, "F", 12, 18, 0, "", false, Vazio, TnfCSOSNIcms::csosn500, 0, 0, 0, 0,
            0, 0, 0, 0, 0, Taxi },
        TCasoTributo { "simples_beneficio", 1, "T", 12, 18, 100, "RS051001", true, Vazio, TnfCSOSNIcms::csosn102, 0, 0,
            0, 0, 0, 0, 0, 0, 0, Taxi },
        TCasoTributo { "simples_isento", 1, "I", 0, 0, 100, "", false, Vazio, TnfCSOSNIcms::csosn300, 0, 0, 0, 0, 0, 0,
            0, 0, 0, Taxi }),
    [](const ::testing::TestParamInfo<TCasoTributo>& caso) { return std::string(caso.param.Nome); });

// Codes with a situation of their own keep it. The gaps between the groups (10, 57, 76), zero and
// negative numbers fall back to 49, and COFINS does the same for 80.
TEST(CodigosNfce, PisAndCofinsSituationOfTheProductCode)
{
    const std::pair<int, TnfCstPis> casos[]
        = { { 1, TnfCstPis::pis01 }, { 9, TnfCstPis::pis09 }, { 10, TnfCstPis::pis49 }, { 49, TnfCstPis::pis49 },
              { 50, TnfCstPis::pis50 }, { 56, TnfCstPis::pis56 }, { 57, TnfCstPis::pis49 }, { 60, TnfCstPis::pis60 },
              { 67, TnfCstPis::pis67 }, { 70, TnfCstPis::pis70 }, { 75, TnfCstPis::pis75 }, { 76, TnfCstPis::pis49 },
              { 98, TnfCstPis::pis98 }, { 99, TnfCstPis::pis99 }, { 0, TnfCstPis::pis49 }, { -1, TnfCstPis::pis49 } };
    for (const auto& [codigo, cst] : casos)
        EXPECT_EQ(AchaCstPis(codigo), cst) << codigo;
    EXPECT_EQ(AchaCstCofins(1), TnfCstCofins::cof01);
    EXPECT_EQ(AchaCstCofins(73), TnfCstCofins::cof73);
    EXPECT_EQ(AchaCstCofins(80), TnfCstCofins::cof49);
}

// A registry CST has three digits and the last two are the code: 020 is 20. A CSOSN uses all
// three. Each lookup refuses the other's codes, and achou must be written on failure too, because
// here it still holds true from the call before.
TEST(CodigosNfce, CodesOfTheProductRegistry)
{
    bool achou = false;
    EXPECT_EQ(AchaCstCadastro(QStringLiteral("020"), &achou), TnfCSTIcms::cst20);
    EXPECT_TRUE(achou);
    EXPECT_EQ(AchaCstCadastro(QStringLiteral("090"), &achou), TnfCSTIcms::cst90);
    EXPECT_TRUE(achou);
    EXPECT_EQ(AchaCstCadastro(QStringLiteral("102"), &achou), TnfCSTIcms::cstVazio);
    EXPECT_FALSE(achou);
    EXPECT_EQ(AchaCsoCadastro(QStringLiteral("500"), &achou), TnfCSOSNIcms::csosn500);
    EXPECT_TRUE(achou);
    EXPECT_EQ(AchaCsoCadastro(QStringLiteral("060"), &achou), TnfCSOSNIcms::csosnVazio);
    EXPECT_FALSE(achou);
}

// The brand is found inside a longer text and in either letter case. ALELO also contains ELO, so
// Alelo has to win over Elo. A text with no known brand, or an empty one, gives Visa.
TEST(CodigosNfce, CardBrandFromAFreeText)
{
    const std::pair<const char*, TnfBandeiraCartao> casos[] = { { "VISA CREDITO", TnfBandeiraCartao::bcVisa },
        { "Maestro", TnfBandeiraCartao::bcMasterCard }, { "MASTERCARD", TnfBandeiraCartao::bcMasterCard },
        { "American Express", TnfBandeiraCartao::bcAmericanExpress }, { "AMEX", TnfBandeiraCartao::bcAmericanExpress },
        { "SOROCRED", TnfBandeiraCartao::bcSorocred }, { "ELO DEBITO", TnfBandeiraCartao::bcElo },
        { "ALELO REFEICAO", TnfBandeiraCartao::bcAlelo }, { "HIPERCARD", TnfBandeiraCartao::bcHipercard },
        { "CABAL", TnfBandeiraCartao::bcVisa }, { "", TnfBandeiraCartao::bcVisa } };
    for (const auto& [texto, bandeira] : casos) {
        EXPECT_EQ(AchaBandeira(QString::fromLatin1(texto)), bandeira) << texto;
        // The data module's own function must give the same answers as the free one.
        EXPECT_EQ(TDMFiscal::AchaBandeira(QString::fromLatin1(texto)), bandeira) << texto;
    }
}

TEST(CodigosNfce, GtinOfABarCode)
{
    // Lengths 7 and 9 and letters give SEM GTIN. 01234565 is a short UPC-E code and is expanded to
    // its 12 digits, 0 12345 00006 5; with a last digit of 4 the check fails. 96385074 has eight
    // digits too but is a valid EAN-8 and stays as it is.
    const std::pair<const char*, const char*> casos[]
        = { { "7891000100103", "7891000100103" }, { "1234567", "SEM GTIN" }, { "", "SEM GTIN" },
              { "01234565", "012345000065" }, { "01234564", "SEM GTIN" }, { "96385074", "96385074" },
              { "1500000000000", "SEM GTIN" }, { "2000000009037", "SEM GTIN" }, { "2000000009044", "2000000009044" },
              { "789100010", "SEM GTIN" }, { "78910001001AB", "SEM GTIN" }, { "07891000100103", "07891000100103" } };
    // The item's own code is 903. The bar code 2000000009037 carries it before the last digit and
    // is refused, while 2000000009044 carries 904 and passes.
    for (const auto& [barras, gtin] : casos)
        EXPECT_EQ(GtinItemNfce(QString::fromLatin1(barras), 903).toStdString(), gtin) << barras;
}

TEST(CodigosNfce, BenefitCodeAndStateRegistration)
{
    QString beneficio = QStringLiteral("antes");
    VerificaBeneficio(QStringLiteral("RS051001"), beneficio);
    EXPECT_EQ(beneficio, "RS051001");
    // A code that is not accepted clears the value left by the call before; it does not keep it.
    VerificaBeneficio(QStringLiteral("R-S.05"), beneficio);
    EXPECT_TRUE(beneficio.isEmpty());
    EXPECT_EQ(FormataIE(QStringLiteral("062.307.904/0081"), QStringLiteral("MG")), "0623079040081");
    // For MG the digits are filled with zeros on the left up to 13: the 8 digits of 62307904 get
    // five zeros. The RS number keeps its leading zero and its 10 digits.
    EXPECT_EQ(FormataIE(QStringLiteral("62.307.904"), QStringLiteral("MG")), "0000062307904");
    EXPECT_EQ(FormataIE(QStringLiteral("096/0000001"), QStringLiteral("RS")), "0960000001");
}

class DadosCartaoVenda : public TBancoTerminalTeste { };

// The acquirer's CNPJ comes from the sale's own row when it is there, then from the network code,
// then from the acquirer's name in either letter case. When none of them is known the result is
// false, but brand, authorization and debit or credit flag are still filled.
TEST_F(DadosCartaoVenda, CardDataOfASaleWithItsAcquirer)
{
    struct TCaso {
        int Cupom;
        QVariant Cnpj, CodRede, Adquirente;
        const char* Esperado;
        bool Conhecido;
    };
    // Row 2 has an empty CNPJ and row 3 a null one: both must lead on to the next source.
    const TCaso casos[]
        = { { 1, "16501555000157", "EL", "STONE", "16501555000157", true }, { 2, "", "82", "", "10440482000154", true },
              { 3, QVariant(), "", "visanet", "01027058000191", true }, { 4, "", "ZZ", "DESCONHECIDA", "", false } };
    for (const TCaso& c : casos)
        banco->Execute(
            QStringLiteral("INSERT INTO CAD_TEF (COD_VND_NOTA, REDE_CARTAO, FLG_DC, AUTORIZACAO, CNPJ, "
                           "COD_REDE, REDE_ADQUIRENTE) VALUES (:c, 'MASTERCARD', 'D', '123456', :j, :r, :a)"),
            { "c", "j", "r", "a" }, { c.Cupom, c.Cnpj, c.CodRede, c.Adquirente });
    TDMFiscal fiscal;
    fiscal.IniciaConexao(DMConnect->dbXml, DMConnect->DBVenda);
    for (const TCaso& c : casos) {
        QString cnpj, bandeira, autorizacao, dc;
        EXPECT_EQ(fiscal.DadosTef(c.Cupom, cnpj, bandeira, autorizacao, dc), c.Conhecido) << c.Cupom;
        EXPECT_EQ(cnpj, c.Esperado) << c.Cupom;
        EXPECT_EQ(bandeira, "MASTERCARD");
        EXPECT_EQ(autorizacao, "123456");
        EXPECT_EQ(dc, "D");
    }
    // The x marks show that a sale without card data clears what the caller had in these
    // variables.
    QString cnpj = QStringLiteral("x"), bandeira = QStringLiteral("x"), autorizacao, dc;
    EXPECT_FALSE(fiscal.DadosTef(99, cnpj, bandeira, autorizacao, dc));
    EXPECT_TRUE(cnpj.isEmpty());
    EXPECT_TRUE(bandeira.isEmpty());
}

// The apportioned value is added before the rate: (100 - 10) x 18 % = 16.20. A null one counts as
// zero: 50 x 12 % = 6.00. The deleted item, the one with situation F and the one of sale 8 are
// left out.
TEST_F(DadosCartaoVenda, IcmsOfTheSalesLiveTaxedItems)
{
    banco->Execute(QStringLiteral(
        "INSERT INTO VND_ITEM (COD_VND_NOTA, VLR_ICMS, VLR_PRECO_TOTAL, VLR_RATEIO, CHK_EXCLUIDO, FLG_SITUACAO_TRIB) "
        "VALUES (7, 18, 100, -10, 'F', 'T'), (7, 12, 50, NULL, 'F', 'T'), (7, 18, 100, 0, 'T', 'T'), "
        "(7, 18, 100, 0, 'F', 'F'), (8, 18, 100, 0, 'F', 'T')"));
    EXPECT_DOUBLE_EQ(DMNfce->TotalIcmsCupom(7), 16.2 + 6.0);
    // A sale with no items gives 0, although a sum over no rows is null in SQL.
    EXPECT_DOUBLE_EQ(DMNfce->TotalIcmsCupom(9), 0.0);
}

// Each item's value is rounded to the cent before it is added, with a half going to the even cent.
// So 0.015 twice gives 0.02 + 0.02 = 0.04, where rounding the sum would give 0.03, and 1.805 twice
// gives 3.60 and not 3.61.
TEST(TotaisNfce, SumsOfTheItemsValuesRoundedOneByOne)
{
    TNFe nfe;
    for (double valor : { 10.005, 10.005 }) {
        TDetCollectionItem& item = nfe.Det.Add();
        item.Prod.vProd = valor;
        item.Prod.vDesc = 0.004;
        item.Prod.vOutro = 0.015;
        item.Imposto.ICMS.vICMS = 1.805;
        item.Imposto.ICMS.vBC = 10.005;
        item.Imposto.PIS.vPIS = 0.165;
        item.Imposto.COFINS.vCOFINS = 0.765;
        item.Imposto.ICMS.vICMSDeson = 0.5;
        item.Imposto.ICMS.vFCP = 0.2;
        item.Imposto.vTotTrib = 1.805;
    }
    // Freight is set on the total and not on the items; the routine keeps it and adds it to vNF.
    nfe.Total.ICMSTot.vFrete = 5;
    nfe.Total.ICMSTot.vST = 9; // not touched
    TDMNfce::RecalculaTributos(nfe);
    const TICMSTot& t = nfe.Total.ICMSTot;
    EXPECT_EQ(t.vProd, TCurrency(20.00)); // 10.005 rounds to 10.00 (ABNT: to the even cent)
    EXPECT_EQ(t.vDesc, TCurrency(0.00));
    EXPECT_EQ(t.vOutro, TCurrency(0.04));
    EXPECT_EQ(t.vICMS, TCurrency(3.60));
    EXPECT_EQ(t.vBC, TCurrency(20.00));
    EXPECT_EQ(t.vPIS, TCurrency(0.32));
    EXPECT_EQ(t.vCOFINS, TCurrency(1.52));
    // Relieved ICMS and FCP are summed but do not enter vNF: 25.04 is neither lowered by 1.00 nor
    // raised by 0.40. The 9 of vST is not in it either.
    EXPECT_EQ(t.vICMSDeson, TCurrency(1.00));
    EXPECT_EQ(t.vFCP, TCurrency(0.40));
    EXPECT_EQ(t.vTotTrib, TCurrency(3.60));
    EXPECT_EQ(t.vNF, TCurrency(25.04)); // 2 x round(10.005 - 0.004 + 0.015 = 10.016) + 5
    EXPECT_EQ(t.vST, TCurrency(9));
}

} // namespace
