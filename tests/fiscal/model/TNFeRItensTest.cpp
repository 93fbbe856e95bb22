// How the reader cuts the items out of the text and reads the product, its lists and the item's taxes.

#include "fiscal/model/EConvertError.h"
#include "tests/fiscal/model/TNFeRTeste.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"

#include <gtest/gtest.h>

using namespace TNFeRTeste;

namespace {

// A complete prod element with little in it, for tests whose subject lies elsewhere in the item.
// Callers append sibling groups such as imposto after it. It writes indTot 1, so an item built
// from it differs from one that leaves indTot out.
const QString kProd
    = QStringLiteral("<prod><cProd>1</cProd><xProd>ITEM</xProd><qCom>1.0000</qCom><indTot>1</indTot></prod>");

// One item with the given ICMS inner group, read from a 4.00 document.
TICMS LeICMS(const QString& grupo)
{
    TNFe nfe;
    // The ICMS group needs its whole surroundings, since the reader starts from a document and
    // cuts the item out before it looks for taxes.
    Le(Documento(Item(1, kProd + QStringLiteral("<imposto><ICMS>") + grupo + QStringLiteral("</ICMS></imposto>"))),
        nfe);
    // Det[0] is touched only when exactly one item was read. With another count the caller gets a
    // default TICMS to compare, so no access runs past the list.
    return nfe.Det.Count() == 1 ? nfe.Det[0].Imposto.ICMS : TICMS();
}

// The body puts an item with line breaks between and inside its elements next to two items built
// by the helper, and a total behind them. The order of the items, their numbers and the text after
// the last one all have to survive the cutting.
TEST(TNFeRItensTest, ItemsAreCutOneByOne)
{
    TNFe nfe;
    // A leftover from an earlier use of the same TNFe. The count of 3 below, not 4, shows that
    // reading replaces the list and does not append to it.
    nfe.Det.Add().Prod.cProd = QStringLiteral("ANTIGO");
    const QString corpo
        = QStringLiteral("<det nItem=\"1\">\r\n  <prod><cProd>A</cProd><xProd>LINHA\r\nUM</xProd></prod>\r\n"
                         "  <infAdProd>X\nY</infAdProd>\r\n</det>\r\n")
        + Item(2, QStringLiteral("<prod><cProd>B</cProd></prod>"))
        + Item(3, QStringLiteral("<prod><cProd>B</cProd></prod>"))
        + QStringLiteral("<total><ICMSTot><vNF>1</vNF></ICMSTot></total>");
    // An ASSERT, because the lines below index Det and must not run after a failed reading.
    ASSERT_TRUE(Le(Documento(corpo), nfe));
    ASSERT_EQ(nfe.Det.Count(), 3);
    EXPECT_EQ(nfe.Det[0].Prod.nItem, 1);
    EXPECT_EQ(nfe.Det[0].Prod.cProd, QStringLiteral("A"));
    // The text read is the parsed document's: a CR LF inside a value is the line feed XML makes of it.
    EXPECT_EQ(nfe.Det[0].Prod.xProd, QStringLiteral("LINHA\nUM"));
    // This break was written as a bare line feed and stays one, so both spellings of a line end
    // arrive as the same single character.
    EXPECT_EQ(nfe.Det[0].infAdProd, QStringLiteral("X\nY"));
    // Identical items are both read, each with its number.
    EXPECT_EQ(nfe.Det[1].Prod.nItem, 2);
    // Items 2 and 3 differ in nothing but nItem. A cut that located an item by its content would
    // find the first of the two again and give 2 here.
    EXPECT_EQ(nfe.Det[2].Prod.nItem, 3);
    EXPECT_EQ(nfe.Det[2].Prod.cProd, QStringLiteral("B"));
    // The total follows the last det directly, so the end of item 3 must not swallow it.
    EXPECT_EQ(nfe.Total.ICMSTot.vNF, TCurrency(1));
}

// The blocks are independent: a TNFe of their own keeps lists from carrying over, and the trace
// text names the block in a failure message.
TEST(TNFeRItensTest, EdgesOfTheItemList)
{
    {
        SCOPED_TRACE("a document without det elements empties the list");
        TNFe nfe;
        // Without this item a count of zero would also hold for a reader that left the list
        // untouched.
        nfe.Det.Add();
        ASSERT_TRUE(Le(Documento(QStringLiteral("<total><ICMSTot><vNF>0</vNF></ICMSTot></total>")), nfe));
        EXPECT_EQ(nfe.Det.Count(), 0);
    }
    {
        SCOPED_TRACE("items are read up to the end of a text without total");
        TNFe nfe;
        // Both items hold the same product and nothing follows them, so the last one has to end
        // without a total as its boundary.
        ASSERT_TRUE(Le(Documento(Item(1, kProd) + Item(2, kProd)), nfe));
        EXPECT_EQ(nfe.Det.Count(), 2);
    }
    {
        SCOPED_TRACE("an item number written with a leading zero reads its own element");
        TNFe nfe;
        // The number 2 turned back into text is "2", which does not match the "02" in the
        // attribute. A reader that searched with the converted number would miss the element, so
        // cProd is checked along with nItem.
        ASSERT_TRUE(Le(Documento(Item(1, QStringLiteral("<prod><cProd>A</cProd></prod>"))
                           + QStringLiteral("<det nItem=\"02\"><prod><cProd>B</cProd></prod></det>")),
            nfe));
        ASSERT_EQ(nfe.Det.Count(), 2);
        EXPECT_EQ(nfe.Det[1].Prod.nItem, 2);
        EXPECT_EQ(nfe.Det[1].Prod.cProd, QStringLiteral("B"));
    }
    {
        SCOPED_TRACE("an item number in the other quote is the same attribute");
        TNFe nfe;
        // XML allows either quote around an attribute value, so the cut may not depend on the
        // double one.
        ASSERT_TRUE(
            Le(Documento(Item(1, kProd) + QStringLiteral("<det nItem='2'>") + kProd + QStringLiteral("</det>")), nfe));
        ASSERT_EQ(nfe.Det.Count(), 2);
        EXPECT_EQ(nfe.Det[1].Prod.nItem, 2);
    }
    {
        SCOPED_TRACE("an item number that is no number");
        TNFe nfe;
        // A number that cannot be converted comes out of the reading as an exception, not as an
        // item numbered 0. Callers have to expect EConvertError besides the returned value.
        EXPECT_THROW(
            Le(Documento(QStringLiteral("<det nItem=\"um\">") + kProd + QStringLiteral("</det>")), nfe), EConvertError);
    }
}

// One product text is read under two layouts: 4.00 takes the newer fields, 3.10 passes over them
// although they stand in the text.
TEST(TNFeRItensTest, ProductFields)
{
    // The text mixes the spellings the reader has to cope with: an entity in xProd, blanks around
    // CFOP, a comma in vDesc, unit prices with ten decimals, a gCred without its rate and no
    // indTot.
    const QString prod = QStringLiteral(
        "<prod><cProd>3003</cProd><cEAN>7891000100103</cEAN><cBarra>ABC</cBarra><xProd>P &amp; "
        "Q</xProd><NCM>22021000</NCM>"
        "<CEST>0300100</CEST><indEscala>N</indEscala><CNPJFab>06157250000116</CNPJFab><cBenef>SP800001</cBenef>"
        "<gCred><cCredPresumido>C1</cCredPresumido><vCredPresumido>1.85</vCredPresumido></gCred>"
        "<gCred><cCredPresumido>C2</cCredPresumido><pCredPresumido>2.5</pCredPresumido><vCredPresumido>3</"
        "vCredPresumido></gCred>"
        "<EXTIPI>01</EXTIPI><CFOP> 6102 </CFOP><uCom>CX</uCom><qCom>10.5</qCom><vUnCom>12.3456789012</vUnCom>"
        "<vProd>129.63</vProd><qTrib>10.5</qTrib><vUnTrib>12.3456789012</vUnTrib><vDesc>3,46</vDesc><xPed>PED-1</xPed>"
        "<nFCI>B01F70AF-10BF-4B1F-848C-65FF57F616FE</nFCI></prod>");
    TNFe nfe;
    ASSERT_TRUE(Le(Documento(Item(1, prod)), nfe));
    const TProd& p = nfe.Det[0].Prod;
    // The entity is resolved once, so the field holds the plain character and not the markup.
    EXPECT_EQ(p.xProd, QStringLiteral("P & Q"));
    EXPECT_EQ(p.CEST, QStringLiteral("0300100"));
    EXPECT_EQ(p.indEscala, TnfIndEscala::ieNaoRelevante);
    EXPECT_EQ(p.CNPJFab, QStringLiteral("06157250000116"));
    EXPECT_EQ(p.cBenef, QStringLiteral("SP800001"));
    // A presumed credit without its rate does not take the next credit's.
    ASSERT_EQ(p.CredPresumido.Count(), 2);
    EXPECT_EQ(p.CredPresumido[0].cCredPresumido, QStringLiteral("C1"));
    // The rate 2.5 belongs to the second gCred. A search that ran on past the first closing tag
    // would put it here.
    EXPECT_DOUBLE_EQ(p.CredPresumido[0].pCredPresumido, 0);
    EXPECT_DOUBLE_EQ(p.CredPresumido[0].vCredPresumido, 1.85);
    EXPECT_EQ(p.CredPresumido[1].cCredPresumido, QStringLiteral("C2"));
    EXPECT_DOUBLE_EQ(p.CredPresumido[1].pCredPresumido, 2.5);
    EXPECT_DOUBLE_EQ(p.CredPresumido[1].vCredPresumido, 3);
    EXPECT_EQ(p.EXTIPI, QStringLiteral("01"));
    // The blanks around the value are cut: " 6102 " is read as the four digits.
    EXPECT_EQ(p.CFOP, QStringLiteral("6102"));
    EXPECT_EQ(p.qCom, TCurrency(10.5));
    // All ten decimals of the text are compared, so a field type or a rounding step that kept
    // fewer would fail here.
    EXPECT_DOUBLE_EQ(p.vUnCom, 12.3456789012);
    EXPECT_DOUBLE_EQ(p.vUnTrib, 12.3456789012);
    // The text says 3,46. A lone comma counts as the decimal mark, so the value is 3.46 and not
    // 346.
    EXPECT_EQ(p.vDesc, TCurrency(3.46));
    // ProductLists writes indTot 1 and expects the other value, so a missing element must not be
    // taken for a 1.
    EXPECT_EQ(p.IndTot, TnfIndicadorTotal::itNaoSomaTotalNFe); // absent
    EXPECT_EQ(p.nFCI, QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE"));

    TNFe antigo;
    // The same text again, now as layout 3.10. What differs from the first reading comes from the
    // version alone.
    ASSERT_TRUE(Le(Documento(Item(1, prod), QStringLiteral("3.10")), antigo));
    const TProd& a = antigo.Det[0].Prod;
    // The text holds an N, which 4.00 turns into ieNaoRelevante. Under 3.10 the element is passed
    // over and the field stays at ieNenhum.
    EXPECT_EQ(a.indEscala, TnfIndEscala::ieNenhum);
    EXPECT_TRUE(a.CNPJFab.isEmpty());
    EXPECT_TRUE(a.cBenef.isEmpty());
    EXPECT_EQ(a.CredPresumido.Count(), 0);
    // The quantity is still read, so the version gate skips single fields and does not end the
    // product.
    EXPECT_EQ(a.qCom, TCurrency(10.5));
}

// The product carries lists at several depths: NVE repeats as a bare element, adi repeats inside
// DI, and origComb repeats inside comb. Counts are asserted before the lists are indexed.
TEST(TNFeRItensTest, ProductLists)
{
    const QString prod = QStringLiteral(
        "<prod><cProd>1</cProd><indTot>1</indTot><NVE>AB1234</NVE><NVE>CD5678</NVE>"
        "<DI><nDI>2612345678</nDI><dDI>2026-11-21</dDI><tpViaTransp>1</tpViaTransp><tpIntermedio>2</tpIntermedio>"
        "<CPF>52998224725</CPF><adi><nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><vDescDI>1.25</vDescDI></adi>"
        "<adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic></adi></DI>"
        "<detExport><nDraw>261234560</nDraw></detExport>"
        "<detExport><exportInd><nRE>260000000001</nRE><chNFe>4318</chNFe><qExport>10</qExport></exportInd></detExport>"
        "<rastro><nLote>L9</nLote><qLote>10</qLote><dFab>2026-10-01</dFab><dVal>2027-10-01</dVal></rastro>"
        "<veicProd><tpOp>1</tpOp><chassi>9BWZZZ377VT004251</chassi><cilin>1600</cilin><anoMod>2027</anoMod>"
        "<condVeic>1</condVeic></veicProd>"
        "<med><cProdANVISA>123</cProdANVISA><vPMC>15.99</vPMC></med><arma><tpArma>1</tpArma><nSerie>S1</nSerie></arma>"
        "<comb><cProdANP>210203001</cProdANP><qMixGN>1.5</qMixGN><CODIF>123</CODIF><UFCons>SP</UFCons>"
        "<CIDE><vCIDE>1</vCIDE></CIDE><encerrante><nBico>1</nBico><vEncFin>1010</vEncFin></encerrante><pBio>12</pBio>"
        "<origComb><indImport>1</indImport><cUFOrig>35</cUFOrig><pOrig>100</pOrig></origComb></comb></prod>");
    TNFe nfe;
    ASSERT_TRUE(Le(Documento(Item(1, prod)), nfe));
    const TProd& p = nfe.Det[0].Prod;
    EXPECT_EQ(p.IndTot, TnfIndicadorTotal::itSomaTotalNFe);
    ASSERT_EQ(p.NVE.Count(), 2);
    EXPECT_EQ(p.NVE[1].NVE, QStringLiteral("CD5678"));
    ASSERT_EQ(p.DI.Count(), 1);
    const TDICollectionItem& di = p.DI[0];
    EXPECT_EQ(di.nDi, QStringLiteral("2612345678"));
    // A date without a time is stored as midnight of that day.
    EXPECT_EQ(di.dDi, QDateTime(QDate(2026, 11, 21), QTime(0, 0)));
    EXPECT_EQ(di.tpViaTransp, TnfTipoViaTransp::tvMaritima);
    EXPECT_EQ(di.tpIntermedio, TnfTipoIntermedio::tiContaOrdem);
    // The text has a CPF and no CNPJ. One field takes either document number, so the eleven digits
    // arrive in CNPJ.
    EXPECT_EQ(di.CNPJ, QStringLiteral("52998224725"));
    ASSERT_EQ(di.adi.Count(), 2);
    EXPECT_EQ(di.adi[0].vDescDI, TCurrency(1.25));
    // Both adi groups have nAdicao 1, so the sequence number is what tells them apart.
    EXPECT_EQ(di.adi[1].nSeqAdi, 2);
    // A detExport without exportInd has an empty export part.
    ASSERT_EQ(p.detExport.Count(), 2);
    EXPECT_EQ(p.detExport[0].nDraw, QStringLiteral("261234560"));
    // The second detExport does hold nRE, chNFe and qExport. Empty values here show that the
    // search for exportInd stays inside its own detExport.
    EXPECT_TRUE(p.detExport[0].nRE.isEmpty());
    EXPECT_TRUE(p.detExport[0].chNFe.isEmpty());
    EXPECT_TRUE(p.detExport[0].qExport.EhZero());
    EXPECT_EQ(p.detExport[1].nRE, QStringLiteral("260000000001"));
    EXPECT_EQ(p.detExport[1].qExport, TCurrency(10));
    ASSERT_EQ(p.rastro.Count(), 1);
    EXPECT_EQ(p.rastro[0].dVal, QDateTime(QDate(2027, 10, 1), QTime(0, 0)));
    EXPECT_EQ(p.veicProd.tpOP, TnfTipoOperacao::toVendaConcessionaria);
    EXPECT_EQ(p.veicProd.Cilin, QStringLiteral("1600"));
    EXPECT_EQ(p.veicProd.anoMod, 2027);
    EXPECT_EQ(p.veicProd.condVeic, TnfCondicaoVeiculo::cvAcabado);
    ASSERT_EQ(p.med.Count(), 1);
    EXPECT_EQ(p.med[0].vPMC, TCurrency(15.99));
    ASSERT_EQ(p.arma.Count(), 1);
    EXPECT_EQ(p.arma[0].nSerie, QStringLiteral("S1"));
    EXPECT_EQ(p.comb.cProdANP, 210203001);
    // The text writes this amount under the tag qMixGN, and the field pMixGN receives it.
    EXPECT_EQ(p.comb.pMixGN, TCurrency(1.5));
    EXPECT_EQ(p.comb.UFcons, QStringLiteral("SP"));
    EXPECT_EQ(p.comb.CIDE.vCIDE, TCurrency(1));
    EXPECT_EQ(p.comb.encerrante.vEncFin, TCurrency(1010));
    EXPECT_EQ(p.comb.pBio, TCurrency(12));
    ASSERT_EQ(p.comb.origComb.Count(), 1);
    EXPECT_EQ(p.comb.origComb[0].cUFOrig, 35);
}

TEST(TNFeRItensTest, IcmsSituations)
{
    // A row pairs the XML of one group inside ICMS with the two codes it must give. At least one
    // code is the empty value: CSOSN groups leave CST empty, CST groups leave CSOSN empty, and
    // ICMS99 leaves both empty without raising an error.
    struct {
        const char* grupo;
        // The code alone does not decide the value. CST 60 gives cst60 inside ICMS60 but cstRep60
        // inside ICMSST, and CST 10 inside ICMSPart gives cstPart10, so the group name has to be
        // weighed too.
        TnfCSTIcms CST;
        TnfCSOSNIcms CSOSN;
    } casos[] = {
        { "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10</vBC><pICMS>18</pICMS><vICMS>1.8</vICMS></"
          "ICMS00>",
            TnfCSTIcms::cst00, TnfCSOSNIcms::csosnVazio },
        { "<ICMS60><orig>0</orig><CST>60</CST></ICMS60>", TnfCSTIcms::cst60, TnfCSOSNIcms::csosnVazio },
        { "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>", TnfCSTIcms::cstVazio, TnfCSOSNIcms::csosn102 },
        { "<ICMSSN900><orig>0</orig><CSOSN>900</CSOSN><modBCST>4</modBCST></ICMSSN900>", TnfCSTIcms::cstVazio,
            TnfCSOSNIcms::csosn900 },
        { "<ICMSPart><orig>0</orig><CST>10</CST><UFST>MG</UFST></ICMSPart>", TnfCSTIcms::cstPart10,
            TnfCSOSNIcms::csosnVazio },
        { "<ICMSPart><orig>0</orig><CST>90</CST></ICMSPart>", TnfCSTIcms::cstPart90, TnfCSOSNIcms::csosnVazio },
        { "<ICMSST><orig>0</orig><CST>60</CST></ICMSST>", TnfCSTIcms::cstRep60, TnfCSOSNIcms::csosnVazio },
        { "<ICMSST><orig>0</orig><CST>41</CST></ICMSST>", TnfCSTIcms::cstRep41, TnfCSOSNIcms::csosnVazio },
        { "<ICMS61><orig>0</orig><CST>61</CST><qBCMonoRet>10</qBCMonoRet></ICMS61>", TnfCSTIcms::cst61,
            TnfCSOSNIcms::csosnVazio },
        { "<ICMS99><orig>0</orig><CST>99</CST></ICMS99>", TnfCSTIcms::cstVazio, TnfCSOSNIcms::csosnVazio },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.grupo);
        const TICMS icms = LeICMS(QLatin1String(caso.grupo));
        EXPECT_EQ(icms.CST, caso.CST);
        EXPECT_EQ(icms.CSOSN, caso.CSOSN);
        // The rows write orig 0 under differently named groups, so this one expectation fits the
        // whole table.
        EXPECT_EQ(icms.orig, TnfOrigemMercadoria::oeNacional);
    }
}

// The variable icms takes a whole new TICMS for each text, so a value from one reading cannot pass
// for a result of the next.
TEST(TNFeRItensTest, IcmsFieldsAndTheirNotInformedValues)
{
    TICMS icms = LeICMS(
        QStringLiteral("<ICMS00><orig>2</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>18.0000</pICMS>"
                       "<vICMS>1.80</vICMS><pFCP>2</pFCP><vFCP>0.2</vFCP></ICMS00>"));
    EXPECT_EQ(icms.orig, TnfOrigemMercadoria::oeEstrangeiraAdquiridaBrasil);
    EXPECT_EQ(icms.modBC, TnfDeterminacaoBaseIcms::dbiValorOperacao);
    EXPECT_EQ(icms.vBC, TCurrency(10));
    EXPECT_EQ(icms.pICMS, TCurrency(18));
    EXPECT_EQ(icms.vICMS, TCurrency(1.8));
    EXPECT_EQ(icms.vFCP, TCurrency(0.2));
    EXPECT_EQ(icms.modBCST, TnfDeterminacaoBaseIcmsST::dbisNaoInformado);
    // An absent reason is held as 255 cast to the enumeration. Code that uses the reason has to
    // compare with this value first.
    EXPECT_EQ(icms.motDesICMS, static_cast<TnfMotivoDesoneracaoICMS>(255));
    EXPECT_EQ(icms.motDesICMSST, static_cast<TnfMotivoDesoneracaoICMS>(255));
    EXPECT_EQ(icms.indDeduzDeson, TIndicadorEx::tieNenhum);

    icms = LeICMS(
        QStringLiteral("<ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>5</vICMSDeson><motDesICMS>9</motDesICMS>"
                       "<indDeduzDeson>1</indDeduzDeson></ICMS40>"));
    EXPECT_EQ(icms.vICMSDeson, TCurrency(5));
    // Reason 9 was in the text. The check asks only that the field has left the 255 of an absent
    // element.
    EXPECT_NE(icms.motDesICMS, static_cast<TnfMotivoDesoneracaoICMS>(255));
    EXPECT_EQ(icms.indDeduzDeson, TIndicadorEx::tieSim);
    // Three outcomes stay apart: 1 gives tieSim, 0 gives tieNao, and the first reading, without
    // the element, gave tieNenhum. Treating 0 as not informed would lose an explicit no.
    EXPECT_EQ(LeICMS(QStringLiteral("<ICMS40><CST>40</CST><indDeduzDeson>0</indDeduzDeson></ICMS40>")).indDeduzDeson,
        TIndicadorEx::tieNao);

    // The reason of a reduced ad rem rate is read only with a reduction.
    icms
        = LeICMS(QStringLiteral("<ICMS15><CST>15</CST><pRedAdRem>10</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS15>"));
    EXPECT_EQ(icms.pRedAdRem, TCurrency(10));
    EXPECT_EQ(icms.motRedAdRem, TmotRedAdRem::motOutros);
    icms = LeICMS(QStringLiteral("<ICMS15><CST>15</CST><motRedAdRem>9</motRedAdRem></ICMS15>"));
    // The text still says 9, but without pRedAdRem it is ignored and the field keeps
    // motTranspColetivo. That value therefore means nothing until pRedAdRem has been checked.
    EXPECT_EQ(icms.motRedAdRem, TmotRedAdRem::motTranspColetivo);
}

TEST(TNFeRItensTest, OtherTaxesAndItemGroups)
{
    // The %1 inside IPI takes the sub-group of each case. Tag names repeat across the groups: vBC
    // is 123.46 in II, 5 in PISST and 10 in COFINS, so a base taken from the wrong one of these
    // groups shows.
    const QString imposto = QStringLiteral(
        "<imposto><vTotTrib>30.00</vTotTrib><ICMS><ICMS00><CST>00</CST></ICMS00></ICMS>"
        "<ICMSUFDest><vBCUFDest>100</vBCUFDest><pICMSInterPart>100</pICMSInterPart></ICMSUFDest>"
        "<IPI><CNPJProd>06157250000116</CNPJProd><qSelo>1</qSelo><cEnq>999</cEnq>%1</IPI>"
        "<II><vBC>123.46</vBC><vII>12.35</vII></II>"
        "<PIS><PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>0.1</vAliqProd><vPIS>1</vPIS></PISQtde></PIS>"
        "<PISST><vBC>5</vBC><pPIS>1</pPIS><vPIS>0.05</vPIS><indSomaPISST>1</indSomaPISST></PISST>"
        "<COFINS><COFINSAliq><CST>01</CST><vBC>10</vBC><pCOFINS>7.6</pCOFINS><vCOFINS>0.76</vCOFINS></COFINSAliq></"
        "COFINS>"
        "<ISSQN><vBC>10</vBC><cMunFG>3550308</cMunFG><cListServ>14.01</cListServ><indISS>1</indISS></ISSQN></imposto>"
        "<impostoDevol><pDevol>10.00</pDevol><IPI><vIPIDevol>1.23</vIPIDevol></IPI></impostoDevol>"
        "<infAdProd>OBS</infAdProd><obsItem><obsCont xCampo=\"Pedido\"><xTexto>PED-1</xTexto></obsCont>"
        "<obsFisco xCampo=\"Regime\"><xTexto>Normal</xTexto></obsFisco></obsItem>");
    struct {
        const char* nome;
        QString ipi;
        const char* tpNF;
        // Without IPINT or IPITrib the code follows tpNF: 1 gives ipi53 and 0 gives ipi03. A
        // sub-group's own CST wins over that, as the last row shows, where tpNF is 0 and the
        // result is still ipi50.
        TnfCstIpi CST;
    } casos[] = {
        { "an IPI of an exit without its sub-groups", QString(), "1", TnfCstIpi::ipi53 },
        { "an IPI of an entry without its sub-groups", QString(), "0", TnfCstIpi::ipi03 },
        { "an untaxed IPI", QStringLiteral("<IPINT><CST>52</CST></IPINT>"), "1", TnfCstIpi::ipi52 },
        { "a taxed IPI", QStringLiteral("<IPITrib><CST>50</CST><vBC>10</vBC><pIPI>10</pIPI><vIPI>1</vIPI></IPITrib>"),
            "0", TnfCstIpi::ipi50 },
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TNFe nfe;
        // The ide with tpNF has to be part of the document, since the fallback for IPI depends on
        // a value outside the item.
        ASSERT_TRUE(Le(Documento(QStringLiteral("<ide><tpNF>%1</tpNF></ide>").arg(QLatin1String(caso.tpNF))
                           + Item(1, kProd + imposto.arg(caso.ipi))),
            nfe));
        const TDetCollectionItem& item = nfe.Det[0];
        const TImposto& i = item.Imposto;
        EXPECT_EQ(i.IPI.CST, caso.CST);
        EXPECT_EQ(i.IPI.CNPJProd, QStringLiteral("06157250000116"));
        EXPECT_EQ(i.IPI.qSelo, 1);
        EXPECT_EQ(i.IPI.cEnq, QStringLiteral("999"));
        EXPECT_EQ(i.vTotTrib, TCurrency(30));
        EXPECT_EQ(i.ICMSUFDest.pICMSInterPart, TCurrency(100));
        EXPECT_EQ(i.II.vBc, TCurrency(123.46));
        EXPECT_EQ(i.PIS.CST, TnfCstPis::pis03);
        EXPECT_EQ(i.PIS.qBCProd, TCurrency(10));
        EXPECT_EQ(i.PIS.vAliqProd, TCurrency(0.1));
        EXPECT_EQ(i.PISST.vBc, TCurrency(5));
        EXPECT_EQ(i.PISST.indSomaPISST, TIndSomaPISST::ispPISSTCompoe);
        EXPECT_EQ(i.COFINS.CST, TnfCstCofins::cof01);
        EXPECT_EQ(i.COFINS.vCOFINS, TCurrency(0.76));
        EXPECT_EQ(i.ISSQN.cMunFG, 3550308);
        EXPECT_EQ(i.ISSQN.cListServ, QStringLiteral("14.01"));
        // The returned tax is kept on the item itself and not in Imposto, as its group stands
        // beside imposto in the text.
        EXPECT_EQ(item.pDevol, TCurrency(10));
        EXPECT_EQ(item.vIPIDevol, TCurrency(1.23));
        EXPECT_EQ(item.infAdProd, QStringLiteral("OBS"));
        EXPECT_EQ(item.obsCont.xCampo, QStringLiteral("Pedido"));
        EXPECT_EQ(item.obsFisco.xTexto, QStringLiteral("Normal"));
    }
    {
        SCOPED_TRACE("the IPI of a taxed item and its returned IPI are not mixed up");
        TNFe nfe;
        // Index 3 is the row with IPITrib, so inserting or moving rows above changes what this
        // block tests. No ide is written, because the sub-group brings its own CST.
        ASSERT_TRUE(Le(Documento(Item(1, kProd + imposto.arg(casos[3].ipi))), nfe));
        EXPECT_EQ(nfe.Det[0].Imposto.IPI.vIPI, TCurrency(1));
        // The tag IPI occurs in imposto and again in impostoDevol. The first gives vIPI 1, the
        // second vIPIDevol 1.23.
        EXPECT_EQ(nfe.Det[0].vIPIDevol, TCurrency(1.23));
    }
    {
        SCOPED_TRACE("an item without prod and imposto reads no taxes from the item before it");
        TNFe nfe;
        // Item 1 has an IPI within impostoDevol but no imposto, and item 2 has neither. Taxes
        // found by a search over the whole text would leak from one to the other.
        ASSERT_TRUE(Le(Documento(QStringLiteral("<ide><tpNF>1</tpNF></ide>")
                           + Item(1,
                               kProd
                                   + QStringLiteral("<impostoDevol><pDevol>10</pDevol><IPI><vIPIDevol>1</vIPIDevol>"
                                                    "</IPI></impostoDevol>"))
                           + Item(2, QStringLiteral("<infAdProd>SO TEXTO</infAdProd>"))),
            nfe));
        ASSERT_EQ(nfe.Det.Count(), 2);
        EXPECT_EQ(nfe.Det[0].vIPIDevol, TCurrency(1));
        const TDetCollectionItem& segundo = nfe.Det[1];
        EXPECT_EQ(segundo.infAdProd, QStringLiteral("SO TEXTO"));
        // The comparison is with a new TIPI, so it follows the type's own default. Although tpNF
        // is 1, the fallback to ipi53 is for an IPI element that lacks its sub-groups, and this
        // item has no IPI.
        EXPECT_EQ(segundo.Imposto.IPI.CST, TIPI().CST);
        EXPECT_TRUE(segundo.Imposto.vTotTrib.EhZero());
        EXPECT_TRUE(segundo.Prod.cProd.isEmpty());
    }
}

} // namespace
