// The product group: the codes the writer fills in or checks, the homologation description, the
// layout-4.00 fields and their gates, the detail groups' own rules and their occurrence limits.

#include "tests/fiscal/services/TNFeWTeste.h"

#include <gtest/gtest.h>

using namespace TNFeWTeste;

namespace {

// The tests build a sample document, alter the product fields of an item, write it through Escreve
// and compare the resulting children, their order and the alerts with literal expectations.
// Escreve takes the tree by reference and the writer can store values back in it, so several
// writes in one test act on the same, already altered document. Changing infNFe.Versao between
// writes shows what a layout adds, drops or formats differently. Positions matter as much as
// presence: in `prod`, indexes 0 to 2 end with xProd, and NCM stands at 3.
TNFe NFe55()
{
    return DocumentoTeste(55);
}

TEST(TNFeWProduto, BlankBarcodesBecomeSemGtinInTheDocumentFromLayout400)
{
    TNFe nfe = NFe55();
    nfe.Det[0].Prod.cEAN = QStringLiteral("   ");
    nfe.Det[0].Prod.cEANTrib.clear();
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    const QStringList prod = Filhos(e.Xml, QStringLiteral("prod"));
    EXPECT_TRUE(prod.contains(QStringLiteral("cEAN=SEM GTIN")));
    EXPECT_TRUE(prod.contains(QStringLiteral("cEANTrib=SEM GTIN")));
    // The filled-in code is stored in the caller's tree too, not just in the XML, so a later write
    // of the same document no longer sees a blank.
    EXPECT_EQ(nfe.Det[0].Prod.cEAN, QStringLiteral("SEM GTIN"));
    EXPECT_EQ(nfe.Det[0].Prod.cEANTrib, QStringLiteral("SEM GTIN"));

    // Before 4.00 a blank code stays blank.
    TNFe antiga = NFe55();
    // A new document is needed here: the first one already holds SEM GTIN and could not show the
    // blank case.
    antiga.infNFe.Versao = 3.10;
    antiga.Det[0].Prod.cEAN.clear();
    EXPECT_TRUE(Filhos(Escreve(antiga).Xml, QStringLiteral("prod")).contains(QStringLiteral("cEAN=")));
}

TEST(TNFeWProduto, WrongGtinIsWrittenAsItStandsWithTheReason)
{
    TNFe nfe = NFe55();
    // Only the check digit is wrong: 789100010010 weighted 1, 3, 1, 3... sums to 47, which calls
    // for 3, while the code ends in 4.
    nfe.Det[0].Prod.cEAN = QStringLiteral("7891000100104");
    // The ninth character is a letter, so this code fails for its content although it has the 13
    // characters of a GTIN-13.
    nfe.Det[0].Prod.cEANTrib = QStringLiteral("78910001A0103");
    const TEscrita e = Escreve(nfe);
    EXPECT_TRUE(Filhos(e.Xml, QStringLiteral("prod")).contains(QStringLiteral("cEAN=7891000100104")));
    // Comparing the whole list also proves that the code raises exactly one alert and that its
    // path names the item.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I03"), QStringLiteral("cEAN")),
        QStringList { QStringLiteral(
            "TAG:<det nItem=\"1\"><prod> ID:I03/cEAN(Código de Barra do Item) - Dígito verificador do GTIN "
            "inválido.") });
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I12"), QStringLiteral("cEANTrib")).size(), 1);
}

TEST(TNFeWProduto, HomologationTextOnlyOnTheFirstItemOfAnNFCe)
{
    TNFe nfce = ConstrutorNFeTeste::NFCeTeste();
    QString xml = Escreve(nfce).Xml;
    // value(2) is the xProd position; it yields an empty string when the group is missing, so the
    // check fails without an out-of-range access.
    EXPECT_EQ(Filhos(xml, QStringLiteral("prod"), 0).value(2),
        QStringLiteral("xProd=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(Filhos(xml, QStringLiteral("prod"), 1).value(2), QStringLiteral("xProd=QUEIJO MUSSARELA KG"));
    // Unlike the GTIN fill-in, the homologation text goes into the XML alone and the tree keeps
    // the real description.
    EXPECT_EQ(nfce.Det[0].Prod.xProd, QStringLiteral("REFRIGERANTE LATA 350ML"));

    nfce.Ide.tpAmb = TnfTipoAmbiente::taProducao;
    EXPECT_EQ(
        Filhos(Escreve(nfce).Xml, QStringLiteral("prod")).value(2), QStringLiteral("xProd=REFRIGERANTE LATA 350ML"));
    // This document comes from the same homologation sample, so it is the model, 55 instead of 65,
    // that keeps the description.
    TNFe nfe = NFe55();
    EXPECT_EQ(
        Filhos(Escreve(nfe).Xml, QStringLiteral("prod")).value(2), QStringLiteral("xProd=REFRIGERANTE LATA 350ML"));
}

TEST(TNFeWProduto, NcmCheck)
{
    // Expected number of alerts of each kind for one NCM, counted apart because a single value can
    // raise both.
    struct TCaso {
        const char* ncm;
        int nenhumValor;
        int invalido;
    };
    // "00" and eight digits pass, seven digits are invalid content, and an empty code is reported
    // twice: as missing and as invalid.
    for (const TCaso c :
        { TCaso { "00", 0, 0 }, TCaso { "22021000", 0, 0 }, TCaso { "1234567", 0, 1 }, TCaso { "", 1, 1 } }) {
        TNFe nfe = NFe55();
        nfe.Det[0].Prod.NCM = QLatin1String(c.ncm);
        const QStringList alertas = AlertasDe(Escreve(nfe).Alertas, QStringLiteral("I05"), QStringLiteral("NCM"));
        EXPECT_EQ(alertas.filter(QStringLiteral("Nenhum valor informado")).size(), c.nenhumValor) << c.ncm;
        EXPECT_EQ(alertas.filter(QStringLiteral("Conteúdo inválido")).size(), c.invalido) << c.ncm;
    }
}

TEST(TNFeWProduto, CestWithItsCompanionsAndTheBenefitCode)
{
    TNFe nfe = NFe55();
    // The reference stays bound to the item inside nfe, so each later change to p reaches the next
    // write.
    TProd& p = nfe.Det[0].Prod;
    p.CEST = QStringLiteral("03.001.00");
    p.indEscala = TnfIndEscala::ieNaoRelevante;
    p.CNPJFab = QStringLiteral("06157250000116");
    p.cBenef = QStringLiteral("SP800001");
    QStringList tags = Tags(Escreve(nfe).Xml, QStringLiteral("prod"));
    EXPECT_EQ(tags.mid(3, 6), (QStringList { "NCM", "CEST", "indEscala", "CNPJFab", "cBenef", "CFOP" }));
    // The dots of 03.001.00 are removed on writing, leaving the seven digits 0300100.
    EXPECT_TRUE(Filhos(Escreve(nfe).Xml, QStringLiteral("prod")).contains(QStringLiteral("CEST=0300100")));

    // indEscala and CNPJFab are still filled in, yet they disappear with the CEST; cBenef does not
    // depend on it and stays.
    p.CEST.clear();
    tags = Tags(Escreve(nfe).Xml, QStringLiteral("prod"));
    EXPECT_EQ(tags.mid(3, 3), (QStringList { "NCM", "cBenef", "CFOP" }));

    // Before 4.00 the CEST is optional and stands after the NVE codes, without its companions.
    p.CEST = QStringLiteral("0300100");
    nfe.infNFe.Versao = 3.10;
    tags = Tags(Escreve(nfe).Xml, QStringLiteral("prod"));
    // cBenef is still set as well, so its absence between CEST and CFOP shows that this layout
    // leaves it out.
    EXPECT_EQ(tags.mid(3, 3), (QStringList { "NCM", "CEST", "CFOP" }));
}

TEST(TNFeWProduto, RepeatingDetailGroupsOverTheirLimits)
{
    TNFe nfe = NFe55();
    TProd& p = nfe.Det[0].Prod;
    // The three loops go just past each limit: 9 NVE codes against 8, 5 credits against 4, and 2
    // medicines against 1.
    for (int i = 0; i < 9; ++i)
        p.NVE.Add().NVE = QStringLiteral("AB1234");
    for (int i = 0; i < 5; ++i)
        p.CredPresumido.Add() = TCredPresumidoCollectionItem { {}, QStringLiteral("SP000001"), 1.5, 1.85 };
    for (int i = 0; i < 2; ++i)
        p.med.Add() = TmedCollectionItem { {}, QStringLiteral("ISENTO"), QStringLiteral("USO HOSPITALAR"), {}, 0, {},
            {}, 9.99 };
    const TEscrita e = Escreve(nfe);
    // Going over a limit does not cut the output: every occurrence is written and the excess is
    // only reported.
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("NVE")), 9);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("gCred")), 5);
    EXPECT_EQ(Conta(e.Xml, QStringLiteral("med")), 2);
    const QString maximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
    // section(" - ", 1) drops the tag path and keeps everything after the first separator,
    // including the second " - " inside the message. Without an alert, value(0) is empty and the
    // comparison fails.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I05a"), QStringLiteral("NVE")).value(0).section(" - ", 1),
        maximo + QStringLiteral("8."));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I05g"), QStringLiteral("gCred")).value(0).section(" - ", 1),
        maximo + QStringLiteral("4."));
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("K01"), QStringLiteral("med")).value(0).section(" - ", 1),
        maximo + QStringLiteral("1."));
    // One alert per group, not one per surplus occurrence, and nothing else in the document is
    // reported.
    EXPECT_EQ(e.Alertas.size(), 3);
    // gCred follows cBenef (here absent) and the NVE codes.
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("prod")).mid(17, 2), (QStringList { "gCred", "CFOP" }));
}

TEST(TNFeWProduto, ImportDeclarationMerchantMarineFee)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    TDICollectionItem& di = nfe.Det[0].Prod.DI[0];
    di.vAFRMM = 0;
    // A fee of zero is written as 0.00 rather than skipped, as long as the transport route is the
    // one the sample comes with.
    EXPECT_TRUE(Filhos(Escreve(nfe).Xml, QStringLiteral("DI")).contains(QStringLiteral("vAFRMM=0.00")));
    di.tpViaTransp = TnfTipoViaTransp::tvRodoviaria;
    // By road the tag goes away altogether, although vAFRMM still holds the same zero.
    EXPECT_FALSE(Tags(Escreve(nfe).Xml, QStringLiteral("DI")).contains(QStringLiteral("vAFRMM")));
    // XX is no Brazilian state code, and the two-character nDraw below is refused as well; each
    // must raise its own alert.
    di.UFDesemb = QStringLiteral("XX");
    di.adi[0].nDraw = QStringLiteral("12");
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I22"), QStringLiteral("UFDesemb")).size(), 1);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I29a"), QStringLiteral("nDraw")).size(), 1);
}

TEST(TNFeWProduto, MedicineExemptCodeAndLayoutFields)
{
    TNFe nfe = NFe55();
    // Add returns a reference to the stored item, so the assignment below and the later correction
    // both change the document itself.
    TmedCollectionItem& m = nfe.Det[0].Prod.med.Add();
    m = TmedCollectionItem { {}, QStringLiteral("ISENTA"), QString(), QStringLiteral("L1"), 2,
        ConstrutorNFeTeste::Emissao(), ConstrutorNFeTeste::Emissao().addDays(365), 9.99 };
    TEscrita e = Escreve(nfe);
    // ISENTA, one letter away from the accepted ISENTO, is enough for an alert: the exemption word
    // must match exactly.
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("K01a"), QStringLiteral("cProdANVISA")).value(0).section(" - ", 1),
        QStringLiteral("Valor inválido.."));
    m.cProdANVISA = QStringLiteral("ISENTO");
    e = Escreve(nfe);
    EXPECT_TRUE(e.Ok) << e.Alertas.join('\n').toStdString();
    // The empty exemption reason gives neither a tag nor an alert, and the lot, quantity and dates
    // set above are not written in this group under 4.00.
    EXPECT_EQ(Tags(e.Xml, QStringLiteral("med")), (QStringList { "cProdANVISA", "vPMC" }));
    // The same item under 3.10 shows the reverse: lot, quantity and dates come out, the ANVISA
    // code does not, and the price stays in both.
    nfe.infNFe.Versao = 3.10;
    EXPECT_EQ(
        Tags(Escreve(nfe).Xml, QStringLiteral("med")), (QStringList { "nLote", "qLote", "dFab", "dVal", "vPMC" }));
}

TEST(TNFeWProduto, FuelGroupRules)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    TComb& c = nfe.Det[0].Prod.comb;
    c.pGLP = 100;
    c.pGNn = 0;
    c.pGNi = 12.5;
    QStringList comb = Filhos(Escreve(nfe).Xml, QStringLiteral("comb"));
    // The zero share is written too, since the group's shares go out together for this product.
    // The share of 100 has two decimals, the other two have four.
    EXPECT_EQ(comb.mid(2, 3), (QStringList { "pGLP=100.00", "pGNn=0.0000", "pGNi=12.5000" }));
    EXPECT_EQ(Tags(Escreve(nfe).Xml, QStringLiteral("comb")),
        (QStringList { "cProdANP", "descANP", "pGLP", "pGNn", "pGNi", "vPart", "CODIF", "qTemp", "UFCons", "CIDE",
            "encerrante", "pBio", "origComb" }));

    // Another product has no LPG shares; no pump without its nozzle.
    c.cProdANP = 320102001;
    // A nozzle number of zero removes the whole encerrante group, whatever its other fields hold.
    c.encerrante.nBico = 0;
    EXPECT_EQ(Tags(Escreve(nfe).Xml, QStringLiteral("comb")),
        (QStringList { "cProdANP", "descANP", "CODIF", "qTemp", "UFCons", "CIDE", "pBio", "origComb" }));
    // The ANP code decides whether the group exists: with zero, nothing of comb is written, even
    // with its other fields filled in.
    c.cProdANP = 0;
    EXPECT_EQ(Conta(Escreve(nfe).Xml, QStringLiteral("comb")), 0);

    // The first layouts: old order when ICMS values of the fuel are given.
    c.cProdANP = 320102001;
    nfe.infNFe.Versao = 1.10;
    // descANP, UFCons, pBio and origComb are still set but have no place in this layout, while
    // pMixGN and the ICMS groups appear only here.
    EXPECT_EQ(Tags(Escreve(nfe).Xml, QStringLiteral("comb")),
        (QStringList { "cProdANP", "pMixGN", "CODIF", "qTemp", "CIDE", "ICMSComb", "ICMSInter", "ICMSCons" }));
}

TEST(TNFeWProduto, NumberFormatsFollowTheLayout)
{
    TNFe nfe = NFe55();
    TProd& p = nfe.Det[0].Prod;
    p.vUnCom = 3.1234567891;
    p.qCom = 2.12345; // held with four decimals
    QStringList prod = Filhos(Escreve(nfe).Xml, QStringLiteral("prod"));
    EXPECT_TRUE(prod.contains(QStringLiteral("vUnCom=3.1234567891")));
    EXPECT_TRUE(prod.contains(QStringLiteral("qCom=2.1235")));
    EXPECT_TRUE(prod.contains(QStringLiteral("vUnTrib=3.5000000000")));
    nfe.infNFe.Versao = 1.10;
    prod = Filhos(Escreve(nfe).Xml, QStringLiteral("prod"));
    // The same unit price falls from ten decimals to four, so 3.1234567891 is rounded to 3.1235.
    EXPECT_TRUE(prod.contains(QStringLiteral("vUnCom=3.1235")));
    EXPECT_FALSE(prod.contains(QStringLiteral("indTot=1")));
}

// Each value is rounded, halves away from zero, to the decimals of its own field.
TEST(TNFeWProduto, ValuesAreRoundedToTheDecimalsOfTheirField)
{
    TNFe nfe = NFe55();
    // The second item is removed before the reference to the first is taken, leaving a document
    // with one item.
    nfe.Det.Delete(1);
    TDetCollectionItem& det = nfe.Det[0];
    // As a double, 1.005 lies slightly below its decimal value, so plain binary rounding would
    // give 1.00; the expected 1.01 requires rounding by the decimal value.
    det.Prod.vProd = 1.005;
    det.Prod.vUnCom = 1.00000000005;
    det.Prod.qTrib = 0.12345;
    // The CST and the normal tax regime set below go together: the rate is read back from the
    // ICMS00 group, which has to be written for the checks to find it.
    det.Imposto.ICMS.CST = TnfCSTIcms::cst00;
    nfe.Emit.CRT = TnfCRT::crtRegimeNormal;
    det.Imposto.ICMS.pICMS = 18.1251;
    nfe.Transp.Vol.Add().pesoL = 1.0005;
    QString xml = Escreve(nfe).Xml;
    const QStringList prod = Filhos(xml, QStringLiteral("prod"));
    EXPECT_TRUE(prod.contains(QStringLiteral("vProd=1.01")));
    EXPECT_TRUE(prod.contains(QStringLiteral("vUnCom=1.0000000001")));
    EXPECT_TRUE(prod.contains(QStringLiteral("qTrib=0.1235")));
    EXPECT_TRUE(Filhos(xml, QStringLiteral("ICMS00")).contains(QStringLiteral("pICMS=18.1251")));
    EXPECT_TRUE(Filhos(xml, QStringLiteral("vol")).contains(QStringLiteral("pesoL=1.001")));
    // Before layout 3.10 percentages have two decimals.
    nfe.infNFe.Versao = 3.00;
    xml = Escreve(nfe).Xml;
    // The unchanged 18.1251 now loses two decimals and goes up to 18.13, because what is cut off,
    // 0.0051, is more than half a cent.
    EXPECT_TRUE(Filhos(xml, QStringLiteral("ICMS00")).contains(QStringLiteral("pICMS=18.13")));
}

TEST(TNFeWProduto, VehicleTagsOfTheFirstLayout)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    const QStringList atual = Tags(Escreve(nfe).Xml, QStringLiteral("veicProd"));
    EXPECT_EQ(atual.size(), 24);
    // Checking index 5 in both layouts pins the position along with the name: the same slot holds
    // cilin here and CM3 in 1.10.
    EXPECT_EQ(atual.mid(5, 1), QStringList { QStringLiteral("cilin") });
    nfe.infNFe.Versao = 1.10;
    const QStringList antiga = Tags(Escreve(nfe).Xml, QStringLiteral("veicProd"));
    // The exact count catches a tag that slips in or out of the old layout, which the name checks
    // alone would miss.
    EXPECT_EQ(antiga.size(), 21);
    EXPECT_EQ(antiga.mid(5, 1), QStringList { QStringLiteral("CM3") });
    EXPECT_TRUE(antiga.contains(QStringLiteral("CMKG")));
}

TEST(TNFeWProduto, RecopiAndExportChecks)
{
    TNFe nfe = ConstrutorNFeTeste::NFeCompletaTeste();
    TProd& p = nfe.Det[0].Prod;
    // The value has the full twenty digits, so its length is not what raises the alert.
    p.nRECOPI = QStringLiteral("20190000000000001278");
    // The key has its 44 digits but a wrong last one: the modulo 11 sum of the first 43 is 527,
    // which leaves 10 and calls for 1, not 0.
    p.detExport[0].chNFe = QStringLiteral("43180906929383000163550010000000261000010300");
    const TEscrita e = Escreve(nfe);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("L109"), QStringLiteral("nRECOPI")).size(), 1);
    EXPECT_EQ(AlertasDe(e.Alertas, QStringLiteral("I54"), QStringLiteral("chNFe")).size(), 1);
}

} // namespace
