/*
 * Checks how the terminal picks the tax codes and amounts of an item from the store's settings and
 * the product register. Tests insert the few rows they need, set the regime or flags in the
 * configuration, call DMNfce and compare what it returns or writes into the document. Many of its
 * methods answer through reference parameters, so these often start with a recognizable old value
 * that shows whether a call replaced, cleared or kept it. The last tests correct whole TNFe items
 * instead of single codes.
 */
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "nfce/CodigosTributarios.h"
#include "nfce/TDMNfce.h"
#include "platform/db/TConsultaBanco.h"

#include "tests/nfce/CatalogoTeste.h"
#include "tests/nfce/NumeracaoBancoTeste.h"

namespace {

class TributosItem : public TBancoFiscalTeste {
protected:
    void SetUp() override
    {
        TBancoFiscalTeste::SetUp();
        // Department 1 does not produce and department 2 does. The production test uses the pair
        // to tell the department's flag from the product's type.
        banco->Execute("INSERT INTO DEPARTAMENTO (COD_DEPART, CHK_PRODUCAO) VALUES (1, 'F')");
        banco->Execute("INSERT INTO DEPARTAMENTO (COD_DEPART, CHK_PRODUCAO) VALUES (2, 'T')");
    }
    // The product of the lookup, with its own CST.
    void PosicionaProduto(int codigo, const QVariant& cst, int tipo)
    {
        banco->Execute("INSERT INTO PRODUTO (COD_PROD, CST, cod_tipo_prod) VALUES (:c, :s, :t)", { "c", "s", "t" },
            { codigo, cst, tipo });
        // Leaves qrProduto open on the inserted row, so the product is already positioned when the
        // item's codes are looked up.
        DMDados->qrProduto->SetSQL("SELECT * FROM PRODUTO WHERE COD_PROD = :pCodigo");
        DMDados->qrProduto->ParamByName("pCodigo").Value = codigo;
        DMDados->qrProduto->Open();
    }
};

// One row is a store setup plus a product, followed by the CFOP and CST expected. With regime 1
// the expected codes are CSOSN values such as 102 or 500; with regime 3 they are CST values such
// as 000 or 060.
struct TCasoCfop {
    int Regime;
    const char* Uf;
    const char* CstCadastro;
    const char* CfopRevenda;
    const char* CstProduto;
    int Tipo; // cod_tipo_prod: 3 to 6 are produced by the store
    const char* Letra;
    const char* Cfop;
    const char* Cst;
};

class CfopCst : public TributosItem, public ::testing::WithParamInterface<TCasoCfop> { };

TEST_P(CfopCst, CodigosDoItem)
{
    const TCasoCfop& c = GetParam();
    config->Regime_Trib = c.Regime;
    config->chk_cst_cadastro = c.CstCadastro;
    config->chk_cfop_revenda = c.CfopRevenda;
    DefineUf(c.Uf);
    PosicionaProduto(10, c.CstProduto, c.Tipo);
    QString cfop;
    QString cst = "???";
    // Arbitrary start values for PIS and COFINS. The checks below demand that no row of the table
    // changes them.
    int pis = 49;
    int cofins = 50;
    DMNfce->AchaCfopCstItem(10, 1, c.Letra, cfop, cst, pis, cofins);
    EXPECT_EQ(cfop, c.Cfop);
    EXPECT_EQ(cst, c.Cst);
    EXPECT_EQ(pis, 49);
    EXPECT_EQ(cofins, 50);
}

// For the CFOP, letter F gives 5405 first; then types made by the store give 5101, unless the
// resale flag turns that into 5102. For the CST, the register flag takes a three-character code
// from the product, otherwise the letter decides. In regime 1 the product's 103 or 400 is kept for
// ES with the flag off, while SP falls back to the letter's 300.
INSTANTIATE_TEST_SUITE_P(Tabela, CfopCst,
    ::testing::Values(TCasoCfop { 3, "PR", "F", "F", "", 1, "T", "5102", "000" },
        TCasoCfop { 3, "PR", "F", "F", "", 4, "T", "5101", "000" },
        TCasoCfop { 3, "PR", "F", "T", "", 4, "T", "5102", "000" }, // resale CFOP only
        TCasoCfop { 3, "PR", "F", "F", "", 4, "F", "5405", "060" }, // substitution beats own production
        TCasoCfop { 3, "PR", "F", "F", "", 1, "I", "5102", "040" },
        TCasoCfop { 3, "PR", "F", "F", "", 1, "N", "5102", "041" },
        TCasoCfop { 1, "PR", "F", "F", "", 1, "T", "5102", "102" },
        TCasoCfop { 1, "PR", "F", "F", "", 1, "F", "5405", "500" },
        TCasoCfop { 1, "PR", "F", "F", "", 1, "N", "5102", "300" },
        TCasoCfop { 1, "ES", "F", "F", "103", 1, "I", "5102", "103" },
        TCasoCfop { 1, "SP", "F", "F", "103", 1, "I", "5102", "300" },
        TCasoCfop { 1, "ES", "F", "F", "400", 1, "N", "5102", "400" },
        TCasoCfop { 3, "PR", "T", "F", "020", 1, "T", "5102", "020" }, // the product's own CST
        TCasoCfop { 3, "PR", "T", "F", "20", 1, "T", "5102", "000" }, // two characters: the letter decides
        TCasoCfop { 3, "PR", "F", "F", "", 1, "X", "5102", "???" }));

TEST_F(TributosItem, ProducaoPeloTipoOuPeloDepartamento)
{
    // Types 3 and 6 are the ends of the produced range, 7 lies just outside it, and product 4 has
    // no type.
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, CST, cod_tipo_prod) VALUES (1, NULL, 3), (2, NULL, 6), "
                   "(3, NULL, 7), (4, NULL, NULL)");
    EXPECT_TRUE(DMNfce->ProdutoProducao(1, 1));
    EXPECT_TRUE(DMNfce->ProdutoProducao(2, 1));
    EXPECT_FALSE(DMNfce->ProdutoProducao(3, 2)); // a type that can be read decides alone
    // An empty type is not a reason to ask the department: the answer is no even in department 2,
    // which produces. The same holds for product 99, which does not exist.
    EXPECT_FALSE(DMNfce->ProdutoProducao(4, 2));
    EXPECT_FALSE(DMNfce->ProdutoProducao(99, 2));
    // A database without the product type: the department's flag.
    banco->Execute("ALTER TABLE PRODUTO DROP COLUMN cod_tipo_prod");
    // Product 1 was of a produced type, but with the column gone the department alone answers: 2
    // yes, 1 no, and the unknown 9 no. The column is dropped last because the checks above need
    // it.
    EXPECT_TRUE(DMNfce->ProdutoProducao(1, 2));
    EXPECT_FALSE(DMNfce->ProdutoProducao(1, 1));
    EXPECT_FALSE(DMNfce->ProdutoProducao(1, 9));
}

TEST_F(TributosItem, ReducaoDaBaseDeCalculo)
{
    EXPECT_FALSE(DMNfce->VerificaReducaoBaseCalculo(3, "T", 18, 17)); // exactly one point
    // The difference is 18 - 12 = 6, above one point. The next two lines keep these rates and
    // change the regime or the letter, and either change is enough to refuse.
    EXPECT_TRUE(DMNfce->VerificaReducaoBaseCalculo(3, "T", 18, 12));
    EXPECT_FALSE(DMNfce->VerificaReducaoBaseCalculo(1, "T", 18, 12));
    EXPECT_FALSE(DMNfce->VerificaReducaoBaseCalculo(3, "F", 18, 12));
    // 0 - (-5) = 5 would pass the difference test, so a zero first rate has to be refused
    // separately.
    EXPECT_FALSE(DMNfce->VerificaReducaoBaseCalculo(3, "T", 0, -5));
}

// The effective base of an item under tax substitution is reduced when its product's gross rate
// exceeds the item's own ICMS rate by more than one point (the builder's cases are in the
// document's tests).
TEST_F(TributosItem, ReducaoDaBaseEfetivaDoItem)
{
    struct TCaso {
        double bruto, icms;
        bool reduzida;
    };
    // The limit is strict: 18 - 17 = 1 is not reduced, while 18 - 16.99 = 1.01 and 1.5 - 0.4 = 1.1
    // are.
    for (const TCaso& c : {
             TCaso { 18, 12, true },
             TCaso { 18, 17, false }, // exactly one point
             TCaso { 18, 16.99, true }, // just above one point
             TCaso { 18, 0, true }, // an item without a rate of its own
             TCaso { 12, 18, false }, // the item's rate above the gross one
             TCaso { 0, 0, false }, // no gross rate
             TCaso { 0, -5, false }, // no gross rate, whatever the difference
             TCaso { 1.5, 0.4, true },
         })
        EXPECT_EQ(DMNfce->VerificaReducaoBaseEfetiva(c.bruto, c.icms), c.reduzida) << c.bruto << " " << c.icms;
}

TEST_F(TributosItem, CestDoMaiorPrefixoDoNcm)
{
    // The register stores NCM prefixes of different lengths. 2203.00.00 loses its dots and matches
    // both 2203 and 22030000, and the longer one wins; 22039999 matches just 2203.
    banco->Execute("INSERT INTO produto_cest VALUES ('2203', '0302100'), ('22030000', '0302300'), ('19', '1700100')");
    QString cest = "velho";
    DMNfce->AchaCest("2203.00.00", cest);
    EXPECT_EQ(cest, "0302300");
    DMNfce->AchaCest("22039999", cest);
    EXPECT_EQ(cest, "0302100");
    DMNfce->AchaCest("19012010", cest);
    EXPECT_EQ(cest, "1700100");
    // Without a match the result is emptied, so the CEST of the previous item cannot stay behind.
    DMNfce->AchaCest("84713012", cest);
    EXPECT_EQ(cest, "");
    // The item's NCM must begin with the registered prefix, not the reverse: "1" does not match
    // 19.
    DMNfce->AchaCest("1", cest);
    EXPECT_EQ(cest, "");
}

TEST(CodigosTributarios, LetrasTextosEValidos)
{
    EXPECT_EQ(CSTIcmsToSitTrib(TnfCSTIcms::cst20), "T");
    EXPECT_EQ(CSTIcmsToSitTrib(TnfCSTIcms::cstRep60), "F");
    EXPECT_EQ(CSTIcmsToSitTrib(TnfCSTIcms::cst30), "I");
    EXPECT_EQ(CSTIcmsToSitTrib(TnfCSTIcms::cstICMSSN), "N");
    // A CST without a letter gives an empty text, not a default letter.
    EXPECT_EQ(CSTIcmsToSitTrib(TnfCSTIcms::cst61), "");
    EXPECT_EQ(CSOSNIcmsToSitTrib(TnfCSOSNIcms::csosn103), "I");
    EXPECT_EQ(CSOSNIcmsToSitTrib(TnfCSOSNIcms::csosn203), "F");
    EXPECT_EQ(CSOSNIcmsToSitTrib(TnfCSOSNIcms::csosnVazio), "");
    QString texto = "x";
    // A value without a text leaves the caller's string as it was, unlike the letter functions,
    // which return an empty one.
    NfCstToString(TnfCSTIcms::cstPart10, texto);
    EXPECT_EQ(texto, "x");
    NfCstToString(TnfCSTIcms::cst41, texto);
    EXPECT_EQ(texto, "041");
    EXPECT_EQ(StringCstNfCst("041"), TnfCSTIcms::cst41);
    PcnCsosnToString(TnfCSOSNIcms::csosn500, texto);
    EXPECT_EQ(StringCsosnNfCsosn(texto), TnfCSOSNIcms::csosn500);
    EXPECT_TRUE(CSTValido("060"));
    EXPECT_FALSE(CSTValido("010"));
    EXPECT_FALSE(CSTValido(""));
}

TEST_F(TributosItem, BeneficioEIcmsDesonerado)
{
    CriaTabelaCatalogo(banco, "cad_cst");
    banco->Execute("INSERT INTO cad_cst (cst, cod_beneficio_padrao, chk_desonera) VALUES "
                   "('020', 'RS052001', 'T'), ('040', 'RS051001', 'F')");
    // The state's rate and its FCP add up to 19 %, the rate used for the third item, which has
    // none of its own.
    config->AliquotaIcmsUF = 17;
    config->AliquotaFcpUF = 2;
    TNFe nfe;
    auto item = [&](TnfCSTIcms cst, double vProd, double pICMS, double pRedBC) {
        TDetCollectionItem& det = nfe.Det.New();
        det.Prod.vProd = vProd;
        // An old code on every item shows both outcomes: replaced where the CST has a default
        // benefit, cleared where it has none, as on the last item.
        det.Prod.cBenef = "VELHO";
        det.Imposto.ICMS.CST = cst;
        det.Imposto.ICMS.pICMS = pICMS;
        det.Imposto.ICMS.pRedBC = pRedBC;
    };
    item(TnfCSTIcms::cst20, 100, 18, 33.33);
    item(TnfCSTIcms::cst20, 0.02, 18, 10); // 0.0004 still exempts one cent
    item(TnfCSTIcms::cst40, 81, 0, 0);
    item(TnfCSTIcms::cst00, 50, 18, 0);
    DMNfce->VerificaCSTBeneficio(nfe);
    EXPECT_EQ(nfe.Det[0].Prod.cBenef, "RS052001");
    // The exempted tax is grossed up by the item's rate: 100 x 33.33 % x 18 % = 5.9994, divided by
    // 1 - 0.18, gives 7.316, rounded to 7.32.
    EXPECT_DOUBLE_EQ(nfe.Det[0].Imposto.ICMS.vICMSDeson.ParaDouble(), 7.32);
    EXPECT_EQ(nfe.Det[0].Imposto.ICMS.motDesICMS, TnfMotivoDesoneracaoICMS::mdiOutros);
    EXPECT_DOUBLE_EQ(nfe.Det[1].Imposto.ICMS.vICMSDeson.ParaDouble(), 0.01);
    // With the state's 19 %: 81 / (1 - 0.19) = 100, and 100 - 81 = 19.
    EXPECT_DOUBLE_EQ(nfe.Det[2].Imposto.ICMS.vICMSDeson.ParaDouble(), 19);
    EXPECT_EQ(nfe.Det[3].Prod.cBenef, "");

    QString beneficio = "x";
    bool desonera = false;
    DMNfce->AchaCstBeneficio("020", beneficio, desonera);
    EXPECT_EQ(beneficio, "RS052001");
    EXPECT_TRUE(desonera);
    // A CST that is not in the table empties the code left by the previous call.
    DMNfce->AchaCstBeneficio("090", beneficio, desonera);
    EXPECT_TRUE(beneficio.isEmpty());
}

TEST_F(TributosItem, NcmSucessorEDoCadastro)
{
    CriaTabelaCatalogo(banco, "ncm_list");
    banco->Execute("INSERT INTO ncm_list (ncm, vigencia_fin, ncm_pos_vigencia) VALUES ('22021000', :d, '22021090')",
        { "d" }, { QDateTime(QDate(2026, 1, 1), QTime(0, 0)) });
    QString ncm;
    // Becomes 19012010 although this test adds no successor row for it. 22030000, further down,
    // has no successor and passes unchanged.
    DMNfce->VerificaNCMValido("1901.20.00", ncm);
    EXPECT_EQ(ncm, "19012010");
    DMNfce->VerificaNCMValido("22021000", ncm);
    EXPECT_EQ(ncm, "22021090");
    DMNfce->VerificaNCMValido("22030000", ncm);
    EXPECT_EQ(ncm, "22030000");

    banco->Execute("INSERT INTO PRODUTO (COD_PROD, COD_NCM, CODIGO_BARRAS, FLG_SITUACAO_TRIB, CST) VALUES "
                   "(5, '2203.00.00', ' 7891000100103 ', 'I', '041')");
    banco->Execute("INSERT INTO produto_cest (ncm, cest) VALUES ('2203', '0302100')");
    TNFe nfe;
    TDetCollectionItem& det = nfe.Det.New();
    // The item finds its register row through this text, read as the product code.
    det.Prod.cProd = "5";
    det.Prod.NCM = "99999999";
    det.Imposto.ICMS.CST = TnfCSTIcms::cst10; // not issued by the terminal
    // A negative effective base is set to zero by the CST correction, while the positive effective
    // tax next to it is kept.
    det.Imposto.ICMS.vBCEfet = -1;
    det.Imposto.ICMS.vICMSEfet = 3;
    DMNfce->VerificaNCMCadastro(nfe, true, true);
    EXPECT_EQ(det.Prod.NCM, "22030000");
    EXPECT_EQ(det.Prod.cEAN, "7891000100103");
    EXPECT_EQ(det.Prod.cEANTrib, "7891000100103");
    EXPECT_EQ(det.Prod.CEST, "0302100");
    DMNfce->VerificaCSTCadastro(nfe);
    EXPECT_EQ(det.Imposto.ICMS.CST, TnfCSTIcms::cst40); // by the letter I in regime normal
    EXPECT_DOUBLE_EQ(det.Imposto.ICMS.vBCEfet.ParaDouble(), 0);
    EXPECT_DOUBLE_EQ(det.Imposto.ICMS.vICMSEfet.ParaDouble(), 3);
    // With the register flag on, the same item moves from the letter's 40 to the product's 41.
    config->chk_cst_cadastro = "T";
    DMNfce->VerificaCSTCadastro(nfe);
    EXPECT_EQ(det.Imposto.ICMS.CST, TnfCSTIcms::cst41); // the product's own
}

} // namespace
