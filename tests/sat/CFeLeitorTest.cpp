// The CF-e reader: documents of the SAT and of the till, layouts, codes and malformed input.

#include "fiscal/model/EConvertError.h"
#include "fiscal/model/EVEZuXmlException.h"
#include "sat/TCFe.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// Feeds CF-e text to TCFe::SetXMLString and checks which model fields change, and that rejected
// text changes nothing it should keep. Documento supplies the common frame: the version goes into
// both version attributes, the body precedes the items, and a total closes the document, so
// callers must not add their own. Tests about quoting, totals, element order or bad input write
// the whole text themselves. The reader lays its values over the object it is given, so a test
// that expects exact counts starts from a new TCFe.
QByteArray Documento(const char* versao, const QByteArray& corpo, const QByteArray& itens = QByteArray())
{
    return QByteArray("<CFe><infCFe versao=\"") + versao + "\" versaoDadosEnt=\"" + versao + "\">" + corpo + itens
        + "<total><vCFe>1.00</vCFe></total></infCFe></CFe>";
}

} // namespace

TEST(CFeLeitor, FormaDaAplicacaoSeSobrepoeAoModelo)
{
    // Reading appends to the lists instead of replacing them: the item numbered 7 stays at index 0
    // and the three read ones land at 1 to 3, giving a count of 4. The one existing payment
    // likewise becomes two, with the read one at index 1.
    TCFe cfe;
    cfe.Emit.xNome = QStringLiteral("Loja do Centro");
    cfe.Det.New().nItem = 7;
    cfe.Pagto.New();
    const QByteArray xml = Documento("0.08",
        "<emit><CNPJ>14200166000166</CNPJ><xNome>  </xNome></emit><pgto><MP><cMP>03</cMP><vMP>1.00</vMP></MP></pgto>",
        "<det nItem=\"1\"><prod><cProd>1</cProd></prod></det><det nItem=\"2\"><prod><cProd>2</cProd></prod></det>"
        "<det nItem=\"3\"><prod><cProd>3</cProd><indRegra>T</indRegra></prod></det>");
    cfe.SetXMLString(xml);
    // A tag holding just blanks leaves the application's value standing, while CNPJ, empty until
    // now, takes the text read.
    EXPECT_EQ(cfe.Emit.xNome, QStringLiteral("Loja do Centro"));
    EXPECT_EQ(cfe.Emit.CNPJ, QStringLiteral("14200166000166"));
    ASSERT_EQ(cfe.Det.Count(), 4);
    EXPECT_EQ(cfe.Det[0].nItem, 7);
    EXPECT_EQ(cfe.Det[1].nItem, 1);
    EXPECT_EQ(cfe.Det[3].nItem, 3);
    EXPECT_EQ(cfe.Det[3].Prod.cProd, QStringLiteral("3"));
    EXPECT_TRUE(cfe.Det[3].Prod.EhCombustivel);
    EXPECT_FALSE(cfe.Det[1].Prod.EhCombustivel);
    ASSERT_EQ(cfe.Pagto.Count(), 2);
    EXPECT_EQ(cfe.Pagto[1].cMP, TnfCodigoMP::mpCartaodeCredito);
    EXPECT_EQ(cfe.XMLOriginal(), xml);
}

TEST(CFeLeitor, AspasSimplesEDeclaracao)
{
    TCFe cfe;
    cfe.SetXMLString("<?xml version='1.0' encoding='UTF-8'?><CFe><infCFe versao='0.08' Id='CFe123'>"
                     "<det nItem='2'><prod><xProd>P&amp;B</xProd></prod></det><total/></infCFe></CFe>");
    // The attribute value carries the prefix CFe, which the model drops: CFe123 is kept as 123.
    EXPECT_EQ(cfe.infCFe.ID, QStringLiteral("123"));
    ASSERT_EQ(cfe.Det.Count(), 1);
    EXPECT_EQ(cfe.Det[0].nItem, 2);
    EXPECT_EQ(cfe.Det[0].Prod.xProd, QStringLiteral("P&B"));
}

TEST(CFeLeitor, ObservacoesEGruposPorLeiaute)
{
    const QByteArray obs = "<obsFisco xCampo=\"c1\"><xTexto>t1</xTexto></obsFisco>";
    const QByteArray item = "<det nItem=\"1\"><prod><CEST>0202400</CEST></prod><imposto><ICMS><ICMSSN102><Orig>0</Orig>"
                            "<CSOSN>102</CSOSN></ICMSSN102></ICMS></imposto></det>";
    const QByteArray pgto = "<pgto><MP><cMP>04</cMP><vMP>1.00</vMP><cAut>999</cAut></MP></pgto>";

    TCFe v07;
    v07.SetXMLString(Documento("0.07", pgto + "<infAdic>" + obs + "</infAdic>", item));
    // In layout 0.07 the observation sits inside infAdic and shows up in both lists, so code that
    // reads cfe.obsFisco finds it in either position.
    EXPECT_EQ(v07.InfAdic.obsFisco.Count(), 1);
    ASSERT_EQ(v07.obsFisco.Count(), 1);
    EXPECT_EQ(v07.obsFisco[0].xTexto, QStringLiteral("t1"));
    // CEST and cAut are in the text, but under 0.07 they stay unread; the same item and payment
    // under 0.09 give 0202400 and 999.
    EXPECT_TRUE(v07.Det[0].Prod.CEST.isEmpty());
    EXPECT_TRUE(v07.Pagto[0].cAut.isEmpty());
    EXPECT_EQ(v07.Det[0].Imposto.ICMS.CST, TnfCSTIcms::cstVazio);
    EXPECT_EQ(v07.Det[0].Imposto.ICMS.CSOSN, TnfCSOSNIcms::csosn102);

    // 0.08: observations directly in infCFe; 0.09: cAut read.
    TCFe v08;
    // Documento would put its total last, so this text is written out to place obsFisco after it.
    v08.SetXMLString(QByteArray("<CFe><infCFe versao=\"0.09\">") + item + pgto + "<total/>" + obs + "</infCFe></CFe>");
    EXPECT_EQ(v08.InfAdic.obsFisco.Count(), 0);
    EXPECT_EQ(v08.obsFisco.Count(), 1);
    EXPECT_EQ(v08.Det[0].Prod.CEST, QStringLiteral("0202400"));
    EXPECT_EQ(v08.Pagto[0].cAut, QStringLiteral("999"));
}

TEST(CFeLeitor, TotaisDoIssqnSaoValoresSeparados)
{
    TCFe cfe;
    // Four different amounts make a swapped or summed field visible, and the comma in 3,00 has to
    // read as a decimal mark just like the point.
    cfe.SetXMLString("<CFe><infCFe><total><ISSQNtot><vPIS>1.00</vPIS><vPISST>2.00</vPISST><vCOFINS>3,00</vCOFINS>"
                     "<vCOFINSST>4.00</vCOFINSST></ISSQNtot></total></infCFe></CFe>");
    EXPECT_EQ(cfe.Total.ISSQNtot.vPIS, TCurrency(1));
    EXPECT_EQ(cfe.Total.ISSQNtot.vPISST, TCurrency(2));
    EXPECT_EQ(cfe.Total.ISSQNtot.vCOFINS, TCurrency(3));
    EXPECT_EQ(cfe.Total.ISSQNtot.vCOFINSST, TCurrency(4));
}

TEST(CFeLeitor, EntradaMalformadaERecusada)
{
    TCFe cfe;
    cfe.SetXMLString(AmostraCFe(kVendaAutorizada));
    const QByteArray anterior = cfe.XMLOriginal();
    struct Caso {
        const char* nome;
        QByteArray xml;
        bool conversao; // EConvertError, else EVEZuXmlException
    };
    // The first three are well-formed XML with a value that will not convert: a letter in the item
    // number, month 13 with day 99, and hour 25. The other two fail as XML. The DTD case has to
    // stay at index 4, which the message check after the loop uses.
    const Caso casos[] = {
        { "nItem", "<CFe><infCFe><det nItem=\"1a\"><prod/></det><total/></infCFe></CFe>", true },
        { "data", "<CFe><infCFe><ide><nserieSAT>1</nserieSAT><dEmi>20241399</dEmi></ide></infCFe></CFe>", true },
        { "hora", "<CFe><infCFe><ide><hEmi>25:00</hEmi></ide></infCFe></CFe>", true },
        { "mal formado", "<CFe><infCFe></CFe>", false },
        { "DTD",
            "<?xml version=\"1.0\"?><!DOCTYPE CFe [<!ENTITY a \"aaaa\">]><CFe><infCFe><infAdic><infCpl>&a;</infCpl>"
            "</infAdic></infCFe></CFe>",
            false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.conversao)
            EXPECT_THROW(cfe.SetXMLString(c.xml), EConvertError);
        else
            EXPECT_THROW(cfe.SetXMLString(c.xml), EVEZuXmlException);
        // All cases share one object, so this also shows that no earlier rejection disturbed the
        // sample's bytes.
        EXPECT_EQ(cfe.XMLOriginal(), anterior);
    }
    // The loop has already required this text to throw; the second call is there for the message,
    // which must name the DTD.
    try {
        cfe.SetXMLString(casos[4].xml);
    } catch (const EVEZuXmlException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("DTD"))) << e.what();
    }
}
