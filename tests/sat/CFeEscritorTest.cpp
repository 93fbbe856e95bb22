// The CF-e writer: the application form handed to the SAT, the layout versions, fuel items,
// address numbers, count alerts and the rules of the tax groups.

#include "fiscal/model/TGeradorOpcoes.h"
#include "sat/TCFe.h"
#include "sat/TCFeW.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// A Simples Nacional sale: one item (CSOSN 102, PIS and COFINS 49), paid in cash, no consumer.
void PreencheVendaSimples(TCFe& cfe)
{
    // This version selects the layout rules in the writer; tests that need another layout change
    // it after the call.
    cfe.infCFe.versaoDadosEnt = 0.08;
    cfe.ide.CNPJ = QStringLiteral("16716114000172");
    cfe.ide.signAC = QStringLiteral("SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT");
    cfe.ide.numeroCaixa = 1;
    cfe.Emit.CNPJ = QStringLiteral("14200166000166");
    // The punctuation here and in the CFOP is deliberate input: the writer must reduce them to
    // 111111111111 and 5102.
    cfe.Emit.IE = QStringLiteral("111.111.111.111");
    cfe.Emit.cRegTrib = TnfRegTrib::RTSimplesNacional;
    cfe.Emit.EnderEmit.nro = QStringLiteral("5"); // full form only
    TCFe::TDetCollectionItem& item = cfe.Det.New();
    item.nItem = 1;
    item.Prod.cProd = QStringLiteral("00026");
    item.Prod.cEAN = QStringLiteral("7891234567895");
    // The accent and the double space show whether the text is cleaned: the expected output is
    // "Cafe torrado 500 g".
    item.Prod.xProd = QStringLiteral("Café  torrado 500 g");
    item.Prod.NCM = QStringLiteral("09012100");
    item.Prod.CFOP = QStringLiteral("5.102");
    item.Prod.uCom = QStringLiteral("UN");
    item.Prod.qCom = 2;
    item.Prod.vUnCom = 12.5;
    item.Imposto.vItem12741 = 3.1;
    item.Imposto.ICMS.orig = TnfOrigemMercadoria::oeNacional;
    // Under Simples Nacional the ICMS group is chosen by CSOSN. A test that changes the regime
    // must set CST as well, as the tax group test does.
    item.Imposto.ICMS.CSOSN = TnfCSOSNIcms::csosn102;
    item.Imposto.PIS.CST = TnfCstPis::pis49;
    item.Imposto.COFINS.CST = TnfCstCofins::cof49;
    cfe.Total.vCFeLei12741 = 3.1;
    TCFe::TMPCollectionItem& mp = cfe.Pagto.New();
    mp.cMP = TnfCodigoMP::mpDinheiro;
    mp.vMP = 30;
    cfe.Pagto.vTroco = 5; // filled by the SAT: not in the application form
}

// Writes the form handed to the SAT. Each call uses a new writer, and the caller's alert list is
// replaced, not extended, so one list can serve several calls. The model is passed by non-const
// reference because writing can change it, as the fuel test shows.
QString Aplicacao(TCFe& cfe, QStringList* alertas = nullptr)
{
    TCFeW escritor(&cfe);
    escritor.GerarXml(true);
    if (alertas)
        *alertas = escritor.Gerador.ListaDeAlertas;
    return escritor.Gerador.ArquivoFormatoXML;
}

// The same for the full form, which adds what the SAT computes, such as tax values and change.
QString Completo(TCFe& cfe, QStringList* alertas = nullptr)
{
    TCFeW escritor(&cfe);
    escritor.GerarXml(false);
    if (alertas)
        *alertas = escritor.Gerador.ListaDeAlertas;
    return escritor.Gerador.ArquivoFormatoXML;
}

} // namespace

TEST(CFeEscritor, FormaDeAplicacaoDeUmaVendaSimplesNacional)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    const QByteArray xml = cfe.GerarXML(true);
    GravaArtefatoCFe(QStringLiteral("venda-aplicacao-cfe.xml"), xml);
    // Comparing the whole text fixes the order of the elements and the decimals: a quantity of 2
    // has four (2.0000), a unit price of 12.5 has two (12.50). It also proves absence: the address
    // number and the change of 5 are in the model but must not appear.
    EXPECT_EQ(QString::fromUtf8(xml),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<CFe><infCFe versaoDadosEnt=\"0.08\">"
                       "<ide><CNPJ>16716114000172</CNPJ><signAC>SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT</signAC>"
                       "<numeroCaixa>001</numeroCaixa></ide>"
                       "<emit><CNPJ>14200166000166</CNPJ><IE>111111111111</IE><indRatISSQN>S</indRatISSQN></emit>"
                       "<dest></dest>"
                       "<det nItem=\"1\"><prod><cProd>00026</cProd><cEAN>7891234567895</cEAN>"
                       "<xProd>Cafe torrado 500 g</xProd><NCM>09012100</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
                       "<qCom>2.0000</qCom><vUnCom>12.50</vUnCom><indRegra>A</indRegra></prod>"
                       "<imposto><vItem12741>3.10</vItem12741><ICMS><ICMSSN102><Orig>0</Orig><CSOSN>102</CSOSN>"
                       "</ICMSSN102></ICMS><PIS><PISSN><CST>49</CST></PISSN></PIS>"
                       "<COFINS><COFINSSN><CST>49</CST></COFINSSN></COFINS></imposto></det>"
                       "<total><vCFeLei12741>3.10</vCFeLei12741></total>"
                       "<pgto><MP><cMP>01</cMP><vMP>30.00</vMP></MP></pgto>"
                       "</infCFe></CFe>"));
    // The model keeps what it last generated, byte for byte.
    EXPECT_EQ(cfe.XMLOriginal(), xml);
    // Well-formed for a real parser too.
    EXPECT_FALSE(CanonicoXmllint(GravaArtefatoCFe(QStringLiteral("venda-aplicacao-cfe.xml"), xml)).isEmpty());
}

TEST(CFeEscritor, RegrasDasVersoesDoLeiaute)
{
    // One layout version and which elements it brings: CEST from 0.08, cAut from 0.09, and from
    // 0.10 both cANP and the words that replace a missing bar code. Each flag also demands absence
    // when false.
    struct Caso {
        double versao;
        bool cest;
        bool cAut;
        bool semGtin;
        bool cANP;
    };
    for (const Caso& c : { Caso { 0.07, false, false, false, false }, Caso { 0.08, true, false, false, false },
             Caso { 0.09, true, true, false, false }, Caso { 0.10, true, true, true, true } }) {
        // Adds the version to a failure message, since the checks below are the same lines for
        // every case.
        SCOPED_TRACE(c.versao);
        TCFe cfe;
        PreencheVendaSimples(cfe);
        cfe.infCFe.versaoDadosEnt = c.versao;
        // Cleared so that the substitute text can appear; a filled code would be written as it is
        // in any layout.
        cfe.Det[0].Prod.cEAN.clear();
        cfe.Det[0].Prod.NCM.clear();
        cfe.Det[0].Prod.CEST = QStringLiteral("0202400");
        cfe.Det[0].Prod.cANP = 210203001;
        cfe.Pagto[0].cAut = QStringLiteral("123456");
        QStringList alertas;
        const QString xml = Aplicacao(cfe, &alertas);
        EXPECT_EQ(xml.contains(QLatin1String("<CEST>0202400</CEST>")), c.cest);
        EXPECT_EQ(xml.contains(QLatin1String("<cAut>123456</cAut>")), c.cAut);
        EXPECT_EQ(xml.contains(QLatin1String("<cEAN>SEM GTIN</cEAN>")), c.semGtin);
        EXPECT_EQ(xml.contains(QLatin1String("<cANP>210203001</cANP>")), c.cANP);
        // NCM is mandatory from 0.10 on: written empty, with an alert.
        EXPECT_EQ(xml.contains(QLatin1String("<NCM/>")), c.semGtin);
        EXPECT_EQ(alertas.filter(QStringLiteral("NCM")).size(), c.semGtin ? 1 : 0);
    }
}

TEST(CFeEscritor, ItemDeCombustivelTruncaComTresDecimais)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    // A reference into the model, so the checks after each writing see the changes the writer
    // makes to the item.
    TCFe::TProd& prod = cfe.Det[0].Prod;
    // Writing a fuel item overrides the rounding rule in the model itself: the price keeps three
    // decimals and the rule turns to truncation, although rounding was set just below.
    prod.EhCombustivel = true;
    prod.vUnCom = 5.899;
    prod.indRegra = TnfindRegra::irArredondamento;
    const QString xml = Aplicacao(cfe);
    EXPECT_TRUE(xml.contains(QLatin1String("<vUnCom>5.899</vUnCom><indRegra>T</indRegra>")));
    EXPECT_EQ(prod.indRegra, TnfindRegra::irTruncamento);

    // The rule is still truncation from the writing before, and the writer must set it back. The
    // price then has two decimals: 5.899 becomes 5.90.
    prod.EhCombustivel = false;
    EXPECT_TRUE(Aplicacao(cfe).contains(QLatin1String("<vUnCom>5.90</vUnCom><indRegra>A</indRegra>")));
    EXPECT_EQ(prod.indRegra, TnfindRegra::irArredondamento);
}

TEST(CFeEscritor, AjustarTagNroCompletaNumerosCurtos)
{
    struct Caso {
        const char* nro;
        bool ajustar;
        const char* escrito;
    };
    // Numbers are filled with zeros up to three characters: 5 gives 005 and 12 gives 012. 12A and
    // 123 already have three and stay as they are, and with the option off nothing is added.
    for (const Caso& c : { Caso { "5", true, "005" }, Caso { "12", true, "012" }, Caso { "12A", true, "12A" },
             Caso { "123", true, "123" }, Caso { "5", false, "5" } }) {
        SCOPED_TRACE(c.nro);
        TCFe cfe;
        PreencheVendaSimples(cfe);
        cfe.AjustarTagNro = c.ajustar;
        cfe.Emit.EnderEmit.nro = QString::fromLatin1(c.nro);
        // With the delivery address filled its group is written too, so the number is expected
        // twice.
        cfe.Entrega.xLgr = QStringLiteral("Rua A");
        cfe.Entrega.nro = QString::fromLatin1(c.nro);
        const QString esperado = QStringLiteral("<nro>%1</nro>").arg(QLatin1String(c.escrito));
        const QString completo = QString::fromUtf8(cfe.GerarXML(false));
        EXPECT_EQ(completo.count(esperado), 2) << completo.toStdString(); // enderEmit and entrega
    }
}

TEST(CFeEscritor, AlertasDeContagemNaoImpedemAEscrita)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    // With the item already there, 500 more make 501, one above the limit.
    for (int n = 2; n <= 501; ++n) {
        TCFe::TDetCollectionItem& item = cfe.Det.New();
        // This copies the content of the first item into the new one and does not rebind the
        // reference. The copy brings item number 1 along, so the number must be set afterwards.
        item = cfe.Det[0];
        item.nItem = n;
    }
    for (int n = 2; n <= 11; ++n)
        cfe.Pagto.New().vMP = 1;
    QStringList alertas;
    const QString xml = Aplicacao(cfe, &alertas);
    EXPECT_EQ(xml.count(QLatin1String("<det nItem=")), 501);
    EXPECT_TRUE(xml.contains(QLatin1String("<det nItem=\"501\">")));
    EXPECT_EQ(xml.count(QLatin1String("<MP>")), 11);
    // One alert per exceeded list, not per surplus entry, in the order the lists are written:
    // items first, then payments.
    ASSERT_EQ(alertas.size(), 2) << alertas.join(QChar(10)).toStdString();
    EXPECT_TRUE(alertas[0].contains(QLatin1String("ID:H02/nItem(Numero do item)")));
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 500")));
    EXPECT_TRUE(alertas[1].contains(QLatin1String("ID:WA02/MP")));
    EXPECT_TRUE(alertas[1].contains(QStringLiteral("Máximo 10")));

    // The indexes start at zero, so 500 is item 501 and 10 is the eleventh payment. Exactly 500
    // items and 10 payments must raise nothing.
    cfe.Det.Delete(500);
    cfe.Pagto.Delete(10);
    Aplicacao(cfe, &alertas);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QChar(10)).toStdString();
}

TEST(CFeEscritor, GruposDeImpostoPorRegimeECodigo)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    // From here on the ICMS group follows CST instead of CSOSN, even though the item still carries
    // CSOSN 102.
    cfe.Emit.cRegTrib = TnfRegTrib::RTRegimeNormal;
    TCFe::TImposto& imp = cfe.Det[0].Imposto;
    struct Caso {
        TnfCSTIcms cst;
        const char* icms;
    };
    // Several codes share one group: 00 and 01 use ICMS00, with the rate, and 60 uses ICMS40,
    // without it. Code 10 has no group here, so ICMS stays empty. The value of 4.5 must not show
    // in any of them, as this form leaves it out.
    for (const Caso& c :
        { Caso { TnfCSTIcms::cst00, "<ICMS><ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS></ICMS00></ICMS>" },
            Caso { TnfCSTIcms::cst01, "<ICMS><ICMS00><Orig>0</Orig><CST>01</CST><pICMS>18.00</pICMS></ICMS00></ICMS>" },
            Caso { TnfCSTIcms::cst60, "<ICMS><ICMS40><Orig>0</Orig><CST>60</CST></ICMS40></ICMS>" },
            Caso { TnfCSTIcms::cst10, "<ICMS></ICMS>" } }) {
        imp.ICMS.CST = c.cst;
        imp.ICMS.pICMS = 18;
        imp.ICMS.vICMS = 4.5; // computed by the SAT
        EXPECT_TRUE(Aplicacao(cfe).contains(QLatin1String(c.icms))) << c.icms;
    }
    // The item still has code 10 from the last case, so the full form has an empty group too.
    EXPECT_TRUE(Completo(cfe).contains(QLatin1String("<ICMS></ICMS>")));

    // PIS and COFINS other operations with a rate base and a quantity base: one alert each, the
    // quantity form written.
    imp.PIS.CST = TnfCstPis::pis99;
    // Both bases are filled on purpose, 10 at 1.65 and 2 units at 0.5. The quantity form wins, so
    // neither vBC nor pPIS may appear in the text expected below.
    imp.PIS.vBC = 10;
    imp.PIS.pPIS = 1.65;
    imp.PIS.qBCProd = 2;
    imp.PIS.vAliqProd = 0.5;
    // Code 01 goes by rate, and the rate is written with four decimals: 7.6 becomes 7.6000.
    imp.COFINS.CST = TnfCstCofins::cof01;
    imp.COFINS.vBC = 25;
    imp.COFINS.pCOFINS = 7.6;
    // A value without any base or rate is enough for the group to be written: empty in the
    // application form, with 0.20 in the full one.
    imp.PISST.vPIS = 0.2;
    QStringList alertas;
    const QString xml = Aplicacao(cfe, &alertas);
    EXPECT_TRUE(xml.contains(QLatin1String(
        "<PIS><PISOutr><CST>99</CST><qBCProd>2.0000</qBCProd><vAliqProd>0.5000</vAliqProd></PISOutr></PIS>")));
    EXPECT_TRUE(xml.contains(QLatin1String(
        "<COFINS><COFINSAliq><CST>01</CST><vBC>25.00</vBC><pCOFINS>7.6000</pCOFINS></COFINSAliq></COFINS>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<PISST></PISST>")));
    EXPECT_EQ(alertas.filter(QStringLiteral("ID:Q06/PISOutr")).size(), 1);
    const QString completo = Completo(cfe);
    // The PIS value was never set, so the full form writes it as 0.00; nothing is calculated from
    // the quantity and its rate.
    EXPECT_TRUE(completo.contains(QLatin1String("<vAliqProd>0.5000</vAliqProd><vPIS>0.00</vPIS></PISOutr>")));
    EXPECT_TRUE(completo.contains(QLatin1String("<PISST><vPIS>0.20</vPIS></PISST>")));

    // A service item: ISSQN in place of ICMS.
    imp.ISSQN.cNatOp = 1;
    imp.ISSQN.vAliq = 5;
    imp.ISSQN.cMunFG = 3550308;
    const QString servico = Aplicacao(cfe);
    EXPECT_FALSE(servico.contains(QLatin1String("<ICMS>")));
    // The rate is padded to three digits before the point, 5 giving 005.00, and the nature code to
    // two. The incentive indicator was not set by the test and comes out as 2.
    EXPECT_TRUE(servico.contains(
        QLatin1String("<ISSQN><vDeducISSQN>0.00</vDeducISSQN><vAliq>005.00</vAliq>"
                      "<cMunFG>3550308</cMunFG><cNatOp>01</cNatOp><indIncFisc>2</indIncFisc></ISSQN>")));
}

TEST(CFeEscritor, TextosObrigatoriosEspacosEInfAdic)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    // A mandatory text left empty is still written, as an empty element, and the alert tells the
    // caller.
    cfe.ide.signAC.clear();
    cfe.InfAdic.infCpl = QStringLiteral("Volte  sempre");
    QStringList alertas;
    QString xml = Aplicacao(cfe, &alertas);
    EXPECT_TRUE(xml.contains(QLatin1String("<signAC/>")));
    EXPECT_EQ(alertas.filter(QStringLiteral("signAC")).size(), 1);
    EXPECT_TRUE(alertas.filter(QStringLiteral("signAC"))[0].contains(QLatin1String("Nenhum valor informado")));
    // The double space survives here, unlike in the product name, where it is reduced to one.
    EXPECT_TRUE(xml.contains(QLatin1String("<infAdic><infCpl>Volte  sempre</infCpl></infAdic>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<xProd>Cafe torrado 500 g</xProd>")));

    // Observations to the tax authority belong to the full form; the group stays, empty.
    cfe.infCFe.versaoDadosEnt = 0.07;
    // With the free text gone, the observation added next is the only content left in the group.
    cfe.InfAdic.infCpl.clear();
    TCFe::TobsFiscoCollectionItem& obs = cfe.InfAdic.obsFisco.New();
    obs.xCampo = QStringLiteral("xCampo1");
    obs.xTexto = QStringLiteral("Texto");
    EXPECT_TRUE(Aplicacao(cfe).contains(QLatin1String("<infAdic></infAdic>")));
    EXPECT_TRUE(Completo(cfe).contains(
        QLatin1String("<infAdic><obsFisco xCampo=\"xCampo1\"><xTexto>Texto</xTexto></obsFisco></infAdic>")));
}

TEST(CFeEscritor, FormaCompletaDeUmaVendaAindaNaoEmitida)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    cfe.ide.cUF = 35;
    cfe.Total.ISSQNtot.vPIS = 1;
    cfe.Total.ISSQNtot.vPISST = 2;
    QStringList alertas;
    const QString xml = Completo(cfe, &alertas);
    // The layout version of the finished document and the one of the input data are separate: only
    // the second was set, so the first is 0.00. With no key yet, Id is empty and does not get the
    // "CFe" prefix alone.
    EXPECT_TRUE(xml.startsWith(
        QLatin1String("<CFe><infCFe versao=\"0.00\" versaoDadosEnt=\"0.08\" versaoSB=\"000000\" Id=\"\">")));
    EXPECT_TRUE(xml.contains(QLatin1String("<cRegTrib>1</cRegTrib>")));
    EXPECT_TRUE(xml.contains(QLatin1String("<vTroco>5.00</vTroco></pgto>")));
    // The totals for PIS and PISST stay in their own elements; the different values 1 and 2 would
    // expose a swap.
    EXPECT_TRUE(
        xml.contains(QLatin1String("<ISSQNtot><vBC>0.00</vBC><vISS>0.00</vISS><vPIS>1.00</vPIS><vCOFINS>0.00</vCOFINS>"
                                   "<vPISST>2.00</vPISST>")));
    // Not signed: no signature block, and texts are cleaned as for the SAT.
    EXPECT_FALSE(xml.contains(QLatin1String("<Signature")));
    EXPECT_TRUE(xml.contains(QLatin1String("<xProd>Cafe torrado 500 g</xProd>")));
    EXPECT_FALSE(xml.contains(QLatin1String("<vItem12741>0.00")));
}

TEST(CFeEscritor, FormaCompletaDeUmDocumentoAssinadoGuardaOsTextosComoLidos)
{
    TCFe cfe;
    PreencheVendaSimples(cfe);
    // Filling the key and the signature fields makes the model count as signed; the signature
    // texts are mere test values and are not verified here.
    cfe.infCFe.ID = QStringLiteral("35210814200166000166599000238700000482452078");
    cfe.Det[0].Prod.xProd = QStringLiteral("Café  a &lt; b ");
    cfe.signature.DigestValue = QStringLiteral("ZGlnZXN0");
    cfe.signature.SignatureValue = QStringLiteral("dmFsb3I=");
    cfe.signature.X509Certificate = QStringLiteral("Y2VydA==");
    const QString xml = Completo(cfe);
    // Accent, double space and trailing space all stay, because any change to a signed text would
    // break its digest. Escaping still applies: the ampersand of "&lt;" is written as "&amp;",
    // since the model's text is taken literally.
    EXPECT_TRUE(xml.contains(QStringLiteral("<xProd>Café  a &amp;lt; b </xProd>")));
    EXPECT_TRUE(xml.contains(QLatin1String("Id=\"CFe35210814200166000166599000238700000482452078\"")));
    // The signature's own URI was not set, so the reference has to come from the document key.
    EXPECT_TRUE(xml.contains(QLatin1String("<Reference URI=\"#CFe35210814200166000166599000238700000482452078\">")));
    EXPECT_TRUE(xml.contains(QLatin1String("xmldsig-more#rsa-sha256")));
    EXPECT_TRUE(xml.contains(QLatin1String("<vItem12741>3.10</vItem12741>")));

    // Without its signature block the full form is cleaned as any other.
    TCFeW escritor(&cfe);
    // The cleaning depends on whether the block is written, not on the signature data in the
    // model: with it turned off the accent, the double space and the trailing space all go.
    escritor.Opcoes.GerarTagAssinatura = TnfTagAssinatura::taNunca;
    escritor.GerarXml(false);
    EXPECT_FALSE(escritor.Gerador.ArquivoFormatoXML.contains(QLatin1String("<Signature")));
    EXPECT_TRUE(escritor.Gerador.ArquivoFormatoXML.contains(QLatin1String("<xProd>Cafe a &amp;lt; b</xProd>")));
}
