// The document root, identification and parties: creation values, lists and deep copies.

#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "tests/support/ConstrutorNFeTeste.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Builds document trees in memory and checks the values a new TNFe starts with, the bounds and
// reference rules of its lists, and that a copy is detached from its source. The copy tests follow
// one path: fill a source, copy it, change the copy, then read the source again. The larger one
// starts from the filled document of ConstrutorNFeTeste::NFeCompletaTeste; otherwise the tests
// share no data.
TEST(TNFe, CreationValues)
{
    const TNFe nfe;
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, u"BRASIL");
    // The country default of 1058 belongs to the addresses of the two parties; the pickup place
    // starts at 0, so code that fills it must set the country itself.
    EXPECT_EQ(nfe.Retirada.cPais, 0);
    EXPECT_EQ(nfe.Emit.CRT, TnfCRT::crtRegimeNormal);
    EXPECT_EQ(nfe.infNFe.Versao, 0.0);
    EXPECT_TRUE(nfe.infNFe.ID.isEmpty());
    EXPECT_EQ(nfe.Det.Count(), 0);
    EXPECT_EQ(nfe.pag.Count(), 0);
    EXPECT_EQ(nfe.autXML.Count(), 0);
    EXPECT_EQ(nfe.Ide.NFref.Count(), 0);
    EXPECT_TRUE(nfe.pag.vTroco.EhZero());
    EXPECT_TRUE(nfe.infNFeSupl.qrCode.isEmpty());
    EXPECT_TRUE(nfe.Total.ICMSTot.vNF.EhZero());
    // Every coded field of ide at its first value; dates at the zero date.
    EXPECT_EQ(nfe.Ide.tpAmb, TnfTipoAmbiente::taProducao);
    EXPECT_EQ(nfe.Ide.tpEmis, TnfTipoEmissao::teNormal);
    EXPECT_EQ(nfe.Ide.tpNF, TnfTipoNFe::tnEntrada);
    EXPECT_EQ(nfe.Ide.tpImp, TnfTipoImpressao::tiSemGeracao);
    EXPECT_EQ(nfe.Ide.indIntermed, TindIntermed::iiSemOperacao);
    EXPECT_EQ(nfe.Ide.indPag, TnfIndicadorPagamento::ipVista);
    EXPECT_EQ(nfe.Ide.NFref.Count(), 0);
    // An unset date is an invalid QDateTime, so isValid() is the way to tell that it was not
    // filled.
    EXPECT_FALSE(nfe.Ide.dEmi.isValid());
    EXPECT_FALSE(nfe.Ide.dhCont.isValid());
    EXPECT_EQ(nfe.Transp.modFrete, TnfModalidadeFrete::mfContaEmitente);
}

TEST(TNFe, ListsAddIndexAndRefuseOutOfRange)
{
    TNFe nfe;
    // This reference is held across 199 further insertions, which storage that moves its items
    // while growing would leave dangling.
    TDetCollectionItem& primeiro = nfe.Det.Add();
    primeiro.Prod.cProd = QStringLiteral("1");
    // References handed out by Add stay valid while more items are added.
    for (int i = 2; i <= 200; ++i)
        nfe.Det.New().Prod.cProd = QString::number(i);
    // Comparing addresses proves the item did not move; comparing contents alone would also pass
    // for a moved copy.
    EXPECT_EQ(&primeiro, &nfe.Det.Items(0));
    EXPECT_EQ(primeiro.Prod.cProd, u"1");
    EXPECT_EQ(nfe.Det.Count(), 200);
    EXPECT_EQ(nfe.Det[199].Prod.cProd, u"200");
    // Valid indexes run from 0 to Count() - 1, so with 200 items both 200 and -1 must throw, for
    // reading and for deleting alike.
    EXPECT_THROW(nfe.Det.Items(nfe.Det.Count()), std::out_of_range);
    EXPECT_THROW(nfe.Det.GetItem(-1), std::out_of_range);
    EXPECT_THROW(nfe.Det.Delete(200), std::out_of_range);

    // Deleting closes the gap: the item holding "2" moves from index 1 to 0. From here on
    // `primeiro` names a removed item and must not be read.
    nfe.Det.Delete(0);
    EXPECT_EQ(nfe.Det[0].Prod.cProd, u"2");
    TDetCollectionItem novo;
    novo.Prod.cProd = QStringLiteral("X");
    // Replaces the item holding "3" in place, so the count stays at 199.
    nfe.Det.SetItem(1, novo);
    EXPECT_EQ(nfe.Det[1].Prod.cProd, u"X");
    novo.Prod.cProd = QStringLiteral("Y");
    EXPECT_EQ(nfe.Det[1].Prod.cProd, u"X"); // SetItem copies

    int contados = 0;
    for (const TDetCollectionItem& item : nfe.Det)
        contados += item.Prod.cProd.isEmpty() ? 0 : 1;
    // 200 added less one deleted; the replaced item holds "X" and still counts as filled.
    EXPECT_EQ(contados, 199);
    nfe.Det.Clear();
    EXPECT_EQ(nfe.Det.Count(), 0);
}

TEST(TNFe, AssignCopiesEveryGroupIntoNewObjects)
{
    const TNFe origem = ConstrutorNFeTeste::NFeCompletaTeste();
    TNFe copia;
    copia.Det.Add(); // what the target held is replaced
    copia.Assign(origem);

    // One item, not two, shows that Assign replaced the list instead of appending to it. ASSERT
    // stops the test here because the lines below index Det[0].
    ASSERT_EQ(copia.Det.Count(), 1);
    EXPECT_NE(&copia.Det[0], &origem.Det[0]);
    EXPECT_EQ(copia.Det[0].Prod.DI[0].adi.Count(), 2);
    EXPECT_EQ(copia.Ide.NFref.Count(), 5);
    EXPECT_EQ(copia.Ide.NFref[3].RefNFP.IE, u"ISENTO");
    EXPECT_EQ(copia.Transp.Vol[0].Lacres[1].nLacre, u"L-002");
    EXPECT_EQ(copia.pag.vTroco, origem.pag.vTroco);
    EXPECT_EQ(copia.Emit.CNPJCPF, origem.Emit.CNPJCPF);
    EXPECT_EQ(copia.Entrega.xLgr, u"RUA DA ENTREGA");
    EXPECT_EQ(copia.Retirada.xLgr, u"RUA DO DEPOSITO");

    // Changing the copy leaves the source as it was, down to the nested lists.
    copia.Det[0].Prod.xProd = QStringLiteral("OUTRO");
    copia.Det[0].Prod.DI[0].adi[0].cFabricante = QStringLiteral("OUTRO");
    // Grows a list two levels down in the copy to three seals; the source must still count two.
    copia.Transp.Vol[0].Lacres.Add();
    copia.Ide.NFref[0].refNFe.clear();
    copia.Emit.EnderEmit.xMun = QStringLiteral("OUTRA");
    EXPECT_EQ(origem.Det[0].Prod.xProd, u"PRODUTO COMPLETO");
    EXPECT_EQ(origem.Det[0].Prod.DI[0].adi[0].cFabricante, u"FAB-01");
    EXPECT_EQ(origem.Transp.Vol[0].Lacres.Count(), 2);
    EXPECT_FALSE(origem.Ide.NFref[0].refNFe.isEmpty());
    EXPECT_EQ(origem.Emit.EnderEmit.xMun, u"SAO PAULO");

    // Copy construction and assignment of the group classes behave alike.
    TNFe outra(origem);
    EXPECT_EQ(outra.cana.fordia.Count(), 2);
    TIde ide;
    // A group can be assigned on its own, outside a document, and brings its nested list along.
    ide.Assign(origem.Ide);
    EXPECT_EQ(ide.NFref.Count(), 5);
    EXPECT_EQ(ide.xJust, origem.Ide.xJust);
}

TEST(TNFe, SignatureAndProtocolAreAlwaysThereAndCopiedByValue)
{
    TNFe nfe;
    EXPECT_TRUE(nfe.signature().DigestValue.isEmpty());
    EXPECT_TRUE(nfe.procNFe().nProt.isEmpty());
    nfe.signature().DigestValue = QStringLiteral("m9ZrQTKMxv7A1Blnf/nmNGVX+N8=");
    nfe.procNFe().nProt = QStringLiteral("135180000000001");
    nfe.procNFe().cStat = 100;

    // Takes both copy routes, the constructor and Assign, so that neither can end up sharing the
    // signature or protocol object.
    TNFe copia(nfe);
    TNFe atribuida;
    atribuida.Assign(nfe);
    // The list holds pointers because an initializer list of TNFe values would hold copies, and
    // the clearing below would miss the real objects.
    for (TNFe* outra : { &copia, &atribuida }) {
        EXPECT_NE(&outra->signature(), &nfe.signature());
        EXPECT_EQ(outra->signature().DigestValue, nfe.signature().DigestValue);
        EXPECT_EQ(outra->procNFe().nProt, u"135180000000001");
        EXPECT_EQ(outra->procNFe().cStat, 100);
        outra->procNFe().nProt.clear();
        outra->signature().DigestValue.clear();
    }
    // Read after both copies were cleared: had either shared its objects with the source, these
    // values would now be empty.
    EXPECT_EQ(nfe.procNFe().nProt, u"135180000000001");
    EXPECT_FALSE(nfe.signature().DigestValue.isEmpty());
}
