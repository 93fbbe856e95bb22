// The CF-e read from an ini text or file.

#include "platform/security/EVEZuException.h"
#include "sat/TCFe.h"
#include "tests/support/ImpressaoQt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A sale with deliberate variety: a comma and a point as decimal separators, long and short key
// names, and two sections for the same payment. Produto003 comes after the end mark and must not
// be read. The keys left out matter as much, as the test checks what the reader puts in their
// place.
const QString kVenda = QStringLiteral(
    "[infCFe]\nversao=0.08\n"
    "[Identificacao]\nCNPJ=16716114000172\nsignAC=assinatura\nnumeroCaixa=2\ndhEmi=05/03/2024 14:30:15\n"
    "[Emitente]\nUF=SP\nCNPJ=14200166000166\nRazao=Loja\nIE=111111111111\nNumero=5\n"
    "[Destinatario]\nCPF=12345678909\n"
    "[Produto001]\nCodigo=10\nDescricao=Arroz\nQuantidade=2,5\nValorUnitario=4.30\nCFOP=5102\n"
    "[OBSFISCODET001001]\nxCampoDet=c1\nxTextoDet=t1\n"
    "[ICMS001]\nCSOSN=102\n"
    "[PIS001]\nCST=49\n"
    "[ISSQN001]\ncNatOp=1\n"
    "[Produto002]\ncProd=FIM\n"
    "[Produto003]\nCodigo=30\n"
    "[Total]\nvPIS=1.50\nvTroco=0.70\n"
    "[ISSQNtot]\nValorPISISSST=0.30\n"
    "[pag001]\nvMP=10\n"
    "[Pagto001]\ncMP=03\nvMP=11.50\ncAut=77\n"
    "[ObsFisco001]\nCampo=xc\nTexto=xt\n"
    "[DadosAdicionais]\nComplemento=Obrigado\n");

} // namespace

TEST(CFeIni, VendaDescritaEmIni)
{
    TCFe cfe;
    ASSERT_TRUE(cfe.LoadFromIni(kVenda));
    EXPECT_EQ(cfe.infCFe.versaoDadosEnt, TCurrency(0.08));
    // No section gives this code: it follows from the issuer's UF=SP.
    EXPECT_EQ(cfe.ide.cUF, 35);
    EXPECT_EQ(cfe.ide.numeroCaixa, 2);
    // A single dhEmi, day before month, fills both the date and the time.
    EXPECT_EQ(cfe.ide.Emissao(), QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("Loja"));
    EXPECT_EQ(cfe.Emit.EnderEmit.nro, QStringLiteral("5"));
    EXPECT_EQ(cfe.Dest.CNPJCPF, QStringLiteral("12345678909"));
    ASSERT_EQ(cfe.Det.Count(), 1); // Produto002 "FIM" ends the list
    const TCFe::TDetCollectionItem& item = cfe.Det[0];
    EXPECT_EQ(item.nItem, 1);
    EXPECT_EQ(item.Prod.cProd, QStringLiteral("10"));
    // "2,5" and, in the next check, "4.30" are both read as decimals.
    EXPECT_EQ(item.Prod.qCom, TCurrency(2.5));
    EXPECT_DOUBLE_EQ(item.Prod.vUnCom, 4.3);
    ASSERT_EQ(item.Prod.obsFiscoDet.Count(), 1);
    // The ICMS section has CSOSN alone, and the missing CST reads as cst00, not as an empty value.
    EXPECT_EQ(item.Imposto.ICMS.CST, TnfCSTIcms::cst00);
    EXPECT_EQ(item.Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosn102);
    EXPECT_EQ(item.Imposto.PIS.CST, TnfCstPis::pis49);
    // The ISSQN section does not have this key either; the reader then takes iiSim.
    EXPECT_EQ(item.Imposto.ISSQN.indIncFisc, TnfindIncentivo::iiSim);
    // The single vPIS=1.50 of [Total] serves both totals, as [ISSQNtot] has no value of its own
    // for it.
    EXPECT_EQ(cfe.Total.ICMSTot.vPIS, TCurrency(1.5));
    EXPECT_EQ(cfe.Total.ISSQNtot.vPIS, TCurrency(1.5));
    EXPECT_EQ(cfe.Total.ISSQNtot.vPISST, TCurrency(0.3));
    // A value given nowhere reads as zero.
    EXPECT_EQ(cfe.Total.ISSQNtot.vCOFINSST, TCurrency());
    EXPECT_EQ(cfe.Pagto.vTroco, TCurrency(0.7));
    // [pag001] and [Pagto001] describe the same payment, not two. The second one is used: 11.50,
    // not 10.
    ASSERT_EQ(cfe.Pagto.Count(), 1);
    EXPECT_EQ(cfe.Pagto[0].cMP, TnfCodigoMP::mpCartaodeCredito);
    EXPECT_EQ(cfe.Pagto[0].vMP, TCurrency(11.5));
    EXPECT_TRUE(cfe.Pagto[0].cAut.isEmpty()); // read from 0.09 on
    EXPECT_EQ(cfe.obsFisco.Count(), 1);
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 0);
    EXPECT_EQ(cfe.InfAdic.infCpl, QStringLiteral("Obrigado"));

    // Not cleared first: a second load appends.
    ASSERT_TRUE(cfe.LoadFromIni(kVenda));
    EXPECT_EQ(cfe.Det.Count(), 2);
    EXPECT_EQ(cfe.Pagto.Count(), 2);
}

TEST(CFeIni, ChavesAlternativasELeiautes)
{
    TCFe cfe;
    // With both documents present the CNPJ is kept, not the CPF. Date and time come from separate
    // keys this time, and [pag001] is read because there is no [Pagto001].
    ASSERT_TRUE(cfe.LoadFromIni(QStringLiteral("[infCFe]\nversao=0.07\n[Destinatario]\nCPF=12345678909\n"
                                               "CNPJ=14200166000166\n[Identificacao]\ndEmi=05/03/2024\nhEmi=09:15:00\n"
                                               "[pag001]\ncMP=04\ncAut=1\n[ObsFisco001]\nxCampo=c\nxTexto=t\n")));
    EXPECT_EQ(cfe.Dest.CNPJCPF, QStringLiteral("14200166000166"));
    EXPECT_EQ(cfe.ide.Emissao(), QDateTime(QDate(2024, 3, 5), QTime(9, 15)));
    EXPECT_EQ(cfe.Pagto[0].cMP, TnfCodigoMP::mpCartaodeDebito);
    EXPECT_TRUE(cfe.Pagto[0].cAut.isEmpty());
    // For layout 0.07 the observations go to InfAdic, where 0.08 puts them directly in the
    // document.
    EXPECT_EQ(cfe.InfAdic.obsFisco.Count(), 1);
    EXPECT_EQ(cfe.obsFisco.Count(), 0);
    EXPECT_EQ(cfe.Det.Count(), 0);

    // "\x" escapes stand for characters.
    TCFe escapado;
    // \x0A becomes the line break that separates section from key, and \x26 becomes "&". ZZ is no
    // hexadecimal number, so that escape vanishes and "A&B" remains.
    ASSERT_TRUE(escapado.LoadFromIni(QStringLiteral("[Emitente]\\x0ARazao=A\\x26B\\xZZ\n")));
    EXPECT_EQ(escapado.Emit.xNome, QStringLiteral("A&B"));
}

TEST(CFeIni, ErrosDaFonteEDosValores)
{
    TCFe cfe;
    cfe.Emit.xNome = QStringLiteral("Loja");
    // A value that does not read clears the model and gives false.
    EXPECT_FALSE(cfe.LoadFromIni(QStringLiteral("[Identificacao]\ndEmi=31/02/2024\n")));
    EXPECT_TRUE(cfe.Emit.xNome.isEmpty());

    // Gives the message of the exception, or an empty text if none was thrown. A source that
    // cannot be used throws, unlike a bad value, which gives false.
    const auto mensagem = [&](const QString& fonte) {
        try {
            cfe.LoadFromIni(fonte);
        } catch (const EVEZuException& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    // Empty text, lines without any ini content and 255 letters in a row are refused as ini text.
    // The path below is taken for a file name, so its message names the file.
    EXPECT_EQ(mensagem(QString()), QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(mensagem(QStringLiteral("a\nb")), QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(mensagem(QString(255, 'a')), QStringLiteral("String INI informada não é válida."));
    EXPECT_EQ(mensagem(QStringLiteral("/nao/existe.ini")), QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));

    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("venda.ini")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[Produto001]\r\nCodigo=1\r\n");
    // Closing writes out what is buffered; loading by name before that could find an empty file.
    // The lines end in CR LF, which must not end up in the values or section names.
    arquivo.close();
    ASSERT_TRUE(cfe.LoadFromIni(arquivo.fileName()));
    EXPECT_EQ(cfe.Det.Count(), 1);
}
