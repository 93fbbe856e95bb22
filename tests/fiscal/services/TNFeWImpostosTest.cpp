// The item's tax group: which tax groups an item gets, the inner ICMS group by regime and CST with
// the fields each writes, the forcing options, and the rules of IPI, II, PIS, COFINS, their ST
// groups, ISSQN, the interstate sharing, returned goods and the item's observations.

#include "tests/fiscal/services/TNFeWTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;
using enum TnfCSTIcms;
using enum TnfCSOSNIcms;

namespace {

// A document of one item whose ICMS `ajusta` sets; the XML written.
QString ComIcms(TnfCRT crt, const std::function<void(TICMS&)>& ajusta, double versao = 4.00,
    const std::function<void(TNFeW&, TNFe&)>& opcoes = {})
{
    TNFe nfe = DocumentoTeste(55);
    // Removes the second item, leaving a single ICMS group for the tests to find.
    nfe.Det.Delete(1);
    nfe.Emit.CRT = crt;
    nfe.infNFe.Versao = versao;
    ajusta(nfe.Det[0].Imposto.ICMS);
    // The callback runs before the writing and captures the document by reference, so opcoes may
    // change both the writer's options and the document itself.
    return Escreve(nfe, [&](TNFeW& w) {
        // opcoes is empty by default, and calling an empty std::function throws, hence the check.
        if (opcoes)
            opcoes(w, nfe);
    }).Xml;
}

// The children of the inner ICMS group: "ICMS00: orig=0 CST=00 ...".
QString GrupoIcms(const QString& xml)
{
    // An item without an ICMS group gives an empty text, which also avoids calling first() on an
    // empty list.
    const QStringList icms = Filhos(xml, QStringLiteral("ICMS"));
    if (icms.isEmpty())
        return QString();
    // The inner group of a CST without group is itself named ICMS.
    const int interno = icms.first() == QLatin1String("ICMS") ? 1 : 0;
    // For CST 45 the outer ICMS is occurrence 0 and the inner one occurrence 1. For CST 00 the
    // inner group is ICMS00, whose first occurrence is the right one.
    return icms.first() + QStringLiteral(": ") + Filhos(xml, icms.first(), interno).join(' ');
}

// Every row compares the complete text of the group, so an extra field, a missing one, a change of
// order or a change in decimals all fail.
TEST(TNFeWImpostos, NormalRegimeGroupsWithTheirFields)
{
    struct TCaso {
        TnfCSTIcms cst;
        std::function<void(TICMS&)> ajusta;
        const char* esperado;
    };
    // Used by the rows that test what a CST writes when no ICMS value is set.
    const auto nada = [](TICMS&) {};
    // CST 41 and 50 share the group ICMS40. CST 60 and 90 write just origin and CST when they have
    // no values, while ICMS51 and ICMS20 write their zeros. Decimals depend on the group too: a
    // reduction of 10 is 10.0000 in ICMS90 but 10.00 in ICMSPart. In ICMSST, pST appears when it
    // is given and is omitted at zero.
    const TCaso casos[] = {
        { cst00, [](TICMS& i) { i.vBC = 100, i.pICMS = 18, i.vICMS = 18; },
            "ICMS00: orig=0 CST=00 modBC=0 vBC=100.00 pICMS=18.0000 vICMS=18.00" },
        { cst41, nada, "ICMS40: orig=0 CST=41" },
        { cst50, [](TICMS& i) { i.vICMSDeson = 5, i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros; },
            "ICMS40: orig=0 CST=50 vICMSDeson=5.00 motDesICMS=9" },
        // Zero amounts of ICMS51 are written, an undetermined base is not.
        { cst51, [](TICMS& i) { i.modBC = TnfDeterminacaoBaseIcms::dbiNenhum; },
            "ICMS51: orig=0 CST=51 pRedBC=0.0000 vBC=0.00 pICMS=0.0000 vICMSOp=0.00 pDif=0.0000 vICMSDif=0.00 "
            "vICMS=0.00" },
        { cst60, nada, "ICMS60: orig=0 CST=60" },
        { cst90, nada, "ICMS90: orig=0 CST=90" },
        // In ICMS90 the base comes before its reduction, and pMVAST has two decimals.
        { cst90, [](TICMS& i) { i.vBC = 100, i.pRedBC = 10, i.vBCST = 50, i.pMVAST = 40; },
            "ICMS90: orig=0 CST=90 modBC=0 vBC=100.00 pRedBC=10.0000 pICMS=0.0000 vICMS=0.00 modBCST=0 pMVAST=40.00 "
            "vBCST=50.00 pICMSST=0.0000 vICMSST=0.00" },
        { cstPart10, [](TICMS& i) { i.pRedBC = 10, i.UFST = QStringLiteral("MG"); },
            "ICMSPart: orig=0 CST=10 modBC=0 vBC=0.00 pRedBC=10.00 pICMS=0.0000 vICMS=0.00 modBCST=0 vBCST=0.00 "
            "pICMSST=0.0000 vICMSST=0.00 pBCOp=0.0000 UFST=MG" },
        { cstRep41, nada, "ICMSST: orig=0 CST=41 vBCSTRet=0.00 vICMSSTRet=0.00 vBCSTDest=0.00 vICMSSTDest=0.00" },
        { cstRep60, [](TICMS& i) { i.pST = 18; },
            "ICMSST: orig=0 CST=60 vBCSTRet=0.00 pST=18.0000 vICMSSTRet=0.00 vBCSTDest=0.00 vICMSSTDest=0.00" },
        // A negative relief counts as none.
        { cst20, [](TICMS& i) { i.vICMSDeson = -1; },
            "ICMS20: orig=0 CST=20 modBC=0 pRedBC=0.0000 vBC=0.00 pICMS=0.0000 vICMS=0.00" },
        { cst80, nada, "ICMS80: orig=0 CST=80" },
        { cst45, nada, "ICMS: orig=0 CST=45" },
    };
    for (const TCaso& c : casos) {
        // The CST is set first and the row's own adjustment after it.
        const QString xml = ComIcms(TnfCRT::crtRegimeNormal, [&c](TICMS& i) {
            i.CST = c.cst;
            c.ajusta(i);
        });
        EXPECT_EQ(GrupoIcms(xml), QLatin1String(c.esperado));
    }
}

TEST(TNFeWImpostos, ReliefOfIcms70FromLayout300AndOfTheOthersFrom310)
{
    // Builds an adjustment for a given CST. The inner lambda copies cst because it outlives the
    // call that created it; a reference to the parameter would be left dangling.
    const auto desonerado = [](TnfCSTIcms cst) {
        return [cst](TICMS& i) {
            i.CST = cst;
            i.vICMSDeson = 2;
            i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
        };
    };
    // Looks for the opening tag in the whole XML with its brackets, so that motDesICMS or a
    // similar name cannot match.
    const auto temDesoneracao = [](const QString& xml) { return xml.contains(QStringLiteral("<vICMSDeson>")); };
    // The same relief is tried on both sides of each limit: CST 70 has it in 3.00, CST 20 does not
    // in 3.00 and does in 3.10.
    EXPECT_TRUE(temDesoneracao(ComIcms(TnfCRT::crtRegimeNormal, desonerado(cst70), 3.00)));
    EXPECT_FALSE(temDesoneracao(ComIcms(TnfCRT::crtRegimeNormal, desonerado(cst20), 3.00)));
    EXPECT_TRUE(temDesoneracao(ComIcms(TnfCRT::crtRegimeNormal, desonerado(cst20), 3.10)));
    // indDeduzDeson only from 4.00.
    EXPECT_FALSE(ComIcms(
        TnfCRT::crtRegimeNormal,
        [&](TICMS& i) {
            // Applies the shared relief first and then adds the deduction indicator, so the relief
            // is present and the layout alone decides whether indDeduzDeson is written.
            desonerado(cst20)(i);
            i.indDeduzDeson = TIndicadorEx::tieSim;
        },
        3.10)
                     .contains(QStringLiteral("indDeduzDeson")));
    // Before 3.10 ICMS40 carries the ICMS not collected and its one-digit reason.
    EXPECT_EQ(GrupoIcms(ComIcms(
                  TnfCRT::crtRegimeNormal,
                  [](TICMS& i) {
                      // Here the amount is taken from vICMS and written under that name, not as
                      // vICMSDeson as in the CST 50 case of layout 4.00.
                      i.CST = cst40;
                      i.vICMS = 3;
                      i.motDesICMS = TnfMotivoDesoneracaoICMS::mdiOutros;
                  },
                  3.00)),
        QStringLiteral("ICMS40: orig=0 CST=40 vICMS=3.00 motDesICMS=9"));
}

TEST(TNFeWImpostos, RetainedIcmsOfCst60BeforeLayout400IsNamedIcms60)
{
    // The name of the group changes but not its content: the result still has the destination
    // fields vBCSTDest and vICMSSTDest, which an ordinary CST 60 does not write.
    const QString xml = ComIcms(
        TnfCRT::crtRegimeNormal, [](TICMS& i) { i.CST = cstRep60; }, 3.10);
    EXPECT_EQ(GrupoIcms(xml),
        QStringLiteral("ICMS60: orig=0 CST=60 vBCSTRet=0.00 vICMSSTRet=0.00 vBCSTDest=0.00 "
                       "vICMSSTDest=0.00"));
    // The function gives just the ending that follows ICMS in the group's name, so ST stands for
    // ICMSST and 60 for ICMS60.
    EXPECT_EQ(CSTIcmsToGrupo(cstRep60, 4.00), QStringLiteral("ST"));
    EXPECT_EQ(CSTIcmsToGrupo(cstRep60, 3.10), QStringLiteral("60"));
}

// The options that force the retained-ICMS (rejection 938) and effective-rate (rejection 906)
// fields: each option against the environment, and 906 only for a final consumer.
TEST(TNFeWImpostos, ForcingOptionsByEnvironmentAndConsumer)
{
    using enum TForcarGeracaoTag;
    // One row combines an option, an environment and a kind of consumer with the two sets of
    // fields expected.
    struct TCaso {
        TForcarGeracaoTag opcao;
        TnfTipoAmbiente tpAmb;
        TnfConsumidorFinal indFinal;
        bool forca938, forca906;
    };
    // Short names keep each row of the table on one line: P and H are the environments, F and N
    // the final consumer and its opposite.
    constexpr auto P = TnfTipoAmbiente::taProducao;
    constexpr auto H = TnfTipoAmbiente::taHomologacao;
    constexpr auto F = TnfConsumidorFinal::cfConsumidorFinal;
    constexpr auto N = TnfConsumidorFinal::cfNao;
    // The row with fgtSempre, H and N is the one that separates the two rules: the 938 fields are
    // forced, while the 906 fields stay out because the buyer is not a final consumer. The other
    // rows test the environment for a final consumer, where both sets go together.
    const TCaso casos[] = {
        { fgtNunca, P, F, false, false },
        { fgtSempre, P, F, true, true },
        { fgtSempre, H, N, true, false },
        { fgtSomenteProducao, P, F, true, true },
        { fgtSomenteProducao, H, F, false, false },
        { fgtSomenteHomologacao, H, F, true, true },
        { fgtSomenteHomologacao, P, F, false, false },
    };
    for (const TCaso& c : casos) {
        const QString xml = ComIcms(
            TnfCRT::crtRegimeNormal, [](TICMS& i) { i.CST = cst60; }, 4.00,
            [&c](TNFeW& w, TNFe& nfe) {
                // Both options get the same value, so any difference between the two sets of
                // fields comes from the consumer and not from the options.
                w.Opcoes.ForcarGerarTagRejeicao938 = c.opcao;
                w.Opcoes.ForcarGerarTagRejeicao906 = c.opcao;
                // Environment and consumer are changed in the callback too, since ComIcms creates
                // the document and gives no other access to it.
                nfe.Ide.tpAmb = c.tpAmb;
                nfe.Ide.indFinal = c.indFinal;
            });
        // The expected text is built in the order of the XML: origin and CST, then the retained
        // fields, then the effective-rate fields. Swapping the two additions would break the rows
        // that force both.
        QString esperado = QStringLiteral("ICMS60: orig=0 CST=60");
        if (c.forca938)
            esperado += QStringLiteral(" vBCSTRet=0.00 pST=0.0000 vICMSSubstituto=0.00 vICMSSTRet=0.00");
        if (c.forca906)
            esperado += QStringLiteral(" pRedBCEfet=0.0000 vBCEfet=0.00 pICMSEfet=0.0000 vICMSEfet=0.00");
        // The group's text does not show the row, so a failure prints the numbers of the option
        // and the environment.
        EXPECT_EQ(GrupoIcms(xml), esperado) << static_cast<int>(c.opcao) << ' ' << static_cast<int>(c.tpAmb);
    }
}

TEST(TNFeWImpostos, SimplesNacionalGroupsWithTheirFields)
{
    // Rows set CST and CSOSN together, because the issuer's regime decides which of the two
    // chooses the group.
    struct TCaso {
        TnfCRT crt;
        TnfCSTIcms cst;
        TnfCSOSNIcms csosn;
        std::function<void(TICMS&)> ajusta;
        const char* esperado;
    };
    const auto nada = [](TICMS&) {};
    constexpr auto SN = TnfCRT::crtSimplesNacional;
    // Codes share groups: 103 is written in ICMSSN102 and 203 in ICMSSN202. In ICMSSN900 the rate
    // decides on the credit, so a vCredICMSSN of 5 without pCredSN writes nothing, while a pCredSN
    // of 2.5 writes both fields. An issuer with crtSimplesExcessoReceita follows the CST like the
    // normal regime. CST 02, 15, 53 and 61 are written by CST even for a Simples Nacional issuer.
    const TCaso casos[] = {
        { SN, cst00, csosn103, nada, "ICMSSN102: orig=0 CSOSN=103" },
        { SN, cst00, csosn203, [](TICMS& i) { i.vBCST = 10, i.pICMSST = 18, i.vICMSST = 1.8; },
            "ICMSSN202: orig=0 CSOSN=203 modBCST=0 vBCST=10.00 pICMSST=18.0000 vICMSST=1.80" },
        { SN, cst00, csosn900, nada, "ICMSSN900: orig=0 CSOSN=900" },
        { SN, cst00, csosn900, [](TICMS& i) { i.vCredICMSSN = 5; }, "ICMSSN900: orig=0 CSOSN=900" },
        { SN, cst00, csosn900, [](TICMS& i) { i.pCredSN = 2.5; },
            "ICMSSN900: orig=0 CSOSN=900 pCredSN=2.5000 vCredICMSSN=0.00" },
        { SN, cst00, csosn500, nada, "ICMSSN500: orig=0 CSOSN=500" },
        { SN, cst00, csosn101, nada, "ICMSSN101: orig=0 CSOSN=101 pCredSN=0.0000 vCredICMSSN=0.00" },
        // Single-phase fuel comes before the regime.
        { SN, cst61, csosn102, [](TICMS& i) { i.adRemICMSRet = 0.5; },
            "ICMS61: orig=0 CST=61 adRemICMSRet=0.5000 vICMSMonoRet=0.00" },
        // A normal-regime issuer never writes a Simples Nacional group.
        { TnfCRT::crtRegimeNormal, cst00, csosn102, nada,
            "ICMS00: orig=0 CST=00 modBC=0 vBC=0.00 pICMS=0.0000 vICMS=0.00" },
        { TnfCRT::crtSimplesExcessoReceita, cst41, csosn102, nada, "ICMS40: orig=0 CST=41" },
        { SN, cst15, csosnVazio, [](TICMS& i) { i.adRemICMS = 0.5; },
            "ICMS15: orig=0 CST=15 adRemICMS=0.5000 vICMSMono=0.00 adRemICMSReten=0.0000 vICMSMonoReten=0.00" },
        { SN, cst53, csosnVazio, nada, "ICMS53: orig=0 CST=53" },
        { SN, cst02, csosnVazio, [](TICMS& i) { i.qBCMono = 10; },
            "ICMS02: orig=0 CST=02 qBCMono=10.0000 adRemICMS=0.0000 vICMSMono=0.00" },
    };
    // The CST is filled in for Simples Nacional rows as well; cst00 there shows that it has no
    // effect on the group.
    for (const TCaso& c : casos) {
        const QString xml = ComIcms(c.crt, [&c](TICMS& i) {
            i.CST = c.cst;
            i.CSOSN = c.csosn;
            c.ajusta(i);
        });
        EXPECT_EQ(GrupoIcms(xml), QLatin1String(c.esperado));
    }
    // The ad rem rate has four decimals in every layout.
    EXPECT_TRUE(ComIcms(
        SN, [](TICMS& i) { i.CST = cst02, i.adRemICMS = 0.5; }, 3.10)
                    .contains(QStringLiteral("<adRemICMS>0.5000</adRemICMS>")));
}

TEST(TNFeWImpostos, ForcedRetainedFieldsOfSimplesNacional500)
{
    // Without the option, CSOSN 500 writes just origin and code, as the table above shows. With
    // it, the four retained fields appear as zeros, in the same order as in ICMS60.
    const QString xml = ComIcms(
        TnfCRT::crtSimplesNacional, [](TICMS& i) { i.CSOSN = csosn500; }, 4.00,
        [](TNFeW& w, TNFe&) { w.Opcoes.ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtSempre; });
    EXPECT_EQ(GrupoIcms(xml),
        QStringLiteral("ICMSSN500: orig=0 CSOSN=500 vBCSTRet=0.00 pST=0.0000 vICMSSubstituto=0.00 "
                       "vICMSSTRet=0.00"));
}

TEST(TNFeWImpostos, EmptyCsosnWritesABareGroupWithAnAlert)
{
    TNFe nfe = DocumentoTeste(65);
    // Changes the first item, which is also the one GrupoIcms reads, since it takes the first ICMS
    // group of the document.
    nfe.Det[0].Imposto.ICMS.CSOSN = csosnVazio;
    const TEscrita e = Escreve(nfe);
    // With no code there is no number to end the group's name, so it is plain ICMSSN, and the
    // mandatory CSOSN is written as an empty tag.
    EXPECT_EQ(GrupoIcms(e.Xml), QStringLiteral("ICMSSN: orig=0 CSOSN="));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("N12a"), QStringLiteral("CSOSN")).size(), 1);
}

TEST(TNFeWImpostos, WhichTaxGroupsAnItemGets)
{
    // The row lists the children of imposto in order, separated by spaces.
    struct TCaso {
        int modelo;
        double versao;
        TnfISSQNcSitTrib cSitTrib;
        const char* cListServ;
        const char* grupos;
    };
    using enum TnfISSQNcSitTrib;
    // In layout 4.00 a service code alone makes the item a service, and ISSQN takes the place of
    // ICMS. In 3.00 the code 1401 is not enough: cSitTrib has to be set as well. A service item
    // keeps its IPI in 3.00 and 4.00 but loses it in 2.00. The NFC-e writes neither IPI nor the
    // zero-valued PIS and COFINS.
    const TCaso casos[] = {
        { 55, 4.00, ISSQNcSitTribVazio, "", "vTotTrib ICMS IPI PIS COFINS" },
        { 65, 4.00, ISSQNcSitTribVazio, "", "vTotTrib ICMS" },
        { 55, 4.00, ISSQNcSitTribVazio, "14.01", "vTotTrib IPI ISSQN PIS COFINS" },
        { 55, 3.00, ISSQNcSitTribVazio, "1401", "vTotTrib ICMS IPI PIS COFINS" },
        { 55, 3.00, ISSQNcSitTribNORMAL, "1401", "vTotTrib IPI ISSQN PIS COFINS" },
        { 55, 2.00, ISSQNcSitTribNORMAL, "1401", "vTotTrib ISSQN PIS COFINS" },
    };
    for (const TCaso& c : casos) {
        TNFe nfe = DocumentoTeste(c.modelo);
        nfe.infNFe.Versao = c.versao;
        TDetCollectionItem& det = nfe.Det[0];
        // The IPI has real values, so when the group is missing the reason is the model or the
        // layout and not an empty tax.
        det.Imposto.IPI = TIPI { {}, {}, {}, {}, 0, {}, TnfCstIpi::ipi50, 0, 0, 0, 10, 1 };
        det.Imposto.PIS.CST = TnfCstPis::pis01;
        det.Imposto.COFINS.CST = TnfCstCofins::cof01;
        det.Imposto.ISSQN.cSitTrib = c.cSitTrib;
        det.Imposto.ISSQN.cListServ = QLatin1String(c.cListServ);
        EXPECT_EQ(Tags(Escreve(nfe).Xml, QStringLiteral("imposto")).join(' '), QLatin1String(c.grupos))
            << c.modelo << ' ' << c.versao;
    }
}

// Runs the same case through PIS and COFINS. PIS is compared field by field, COFINS by the name of
// its group.
TEST(TNFeWImpostos, ContributionGroupsByCstAndModel)
{
    struct TCaso {
        int modelo;
        TnfCstPis cst;
        std::function<void(TPIS&)> ajusta;
        const char* pis; // empty: no group
    };
    const auto nada = [](TPIS&) {};
    using enum TnfCstPis;
    // With CST 01 and no amounts, model 65 drops the group while model 55 writes it with zeros.
    // CST 07 and 99 are written in model 65 even without amounts. CST 99 takes either form: base
    // and rate by default, quantity and unit value when these are given.
    const TCaso casos[] = {
        { 65, pis01, nada, "" },
        { 55, pis01, nada, "PISAliq: CST=01 vBC=0.00 pPIS=0.0000 vPIS=0.00" },
        { 65, pis07, nada, "PISNT: CST=07" },
        { 65, pis99, nada, "PISOutr: CST=99 vBC=0.00 pPIS=0.0000 vPIS=0.00" },
        { 65, pis03, [](TPIS& p) { p.qBCProd = 2, p.vAliqProd = 0.5, p.vPIS = 1; },
            "PISQtde: CST=03 qBCProd=2.0000 vAliqProd=0.5000 vPIS=1.00" },
        { 55, pis99, [](TPIS& p) { p.qBCProd = 2, p.vAliqProd = 0.5, p.vPIS = 1; },
            "PISOutr: CST=99 qBCProd=2.0000 vAliqProd=0.5000 vPIS=1.00" },
    };
    for (const TCaso& c : casos) {
        TNFe nfe = DocumentoTeste(c.modelo);
        nfe.Det.Delete(1);
        TImposto& imp = nfe.Det[0].Imposto;
        imp.PIS.CST = c.cst;
        c.ajusta(imp.PIS);
        // The cast relies on both enumerations giving the same number to the same CST. Adding or
        // moving a value in just one of them would make the COFINS half of this test check another
        // code.
        imp.COFINS.CST = static_cast<TnfCstCofins>(c.cst);
        // Quantity, unit value and amount are copied across so that both contributions choose
        // their form from the same data.
        imp.COFINS.qBCProd = imp.PIS.qBCProd;
        imp.COFINS.vAliqProd = imp.PIS.vAliqProd;
        imp.COFINS.vCOFINS = imp.PIS.vPIS;
        const QString xml = Escreve(nfe).Xml;
        const QStringList pis = Filhos(xml, QStringLiteral("PIS"));
        // A missing group becomes an empty text, which is what a row with an empty expectation
        // compares with.
        EXPECT_EQ(pis.isEmpty() ? QString() : pis.first() + QStringLiteral(": ") + Filhos(xml, pis.first()).join(' '),
            QLatin1String(c.pis));
        // COFINS follows the same rules.
        EXPECT_EQ(Filhos(xml, QStringLiteral("COFINS")).value(0),
            pis.value(0).replace(QStringLiteral("PIS"), QStringLiteral("COFINS")));
    }
}

TEST(TNFeWImpostos, RateAndQuantityFormsTogetherWriteOneFormAndAlert)
{
    TNFe nfe = DocumentoTeste(55);
    TImposto& imp = nfe.Det[0].Imposto;
    // Each of the four groups gets a base with its rate and also a quantity with its unit value.
    // The quantity form is the one written in all of them.
    imp.IPI = TIPI { {}, {}, {}, {}, 0, {}, TnfCstIpi::ipi50, 100, 2, 0.5, 10, 1 };
    imp.PIS = TPIS { {}, TnfCstPis::pis99, 100, 1.65, 1.65, 2, 0.5 };
    // ispPISSTCompoe is written as indSomaPISST=1, while iscNenhum in the COFINSST below leaves
    // its indicator out.
    imp.PISST = TPISST { {}, 100, 1.65, 2, 0.5, 1, TIndSomaPISST::ispPISSTCompoe };
    imp.COFINSST = TCOFINSST { {}, 100, 7.6, 2, 0.5, 1, TIndSomaCOFINSST::iscNenhum };
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("IPITrib")), (QStringList { "CST", "qUnid", "vUnid", "vIPI" }));
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("PISOutr")), (QStringList { "CST", "qBCProd", "vAliqProd", "vPIS" }));
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("PISST")), 1);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("PISST")),
        (QStringList { "qBCProd=2.0000", "vAliqProd=0.5000", "vPIS=1.00", "indSomaPISST=1" }));
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("COFINSST")), (QStringList { "qBCProd", "vAliqProd", "vCOFINS" }));
    // Each conflict is alerted once, under the ID and tag of its own group.
    for (const auto& [id, tag] : { std::pair { "O07", "IPITrib" }, std::pair { "Q05", "PISOutr" },
             std::pair { "R01", "PISST" }, std::pair { "T01", "COFINSST" } })
        EXPECT_EQ(AlertasDe(e.Alertas, QLatin1String(id), QLatin1String(tag)).size(), 1) << id;
    // The total of four proves that the conflicts are the sole alerts of this document.
    EXPECT_EQ(e.Alertas.size(), 4);
    QString mensagem;
    // The XML is signed before being checked against the schema. This confirms that dropping the
    // rate form leaves a valid document; mensagem carries the reason if it does not.
    EXPECT_TRUE(ValidarSchemaXml(Assina(e.Xml), SchemaNFe(), mensagem)) << mensagem.toStdString();

    // One form alone: the rate form of PISST, no group when nothing is given.
    imp.PISST = TPISST { {}, 100, 1.65, 0, 0, 1.65, TIndSomaPISST::ispNenhum };
    // A default COFINSST has neither form, so the group disappears instead of being written with
    // zeros.
    imp.COFINSST = TCOFINSST();
    const QString xml = Escreve(nfe).Xml;
    EXPECT_EQ(Filhos(xml, QStringLiteral("PISST")), (QStringList { "vBC=100.00", "pPIS=1.6500", "vPIS=1.65" }));
    EXPECT_EQ(Conta(xml, QStringLiteral("COFINSST")), 0);
}

TEST(TNFeWImpostos, IpiGroupRules)
{
    TNFe nfe = DocumentoTeste(55);
    // A reference into the document: changes made here reach the next Escreve, and changes made by
    // the writer can be seen here.
    TIPI& ipi = nfe.Det[0].Imposto.IPI;
    EXPECT_EQ(Conta(Escreve(nfe).Xml, QStringLiteral("IPI")), 0); // CST 00, no code, no values
    // The rate alone is enough to open the group; base and amount then follow as zeros.
    ipi.pIPI = 10;
    QString xml = Escreve(nfe).Xml;
    EXPECT_EQ(Filhos(xml, QStringLiteral("IPI")), (QStringList { "cEnq=999", "IPITrib" }));
    EXPECT_EQ(
        Filhos(xml, QStringLiteral("IPITrib")), (QStringList { "CST=00", "vBC=0.00", "pIPI=10.0000", "vIPI=0.00" }));
    // Writing changes the document: the default 999 is stored in the item's cEnq. From here on the
    // code is no longer empty, which matters to whoever writes the same document again.
    EXPECT_EQ(ipi.cEnq, QStringLiteral("999"));
    // CST 53 goes to IPINT, which carries just the CST; the rate of 10 still set on the item is
    // not written.
    ipi.CST = TnfCstIpi::ipi53;
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("IPINT")), QStringList { QStringLiteral("CST=53") });
    // Never in an NFC-e.
    nfe.Ide.modelo = 65;
    // The item still has a code, a rate and a CST at this point, so the model alone removes the
    // group.
    EXPECT_EQ(Conta(Escreve(nfe).Xml, QStringLiteral("IPI")), 0);
}

TEST(TNFeWImpostos, ImportTaxForAnImportOperation)
{
    TNFe nfe = DocumentoTeste(55);
    // A CFOP beginning with 3 is an entry from abroad. It opens II by itself, with four zeros,
    // since the test sets no import tax.
    nfe.Det[0].Prod.CFOP = QStringLiteral("3102");
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("II")),
        (QStringList { "vBC=0.00", "vDespAdu=0.00", "vII=0.00", "vIOF=0.00" }));
}

TEST(TNFeWImpostos, ServiceTaxAndInterstateSharing)
{
    TNFe nfe = DocumentoTeste(55);
    TImposto& imp = nfe.Det[0].Imposto;
    imp.ISSQN.cListServ = QStringLiteral("99.99"); // in no service list: written, not judged
    imp.ISSQN.cMunFG = 3550308;
    // A negative share counts as nothing given, so the interstate group stays out.
    imp.ICMSUFDest.pICMSInterPart = -1;
    TEscrita e = Escreve(nfe);
    // The rate has four decimals in this layout, and the two indicators are written with code 1
    // although the test does not set them.
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("ISSQN")),
        (QStringList { "vBC=0.00", "vAliq=0.0000", "vISSQN=0.00", "cMunFG=3550308", "cListServ=99.99", "indISS=1",
            "indIncentivo=1" }));
    EXPECT_TRUE(AlertasDe(e.Alertas, QStringLiteral("U06"), QStringLiteral("cListServ")).isEmpty());
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("ICMSUFDest")), 0);
    // Once the group is open its zeros are written too, as vICMSUFRemet=0.00 shows. pICMSInter has
    // two decimals, the other rates four.
    imp.ICMSUFDest = TICMSUFDest { {}, 100, 100, 2, 18, 12, 100, 2, 6, 0 };
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("ICMSUFDest")),
        (QStringList { "vBCUFDest=100.00", "vBCFCPUFDest=100.00", "pFCPUFDest=2.0000", "pICMSUFDest=18.0000",
            "pICMSInter=12.00", "pICMSInterPart=100.0000", "vFCPUFDest=2.00", "vICMSUFDest=6.00",
            "vICMSUFRemet=0.00" }));
    // Layout 3.00 writes no 3.10 fields; before 3.00 the situation code.
    nfe.infNFe.Versao = 3.00;
    // Before layout 4.00 the list code is given without its point, and the situation code below is
    // needed for the item to count as a service.
    imp.ISSQN.cListServ = QStringLiteral("1401");
    imp.ISSQN.cSitTrib = TnfISSQNcSitTrib::ISSQNcSitTribNORMAL;
    EXPECT_EQ(Tags(Escreve(nfe).Xml, QStringLiteral("ISSQN")),
        (QStringList { "vBC", "vAliq", "vISSQN", "cMunFG", "cListServ" }));
    nfe.infNFe.Versao = 2.00;
    // Layout 2.00 differs from 4.00 in two ways checked here: the rate has two decimals instead of
    // four, and cSitTrib follows cListServ as the sixth field.
    const QStringList antigo = Filhos(Escreve(nfe).Xml, QStringLiteral("ISSQN"));
    EXPECT_EQ(antigo.value(1), QStringLiteral("vAliq=0.00"));
    EXPECT_EQ(antigo.value(5), QStringLiteral("cSitTrib=N"));
}

TEST(TNFeWImpostos, ReturnedGoodsAndItemObservations)
{
    TNFe nfe = DocumentoTeste(65);
    TDetCollectionItem& det = nfe.Det[0];
    det.pDevol = 50;
    det.vIPIDevol = 1.5;
    det.infAdProd = QStringLiteral("LOTE 123");
    // The name combines outer spaces, quotes, an ampersand and angle brackets, and is also longer
    // than allowed. One value thus tests escaping, the absence of trimming and the length alert.
    det.obsCont = TobsItem { {}, QStringLiteral("  codigo com \"aspas\" & <tags> de 25 "), QStringLiteral("VALOR") };
    // The name is empty but the text is not, so the missing name is alerted under VA06.
    det.obsFisco = TobsItem { {}, QString(), QStringLiteral("FISCO") };
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("det")),
        (QStringList { "prod", "imposto", "impostoDevol", "infAdProd", "obsItem" }));
    // An entry without "=" is a child that holds further elements: the returned IPI is nested,
    // while pDevol is a plain value.
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("impostoDevol")), (QStringList { "pDevol=50.00", "IPI" }));
    // The attribute keeps the text as stored, escaped; its length and emptiness are alerted.
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<obsCont xCampo=\"  codigo com &quot;aspas&quot; &amp; &lt;tags&gt; de "
                                              "25 \"><xTexto>VALOR</xTexto></obsCont>")));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("VA03"), QStringLiteral("xCampo")).value(0).section(" - ", 1),
        QStringLiteral("Tamanho maior que o máximo permitido."));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("VA06"), QStringLiteral("xCampo")).value(0).section(" - ", 1),
        QStringLiteral("Nenhum valor informado."));
    // Reads the XML back with a real parser, to show that the escaped attribute decodes to the
    // stored text.
    QXmlStreamReader leitor(e.Xml);
    // Stops at the first obsCont element. If there is none the reader runs to the end, its
    // attributes are empty and the comparison below fails.
    while (!leitor.atEnd() && !(leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == u"obsCont")) { }
    EXPECT_EQ(
        leitor.attributes().value(QStringLiteral("xCampo")), QStringLiteral("  codigo com \"aspas\" & <tags> de 25 "));
}

} // namespace
