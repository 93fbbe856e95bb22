// The NFC-e of a sale of the demo store, each document valid against the official schema and its
// signature verified: the header and the demo sale, deleted items and numbering, the consumer with
// and without an address, the shares of the sale's discount, surcharge and delivery fee, the taxes
// by regime and letter, the payments with the card data and the homologation rules.

#include "tests/nfce/VendaNfceTeste.h"

#include "nfce/TServicosCartaoNfce.h"
#include "platform/db/TResultadoSql.h"

#include <QLineEdit>

namespace {

class GerarNfce : public TVendaNfceTeste { };

TEST_F(GerarNfce, DemoSaleBecomesASignedDocumentWithoutConsumer)
{
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Produto(902, QStringLiteral("7891000100110"), QStringLiteral("F"), 91, 0);
    Item(901, 2, 3.50);
    Item(902, 1, 9.99);
    Venda({ { "VLR_TOTAL", 16.99 }, { "VLR_DINHEIRO", 20.00 }, { "VLR_TROCO", 3.01 } });
    ParametrosSistema.MensagemFixa = QStringLiteral("Obrigado pela preferencia");

    const TNFe& nfe = Gera(QStringLiteral("nfce_venda_demo.xml"));
    EXPECT_TRUE(SessaoVenda.NFCE.GERADA);
    EXPECT_FALSE(xml.contains(QStringLiteral("<dest>")));
    EXPECT_EQ(Tag("mod"), "65");
    EXPECT_EQ(Tag("nNF"), "123");
    EXPECT_EQ(Tag("tpAmb"), "2");
    EXPECT_EQ(Tag("cUF"), "43");
    EXPECT_EQ(Tag("tpEmis"), "1");
    EXPECT_EQ(Tag("CRT"), "1");
    EXPECT_EQ(Tag("cMunFG"), "4314902");
    EXPECT_EQ(Tag("CEP"), "90020020");
    EXPECT_EQ(Tag("CSOSN"), "102");
    EXPECT_EQ(Tag("CSOSN", 1), "500");
    EXPECT_EQ(Tag("vNF"), "16.99");
    EXPECT_EQ(Tag("vTroco"), "3.01");
    EXPECT_EQ(Tag("modFrete"), "9");
    EXPECT_EQ(nfe.InfAdic.infCpl, ";Obrigado pela preferencia; CP:1000123 OP:000007; ID:ABC123");
    EXPECT_TRUE(xml.contains(QStringLiteral("<qrCode>")));
}

} // namespace
