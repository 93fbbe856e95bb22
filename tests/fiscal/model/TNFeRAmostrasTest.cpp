// The reader on documents signed by other software: an off-line NFC-e with its QR supplement, the
// same NFC-e without it, an NF-e and the NF-e's authorised nfeProc written with indentation. The
// values read are those the XML holds (other generators format numbers their own way, so values are
// compared, not texts).

#include "fiscal/model/TProcNFe.h"
#include "fiscal/model/TSignature.h"
#include "platform/security/EVEZuException.h"
#include "tests/fiscal/model/TNFeRTeste.h"
#include "tests/fiscal/model/TextoFiscalImpressao.h"
#include "tests/platform/security/FerramentasXmlTeste.h"

#include <gtest/gtest.h>

using TNFeRTeste::Momento;

namespace {

// Reads whole sample documents through TNFeR and compares the filled TNFe field by field.
// LeAmostra loads a sample, hands its text to the reader's Leitor and lets LerXml fill the
// caller's document; the last test takes the same path through SetXMLString. A fatal assertion
// inside LeAmostra ends only that helper, so the calling test goes on with whatever was filled.
// The samples come in pairs, with and without the supplement, and bare and wrapped, so that each
// pair shows what the extra part adds.
void LeAmostra(const char* arquivo, TNFe& nfe)
{
    const QString xml = Amostra(QString::fromLatin1(arquivo));
    ASSERT_FALSE(xml.isEmpty()) << arquivo;
    // The reader works on the caller's document through this pointer, so nfe has to outlive it.
    TNFeR leitor(&nfe);
    leitor.Leitor->Arquivo = xml;
    ASSERT_TRUE(leitor.LerXml());
    // Reading must leave the source text as it was.
    EXPECT_EQ(leitor.Leitor->Arquivo, xml);
}

// The first two are the same NFC-e with and without the supplement; the last two are the same
// NF-e, bare and in its wrapper.
const char* const kNFCe = "nfce/nfce_ba_homolog_tpEmis9_signed.xml";
const char* const kNFCeSemSupl = "nfce/nfce_ba_homolog_tpEmis9_signed_sem_infNFeSupl.xml";
const char* const kNFe = "nfe/nfe55_layout4_signed.xml";
const char* const kNFeProc = "nfe/nfeProc_layout4_com_protNFe_prettyprinted.xml";

TEST(TNFeRAmostrasTest, OffLineNFCeWithQrCode)
{
    TNFe nfe;
    LeAmostra(kNFCe, nfe);

    // The 44 digits after NFe repeat fields checked below: 29 is cUF, 65 modelo, 001 serie,
    // 000165439 nNF, 00165439 cNF, and the last 9 is cDV.
    EXPECT_EQ(nfe.infNFe.ID, QStringLiteral("NFe29181033657677000156650010001654399001654399"));
    EXPECT_DOUBLE_EQ(nfe.infNFe.Versao, 4.0);
    const TIde& ide = nfe.Ide;
    EXPECT_EQ(ide.cUF, 29);
    // Held as a number, so the leading zeros that the key carries (00165439) are gone.
    EXPECT_EQ(ide.cNF, 165439);
    EXPECT_EQ(ide.natOp, QStringLiteral("VENDA DE MERC. ADQ. E/OU REC. DE TERCEIROS C/ REG. SUB.TRIB."));
    EXPECT_EQ(ide.modelo, 65);
    EXPECT_EQ(ide.serie, 1);
    EXPECT_EQ(ide.nNF, 165439);
    EXPECT_EQ(ide.dEmi, Momento(2018, 10, 1, 7, 28, 14)); // the offset -04:00 is dropped
    // A date without a value is null, not some default day.
    EXPECT_TRUE(ide.dSaiEnt.isNull());
    EXPECT_EQ(ide.tpNF, TnfTipoNFe::tnSaida);
    EXPECT_EQ(ide.idDest, TnfDestinoOperacao::doInterna);
    // Differs from the issuer's cMun below. The reader takes both as they stand and does not
    // reconcile them.
    EXPECT_EQ(ide.cMunFG, 5108402);
    EXPECT_EQ(ide.tpImp, TnfTipoImpressao::tiNFCe);
    EXPECT_EQ(ide.tpEmis, TnfTipoEmissao::teOffLine);
    EXPECT_EQ(ide.cDV, 9);
    EXPECT_EQ(ide.tpAmb, TnfTipoAmbiente::taHomologacao);
    EXPECT_EQ(ide.finNFe, TnfFinalidadeNFe::fnNormal);
    EXPECT_EQ(ide.indFinal, TnfConsumidorFinal::cfConsumidorFinal);
    EXPECT_EQ(ide.indPres, TnfPresencaComprador::pcPresencial);
    EXPECT_EQ(ide.procEmi, TnfProcessoEmissao::peAplicativoContribuinte);
    EXPECT_EQ(ide.verProc, QStringLiteral("PEMAWEB 2.11.0"));
    EXPECT_EQ(ide.dhCont, Momento(2018, 10, 1, 14, 54, 34));
    EXPECT_EQ(ide.xJust, QStringLiteral("PROBLEMAS TECNICOS"));
    EXPECT_EQ(ide.NFref.Count(), 0);

    // Text, not a number, so a leading zero survives, as in the NF-e issuer's 06929383000163.
    EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("33657677000156"));
    EXPECT_EQ(nfe.Emit.xFant, QStringLiteral("PMZ CENTRO NORTE S/A"));
    EXPECT_EQ(nfe.Emit.IE, QStringLiteral("130796832"));
    EXPECT_EQ(nfe.Emit.IM, QStringLiteral("8216"));
    EXPECT_EQ(nfe.Emit.CNAE, QStringLiteral("4530703"));
    EXPECT_EQ(nfe.Emit.CRT, TnfCRT::crtRegimeNormal);
    const TenderEmit& e = nfe.Emit.EnderEmit;
    EXPECT_EQ(e.xLgr, QStringLiteral("AV. DA FEB (LOT.PONTE NOVA)"));
    EXPECT_EQ(e.nro, QStringLiteral("1150"));
    EXPECT_TRUE(e.xCpl.isEmpty());
    EXPECT_EQ(e.cMun, 2908402);
    EXPECT_EQ(e.UF, QStringLiteral("BA"));
    EXPECT_EQ(e.CEP, 29115005);
    // Also text: as a number the phone would lose its first zero.
    EXPECT_EQ(e.fone, QStringLiteral("02936882500"));
    // No recipient: an NFC-e to an unidentified consumer.
    EXPECT_EQ(nfe.Dest.indIEDest, TnfindIEDest::inNaoContribuinte);
    EXPECT_TRUE(nfe.Dest.CNPJCPF.isEmpty());

    // Fatal, because both items are indexed below.
    ASSERT_EQ(nfe.Det.Count(), 2);
    const TDetCollectionItem& um = nfe.Det[0];
    EXPECT_EQ(um.Prod.nItem, 1);
    EXPECT_EQ(um.Prod.cProd, QStringLiteral("10015300336"));
    EXPECT_EQ(um.Prod.cEAN, QStringLiteral("7893049207584"));
    EXPECT_EQ(um.Prod.xProd, QStringLiteral("(153 - C2075) -CILINDRO MESTRE DUPLO UN"));
    EXPECT_EQ(um.Prod.NCM, QStringLiteral("87083090"));
    EXPECT_EQ(um.Prod.CFOP, QStringLiteral("5405"));
    EXPECT_EQ(um.Prod.qCom, TCurrency(1));
    // The unit price is a double and is compared with floating-point tolerance; the amounts are
    // TCurrency and must match to the ten-thousandth.
    EXPECT_DOUBLE_EQ(um.Prod.vUnCom, 96.22);
    EXPECT_EQ(um.Prod.vProd, TCurrency(96.22));
    EXPECT_EQ(um.Prod.IndTot, TnfIndicadorTotal::itSomaTotalNFe);
    EXPECT_EQ(um.Imposto.vTotTrib, TCurrency(17.32));
    EXPECT_EQ(um.Imposto.ICMS.orig, TnfOrigemMercadoria::oeNacional);
    EXPECT_EQ(um.Imposto.ICMS.CST, TnfCSTIcms::cst60);
    // An item carries one of the two codes. Here CST is filled and CSOSN stays empty; the NF-e
    // below is the opposite case.
    EXPECT_EQ(um.Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosnVazio);
    EXPECT_EQ(um.Imposto.PIS.CST, TnfCstPis::pis04);
    EXPECT_EQ(um.Imposto.COFINS.CST, TnfCstCofins::cof04);
    EXPECT_EQ(um.infAdProd, QStringLiteral("Valor Aprox. dos Tributos : R$ 17.32"));
    const TDetCollectionItem& dois = nfe.Det[1];
    EXPECT_EQ(dois.Prod.nItem, 2);
    EXPECT_TRUE(dois.Prod.cEAN.isEmpty()); // <cEAN/>
    EXPECT_DOUBLE_EQ(dois.Prod.vUnCom, 53.78);
    EXPECT_EQ(dois.Imposto.PIS.CST, TnfCstPis::pis01);
    EXPECT_EQ(dois.Imposto.PIS.vBC, TCurrency(53.78));
    EXPECT_EQ(dois.Imposto.PIS.pPIS, TCurrency(1.65));
    // Consistent with the two lines above: 1.65% of 53.78 is 0.887, so 0.89. The COFINS pair works
    // the same way: 7.6% gives 4.087, so 4.09.
    EXPECT_EQ(dois.Imposto.PIS.vPIS, TCurrency(0.89));
    EXPECT_EQ(dois.Imposto.COFINS.pCOFINS, TCurrency(7.6));
    EXPECT_EQ(dois.Imposto.COFINS.vCOFINS, TCurrency(4.09));

    const TICMSTot& t = nfe.Total.ICMSTot;
    // The sum of the two items: 96.22 + 53.78 = 150.00.
    EXPECT_EQ(t.vProd, TCurrency(150));
    EXPECT_EQ(t.vNF, TCurrency(150));
    // Equal to the second item's PIS alone.
    EXPECT_EQ(t.vPIS, TCurrency(0.89));
    EXPECT_EQ(t.vCOFINS, TCurrency(4.09));
    EXPECT_EQ(t.vTotTrib, TCurrency(35.75));
    EXPECT_EQ(nfe.Transp.modFrete, TnfModalidadeFrete::mfSemFrete);
    ASSERT_EQ(nfe.pag.Count(), 1);
    EXPECT_EQ(nfe.pag[0].tPag, TnfFormaPagamento::fpCartaoDebito);
    EXPECT_EQ(nfe.pag[0].vPag, TCurrency(150));
    // ipNenhum and bcNaoInformado are also what a new payment starts with, so they mean that
    // nothing was informed.
    EXPECT_EQ(nfe.pag[0].indPag, TnfIndicadorPagamento::ipNenhum);
    EXPECT_EQ(nfe.pag[0].tBand, TnfBandeiraCartao::bcNaoInformado);
    EXPECT_TRUE(nfe.pag.vTroco.EhZero());
    EXPECT_EQ(
        nfe.InfAdic.infCpl, QStringLiteral("11899318;422-JERK DIONNY;CLIENTE RECUSOU INFORMAR CPF/CNPJ NO CUPOM"));

    // Adjacent literals form one URL. After p= comes the key from infNFe.ID without its NFe
    // prefix, and the 150.00 further on repeats vNF.
    EXPECT_EQ(nfe.infNFeSupl.qrCode,
        QStringLiteral("http://hnfe.sefaz.ba.gov.br/servicos/nfce/modulos/geral/NFCEC_consulta_chave_acesso.aspx?p="
                       "29181033657677000156650010001654399001654399|2|2|01|150.00|"
                       "6d395a7251544b4d7876374131426c6e662f6e6d4e4756582b4e383d|1|"
                       "9C886E1A36ADC68CAFDF114F3424CD30E8371631"));
    EXPECT_EQ(nfe.infNFeSupl.urlChave, QStringLiteral("http://hinternet.sefaz.ba.gov.br/nfce/consulta"));
    // The reference is a # followed by infNFe.ID, which ties the signature to that element.
    EXPECT_EQ(nfe.signature().URI, QStringLiteral("#NFe29181033657677000156650010001654399001654399"));
    EXPECT_EQ(nfe.signature().DigestValue, QStringLiteral("m9ZrQTKMxv7A1Blnf/nmNGVX+N8="));
    // The long values are checked at their ends only, enough to show that the read starts and
    // stops at the right characters.
    EXPECT_TRUE(nfe.signature().SignatureValue.startsWith(QStringLiteral("NCVDuApMC7Bjq9UyTNZymbAtF1miOOeT")));
    EXPECT_TRUE(nfe.signature().SignatureValue.endsWith(QStringLiteral("zzHKLoDREKA==")));
    EXPECT_TRUE(nfe.signature().X509Certificate.startsWith(QStringLiteral("MIIH8TCCBdmgAwIBAgIQeJR2OdGQdp5H")));
    // A bare NFe: no protocol.
    EXPECT_TRUE(nfe.procNFe().nProt.isEmpty());
    EXPECT_EQ(nfe.procNFe().cStat, 0);
}

TEST(TNFeRAmostrasTest, TheTwinWithoutSupplementReadsTheSameDocument)
{
    TNFe com, sem;
    LeAmostra(kNFCe, com);
    LeAmostra(kNFCeSemSupl, sem);
    // A missing supplement leaves both of its fields empty and does not make the read fail.
    EXPECT_TRUE(sem.infNFeSupl.qrCode.isEmpty());
    EXPECT_TRUE(sem.infNFeSupl.urlChave.isEmpty());
    EXPECT_EQ(sem.infNFe.ID, com.infNFe.ID);
    EXPECT_EQ(sem.Det.Count(), com.Det.Count());
    EXPECT_EQ(sem.Total.ICMSTot.vNF, com.Total.ICMSTot.vNF);
    // The signature refers to infNFe, and the supplement lies outside it, so leaving it out
    // changes neither the digest nor the signature value.
    EXPECT_EQ(sem.signature().DigestValue, com.signature().DigestValue);
    EXPECT_EQ(sem.signature().SignatureValue, com.signature().SignatureValue);
}

// The NF-e, bare and inside its indented nfeProc: both read the same values; only the wrapper has
// the protocol.
TEST(TNFeRAmostrasTest, NFeAndItsAuthorisedWrapper)
{
    for (const char* arquivo : { kNFe, kNFeProc }) {
        // Adds the sample's name to each failure in this round, since the checks are the same for
        // both.
        SCOPED_TRACE(arquivo);
        // A new document in each round, so values from the bare NF-e cannot make the checks on the
        // wrapper pass.
        TNFe nfe;
        LeAmostra(arquivo, nfe);
        EXPECT_EQ(nfe.infNFe.ID, QStringLiteral("NFe43180906929383000163550010000000261000010301"));
        EXPECT_DOUBLE_EQ(nfe.infNFe.Versao, 4.0);
        // From the key's 00001030; nNF 26 likewise stands there as 000000026.
        EXPECT_EQ(nfe.Ide.cNF, 1030);
        EXPECT_EQ(nfe.Ide.modelo, 55);
        EXPECT_EQ(nfe.Ide.nNF, 26);
        EXPECT_EQ(nfe.Ide.dEmi, Momento(2018, 9, 25));
        EXPECT_EQ(nfe.Ide.dSaiEnt, Momento(2018, 9, 25, 15, 14));
        EXPECT_EQ(nfe.Ide.idDest, TnfDestinoOperacao::doInterestadual);
        EXPECT_EQ(nfe.Ide.tpImp, TnfTipoImpressao::tiRetrato);
        EXPECT_EQ(nfe.Ide.indFinal, TnfConsumidorFinal::cfNao);
        EXPECT_EQ(nfe.Ide.verProc, QStringLiteral("fernando"));
        EXPECT_TRUE(nfe.Ide.dhCont.isNull());

        EXPECT_EQ(nfe.Emit.CNPJCPF, QStringLiteral("06929383000163"));
        EXPECT_EQ(nfe.Emit.CRT, TnfCRT::crtSimplesNacional);
        EXPECT_EQ(nfe.Emit.IE, QStringLiteral("0018000762"));
        // A "0" is kept as text and not taken for an empty complement.
        EXPECT_EQ(nfe.Emit.EnderEmit.xCpl, QStringLiteral("0"));
        EXPECT_EQ(nfe.Emit.EnderEmit.CEP, 93800000);

        EXPECT_EQ(nfe.Dest.CNPJCPF, QStringLiteral("58716523000119"));
        EXPECT_EQ(nfe.Dest.xNome, QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
        EXPECT_EQ(nfe.Dest.indIEDest, TnfindIEDest::inContribuinte);
        EXPECT_EQ(nfe.Dest.IE, QStringLiteral("112006603110"));
        EXPECT_EQ(nfe.Dest.EnderDest.xLgr, QStringLiteral("Av. Teste"));
        EXPECT_EQ(nfe.Dest.EnderDest.cMun, 3550308);
        // A postal code has eight digits, but this one is held as a number and loses its leading
        // zero. Code that prints it has to pad it to 04207040.
        EXPECT_EQ(nfe.Dest.EnderDest.CEP, 4207040);
        EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
        EXPECT_EQ(nfe.Dest.EnderDest.xPais, QStringLiteral("BRASIL"));

        ASSERT_EQ(nfe.Det.Count(), 1);
        const TDetCollectionItem& item = nfe.Det[0];
        // The words are kept as they are, unlike the empty tag in the NFC-e, which reads as an
        // empty string.
        EXPECT_EQ(item.Prod.cEAN, QStringLiteral("SEM GTIN"));
        EXPECT_EQ(item.Prod.CEST, QStringLiteral("1234567"));
        EXPECT_EQ(item.Prod.CFOP, QStringLiteral("6101"));
        EXPECT_EQ(item.Prod.qCom, TCurrency(10));
        EXPECT_DOUBLE_EQ(item.Prod.vUnCom, 50);
        EXPECT_DOUBLE_EQ(item.Prod.vUnTrib, 50);
        EXPECT_EQ(item.Prod.vProd, TCurrency(500));
        const TICMS& icms = item.Imposto.ICMS;
        // A new item starts with cst00, so the reader has to blank CST when the tax group carries
        // a CSOSN. Otherwise the item would seem to have both codes.
        EXPECT_EQ(icms.CST, TnfCSTIcms::cstVazio);
        EXPECT_EQ(icms.CSOSN, TnfCSOSNIcms::csosn202);
        EXPECT_EQ(icms.modBCST, TnfDeterminacaoBaseIcmsST::dbisMargemValorAgregado);
        EXPECT_TRUE(icms.vBCST.EhZero());
        EXPECT_EQ(item.Imposto.PIS.CST, TnfCstPis::pis49);
        EXPECT_EQ(item.Imposto.COFINS.CST, TnfCstCofins::cof49);

        EXPECT_EQ(nfe.Total.ICMSTot.vNF, TCurrency(500));
        EXPECT_EQ(nfe.Cobr.Fat.nFat, QStringLiteral("173"));
        EXPECT_EQ(nfe.Cobr.Fat.vOrig, TCurrency(1));
        EXPECT_EQ(nfe.Cobr.Fat.vLiq, TCurrency(1));
        ASSERT_EQ(nfe.Cobr.Dup.Count(), 1);
        EXPECT_EQ(nfe.Cobr.Dup[0].nDup, QStringLiteral("001"));
        EXPECT_EQ(nfe.Cobr.Dup[0].dVenc, Momento(2018, 12, 31));
        EXPECT_EQ(nfe.Cobr.Dup[0].vDup, TCurrency(1));
        ASSERT_EQ(nfe.pag.Count(), 1);
        EXPECT_EQ(nfe.pag[0].tPag, TnfFormaPagamento::fpDinheiro);
        EXPECT_EQ(nfe.pag[0].vPag, TCurrency(500));

        EXPECT_EQ(nfe.signature().URI, QStringLiteral("#NFe43180906929383000163550010000000261000010301"));
        EXPECT_EQ(nfe.signature().DigestValue, QStringLiteral("Hwr3X8T6PR7EUzdSHZYeHpn14e4="));
        EXPECT_TRUE(nfe.signature().SignatureValue.startsWith(QStringLiteral("EK204hk3Mb13cgAHaJlIXQB9")));
        EXPECT_TRUE(nfe.signature().X509Certificate.startsWith(QStringLiteral("MIIH2DCCBcCgAwIBAgIIYLHfq3ww")));
        // In the indented sample, white space left after the value would make this fail.
        EXPECT_TRUE(nfe.signature().X509Certificate.endsWith(QStringLiteral("LZYAXz26rk8Edk=")));
    }
}

TEST(TNFeRAmostrasTest, TheWrapperFillsTheProtocol)
{
    // Not used by name again, but it has to be created before the read and live through the
    // comparison of dhRecbto, so it is not a leftover to delete.
    const TNFeRTeste::TFusoDasAmostras fuso;
    TNFe nfe;
    LeAmostra(kNFeProc, nfe);
    const TProcNFe& p = nfe.procNFe();
    EXPECT_EQ(p.tpAmb, TnfTipoAmbiente::taHomologacao);
    EXPECT_EQ(p.verAplic, QStringLiteral("RS201809141107"));
    // The bare 44 digits, without the NFe prefix that infNFe.ID has.
    EXPECT_EQ(p.chNFe, QStringLiteral("43180906929383000163550010000000261000010301"));
    EXPECT_EQ(p.dhRecbto, Momento(2018, 9, 25, 16, 21, 5));
    EXPECT_EQ(p.nProt, QStringLiteral("143180006932433"));
    // The same text as the signature's DigestValue in this NF-e, which ties the protocol to the
    // signed content.
    EXPECT_EQ(p.digVal, QStringLiteral("Hwr3X8T6PR7EUzdSHZYeHpn14e4="));
    EXPECT_EQ(p.cStat, 100);
    EXPECT_EQ(p.xMotivo, QStringLiteral("Autorizado o uso da NF-e"));
    // No extra message: the number stays 0 and the text empty.
    EXPECT_EQ(p.cMsg, 0);
    EXPECT_TRUE(p.xMsg.isEmpty());
}

// The document's own XML setter goes through the same reader.
TEST(TNFeRAmostrasTest, TheDocumentReadsItsXmlText)
{
    TNFe nfe;
    // The setter takes UTF-8 bytes, hence the conversion from QString.
    nfe.SetXMLString(Amostra(QString::fromLatin1(kNFeProc)).toUtf8());
    // One value from the document and one from the protocol show that the setter fills both parts.
    EXPECT_EQ(nfe.Ide.nNF, 26);
    EXPECT_EQ(nfe.procNFe().cStat, 100);
    // Well-formed XML without the expected content is reported by an exception, so callers of the
    // setter must be ready to catch it.
    EXPECT_THROW(nfe.SetXMLString("<NFe/>"), EVEZuException);
}

} // namespace
