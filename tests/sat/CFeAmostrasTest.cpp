// The signed samples a SAT issued (a 0.08 sale and a 0.07 cancellation): read into the model,
// written back in full form they are the same XML, and their signatures still verify.

#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TCFeCancW.h"
#include "sat/TCFeW.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// The access key as the model holds it, 44 digits without the "CFe" prefix that the XML puts
// before it. It contains the serial 900023870 and the number 000048 that the first test also reads
// from their own fields.
const QString kChaveVenda = QStringLiteral("35210814200166000166599000238700000482452078");

// The document written and the sample, both saved, are the same XML in canonical form, and the
// written one's signature verifies.
void EsperaMesmoXmlAssinado(const QString& nome, const QByteArray& escrito, const QByteArray& amostra)
{
    // Both documents go to files because the canonical form and the signature check work from
    // paths. The prefix on the sample's name keeps the two from overwriting each other.
    const QString caminhoEscrito = GravaArtefatoCFe(nome, escrito);
    const QString caminhoAmostra = GravaArtefatoCFe(QStringLiteral("amostra-") + nome, amostra);
    const QByteArray canonicoAmostra = CanonicoXmllint(caminhoAmostra);
    // If canonicalisation failed for both files, two empty results would compare equal, so an
    // empty one stops the check here.
    ASSERT_FALSE(canonicoAmostra.isEmpty());
    EXPECT_EQ(CanonicoXmllint(caminhoEscrito), canonicoAmostra);
    // The untouched sample is verified as well: if it fails, the fault lies in the verification or
    // its setup and not in what the writer produced.
    EXPECT_EQ(ErroAssinaturaCFe(caminhoAmostra), QString());
    EXPECT_EQ(ErroAssinaturaCFe(caminhoEscrito), QString());
}

} // namespace

TEST(CFeAmostras, VendaLidaGuardaBytesEPreencheOModelo)
{
    const QByteArray amostra = AmostraCFe(kVendaAutorizada);
    ASSERT_FALSE(amostra.isEmpty());
    TCFe cfe;
    cfe.SetXMLString(amostra);

    // Before anything is generated, the model gives back the very bytes it read. This is stricter
    // than the canonical comparison, since spacing counts too.
    EXPECT_EQ(cfe.AsXMLString(), amostra);
    EXPECT_EQ(cfe.infCFe.ID, kChaveVenda);
    EXPECT_EQ(cfe.infCFe.versao, TCurrency(0.08));
    EXPECT_EQ(cfe.infCFe.versaoSB, 30014);
    EXPECT_EQ(cfe.ide.nserieSAT, 900023870);
    EXPECT_EQ(cfe.ide.nCFe, 48);
    // The date comes with a midnight time; the time of day is kept apart in hEmi.
    EXPECT_EQ(cfe.ide.dEmi(), QDateTime(QDate(2021, 8, 12), QTime(0, 0)));
    EXPECT_EQ(cfe.ide.hEmi(), QTime(15, 45, 40));
    EXPECT_EQ(cfe.ide.numeroCaixa, 2);
    EXPECT_EQ(cfe.ide.assinaturaQRCODE.size(), 344);
    EXPECT_EQ(cfe.Emit.cRegTrib, TnfRegTrib::RTRegimeNormal);
    EXPECT_EQ(cfe.Emit.cRegTribISSQN, TnfRegTribISSQN::RTISSMicroempresaMunicipal);
    ASSERT_EQ(cfe.Det.Count(), 1);
    const TCFe::TDetCollectionItem& item = cfe.Det[0];
    EXPECT_EQ(item.nItem, 1);
    EXPECT_EQ(item.Prod.CEST, QStringLiteral("0202400"));
    EXPECT_EQ(item.Prod.vItem, TCurrency(3.40));
    // An issuer under the normal regime uses CST, so CSOSN must stay at its empty value and not
    // fall on a real code.
    EXPECT_EQ(item.Imposto.ICMS.CST, TnfCSTIcms::cst00);
    EXPECT_EQ(item.Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosnVazio);
    EXPECT_EQ(item.Imposto.ICMS.vICMS, TCurrency(0.14));
    // The PIS base is the item value less its ICMS: 3.40 - 0.14 = 3.26.
    EXPECT_EQ(item.Imposto.PIS.vBC, TCurrency(3.26));
    EXPECT_EQ(cfe.Total.vCFe, TCurrency(3.40));
    EXPECT_EQ(cfe.Total.ICMSTot.vICMS, TCurrency(0.14));
    ASSERT_EQ(cfe.Pagto.Count(), 1);
    EXPECT_EQ(cfe.Pagto[0].cMP, TnfCodigoMP::mpDinheiro);
    // In this 0.08 sale the observations sit directly in the document and the list inside InfAdic
    // stays empty; in the 0.07 cancellation below they are in InfAdic.
    ASSERT_EQ(cfe.obsFisco.Count(), 1);
    EXPECT_EQ(cfe.obsFisco[0].xCampo, QStringLiteral("04.04.05.04"));
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 0);
    EXPECT_EQ(cfe.signature.URI, QStringLiteral("#CFe") + kChaveVenda);
    EXPECT_FALSE(cfe.signature.DigestValue.isEmpty());
    EXPECT_EQ(TCFeW(&cfe).ObterNomeArquivo(), kChaveVenda + QStringLiteral("-cfe.xml"));

    // A document the SAT completed clears the model first: reading it twice doubles nothing.
    cfe.SetXMLString(amostra);
    EXPECT_EQ(cfe.Det.Count(), 1);
    EXPECT_EQ(cfe.Pagto.Count(), 1);
    EXPECT_EQ(cfe.obsFisco.Count(), 1);
}

TEST(CFeAmostras, VendaEscritaDeNovoEhOMesmoXmlEAAssinaturaConfere)
{
    const QByteArray amostra = AmostraCFe(kVendaAutorizada);
    TCFe cfe;
    cfe.SetXMLString(amostra);
    const QByteArray completo = cfe.GerarXML(false);
    EXPECT_TRUE(completo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe "));
    // Generating replaces the stored original, which held the text read until then.
    EXPECT_EQ(cfe.XMLOriginal(), completo);
    EsperaMesmoXmlAssinado(kChaveVenda + QStringLiteral("-cfe.xml"), completo, amostra);
}

TEST(CFeAmostras, AssinaturaNaoConfereQuandoOTextoMuda)
{
    // The judge itself: a changed value breaks the digest.
    TCFe cfe;
    cfe.SetXMLString(AmostraCFe(kVendaAutorizada));
    // One cent more than the signed 3.40. The signature read from the sample is written along with
    // its old digest, which no longer fits the content.
    cfe.Total.vCFe = TCurrency(3.41);
    const QString caminho = GravaArtefatoCFe(QStringLiteral("adulterado-cfe.xml"), cfe.GerarXML(false));
    EXPECT_NE(ErroAssinaturaCFe(caminho), QString());
}

TEST(CFeAmostras, CancelamentoLidoEEscritoDeNovoEhOMesmoXmlEAAssinaturaConfere)
{
    const QByteArray amostra = AmostraCFe(kCancelamento);
    ASSERT_FALSE(amostra.isEmpty());
    TCFeCanc canc;
    canc.SetXMLString(amostra);
    EXPECT_EQ(canc.AsXMLString(), amostra);
    // The cancellation has its own key, held without the prefix, while chCanc names the cancelled
    // sale with "CFe" in front. The two must not be swapped, nor their prefixes made alike.
    EXPECT_EQ(canc.infCFe.ID, QStringLiteral("35210814200166000166599000238290000408855230"));
    EXPECT_EQ(canc.infCFe.chCanc, QStringLiteral("CFe35210814200166000166599000238290000391066135"));
    EXPECT_EQ(canc.infCFe.versao, TCurrency(0.07));
    // Two times six seconds apart, one in infCFe and one in ide; as they differ, a reader that
    // filled both from one element would fail here.
    EXPECT_EQ(canc.infCFe.hEmi(), QTime(12, 0, 30));
    EXPECT_EQ(canc.ide.hEmi(), QTime(12, 0, 36));
    EXPECT_EQ(canc.ide.nCFe, 40);
    EXPECT_EQ(canc.Emit.xNome, QStringLiteral("ELGIN INDUSTRIAL DA AMAZONIA LTDA"));
    EXPECT_EQ(canc.Total.vCFe, TCurrency(1.85));
    ASSERT_EQ(canc.InfAdic.obsFisco.Count(), 1);
    EXPECT_EQ(TCFeCancW(&canc).ObterNomeArquivo(),
        QStringLiteral("35210814200166000166599000238290000408855230-can-cfe.xml"));

    // As with the sale, a second read must replace the lists and not append to them.
    canc.SetXMLString(amostra);
    EXPECT_EQ(canc.InfAdic.obsFisco.Count(), 1);

    const QByteArray completo = canc.GerarXML(false);
    EsperaMesmoXmlAssinado(TCFeCancW(&canc).ObterNomeArquivo(), completo, amostra);
}
