// The readers of the batch-sending answer and of the receipt answer, on small answers that meet the
// official schemas.

#include "fiscal/services/TRetConsReciDFe.h"
#include "fiscal/services/TretEnvNFe.h"
#include "tests/fiscal/model/TNFeRTeste.h"
#include "tests/fiscal/services/AmbienteSefazTeste.h"

using namespace AmbienteSefazTeste;

namespace {

// Both keys have the 44 digits that the answer's schema demands. They part at the document number,
// 000000123 against 000000124, so the two protocols belong to different documents.
const QString kChave1 = QStringLiteral("35261211222333000181650010000001231000001234");
const QString kChave2 = QStringLiteral("35261211222333000181650010000001241000001240");

// Builds one protocol. An empty nProt leaves the <nProt> element out and makes the Id "ID0", as
// for a refused document that got no number; a given one is used in both places. The extra text
// goes in after xMotivo, the place where the schema puts the optional cMsg and xMsg, so moving it
// would break the schema check.
QString Protocolo(const QString& chave, int cStat, const QString& nProt, const QString& extra = QString())
{
    return QStringLiteral("<protNFe versao=\"4.00\"><infProt Id=\"ID") + (nProt.isEmpty() ? QStringLiteral("0") : nProt)
        + QStringLiteral("\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009</verAplic><chNFe>") + chave
        + QStringLiteral("</chNFe><dhRecbto>2024-05-01T10:20:30-03:00</dhRecbto>")
        + (nProt.isEmpty() ? QString() : QStringLiteral("<nProt>") + nProt + QStringLiteral("</nProt>"))
        + QStringLiteral("<digVal>aGFzaGhhc2hoYXNoaGFzaGhhc2g=</digVal><cStat>") + QString::number(cStat)
        + QStringLiteral("</cStat><xMotivo>Motivo ") + QString::number(cStat) + QStringLiteral("</xMotivo>") + extra
        + QStringLiteral("</infProt></protNFe>");
}

// Wraps the protocols in a receipt answer whose other fields are fixed. The elements follow the
// order of the schema, with the protocols last; an empty text gives a batch without protocols.
QString RetConsReci(int cStat, const QString& protocolos)
{
    return QStringLiteral(
               "<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
               "<verAplic>SP_NFE_PL009</verAplic><nRec>351000000012345</nRec><cStat>")
        + QString::number(cStat) + QStringLiteral("</cStat><xMotivo>Lote ") + QString::number(cStat)
        + QStringLiteral("</xMotivo><cUF>35</cUF><dhRecbto>2024-05-01T10:20:30-03:00</dhRecbto>") + protocolos
        + QStringLiteral("</retConsReciNFe>");
}

} // namespace

// Reads a processed batch with one authorized and one refused document, and checks that the fields
// of the batch and those of its protocols do not mix: both levels have a cStat, here 104 against
// 100 and 539.
TEST(RespostasLote, ReciboProcessadoTrazUmProtocoloPorDocumento)
{
    // A named variable, so that it lives until the end of the test; a temporary would be gone
    // before the answer is read.
    const TNFeRTeste::TFusoDasAmostras fuso;
    const QString texto = RetConsReci(104,
        Protocolo(kChave1, 100, QStringLiteral("135240000000001"),
            QStringLiteral("<cMsg>7</cMsg><xMsg>Mensagem ao contribuinte</xMsg>"))
            + Protocolo(kChave2, 539, QString()));
    // The sample is checked before it is read: a reader that passes on a text the schema refuses
    // would prove nothing about real answers.
    ASSERT_TRUE(ValidaContra(texto, QStringLiteral("retConsReciNFe_v4.00.xsd")));
    TRetConsReciDFe resposta;
    resposta.Leitor.Arquivo = texto;
    ASSERT_TRUE(resposta.LerXML());
    EXPECT_EQ(resposta.versao, QStringLiteral("4.00"));
    EXPECT_EQ(resposta.cStat, 104);
    EXPECT_EQ(resposta.nRec, QStringLiteral("351000000012345"));
    EXPECT_EQ(resposta.cUF, 35);
    // The batch has no message of its own; a protocol's message stays with its protocol.
    EXPECT_EQ(resposta.cMsg, 0);
    // The first protocol does carry an xMsg, so a reader that looked for the element at any depth
    // would fill this field.
    EXPECT_TRUE(resposta.xMsg.isEmpty());
    // An ASSERT, since the lines below take items 0 and 1 and GetItem throws on an index outside
    // the list.
    ASSERT_EQ(resposta.ProtDFe.Count(), 2);
    const TProtDFeCollectionItem& primeiro = resposta.ProtDFe.GetItem(0);
    EXPECT_EQ(primeiro.Id, QStringLiteral("ID135240000000001"));
    EXPECT_EQ(primeiro.chDFe, kChave1);
    EXPECT_EQ(primeiro.cStat, 100);
    // The 7 comes from the <cMsg> passed to Protocolo as extra text.
    EXPECT_EQ(primeiro.cMSg, 7);
    EXPECT_EQ(primeiro.dhRecbto, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)));
    // The protocol keeps its own piece of the answer, from its opening tag to its closing tag,
    // without the batch around it.
    EXPECT_TRUE(primeiro.XMLprotDFe.startsWith(QStringLiteral("<protNFe")));
    EXPECT_TRUE(primeiro.XMLprotDFe.endsWith(QStringLiteral("</protNFe>")));
    EXPECT_EQ(resposta.ProtDFe.GetItem(1).cStat, 539);
    // With two protocols the valid indexes are 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(resposta.ProtDFe.GetItem(2), std::out_of_range);
}

TEST(RespostasLote, RespostasSemProtocolosOuSemOElemento)
{
    // Still in process: the protocols that the text holds are not taken.
    TRetConsReciDFe emProcesso;
    emProcesso.Leitor.Arquivo = RetConsReci(105, Protocolo(kChave1, 100, QStringLiteral("135240000000001")));
    // Reading succeeds although the batch has no result yet: true means that the answer was
    // understood, and the caller has to look at cStat to know whether protocols can be expected.
    ASSERT_TRUE(emProcesso.LerXML());
    EXPECT_EQ(emProcesso.cStat, 105);
    EXPECT_EQ(emProcesso.ProtDFe.Count(), 0);

    // A SOAP fault, a text with a type declaration, broken XML: false, nothing read.
    for (const QString& texto :
        { QStringLiteral(
              "<soap:Fault xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Reason>x</soap:Reason>"
              "</soap:Fault>"),
            QStringLiteral("<!DOCTYPE retConsReciNFe [<!ENTITY e \"104\">]>")
                + RetConsReci(104, QString())
                      .replace(QStringLiteral("<cStat>104</cStat>"), QStringLiteral("<cStat>&e;</cStat>")),
            RetConsReci(104, QString()).left(80) }) {
        // New readers for each text, so that a cStat of 0 means that nothing was read and not that
        // an earlier round left it so.
        TRetConsReciDFe resposta;
        resposta.Leitor.Arquivo = texto;
        // The entity in the second text stands for 104, so a reader that expanded it would show
        // that code. The third text is cut after 80 characters, just behind <tpAmb>, which leaves
        // two elements open.
        EXPECT_FALSE(resposta.LerXML()) << texto.toStdString();
        EXPECT_EQ(resposta.cStat, 0);
        TretEnvNFe envio;
        envio.Leitor.Arquivo = texto;
        EXPECT_FALSE(envio.LerXml());
    }
}

// In the text nRec and tMed stand inside infRec while dhRecbto stands beside it; the reader
// gathers all three in its infRec member.
TEST(RespostasLote, EnvioComReciboOuRejeitado)
{
    const QString recebido = QStringLiteral(
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
        "<verAplic>SP_NFE_PL009</verAplic><cStat>103</cStat><xMotivo>Lote recebido com sucesso</xMotivo>"
        "<cUF>35</cUF><dhRecbto>2024-05-01T10:20:30-03:00</dhRecbto><infRec><nRec>351000000012345</nRec>"
        "<tMed>3</tMed></infRec></retEnviNFe>");
    ASSERT_TRUE(ValidaContra(recebido, QStringLiteral("retEnviNFe_v4.00.xsd")));
    TretEnvNFe envio;
    envio.Leitor.Arquivo = recebido;
    ASSERT_TRUE(envio.LerXml());
    EXPECT_EQ(envio.cStat, 103);
    EXPECT_EQ(envio.infRec.nRec, QStringLiteral("351000000012345"));
    EXPECT_EQ(envio.infRec.tMed, 3);
    EXPECT_EQ(envio.infRec.dhRecbto, QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30)));

    TretEnvNFe rejeitado;
    rejeitado.Leitor.Arquivo = QStringLiteral(
        "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
        "versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic>"
        "<cStat>225</cStat><xMotivo>Rejeição: Falha no Schema XML do lote de NFe</xMotivo><cUF>35</cUF>"
        "<dhRecbto>2024-05-01T10:20:30-03:00</dhRecbto></retEnviNFe>");
    // A refused batch is still a successful reading. The refusal shows only in cStat, so true from
    // LerXml must not be taken for acceptance.
    ASSERT_TRUE(rejeitado.LerXml());
    EXPECT_EQ(rejeitado.cStat, 225);
    // Without an infRec element the receipt stays empty and the waiting time 0, which is how a
    // caller can tell that there is nothing to query.
    EXPECT_TRUE(rejeitado.infRec.nRec.isEmpty());
    EXPECT_EQ(rejeitado.infRec.tMed, 0);
}
