// Items, products and taxes; the groups after the items.

#include "fiscal/model/TNFe.h"

#include <gtest/gtest.h>

// Checks the item and payment objects without any XML: the values a new one starts with, the fuel
// text derived from a code, and copying. Assign and the list assignment must give deep copies, so
// the tests change the copy and then look at the source again. Enum defaults matter because they
// tell "not informed" from a real code.
TEST(TNFeItens, NewItemHasEveryGroupAndItsCreationValues)
{
    TNFe nfe;
    const TDetCollectionItem& item = nfe.Det.Add();
    EXPECT_TRUE(item.Prod.CFOP.isEmpty());
    EXPECT_EQ(item.Prod.indEscala, TnfIndEscala::ieNenhum);
    EXPECT_EQ(item.Imposto.ICMS.indDeduzDeson, TIndicadorEx::tieNenhum);
    EXPECT_EQ(item.Imposto.ICMS.CST, TnfCSTIcms::cst00);
    EXPECT_EQ(item.Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosnVazio);
    EXPECT_EQ(item.Prod.IndTot, TnfIndicadorTotal::itSomaTotalNFe);
    for (const int n : { item.Prod.NVE.Count(), item.Prod.DI.Count(), item.Prod.detExport.Count(),
             item.Prod.rastro.Count(), item.Prod.med.Count(), item.Prod.arma.Count(), item.Prod.CredPresumido.Count(),
             item.Prod.comb.origComb.Count() })
        EXPECT_EQ(n, 0);
    EXPECT_TRUE(item.Imposto.ICMSUFDest.pICMSInterPart.EhZero());
    EXPECT_EQ(item.Prod.vUnCom, 0.0);
}

TEST(TNFeItens, FuelDescriptionOfNewVehicles)
{
    TveicProd veiculo;
    struct Caso {
        const char* tpComb;
        const char* descricao;
    };
    // A single digit is padded before the lookup, so "7" finds the entry for "07". Codes without
    // an entry (19, X, 0) come back as given, without padding, and an empty code stays empty.
    for (const Caso& c :
        { Caso { "07", "07 - ELETRICO/FONTE EXTERNA" }, Caso { "7", "07 - ELETRICO/FONTE EXTERNA" },
            Caso { "1", "01 - ALCOOL" }, Caso { "18", "18 - GASOLINA/ELETRICO" }, Caso { "16", "16 - ALCOOL/GASOLINA" },
            Caso { "19", "19" }, Caso { "X", "X" }, Caso { "0", "0" }, Caso { "", "" } }) {
        veiculo.tpComb = QString::fromLatin1(c.tpComb);
        EXPECT_EQ(veiculo.CombDescricao(), QString::fromLatin1(c.descricao)) << c.tpComb;
    }
}

TEST(TNFeItens, AssigningAnItemCopiesItsImportDeclarations)
{
    TDetCollectionItem origem;
    TDICollectionItem& di = origem.Prod.DI.Add();
    di.nDi = QStringLiteral("DI-1");
    // A list inside a list: the copy has to go down two levels, from the item to the declaration
    // and on to its additions.
    di.adi.Add().nAdicao = 1;
    di.adi.Add().nAdicao = 2;
    origem.Prod.comb.origComb.Add().pOrig = 100;

    TDetCollectionItem copia;
    copia.Assign(origem);
    ASSERT_EQ(copia.Prod.DI.Count(), 1);
    ASSERT_EQ(copia.Prod.DI[0].adi.Count(), 2);
    // Different addresses show that the copy holds its own additions; the writes below confirm it
    // by leaving the source at 2 and 100.
    EXPECT_NE(&copia.Prod.DI[0].adi[1], &origem.Prod.DI[0].adi[1]);
    copia.Prod.DI[0].adi[1].nAdicao = 9;
    copia.Prod.comb.origComb[0].pOrig = 1;
    EXPECT_EQ(origem.Prod.DI[0].adi[1].nAdicao, 2);
    EXPECT_EQ(origem.Prod.comb.origComb[0].pOrig, TCurrency(100));
}

TEST(TNFeItens, PaymentsAndTheirChange)
{
    TNFe nfe;
    TpagCollectionItem& pagamento = nfe.pag.Add();
    EXPECT_EQ(pagamento.indPag, TnfIndicadorPagamento::ipNenhum);
    EXPECT_EQ(pagamento.tBand, TnfBandeiraCartao::bcNaoInformado);
    // Pins the number behind the enum value, so that reordering or inserting brands cannot shift
    // it unnoticed.
    EXPECT_EQ(static_cast<int>(pagamento.tBand), 255);
    EXPECT_EQ(pagamento.tPag, TnfFormaPagamento::fpDinheiro);
    EXPECT_EQ(pagamento.tpIntegra, TtpIntegra::tiNaoInformado);

    pagamento.tBand = TnfBandeiraCartao::bcElo;
    TpagCollectionItem outro;
    outro.Assign(pagamento);
    EXPECT_EQ(outro.tBand, TnfBandeiraCartao::bcElo);

    nfe.pag.Add().vPag = 10;
    // The change belongs to the list, not to a payment, so copying the items alone would lose it.
    nfe.pag.vTroco = 5.00;
    TpagCollection vazia;
    vazia.Assign(nfe.pag);
    // Fatal, because the checks below index the second payment.
    ASSERT_EQ(vazia.Count(), 2);
    EXPECT_EQ(vazia.vTroco, TCurrency(5));
    EXPECT_NE(&vazia[1], &nfe.pag[1]);
    EXPECT_EQ(vazia[1].vPag, TCurrency(10));

    // Setting the document's list copies it item by item.
    TNFe outra;
    outra.pag = nfe.pag;
    outra.pag[0].tBand = TnfBandeiraCartao::bcVisa;
    EXPECT_EQ(nfe.pag[0].tBand, TnfBandeiraCartao::bcElo);
    EXPECT_EQ(outra.pag.vTroco, TCurrency(5));
}
