/*
 * Checks how the status, access key and protocol are read out of the tax authority's XML answers.
 * One sample authorization answer is read from disk and, for the rejections, given another status
 * and reason in its protocol. LeCStat returns what it finds, while LeProtNFe fills the global
 * RetornoSefaz, which the tests then inspect. That record outlives each call, so a field the new
 * answer lacks has to come out empty, not with its previous content.
 */
#include "core/FerramentasSefaz.h"
#include "core/RegistrosSistema.h"

#include "tests/support/CaminhosTeste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString RespostaAutorizacao()
{
    QFile arquivo(PastaReferencia() + "samples/requests/retEnviNFe_4.00_response.xml");
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << arquivo.fileName().toStdString();
    return QString::fromUtf8(arquivo.readAll());
}

// The answer of the sample with another status and reason in its protocol.
QString ComProtocolo(const QString& cStat, const QString& xMotivo)
{
    // The match needs this exact text, with no blanks between the tags; if the sample were laid
    // out otherwise, nothing would be replaced and the answer would keep status 100.
    QString texto = RespostaAutorizacao();
    texto.replace("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>",
        "<cStat>" + cStat + "</cStat><xMotivo>" + xMotivo + "</xMotivo>");
    return texto;
}

const QString kChave = "43211105730928000145650010000002401717268120";
// Differs from kChave only in the last three digits, so taking one key for the other fails the
// test.
const QString kOutraChave = "43211105730928000145650010000002401717268999";

} // namespace

TEST(LeCStat, PrimeiroStatusDaResposta)
{
    EXPECT_EQ(LeCStat(RespostaAutorizacao()), 104); // the batch's, before the protocol's 100
    EXPECT_EQ(LeCStat("<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>107</cStat>"), 107);
    EXPECT_EQ(LeCStat("<cStat xmlns=\"http://www.portalfiscal.inf.br/nfe\">204</cStat>"), 204);
    EXPECT_EQ(LeCStat("<cStat>539</cStat>"), 539);
    EXPECT_EQ(LeCStat("<cStat>10</cStat>"), 10);
    EXPECT_EQ(LeCStat("<cStat>abc</cStat>"), -1);
    EXPECT_EQ(LeCStat(""), -1);
    EXPECT_EQ(LeCStat("Erro 12345 no envio"), -1); // no status tag at all
}

TEST(LeProtNFe, Autorizada100)
{
    // A leftover from an earlier duplicate, which an authorized answer must wipe.
    RetornoSefaz.Chave539 = "sobra";
    LeProtNFe(RespostaAutorizacao());
    EXPECT_EQ(RetornoSefaz.Cod_status, 100);
    EXPECT_EQ(RetornoSefaz.Chave, kChave);
    EXPECT_TRUE(RetornoSefaz.Chave539.isEmpty());
    EXPECT_TRUE(RetornoSefaz.Protocolo539.isEmpty());
}

TEST(LeProtNFe, Duplicidade204)
{
    // The receipt number comes from the nRec mark inside the reason text, not from a tag of its
    // own.
    LeProtNFe(ComProtocolo("204", "Rejeicao: Duplicidade de NF-e [nRec:431000012345678]"));
    EXPECT_EQ(RetornoSefaz.Cod_status, 204);
    EXPECT_EQ(RetornoSefaz.Chave, kChave);
    EXPECT_TRUE(RetornoSefaz.Chave539.isEmpty());
    EXPECT_EQ(RetornoSefaz.Protocolo539, "431000012345678");
}

TEST(LeProtNFe, Duplicidade539ComOutraChave)
{
    // The reason may or may not have a blank after "nRec:"; both must give the same digits.
    for (const QString& recibo : { QString("[nRec:431000012345678]"), QString("[nRec: 431000012345678]") }) {
        LeProtNFe(ComProtocolo("539",
            QString::fromUtf8("Rejeição: Duplicidade de NF-e com diferença na Chave de Acesso "
                              "[chNFe: ")
                + kOutraChave + "]" + recibo));
        EXPECT_EQ(RetornoSefaz.Cod_status, 539);
        EXPECT_EQ(RetornoSefaz.Chave, kChave);
        EXPECT_EQ(RetornoSefaz.Chave539, kOutraChave);
        EXPECT_EQ(RetornoSefaz.Protocolo539, "431000012345678");
    }
}

TEST(LeProtNFe, SemProtocoloLeOTextoTodo)
{
    LeProtNFe("<retConsSitNFe><cStat>217</cStat><xMotivo>NF-e inexistente</xMotivo></retConsSitNFe>");
    EXPECT_EQ(RetornoSefaz.Cod_status, 217);
    EXPECT_TRUE(RetornoSefaz.Chave.isEmpty());
    // A status that is not a number gives 0 here, where LeCStat gives -1.
    LeProtNFe("<protNFe><infProt><cStat>x</cStat></infProt></protNFe>");
    EXPECT_EQ(RetornoSefaz.Cod_status, 0);
}
