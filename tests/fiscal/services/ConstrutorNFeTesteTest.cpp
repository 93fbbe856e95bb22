// The documents of the test builder carry identifiers that pass the fiscal checks, totals that
// agree with their items and payments that cover the total, so that later tests can rely on them.

#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/ValidadorDocumentos.h"
#include "fiscal/services/ValidadoresCampos.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <gtest/gtest.h>

namespace {

// Shared by both tests, so it holds just the rules that the model 65 and the model 55 document
// have in common. Its checks are EXPECT, not ASSERT: one bad identifier is reported and the
// remaining ones are still examined.
void ConfereIdentificadores(const TNFe& nfe)
{
    EXPECT_TRUE(ValidarCNPJ(nfe.Emit.CNPJCPF));
    EXPECT_TRUE(ValidarIE(nfe.Emit.IE, nfe.Emit.EnderEmit.UF));
    EXPECT_TRUE(ValidarMunicipio(nfe.Emit.EnderEmit.cMun));
    EXPECT_TRUE(ValidarMunicipio(nfe.Ide.cMunFG));
    EXPECT_TRUE(ValidarCodigoUF(nfe.Ide.cUF));
    EXPECT_TRUE(ValidarCodigoNumerico(nfe.Ide.cNF, nfe.Ide.nNF, 8));
    EXPECT_TRUE(ValidarCNPJouCPF(nfe.Dest.CNPJCPF));
    EXPECT_TRUE(ValidarCNPJ(nfe.infRespTec.CNPJ));
    // The key is composed here from the document's own fields, so ValidarChave judges them in
    // combination. A field that is valid alone but does not fit its place in the key shows up at
    // this point.
    const QString chave = GerarChaveAcesso(
        nfe.Ide.cUF, nfe.Ide.dEmi, nfe.Emit.CNPJCPF, nfe.Ide.serie, nfe.Ide.nNF, 1, nfe.Ide.cNF, nfe.Ide.modelo);
    EXPECT_TRUE(ValidarChave(chave));

    TCurrency produtos;
    for (const TDetCollectionItem& item : nfe.Det) {
        produtos += item.Prod.vProd;
        // SEM GTIN is the literal for a product without a bar code. It is not a number, so the two
        // GTIN checks are skipped for it.
        if (item.Prod.cEAN != u"SEM GTIN") {
            EXPECT_TRUE(ValidarGTIN(item.Prod.cEAN));
            EXPECT_TRUE(ValidarPrefixoGTIN(item.Prod.cEAN));
        }
        // The line total is quantity times unit price rounded to cents, the form in which vProd is
        // stored: 3 units at 0.333 make 0.999, which must appear as 1.00.
        EXPECT_EQ(TCurrency(item.Prod.qCom.ParaDouble() * item.Prod.vUnCom).Arredondado(2), item.Prod.vProd);
    }
    EXPECT_EQ(produtos, nfe.Total.ICMSTot.vProd);
    TCurrency pago;
    for (const TpagCollectionItem& p : nfe.pag) {
        pago += p.vPag;
        // A payment without a CNPJ, the field being empty, is valid and still counts in the sum
        // above.
        if (!p.CNPJ.isEmpty()) {
            EXPECT_TRUE(ValidarCNPJ(p.CNPJ));
        }
    }
    // The amounts handed over may exceed the total, so the change is taken off first: 100.00 paid
    // with 12.70 of change must match a vNF of 87.30.
    EXPECT_EQ(pago - nfe.pag.vTroco, nfe.Total.ICMSTot.vNF);
}

} // namespace

TEST(ConstrutorNFeTeste, NFCeOfTheTill)
{
    const TNFe nfce = ConstrutorNFeTeste::NFCeTeste();
    EXPECT_EQ(nfce.Ide.modelo, 65);
    EXPECT_EQ(nfce.Det.Count(), 2);
    EXPECT_EQ(nfce.pag.Count(), 2);
    ConfereIdentificadores(nfce);
}

TEST(ConstrutorNFeTeste, CompleteNFe)
{
    const TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    EXPECT_EQ(nfe.Ide.modelo, 55);
    ConfereIdentificadores(nfe);
    EXPECT_TRUE(ValidarIE(nfe.Dest.IE, nfe.Dest.EnderDest.UF));
    EXPECT_TRUE(ValidarMunicipio(nfe.Dest.EnderDest.cMun));
    EXPECT_TRUE(ValidarIE(nfe.Retirada.IE, nfe.Retirada.UF));
    EXPECT_TRUE(ValidarIE(nfe.Transp.Transporta.IE, nfe.Transp.Transporta.UF));
    EXPECT_TRUE(ValidarISUF(nfe.Dest.ISUF));
    for (const auto& ref : nfe.Ide.NFref)
        if (!ref.refNFe.isEmpty()) {
            // An entry of NFref may refer to something other than an NF-e and then leaves refNFe
            // empty, which is why the test filters before validating.
            EXPECT_TRUE(ValidarChave(ref.refNFe));
        }
    const TProd& p = nfe.Det[0].Prod;
    EXPECT_TRUE(ValidarRECOPI(p.nRECOPI));
    EXPECT_TRUE(ValidarNVE(p.NVE[0].NVE));
    EXPECT_TRUE(ValidarChave(p.detExport[0].chNFe));
    EXPECT_EQ(p.veicProd.CombDescricao(), u"16 - ALCOOL/GASOLINA");
    // Every list of the model holds at least one item.
    for (const int n : { nfe.autXML.Count(), nfe.Ide.NFref.Count(), p.NVE.Count(), p.DI.Count(), p.DI[0].adi.Count(),
             p.detExport.Count(), p.rastro.Count(), p.med.Count(), p.arma.Count(), p.CredPresumido.Count(),
             p.comb.origComb.Count(), nfe.Transp.Vol.Count(), nfe.Transp.Vol[0].Lacres.Count(),
             nfe.Transp.Reboque.Count(), nfe.Cobr.Dup.Count(), nfe.pag.Count(), nfe.InfAdic.obsCont.Count(),
             nfe.InfAdic.obsFisco.Count(), nfe.InfAdic.procRef.Count(), nfe.cana.fordia.Count(),
             nfe.cana.deduc.Count() })
        EXPECT_GE(n, 1);
    TCurrency duplicatas;
    for (const auto& dup : nfe.Cobr.Dup)
        duplicatas += dup.vDup;
    // Together with the next check this ties the instalments to the document: their sum equals the
    // net value of the invoice, and that value equals vNF.
    EXPECT_EQ(duplicatas, nfe.Cobr.Fat.vLiq);
    EXPECT_EQ(nfe.Cobr.Fat.vLiq, nfe.Total.ICMSTot.vNF);
}
