// The business rules of the items, the totals and the payments: each row breaks one rule of a clean
// document and expects exactly its code (or the rule tied to it).

#include "tests/fiscal/services/RegrasNegocioTeste.h"

using namespace RegrasNegocioTeste;

namespace {

// Each row gives a test name, the document model (65 or 55), the expected codes and the edit that
// breaks the document. The edits take the configuration as an unnamed auto&..., because they
// change only the document. Rows with one code also adjust neighbouring fields where the edit
// would wake a second rule. The GTIN rows show how narrow an edit can be: the digits 789100010010
// give a weighted sum of 47, so the check digit is 3 and a final 4 fails, while 2000000000008 has
// a right digit and fails by its prefix alone.
const TCaso kCasos[] = {
    // Item rules.
    { "ncm", 65, { "777" }, [](TNFe& n, auto&...) { Item(n).Prod.NCM = QStringLiteral("2202"); } },
    { "nfce_csosn", 65, { "383" }, [](TNFe& n, auto&...) { Item(n).Imposto.ICMS.CSOSN = TnfCSOSNIcms::csosn101; } },
    { "nfce_cst", 65, { "766" }, [](TNFe& n, auto&...) { Item(n).Imposto.ICMS.CST = TnfCSTIcms::cst10; } },
    { "nfce_cfop", 65, { "725" }, [](TNFe& n, auto&...) { Item(n).Prod.CFOP = QStringLiteral("5405x6"); } },
    // The CFOP is compared as a whole code: a part of a listed code is no code.
    { "nfce_cfop_parte_de_codigo", 65, { "725" },
        [](TNFe& n, auto&...) { Item(n).Prod.CFOP = QStringLiteral("510"); } },
    { "nfce_cfop_dois_digitos", 65, { "725" }, [](TNFe& n, auto&...) { Item(n).Prod.CFOP = QStringLiteral("10"); } },
    { "nfce_cfop_vazio", 65, { "725" }, [](TNFe& n, auto&...) { Item(n).Prod.CFOP.clear(); } },
    { "nfce_fora_do_total", 65, { "774" },
        [](TNFe& n, auto&...) {
            // Leaving the item out of the sum takes its 2 x 3.50 = 7.00 from the total, 20.97 down
            // to 13.97. Both totals have to follow, or 564 and 610 would join 774.
            Item(n).Prod.IndTot = TnfIndicadorTotal::itNaoSomaTotalNFe;
            n.Total.ICMSTot.vProd = 13.97;
            n.Total.ICMSTot.vNF = 13.97;
            // Keeps 5.97 between vNF and vPag, as total_nota does with 21.97 and 16, so the
            // payment rules stay quiet.
            n.pag[0].vPag = 8;
        } },
    { "nfce_veiculo_novo", 65, { "736" },
        [](TNFe& n, auto&...) { Item(n).Prod.veicProd.chassi = QStringLiteral("9BWZZZ"); } },
    { "nfce_medicamento", 65, { "737" }, [](TNFe& n, auto&...) { Item(n).Prod.med.Add(); } },
    { "nfce_arma", 65, { "738" }, [](TNFe& n, auto&...) { Item(n).Prod.arma.Add(); } },
    { "nfce_recopi", 65, { "348" },
        [](TNFe& n, auto&...) { Item(n).Prod.nRECOPI = QStringLiteral("20260000000001"); } },
    { "nfce_diferimento", 65, { "766", "740" },
        [](TNFe& n, auto&...) { Item(n).Imposto.ICMS.CST = TnfCSTIcms::cst51; } },
    { "nfce_partilha", 65, { "741" }, [](TNFe& n, auto&...) { Item(n).Imposto.ICMS.CST = TnfCSTIcms::cstPart10; } },
    { "nfce_ipi", 65, { "742" }, [](TNFe& n, auto&...) { Item(n).Imposto.IPI.cEnq = QStringLiteral("999"); } },
    { "nfce_ii", 65, { "743" }, [](TNFe& n, auto&...) { Item(n).Imposto.II.vBc = 1; } },
    { "nfce_pisst", 65, { "746" }, [](TNFe& n, auto&...) { Item(n).Imposto.PISST.vBc = 1; } },
    { "nfce_cofinsst", 65, { "749" }, [](TNFe& n, auto&...) { Item(n).Imposto.COFINSST.vBC = 1; } },
    { "glp_sem_partida", 55, { "856" },
        [](TNFe& n, auto&...) {
            TComb& comb = Item(n, 1).Prod.comb;
            comb.cProdANP = 210203001;
            // 100 keeps out 855, which 50 gives in percentuais_glp. vPart is not set, and that
            // leaves 856.
            comb.pGLP = 100;
        } },
    { "valor_comercial", 65, { "629" }, [](TNFe& n, auto&...) { Item(n).Prod.vUnCom = 3.51; } },
    { "valor_tributavel", 55, { "630" }, [](TNFe& n, auto&...) { Item(n).Prod.vUnTrib = 3.51; } },
    { "valor_icms", 65, { "528" },
        [](TNFe& n, auto&...) {
            TICMS& i = Item(n).Imposto.ICMS;
            i.CST = TnfCSTIcms::cst00;
            i.vBC = 100;
            i.pICMS = 18;
            // 18% of 100 is 18.00, so 17 breaks the item's own arithmetic.
            i.vICMS = 17;
            // The totals repeat what the item states, 100 and 17, because the total rules add up
            // the stated values. Left alone, they would bring 531 and 532.
            n.Total.ICMSTot.vBC = 100;
            n.Total.ICMSTot.vICMS = 17;
        } },
    { "suframa", 65, { "625" },
        [](TNFe& n, auto&...) { Item(n).Imposto.ICMS.motDesICMS = TnfMotivoDesoneracaoICMS::mdiSuframa; } },
    { "issqn_sem_im", 65, { "530" }, [](TNFe& n, auto&...) { Item(n).Imposto.ISSQN.vAliq = 1; } },
    { "issqn_municipio", 65, { "287" },
        [](TNFe& n, auto&...) {
            // A service without an IM gives 530, as in issqn_sem_im. With it filled, only the
            // wrong last digit of cMunFG is left to refuse.
            n.Emit.IM = QStringLiteral("12345678");
            Item(n).Imposto.ISSQN.cMunFG = 3550307;
        } },
    { "gtin", 65, { "611" }, [](TNFe& n, auto&...) { Item(n).Prod.cEAN = QStringLiteral("7891000100104"); } },
    { "gtin_prefixo", 65, { "882" }, [](TNFe& n, auto&...) { Item(n).Prod.cEAN = QStringLiteral("2000000000008"); } },
    { "gtin_sem_tributavel", 65, { "885" },
        [](TNFe& n, auto&...) { Item(n).Prod.cEANTrib = QStringLiteral("SEM GTIN"); } },
    { "gtin_tributavel", 65, { "612" },
        [](TNFe& n, auto&...) { Item(n).Prod.cEANTrib = QStringLiteral("7891000100104"); } },
    { "gtin_tributavel_prefixo", 65, { "884" },
        [](TNFe& n, auto&...) { Item(n).Prod.cEANTrib = QStringLiteral("2000000000008"); } },
    { "gtin_so_tributavel", 65, { "886" }, [](TNFe& n, auto&...) { Item(n).Prod.cEAN = QStringLiteral("SEM GTIN"); } },
    { "gtin_vazio", 65, { "886", "889" }, [](TNFe& n, auto&...) { Item(n).Prod.cEAN.clear(); } },
    { "escala_sem_fabricante", 65, { "879" },
        [](TNFe& n, auto&...) { Item(n).Prod.indEscala = TnfIndEscala::ieNaoRelevante; } },
    { "cnpj_fabricante", 65, { "489" }, [](TNFe& n, auto&...) { Item(n).Prod.CNPJFab = kCNPJInvalido; } },
    { "glp_unidade", 65, { "854" },
        [](TNFe& n, auto&...) {
            // Percentage and vPart are in order, so 855 and 856 stay out and the item's unit is
            // what fails. The rows for those two codes use Item(n, 1), where the same product does
            // not bring 854.
            TComb& comb = Item(n).Prod.comb;
            comb.cProdANP = 210203001;
            comb.pGLP = 100;
            comb.vPart = 1;
        } },
    { "lote_futuro", 65, { "877" },
        [](TNFe& n, auto&...) {
            TRastroCollectionItem& r = Item(n).Prod.rastro.Add();
            // Made the day after the emission; the expiry comes later still, so 870 stays out.
            r.dFab = n.Ide.dEmi.addDays(1);
            r.dVal = n.Ide.dEmi.addDays(2);
        } },
    { "lote_validade", 65, { "870" },
        [](TNFe& n, auto&...) {
            TRastroCollectionItem& r = Item(n).Prod.rastro.Add();
            // Both dates lie before the emission, so 877 does not apply, but the expiry is one day
            // before the manufacture.
            r.dFab = n.Ide.dEmi.addDays(-2);
            r.dVal = n.Ide.dEmi.addDays(-3);
        } },
    { "medicamento_sem_lote", 55, { "873" },
        [](TNFe& n, auto&...) { Item(n).Prod.med.Add().cProdANVISA = QStringLiteral("1234567890123"); } },
    { "percentual_glp_outro_produto", 65, { "461" },
        [](TNFe& n, auto&...) {
            // Not the 210203001 of the GLP rows: for this product a filled pGLP is refused.
            Item(n).Prod.comb.cProdANP = 320102001;
            Item(n).Prod.comb.pGLP = 10;
        } },
    { "percentuais_glp", 65, { "855" },
        [](TNFe& n, auto&...) {
            TComb& comb = Item(n, 1).Prod.comb;
            comb.cProdANP = 210203001;
            comb.pGLP = 50;
            comb.vPart = 1;
        } },
    { "interestadual_mesma_uf", 55, { "772" },
        [](TNFe& n, auto&...) {
            n.Ide.idDest = TnfDestinoOperacao::doInterestadual;
            // An interstate idDest alone does not give 772, as interestadual_veiculo in the other
            // table shows. The delivery in SP, the issuer's own state, contradicts it.
            n.Entrega.UF = QStringLiteral("SP");
        } },

    // Totals.
    { "total_bc", 65, { "531" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vBC = 1; } },
    { "total_icms", 65, { "532" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vICMS = 1; } },
    { "total_desonerado", 65, { "795" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vICMSDeson = 1; } },
    { "total_bc_st", 65, { "533" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vBCST = 1; } },
    { "total_st", 65, { "534" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vST = 1; } },
    { "total_produtos", 65, { "564" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vProd = 20.98; } },
    { "total_frete", 65, { "535" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vFrete = 1; } },
    { "total_seguro", 65, { "536" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vSeg = 1; } },
    { "total_desconto", 65, { "537" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vDesc = 1; } },
    { "total_ii", 65, { "601" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vII = 1; } },
    { "total_ipi", 65, { "538" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vIPI = 1; } },
    { "total_pis", 65, { "602" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vPIS = 1; } },
    { "total_cofins", 65, { "603" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vCOFINS = 1; } },
    { "total_outros", 65, { "604" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vOutro = 1; } },
    { "total_pis_servicos", 65, { "608" }, [](TNFe& n, auto&...) { n.Total.ISSQNtot.vPIS = 1; } },
    { "total_cofins_servicos", 65, { "609" }, [](TNFe& n, auto&...) { n.Total.ISSQNtot.vCOFINS = 1; } },
    { "total_fcp", 65, { "861" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vFCP = 1; } },
    { "total_fcp_st", 55, { "862" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vFCPST = 1; } },
    { "total_fcp_st_retido", 55, { "859" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vFCPSTRet = 1; } },
    { "total_ipi_devolvido", 55, { "863" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vIPIDevol = 1; } },
    { "total_nota", 55, { "610" },
        [](TNFe& n, auto&...) {
            // The document total rises by 1.00 while its parts stay, and the payment rises by the
            // same 1.00 so that no payment code joins 610.
            n.Total.ICMSTot.vNF = 21.97;
            n.pag[0].vPag = 16;
        } },
    { "total_tributos", 65, { "685" }, [](TNFe& n, auto&...) { n.Total.ICMSTot.vTotTrib = 4; } },

    // Payments.
    { "nfce_pagamentos_antes_de_4", 65, { "767" }, [](TNFe& n, auto&...) { n.infNFe.Versao = 3.10; } },
    { "nfce_sem_pagamento_informado", 65, { "899" },
        [](TNFe& n, auto&...) { n.pag[0].tPag = TnfFormaPagamento::fpSemPagamento; } },
    { "pagamentos_menores", 65, { "865" },
        [](TNFe& n, auto&...) {
            // With no change, a vPag of 10 settles this document (see the versao row of the other
            // table), so 5 leaves the payments short.
            n.pag.vTroco = 0;
            n.pag[0].vPag = 5;
        } },
    { "sem_troco", 65, { "866" }, [](TNFe& n, auto&...) { n.pag.vTroco = 0; } },
    { "troco_errado", 65, { "869" }, [](TNFe& n, auto&...) { n.pag.vTroco = 4; } },
    { "devolucao_com_pagamento", 55, { "871" },
        [](TNFe& n, auto&...) {
            n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
            // Without a reference a return gives 321. mid(3) drops the "NFe" in front of the ID
            // and leaves the 44-digit key.
            n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
        } },
};

// The table needs a fixture name of its own: googletest ties a suite to one fixture class, and
// TRegrasNegocioNFeTest belongs to the plain TESTs.
class TRegrasNegocioItensCasoTest : public ::testing::TestWithParam<TCaso> { };

TEST_P(TRegrasNegocioItensCasoTest, BreakingTheRuleGivesItsCode)
{
    ConfereCaso(GetParam());
}

// The row's nome becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores, or googletest stops at start-up.
INSTANTIATE_TEST_SUITE_P(CadaRegraItem, TRegrasNegocioItensCasoTest, ::testing::ValuesIn(kCasos),
    [](const auto& c) { return c.param.nome; });

TEST(TRegrasNegocioNFeTest, ItemRulesNameTheItemAndRepeatPerItem)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        for (TDetCollectionItem& det : n.Det)
            det.Prod.CFOP = QStringLiteral("5910");
    });
    // nItem counts from 1. endsWith skips the heading line, whose text is checked by
    // TheTextNamesTheDocumentAndEndsEveryLine.
    EXPECT_TRUE(r.erro.endsWith(QStringLiteral("725-Rejeição: NFC-e com CFOP inválido [nItem: 1]\r\n"
                                               "725-Rejeição: NFC-e com CFOP inválido [nItem: 2]\r\n")))
        << r.erro.toStdString();
}

TEST(TRegrasNegocioNFeTest, EveryListedCfopOfTheNFCePasses)
{
    for (const char* cfop : { "5101", "5102", "5103", "5104", "5115", "5405", "5656", "5667", "5933", "5949" }) {
        // A new document for each code, so no edit carries over. EXPECT lets the loop go on, and
        // the streamed code tells which one failed.
        TNFe nfe = DocumentoTeste(65);
        EXPECT_TRUE(Valida(nfe, [cfop](TNFe& n, TConfiguracoesNFe&) { Item(n).Prod.CFOP = QLatin1String(cfop); }).ok)
            << cfop;
    }
}

TEST(TRegrasNegocioNFeTest, ToleranceOfTheItemValue)
{
    // 2 x 3.5025 = 7.005: half a cent away from 7.00 passes; two cents fail.
    TNFe nfe = DocumentoTeste(65);
    // Only the unit price moves; the item's value and the totals stay. The failing side is
    // valor_comercial, with 2 x 3.51 = 7.02.
    EXPECT_TRUE(Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) { Item(n).Prod.vUnCom = 3.5025; }).ok);
}

TEST(TRegrasNegocioNFeTest, OffLineNFCeIsNotLateButIsRefusedInSP)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        // The same ten minutes give 704 in nfce_atrasada. The date moves before Contingencia, and
        // no RefazChave follows although 502 is not expected, so the key must fit the document
        // when that helper returns.
        n.Ide.dEmi = kAgora.addSecs(-600);
        Contingencia(n, TnfTipoEmissao::teOffLine);
    });
    EXPECT_EQ(Codigos(r.erro), QStringList { QStringLiteral("712") });
}

TEST(TRegrasNegocioNFeTest, ReturnWithTwoPaymentsFailsOncePerPayment)
{
    TNFe nfe = DocumentoTeste(55);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        n.Ide.finNFe = TnfFinalidadeNFe::fnDevolucao;
        n.Ide.NFref.Add().refNFe = n.infNFe.ID.mid(3);
    });
    // devolucao_com_pagamento makes the same edit but lists 871 once; the repetition for each
    // payment is checked only here.
    EXPECT_EQ(Codigos(r.erro), (QStringList { QStringLiteral("871"), QStringLiteral("871") }));
}

TEST(TRegrasNegocioNFeTest, ServiceItemCountsTowardsTheServiceTotals)
{
    TNFe nfe = DocumentoTeste(65);
    const TResultado r = Valida(nfe, [](TNFe& n, TConfiguracoesNFe&) {
        n.Emit.IM = QStringLiteral("12345678");
        TDetCollectionItem& det = Item(n);
        // This NCM makes the item a service, so its PIS and COFINS are expected in ISSQNtot. Added
        // to the ICMSTot sums instead, they would give 602 and 603. The amounts 1 and 2 differ so
        // that swapping the two taxes would show.
        det.Prod.NCM = QStringLiteral("00");
        det.Imposto.PIS.vPIS = 1;
        det.Imposto.COFINS.vCOFINS = 2;
        n.Total.ISSQNtot.vPIS = 1;
        n.Total.ISSQNtot.vCOFINS = 2;
        // The service's value leaves the product total.
        n.Total.ICMSTot.vProd = 13.97;
    });
    // 777 does not ask the service for an NCM; 610 sees the document total without the service.
    EXPECT_EQ(Codigos(r.erro), QStringList { QStringLiteral("610") }) << r.erro.toStdString();
}

} // namespace
