// The CF-e cancellation: the application form handed to the SAT and the full form.

#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"
#include "sat/TCFeCancW.h"
#include "tests/sat/CFeTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <gtest/gtest.h>

namespace {

// The cancellation of the sample sale, as the SAT holder fills it from the sale CF-e.
void PreencheDaVenda(TCFeCanc& canc, double versao)
{
    // A sale local to this function is enough: the fields needed are taken from it before it goes
    // away.
    TCFe venda;
    venda.SetXMLString(AmostraCFe(kVendaAutorizada));
    canc.infCFe.versao = versao;
    // The sale's ID is held without its prefix, but chCanc is written as it stands, so the prefix
    // has to be added here.
    canc.infCFe.chCanc = QStringLiteral("CFe") + venda.infCFe.ID;
    canc.ide.CNPJ = venda.ide.CNPJ;
    canc.ide.signAC = venda.ide.signAC;
    // The till that cancels, not the one that sold: the sample sale came from till 2.
    canc.ide.numeroCaixa = 1;
    canc.Dest.CNPJCPF = venda.Dest.CNPJCPF;
}

} // namespace

TEST(CFeCancelamento, FormaDeAplicacaoTemSoChaveCnpjAssinaturaECaixa)
{
    TCFeCanc canc;
    PreencheDaVenda(canc, 0.08);
    // The test drives the writer itself because the alerts are read from its generator; GerarXML
    // hands back just the text.
    TCFeCancW escritor(&canc);
    escritor.GerarXml(true);
    const QString xml = escritor.Gerador.ArquivoFormatoXML;
    GravaArtefatoCFe(QStringLiteral("cancelamento-aplicacao-cfe.xml"), xml.toUtf8());
    // The whole text is compared, so the order of the elements counts. The version is not written
    // in this form, and emit, dest and total stay as empty groups. The till number is padded to
    // three digits, 1 giving 001.
    EXPECT_EQ(xml,
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFeCanc>"
            "<infCFe chCanc=\"CFe35210814200166000166599000238700000482452078\">"
            "<ide><CNPJ>16716114000172</CNPJ><signAC>SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT</signAC>"
            "<numeroCaixa>001</numeroCaixa></ide><emit></emit><dest></dest><total></total></infCFe></CFeCanc>"));
    // signAC is not 344 characters long: written all the same, with an alert.
    ASSERT_EQ(escritor.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_TRUE(escritor.Gerador.ListaDeAlertas[0].contains(QLatin1String("signAC")));
    // The shortcut on the model must give the same bytes as the writer used directly.
    EXPECT_EQ(canc.GerarXML(true), xml.toUtf8());
}

// At 0.06 the consumer is written, as CPF for 11 digits and as CNPJ for 14; with no document the
// group is empty. From 0.07 on, the group is empty even though the model still holds the document.
TEST(CFeCancelamento, ConsumidorNaFormaDeAplicacaoAntesDoLeiaute007)
{
    struct Caso {
        const char* documento;
        const char* dest;
    };
    for (const Caso& c : { Caso { "12345678909", "<dest><CPF>12345678909</CPF></dest>" },
             Caso { "14200166000166", "<dest><CNPJ>14200166000166</CNPJ></dest>" }, Caso { "", "<dest></dest>" } }) {
        TCFeCanc canc;
        PreencheDaVenda(canc, 0.06);
        canc.Dest.CNPJCPF = QString::fromLatin1(c.documento);
        EXPECT_TRUE(canc.GerarXML(true).contains(c.dest)) << c.dest;
        canc.infCFe.versao = 0.07;
        EXPECT_TRUE(canc.GerarXML(true).contains("<dest></dest>"));
    }
}

TEST(CFeCancelamento, FormaCompleta)
{
    TCFeCanc canc;
    PreencheDaVenda(canc, 0.08);
    canc.infCFe.ID = QStringLiteral("35210814200166000166599000238290000408855230");
    canc.infCFe.SetdEmi(QDate(2021, 8, 18)); // time 00:00:00: no hEmi
    // One more than the ten allowed. The limit only raises an alert: all eleven are written.
    for (int n = 1; n <= 11; ++n) {
        TCFe::TobsFiscoCollectionItem& obs = canc.InfAdic.obsFisco.New();
        obs.xCampo = QStringLiteral("c%1").arg(n);
        obs.xTexto = QStringLiteral("t");
    }
    TCFeCancW escritor(&canc);
    escritor.GerarXml(false);
    const QString xml = escritor.Gerador.ArquivoFormatoXML;
    // The match is on literal text, including the double spaces between attributes, which a
    // canonical comparison would not notice.
    EXPECT_TRUE(xml.contains(
        QLatin1String("<infCFe versao=\"0.08\"  Id=\"CFe35210814200166000166599000238290000408855230\"  "
                      "chCanc=\"CFe35210814200166000166599000238700000482452078\"><dEmi>20210818</dEmi><ide>")));
    // Only infCFe was given a date. The one in ide is still unset, so it is written as an empty
    // element with an alert, while the unset numbers come out as zeros.
    EXPECT_TRUE(xml.contains(QLatin1String("<nCFe>000000</nCFe><dEmi/><cDV>0</cDV>")));
    EXPECT_EQ(xml.count(QLatin1String("<obsFisco ")), 11);
    const QStringList& alertas = escritor.Gerador.ListaDeAlertas;
    EXPECT_EQ(alertas.filter(QStringLiteral("Máximo 10")).size(), 1);
    EXPECT_EQ(alertas.filter(QStringLiteral("ID:B07/dEmi")).size(), 1);
    EXPECT_TRUE(alertas.filter(QStringLiteral("ID:B07/dEmi"))[0].contains(QLatin1String("Nenhum valor informado")));
    EXPECT_FALSE(xml.contains(QLatin1String("<Signature")));

    // The clearing is partial: the observations go, but the identification and the key of the
    // cancelled sale remain.
    canc.ClearSessao();
    EXPECT_EQ(canc.InfAdic.obsFisco.Count(), 0);
    EXPECT_EQ(canc.ide.CNPJ, QStringLiteral("16716114000172"));
    EXPECT_EQ(canc.infCFe.chCanc, QStringLiteral("CFe35210814200166000166599000238700000482452078"));
}
