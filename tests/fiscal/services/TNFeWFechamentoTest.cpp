// Totals, transport, billing and the groups that close the document: what each writes, what it
// leaves out when empty, its alerts, and the layout-3.10 payments.

#include "fiscal/services/RotinasAssinatura.h"
#include "tests/fiscal/services/TNFeWTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;

namespace {

// Shared opening of the occurrence-limit alerts. Tests append the limit and a full stop, so the
// trailers' alert ends in "5." and the payments' alert in "100.".
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");

TEST(TNFeWFechamento, TotalsOfAnNFCeWithoutServicesOrWithholdings)
{
    TNFe nfe = DocumentoTeste(65);
    QString xml = Escreve(nfe).Xml;
    // Checking the complete child list of total, not just one tag, also proves that neither
    // ISSQNtot nor retTrib was written.
    EXPECT_EQ(Tags(xml, QStringLiteral("total")), QStringList { QStringLiteral("ICMSTot") });
    EXPECT_EQ(Tags(xml, QStringLiteral("ICMSTot")),
        (QStringList { "vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST", "vFCPSTRet", "vProd", "vFrete",
            "vSeg", "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS", "vOutro", "vNF", "vTotTrib" }));
    // value(2) yields an empty string when the list is too short, so a missing tag fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(Filhos(xml, QStringLiteral("ICMSTot")).value(2), QStringLiteral("vICMSDeson=0.00"));
    // A zero vTotTrib is left out, which takes the 20 tags listed above down to 19. The other
    // amounts stay even at zero, as vICMSDeson=0.00 shows.
    nfe.Total.ICMSTot.vTotTrib = 0;
    EXPECT_EQ(Tags(Escreve(nfe).Xml, QStringLiteral("ICMSTot")).size(), 19);

    // The single-phase quantities have two decimals like the amounts; negative withholdings are none.
    nfe.Total.ICMSTot.qBCMono = 12.3456;
    nfe.Total.retTrib.vRetPIS = -1;
    xml = Escreve(nfe).Xml;
    EXPECT_TRUE(Filhos(xml, QStringLiteral("ICMSTot")).contains(QStringLiteral("qBCMono=12.35")));
    EXPECT_EQ(Conta(xml, QStringLiteral("retTrib")), 0);
}

// One service amount is enough to open ISSQNtot. The first pass leaves out the date and the regime
// to show that they are treated differently: the date keeps an empty tag and raises an alert, the
// regime simply disappears.
TEST(TNFeWFechamento, ServiceTotalsWithTheirDateAndRegime)
{
    TNFe nfe = DocumentoTeste(55);
    nfe.Total.ISSQNtot.vServ = 100;
    nfe.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSNenhum;
    TEscrita e = Escreve(nfe);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("ISSQNtot")), (QStringList { "vServ=100.00", "dCompet=" }));
    // section(" - ", 1) cuts the prefix with tag and ID at the first separator and keeps the
    // message. value(0) turns a missing alert into an empty string, so the comparison fails
    // without an invalid index.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("W22a"), QStringLiteral("dCompet")).value(0).section(" - ", 1),
        QStringLiteral("Nenhum valor informado."));
    // With the date filled in the same document is accepted. The competence is written as a date
    // without time, and RTISSMEI becomes code 5.
    nfe.Total.ISSQNtot.dCompet = ConstrutorNFeTeste::Emissao();
    nfe.Total.ISSQNtot.cRegTrib = TnfRegTribISSQN::RTISSMEI;
    e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("ISSQNtot")),
        (QStringList { "vServ=100.00", "dCompet=2026-12-21", "cRegTrib=5" }));
}

TEST(TNFeWFechamento, TransportWithoutDataAndACarrier)
{
    TNFe nfe = DocumentoTeste(65);
    // With no carrier, vehicle or volume, the freight mode is the sole content of transp.
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("transp")), QStringList { QStringLiteral("modFrete=9") });

    // Each row gives the carrier's document and state registration as typed, and the exact
    // children expected from them.
    struct TCaso {
        const char* documento;
        const char* ie;
        QStringList esperado;
    };
    // Punctuation is dropped and the number of digits picks the tag. The 12 digits of 157250000116
    // become a CNPJ filled up to 14 with two zeros, while the 7 digits of 1444777 become a CPF
    // filled up to 11 with four. An empty document or registration writes no tag, and ISENTO is
    // kept as a word with its spaces trimmed.
    const TCaso casos[] = {
        { "", "", { "xNome=TRANSPORTES" } },
        { "06.157.250/0001-16", "  ISENTO ", { "CNPJ=06157250000116", "xNome=TRANSPORTES", "IE=ISENTO" } },
        { "157250000116", "123.456.789", { "CNPJ=00157250000116", "xNome=TRANSPORTES", "IE=123456789" } },
        { "111.444.777-35", "", { "CPF=11144477735", "xNome=TRANSPORTES" } },
        { "1444777", "", { "CPF=00001444777", "xNome=TRANSPORTES" } },
    };
    for (const TCaso& c : casos) {
        // The whole carrier is replaced in each round, so nothing from the previous row remains.
        // The values are positional and must follow the order in which TTransporta declares its
        // fields.
        nfe.Transp.Transporta = TTransporta { {}, QLatin1String(c.documento), QStringLiteral("TRANSPORTES"),
            QLatin1String(c.ie), QString(), QString(), QString() };
        EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("transporta")), c.esperado) << c.documento;
    }
}

TEST(TNFeWFechamento, WithheldTransportTaxTrailersAndVolumes)
{
    TNFe nfe = DocumentoTeste(55);
    TTransp& t = nfe.Transp;
    // The city code alone opens retTransp. The amounts then come out as zeros, and the missing
    // CFOP as an empty tag with an alert.
    t.retTransp.cMunFG = 9999999;
    // Six trailers are one more than the limit of 5 that the alert names.
    for (int i = 0; i < 6; ++i)
        t.Reboque.Add() = TreboqueCollectionItem { {}, QStringLiteral("ABC1D23"), QStringLiteral("SP"), QString() };
    // XX is not a state, so this one trailer raises the single X24 alert that is later used to
    // check the order of alerts.
    t.Reboque[0].UF = QStringLiteral("XX");
    // A volume quantity of zero is still written, whereas the empty texts and the zero that
    // follows the 1.5 leave no tag. Weights have three decimals.
    t.Vol.Add() = TVolCollectionItem { {}, 0, QStringLiteral("CAIXA"), {}, {}, 1.5, 0, {} };
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("retTransp")),
        (QStringList { "vServ=0.00", "vBCRet=0.00", "pICMSRet=0.00", "vICMSRet=0.00", "CFOP=", "cMunFG=9999999" }));
    // The filter keeps just the alerts about a missing value, so another kind of alert on the same
    // CFOP would not change the count.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("X16"), QStringLiteral("CFOP"))
                  .filter(QStringLiteral("Nenhum valor"))
                  .size(),
        1);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("reboque")), 6);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("vol")), (QStringList { "qVol=0", "esp=CAIXA", "pesoL=1.500" }));
    // The trailers' limit is alerted before they are written, ahead of what a trailer raises.
    const QStringList reboque = AlertasDe(e.Alertas, QStringLiteral("X22"), QStringLiteral("reboque"));
    const QStringList uf = AlertasDe(e.Alertas, QStringLiteral("X24"), QStringLiteral("UF"));
    // ASSERT ends the test here if a list has the wrong size, because first() below must not be
    // called on an empty list.
    ASSERT_EQ(reboque.size(), 1);
    ASSERT_EQ(uf.size(), 1);
    EXPECT_EQ(
        reboque.first(), QStringLiteral("TAG:<transp> ID:X22/reboque(Reboque) - ") + kMaximo + QStringLiteral("5."));
    // Alerts are kept in the order they were raised, so the smaller index belongs to the earlier
    // one.
    EXPECT_LT(e.Alertas.indexOf(reboque.first()), e.Alertas.indexOf(uf.first()));
}

TEST(TNFeWFechamento, InvoiceAndInstalments)
{
    TNFe nfe = DocumentoTeste(55);
    // The invoice number alone opens fat, and by default its three amounts are written even at
    // zero.
    nfe.Cobr.Fat.nFat = QStringLiteral("FAT-9");
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("fat")),
        (QStringList { "nFat=FAT-9", "vOrig=0.00", "vDesc=0.00", "vLiq=0.00" }));
    // The callback receives the writer before the document is written. With the option off, the
    // zero amounts are omitted and just the number remains.
    EXPECT_EQ(Filhos(Escreve(nfe, [](TNFeW& w) { w.Opcoes.CamposFatObrigatorios = false; }).Xml, QStringLiteral("fat")),
        QStringList { QStringLiteral("nFat=FAT-9") });

    // Instalments without an invoice; in layout 4.00 number and due date are mandatory.
    nfe.Cobr.Fat = TFat();
    nfe.Cobr.Dup.Add().vDup = 20.97;
    TEscrita e = Escreve(nfe);
    // The invoice was reset above, so cobr must hold the instalment and no empty fat.
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("cobr")), QStringList { QStringLiteral("dup") });
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("dup")), (QStringList { "nDup=", "dVenc=", "vDup=20.97" }));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("Y08"), QStringLiteral("nDup")).size(), 1);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("Y09"), QStringLiteral("dVenc")).size(), 1);
    // The same instalment in layout 3.10 omits the empty number and due date instead of writing
    // empty tags.
    nfe.infNFe.Versao = 3.10;
    EXPECT_EQ(Filhos(Escreve(nfe).Xml, QStringLiteral("dup")), QStringList { QStringLiteral("vDup=20.97") });
}

TEST(TNFeWFechamento, PaymentsOfLayout400)
{
    TNFe nfe = DocumentoTeste(65);
    // The prepared document already has payments; they are removed so that the positions checked
    // below are those added here.
    nfe.pag.Clear();
    // No form of payment is set on this item, and it comes out as tPag=01. Each payment is filled
    // in completely before the next Add, so no reference is used after the list has grown.
    TpagCollectionItem& dinheiro = nfe.pag.Add();
    dinheiro.indPag = TnfIndicadorPagamento::ipVista;
    dinheiro.vPag = 50;
    // The change belongs to the payment list, not to one payment, and is written once after the
    // last detPag.
    nfe.pag.vTroco = 10;
    TpagCollectionItem& cartao = nfe.pag.Add();
    cartao.tPag = TnfFormaPagamento::fpCartaoDebito;
    cartao.vPag = 5;
    // The integration type alone opens the card group, which then contains nothing else.
    cartao.tpIntegra = TtpIntegra::tiPagNaoIntegrado;
    TpagCollectionItem& pix = nfe.pag.Add();
    pix.tPag = TnfFormaPagamento::fpPagamentoInstantaneo;
    pix.vPag = 1;
    // Giving the state of the payment makes the matching CNPJPag expected: it is written empty and
    // alerted under YA03c.
    pix.UFPag = QStringLiteral("SP");
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("pag")), (QStringList { "detPag", "detPag", "detPag", "vTroco" }));
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("detPag")), (QStringList { "indPag=0", "tPag=01", "vPag=50.00" }));
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("card")), QStringList { QStringLiteral("tpIntegra=2") });
    EXPECT_EQ(
        Filhos(e.Xml, QStringLiteral("detPag"), 2), (QStringList { "tPag=17", "vPag=1.00", "CNPJPag=", "UFPag=SP" }));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("YA03c"), QStringLiteral("CNPJPag")).size(), 1);
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("pag")).last(), QStringLiteral("vTroco=10.00"));

    // Beyond the limit every payment is still written.
    while (nfe.pag.Count() < 101)
        nfe.pag.Add() = nfe.pag[0];
    const TEscrita muitos = Escreve(nfe);
    EXPECT_EQ(Conta(muitos.Xml, QStringLiteral("detPag")), 101);
    // The alert has an empty tag and an empty description, hence "TAG: " followed directly by the
    // ID and the bare parentheses.
    EXPECT_EQ(AlertasDe(muitos.Alertas, QStringLiteral("YA01"), QStringLiteral("pag")),
        QStringList { QStringLiteral("TAG: ID:YA01/pag() - ") + kMaximo + QStringLiteral("100.") });
}

TEST(TNFeWFechamento, PaymentsBeforeLayout400)
{
    TNFe nfce = DocumentoTeste(65);
    nfce.infNFe.Versao = 3.10;
    const QString xml = Escreve(nfce).Xml;
    // Before 4.00 each payment has a pag of its own, so the two payments give two groups, with
    // neither detPag nor change.
    EXPECT_EQ(Conta(xml, QStringLiteral("pag")), 2);
    EXPECT_EQ(Conta(xml, QStringLiteral("detPag")), 0);
    EXPECT_EQ(Conta(xml, QStringLiteral("vTroco")), 0);
    // Index 1 selects the second pag of the document, the one paid by card.
    EXPECT_EQ(Tags(xml, QStringLiteral("pag"), 1), (QStringList { "tPag", "vPag", "card" }));
    EXPECT_EQ(Conta(xml, QStringLiteral("infRespTec")), 0);
    TNFe nfe = DocumentoTeste(55);
    nfe.infNFe.Versao = 3.10;
    // In layout 3.10 the payments belong to the NFC-e; a model 55 document writes none.
    EXPECT_EQ(Conta(Escreve(nfe).Xml, QStringLiteral("pag")), 0);
}

TEST(TNFeWFechamento, TechnicalResponsibleWithTheHashOfItsCodeOnly)
{
    TNFe nfe = DocumentoTeste(65);
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    // An identifier without its code is not enough: both idCSRT and hashCSRT stay out.
    QString xml = Escreve(nfe, [](TNFeW& w) { w.IdCSRT = 1; }).Xml;
    EXPECT_EQ(Tags(xml, QStringLiteral("infRespTec")), (QStringList { "CNPJ", "xContato", "email", "fone" }));
    xml = Escreve(nfe, [&csrt](TNFeW& w) {
        w.IdCSRT = 1;
        w.CSRT = csrt;
    }).Xml;
    const QStringList resp = Filhos(xml, QStringLiteral("infRespTec"));
    // The identifier is filled up to two digits, so 1 is written as 01.
    EXPECT_EQ(resp.value(4), QStringLiteral("idCSRT=01"));
    // The hash is computed from the code and the document's ID without its first three characters.
    // Taking the whole ID would give a different hash.
    EXPECT_EQ(resp.value(5), QStringLiteral("hashCSRT=") + CalcularHashCSRT(csrt, nfe.infNFe.ID.mid(3)));
    // The code itself must not reach the XML; the hash stands in for it.
    EXPECT_FALSE(xml.contains(csrt));
    // Without a CNPJ the whole group is dropped, although the contact data are still there.
    nfe.infRespTec.CNPJ.clear();
    EXPECT_EQ(Conta(Escreve(nfe).Xml, QStringLiteral("infRespTec")), 0);
}

TEST(TNFeWFechamento, AdditionalDataObservationsAndProcesses)
{
    TNFe nfe = DocumentoTeste(55);
    TInfAdic& a = nfe.InfAdic;
    // The two kinds of observation treat the name differently: obsCont keeps the surrounding
    // spaces in its attribute, obsFisco trims them.
    a.obsCont.Add() = TobsContCollectionItem { {}, QStringLiteral("  Vendedor "), QStringLiteral("JOAO") };
    // An observation without a field name is still written, and raises one alert.
    a.obsCont.Add() = TobsContCollectionItem { {}, QString(), QStringLiteral("SEM CAMPO") };
    a.obsFisco.Add() = TobsFiscoCollectionItem { {}, QStringLiteral("  Processo "), QStringLiteral("123") };
    a.procRef.Add() = TprocRefCollectionItem { {}, QStringLiteral("P-1"), TnfIndicadorProcesso::ipJusticaFederal,
        TtpAto::taTermoAcordo };
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<obsCont xCampo=\"  Vendedor \"><xTexto>JOAO</xTexto></obsCont>")));
    EXPECT_TRUE(e.Xml.contains(QStringLiteral("<obsFisco xCampo=\"Processo\"><xTexto>123</xTexto></obsFisco>")));
    // This ID is spelled with the letter O, unlike the Z04 below with a zero. The search text has
    // to match the alert as it is.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("ZO5"), QStringLiteral("xCampo")).size(), 1);
    // The act type set above leaves no tag here; the process group has just its number and its
    // origin.
    EXPECT_EQ(Filhos(e.Xml, QStringLiteral("procRef")), (QStringList { "nProc=P-1", "indProc=1" }));

    // Ten copies join the two existing observations. All 12 are written, and exceeding the limit
    // raises one alert rather than one for each extra item.
    for (int i = 0; i < 10; ++i)
        a.obsCont.Add() = a.obsCont[0];
    const TEscrita muitas = Escreve(nfe);
    EXPECT_EQ(Conta(muitas.Xml, QStringLiteral("obsCont")), 12);
    EXPECT_EQ(AlertasDe(muitas.Alertas, QStringLiteral("Z04"), QStringLiteral("obsCont")).size(), 1);
}

TEST(TNFeWFechamento, ExportPurchaseAndCaneByLayout)
{
    TNFe nfe = DocumentoTeste(55);
    nfe.exporta.UFembarq = QStringLiteral("SP");
    nfe.compra.xCont = QStringLiteral("CONTRATO-9");
    QString xml = Escreve(nfe).Xml;
    // UFembarq has no place in layout 4.00, so setting it alone does not open exporta.
    EXPECT_EQ(Conta(xml, QStringLiteral("exporta")), 0);
    EXPECT_EQ(Filhos(xml, QStringLiteral("compra")), QStringList { QStringLiteral("xCont=CONTRATO-9") });
    // Layout 3.00 does use the older pair of fields, and the same document now writes the group.
    nfe.infNFe.Versao = 3.00;
    nfe.exporta.xLocEmbarq = QStringLiteral("SANTOS");
    EXPECT_EQ(
        Filhos(Escreve(nfe).Xml, QStringLiteral("exporta")), (QStringList { "UFEmbarq=SP", "xLocEmbarq=SANTOS" }));

    nfe.infNFe.Versao = 4.00;
    // XX is not a state and is alerted under ZA02.
    nfe.exporta.UFSaidaPais = QStringLiteral("XX");
    nfe.exporta.xLocExporta = QStringLiteral("PORTO");
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("ZA02"), QStringLiteral("UFSaidaPais")).size(), 1);

    nfe.cana.safra = QStringLiteral("2026");
    // The day becomes an attribute and the quantity has ten decimals, so 0.5 is written as
    // 0.5000000000.
    nfe.cana.fordia.Add() = TForDiaCollectionItem { {}, 5, 0.5 };
    xml = Escreve(nfe).Xml;
    EXPECT_TRUE(xml.contains(QStringLiteral("<forDia dia=\"5\"><qtde>0.5000000000</qtde></forDia>")));
    // The quantities and values after forDia are written although the test sets none of them.
    EXPECT_EQ(Tags(xml, QStringLiteral("cana")),
        (QStringList { "safra", "forDia", "qTotMes", "qTotAnt", "qTotGer", "vFor", "vTotDed", "vLiqFor" }));
}

} // namespace
