// The NFC-e of a sale of the demo store, each document valid against the official schema and its
// signature verified: the header and the demo sale, deleted items and numbering, the consumer with
// and without an address, the shares of the sale's discount, surcharge and delivery fee, the taxes
// by regime and letter, the payments with the card data and the homologation rules.

#include "core/TDMDados.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/TDMNfce.h"
#include "nfce/TServicosCartaoNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TResultadoSql.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"

#include "tests/nfce/VendaNfceTeste.h"

#include <QLineEdit>

#include <stdexcept>

namespace {

// Adds nothing to the base fixture, whose Produto, Item and Venda write the rows of a sale and
// whose Gera makes its document and refreshes xml. Tag reads that xml by tag name and by
// occurrence counted from zero, so a check made after a second Gera sees the second document.
class GerarNfce : public TVendaNfceTeste { };

// The items come to 2 x 3.50 + 9.99 = 16.99, and 20.00 in cash leaves 3.01 of change. The note's
// value must stay at 16.99, with the change told apart in vTroco.
TEST_F(GerarNfce, DemoSaleBecomesASignedDocumentWithoutConsumer)
{
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Produto(902, QStringLiteral("7891000100110"), QStringLiteral("F"), 91, 0);
    Item(901, 2, 3.50);
    Item(902, 1, 9.99);
    Venda({ { "VLR_TOTAL", 16.99 }, { "VLR_DINHEIRO", 20.00 }, { "VLR_TROCO", 3.01 } });
    ParametrosSistema.MensagemFixa = QStringLiteral("Obrigado pela preferencia");
    SessaoVenda.nTribFed = 1.23;
    SessaoVenda.nTribEst = 2.34;
    // The printing components are created and the receipt's one attached before the document is
    // generated, because the last checks read the change and the taxes that the generation leaves
    // in it.
    DMImpressao->CriaComponentesImpressao();
    DMDados->AcNFC->DANFE = DMImpressao->DanfeNFCEscPos;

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
    // Occurrence 1 is the second item's code: letter T gave 102 for the first item and letter F
    // gives 500 here.
    EXPECT_EQ(Tag("CSOSN", 1), "500");
    EXPECT_EQ(Tag("vNF"), "16.99");
    EXPECT_EQ(Tag("vTroco"), "3.01");
    EXPECT_EQ(Tag("modFrete"), "9");
    // The fixed message stands between the first two semicolons. Without a message they stand side
    // by side, as the test of the additional information shows.
    EXPECT_EQ(nfe.InfAdic.infCpl, ";Obrigado pela preferencia; CP:1000123 OP:000007; ID:ABC123");
    EXPECT_TRUE(xml.contains(QStringLiteral("<qrCode>")));
    // The receipt's DANFCe gets the change and the approximate taxes, printed apart.
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->vTroco, TCurrency(3.01));
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->ImprimeTributos, TImprimeTributos::trbSeparadamente);
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->vTribFed, TCurrency(1.23));
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->vTribEst, TCurrency(2.34));
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->FonteTributos, "IBPT");
    EXPECT_EQ(DMImpressao->DanfeNFCEscPos->ChaveTributos, "ca7gi3");
}

} // namespace

namespace {

// The card answer of the sale's TEF transaction that a test gives.
class TCartaoFixo final : public TServicosCartaoNfce {
public:
    // Registers the object itself as the card services, so it must stay alive while a document is
    // generated; the answer is moved into the object and does not depend on the caller's copy.
    explicit TCartaoFixo(TCartaoNfce cartao)
        : cartao_(std::move(cartao))
    {
        DefineServicosCartaoNfce(this);
    }
    // Clears the registration instead of putting back an earlier one. Two such objects must
    // therefore not overlap, or the end of one would also remove the other.
    ~TCartaoFixo() override { DefineServicosCartaoNfce(nullptr); }
    bool Ativo() const override { return true; }
    // Gives the same answer at each call and reports it as found, so a test decides the outcome
    // through the fields of the card alone.
    bool PrimeiroCartao(TCartaoNfce& cartao) const override
    {
        cartao = cartao_;
        return true;
    }

private:
    TCartaoNfce cartao_;
};

// The sale's total is 5.00 + 8.00 = 13.00, without the 7.00 of the deleted item. Product 903,
// third in the table, must become item 2 of the document.
TEST_F(GerarNfce, DeletedItemsGiveNoDetAndTheOthersAreNumberedOneToN)
{
    for (int codigo : { 901, 902, 903 })
        Produto(codigo, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Item(902, 1, 7.00, true);
    Item(903, 1, 8.00);
    Venda({ { "VLR_TOTAL", 13.00 }, { "VLR_DINHEIRO", 13.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_itens_excluidos.xml"));
    ASSERT_EQ(nfe.Det.Count(), 2);
    EXPECT_EQ(nfe.Det.Items(0).Prod.nItem, 1);
    EXPECT_EQ(nfe.Det.Items(0).Prod.cProd, "901");
    EXPECT_EQ(nfe.Det.Items(1).Prod.nItem, 2);
    EXPECT_EQ(nfe.Det.Items(1).Prod.cProd, "903");
    // The number is also written back to the rows. Among the live rows in code order, index 1 is
    // product 903, so its NF_ITEM must be 2 like its nItem in the document.
    const TResultadoSql numeros = banco->Consulta(
        QStringLiteral("SELECT COD_PROD, NF_ITEM FROM VND_ITEM WHERE CHK_EXCLUIDO = 'F' ORDER BY COD_VND_ITEM"));
    ASSERT_EQ(numeros.Linhas.size(), 2);
    EXPECT_EQ(numeros.Linhas[1].value(1).toInt(), 2);
    EXPECT_EQ(Tag("vNF"), "13.00");
}

// Numbers already on the rows are kept only when they are 1..N over the live items in their order;
// an item cancelled after numbering, a gap, a stale number or a live 't' gets the rows renumbered.
TEST_F(GerarNfce, ItemsAlreadyNumberedAreRenumberedWhenTheyNoLongerRunOneToN)
{
    // Each case starts from the same three numbered rows, spoils them with one statement and names
    // the products expected in the document. The size of Produtos is also the number of live rows
    // expected afterwards.
    const struct {
        const char* Caso;
        const char* Ajuste; // run on the rows numbered 1, 2, 3
        QList<int> Produtos; // the live items, in the document's order
    } casos[] = {
        { "numbered in order", "", { 901, 902, 903 } },
        { "the first cancelled", "UPDATE VND_ITEM SET CHK_EXCLUIDO = 'T' WHERE COD_PROD = 901", { 902, 903 } },
        { "a gap", "UPDATE VND_ITEM SET NF_ITEM = 5 WHERE COD_PROD = 903", { 901, 902, 903 } },
        { "a number missing", "UPDATE VND_ITEM SET NF_ITEM = NULL WHERE COD_PROD = 902", { 901, 902, 903 } },
        { "two swapped", "UPDATE VND_ITEM SET NF_ITEM = 4 - NF_ITEM WHERE COD_PROD <> 902", { 901, 902, 903 } },
    };
    for (int codigo : { 901, 902, 903 })
        Produto(codigo, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Item(902, 1, 7.00);
    Item(903, 1, 8.00);
    Venda({ { "VLR_TOTAL", 20.00 }, { "VLR_DINHEIRO", 20.00 } });
    // All cases generate the document of one sale again, so every pass has to undo what the pass
    // before it did to the rows.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // Revives the cancelled item and numbers the rows from their product codes: 901 - 900 = 1,
        // then 2 and 3. Without this reset a case would start from the rows of the case before.
        banco->Execute(QStringLiteral("UPDATE VND_ITEM SET CHK_EXCLUIDO = 'F', NF_ITEM = COD_PROD - 900"));
        // The first case has an empty text and leaves the rows as they were reset. In the swapped
        // case 4 - NF_ITEM turns 1 into 3 and 3 into 1, and product 902 keeps its 2.
        if (*caso.Ajuste)
            banco->Execute(QString::fromLatin1(caso.Ajuste));
        const TNFe& nfe = Gera(QStringLiteral("nfce_itens_renumerados.xml"));
        // Stops the test on a wrong count, before the loop below reads items by index.
        ASSERT_EQ(nfe.Det.Count(), caso.Produtos.size());
        for (int i = 0; i < caso.Produtos.size(); ++i) {
            EXPECT_EQ(nfe.Det.Items(i).Prod.nItem, i + 1);
            EXPECT_EQ(nfe.Det.Items(i).Prod.cProd, QString::number(caso.Produtos[i]));
        }
        // The table is read back as well, since document and rows must agree. With product 901
        // cancelled, the rows of 902 and 903 must hold 1 and 2 and no longer 2 and 3.
        const TResultadoSql numeros = banco->Consulta(
            QStringLiteral("SELECT NF_ITEM FROM VND_ITEM WHERE CHK_EXCLUIDO = 'F' ORDER BY COD_VND_ITEM"));
        ASSERT_EQ(numeros.Linhas.size(), caso.Produtos.size());
        for (int i = 0; i < caso.Produtos.size(); ++i)
            EXPECT_EQ(numeros.Linhas[i].value(0).toInt(), i + 1);
    }
}

// Two documents of one sale, with the window's address fields filled in between. The first shows
// that a postal code alone is not enough for an enderDest group.
TEST_F(GerarNfce, ConsumerWithADocumentAndWithAFullAddress)
{
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Venda({ { "VLR_TOTAL", 5.00 }, { "VLR_DINHEIRO", 5.00 } });
    // Typed with dots and a dash; the document must carry the eleven digits alone.
    janela->edCnpj->setText(QStringLiteral("111.444.777-35"));
    janela->edEmail->setText(QStringLiteral("consumidor@exemplo.com.br"));
    janela->edCep->setText(QStringLiteral("90010-000"));
    TNFe& semEndereco = Gera(QStringLiteral("nfce_consumidor_sem_endereco.xml"));
    EXPECT_EQ(semEndereco.Dest.CNPJCPF, "11144477735");
    EXPECT_EQ(Tag("CPF"), "11144477735");
    EXPECT_EQ(Tag("email"), "consumidor@exemplo.com.br");
    EXPECT_EQ(Tag("indIEDest"), "9");
    EXPECT_FALSE(xml.contains(QStringLiteral("<enderDest>")));

    janela->edRazao->setText(QStringLiteral("JOAO DA SILVA"));
    janela->edEnd->setText(QStringLiteral("RUA DOS ANDRADAS"));
    janela->edNum->setText(QStringLiteral("1234"));
    janela->edBai->setText(QStringLiteral("CENTRO"));
    janela->edCid->setText(QStringLiteral("PORTO ALEGRE"));
    janela->edUf->setText(QStringLiteral("RS"));
    janela->edCmu->setText(QStringLiteral("4314902"));
    TNFe& comEndereco = Gera(QStringLiteral("nfce_consumidor_com_endereco.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<enderDest>")));
    // The masked 90010-000 becomes the number 90010000. The country code below was not typed in
    // any field, so it comes from the generation itself.
    EXPECT_EQ(comEndereco.Dest.EnderDest.CEP, 90010000);
    EXPECT_EQ(comEndereco.Dest.EnderDest.cMun, 4314902);
    EXPECT_EQ(comEndereco.Dest.EnderDest.cPais, 1058);
}

// Seven digits are no GTIN. The eight digits 01234565 are a compressed UPC-E, expanded to twelve:
// 0, 12345, 00006 and the check digit 5 give 012345000065. The thirteen digits that begin with 2
// are also sent as SEM GTIN.
TEST_F(GerarNfce, GtinOfEachKindOfBarCode)
{
    Produto(901, QStringLiteral("1234567"), QStringLiteral("T"));
    Produto(902, QStringLiteral("01234565"), QStringLiteral("T"));
    Produto(903, QStringLiteral("2000000009037"), QStringLiteral("T"));
    Item(901, 1, 1.00);
    Item(902, 1, 1.00);
    Item(903, 1, 1.00);
    Venda({ { "VLR_TOTAL", 3.00 }, { "VLR_DINHEIRO", 3.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_gtin.xml"));
    EXPECT_EQ(nfe.Det.Items(0).Prod.cEAN, "SEM GTIN");
    EXPECT_EQ(nfe.Det.Items(1).Prod.cEAN, "012345000065");
    EXPECT_EQ(nfe.Det.Items(1).Prod.cEANTrib, "012345000065");
    EXPECT_EQ(nfe.Det.Items(2).Prod.cEAN, "SEM GTIN");
}

// A third of 10.00 rounds to 3.33, and three times 3.33 is 9.99; the last item takes 3.34 so that
// the shares add up to the sale's discount exactly.
TEST_F(GerarNfce, SaleDiscountOverThreeItemsAddsTheMissingCentToTheThird)
{
    for (int codigo : { 901, 902, 903 }) {
        Produto(codigo, QStringLiteral("7891000100103"), QStringLiteral("T"));
        Item(codigo, 1, 10.00);
    }
    Venda({ { "VLR_TOTAL", 30.00 }, { "VLR_DESCONTO", 10.00 }, { "VLR_DINHEIRO", 20.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_desconto_rateado.xml"));
    EXPECT_EQ(nfe.Det.Items(0).Prod.vDesc, TCurrency(3.33));
    EXPECT_EQ(nfe.Det.Items(1).Prod.vDesc, TCurrency(3.33));
    EXPECT_EQ(nfe.Det.Items(2).Prod.vDesc, TCurrency(3.34));
    // Occurrences 0 to 2 are the items' own discounts, hence index 3 for the total.
    EXPECT_EQ(Tag("vDesc", 3), "10.00"); // the total's
    EXPECT_EQ(Tag("vNF"), "20.00");
    EXPECT_EQ(Tag("modFrete"), "9");
}

// The fee is shared like a discount, 3.33 + 3.33 + 3.34 = 10.00, and what goes to the last item is
// the odd cent. It is added to the note's value: 30.00 + 10.00 = 40.00.
TEST_F(GerarNfce, DeliveryFeeGoesToTheLastItemWithTheStoreAsCarrier)
{
    for (int codigo : { 901, 902, 903 }) {
        Produto(codigo, QStringLiteral("7891000100103"), QStringLiteral("T"));
        Item(codigo, 1, 10.00);
    }
    // Makes the last row of the table differ from the last item of the document. If the cent were
    // given to the last row, the document's shares would add up to 9.99.
    Item(901, 1, 4.00, true); // a deleted row after the last live one
    Venda({ { "VLR_TOTAL", 30.00 }, { "VLR_TAXA_ENTREGA", 10.00 }, { "VLR_DINHEIRO", 40.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_taxa_entrega.xml"));
    ASSERT_EQ(nfe.Det.Count(), 3);
    EXPECT_EQ(nfe.Det.Items(0).Prod.vFrete, TCurrency(3.33));
    EXPECT_EQ(nfe.Det.Items(1).Prod.vFrete, TCurrency(3.33));
    EXPECT_EQ(nfe.Det.Items(2).Prod.vFrete, TCurrency(3.34));
    EXPECT_EQ(Tag("indPres"), "4");
    EXPECT_EQ(Tag("indIntermed"), "0");
    EXPECT_EQ(Tag("modFrete"), "4");
    EXPECT_EQ(nfe.Transp.Transporta.CNPJCPF, "11222333000181");
    EXPECT_EQ(nfe.Transp.Transporta.xMun, "PORTO ALEGRE");
    // Looks at the text itself, so that the CNPJ is also held to its place as the first element of
    // the carrier group.
    EXPECT_TRUE(xml.contains(QStringLiteral("<transporta><CNPJ>11222333000181</CNPJ>")));
    EXPECT_EQ(Tag("vNF"), "40.00");
}

// The sale's 10.00 is shared over the net values 9.00, 10.00 and 10.00, a sum of 29.00: 10 x 9 /
// 29 = 3.10 and 10 x 10 / 29 = 3.45 twice, which makes 10.00 with no cent missing. The partner's
// 1.00 is then added to the first item alone.
TEST_F(GerarNfce, PartnerDiscountIsNoShareOfTheSaleDiscount)
{
    ParametrosSistema.AtivaScanntech = true;
    for (int codigo : { 901, 902, 903 })
        Produto(codigo, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 9.00, false, 1.00); // 10.00 less the partner's 1.00
    Item(902, 1, 10.00);
    Item(903, 1, 10.00);
    Venda({ { "VLR_TOTAL", 29.00 }, { "VLR_DESCONTO", 10.00 }, { "VLR_DINHEIRO", 19.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_desconto_parceiro.xml"));
    // The item goes out at its gross price, 9.00 + 1.00, because the partner's discount appears in
    // vDesc. With the net price here the 1.00 would be taken off twice.
    EXPECT_EQ(nfe.Det.Items(0).Prod.vProd, TCurrency(10.00));
    EXPECT_EQ(nfe.Det.Items(0).Prod.vUnCom, 10.0);
    EXPECT_EQ(nfe.Det.Items(0).Prod.vDesc, TCurrency(4.10)); // 1.00 + 3.10
    EXPECT_EQ(nfe.Det.Items(1).Prod.vDesc, TCurrency(3.45));
    EXPECT_EQ(nfe.Det.Items(2).Prod.vDesc, TCurrency(3.45));
    // 10.00 of the sale and 1.00 of the partner; the gross 30.00 less 11.00 gives the 19.00 paid.
    EXPECT_EQ(nfe.Total.ICMSTot.vDesc, TCurrency(11.00));
    EXPECT_EQ(Tag("vNF"), "19.00");
}

// The surcharge of 1.00 gives 0.33 three times and a cent over, which the last item takes. It goes
// to vOutro and raises the note's value from 30.00 to 31.00.
TEST_F(GerarNfce, SurchargeIsSharedWithTheCentCorrection)
{
    for (int codigo : { 901, 902, 903 }) {
        Produto(codigo, QStringLiteral("7891000100103"), QStringLiteral("T"));
        Item(codigo, 1, 10.00);
    }
    Venda({ { "VLR_TOTAL", 30.00 }, { "VLR_ACRESCIMO", 1.00 }, { "VLR_DINHEIRO", 31.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_acrescimo.xml"));
    EXPECT_EQ(nfe.Det.Items(0).Prod.vOutro, TCurrency(0.33));
    EXPECT_EQ(nfe.Det.Items(1).Prod.vOutro, TCurrency(0.33));
    EXPECT_EQ(nfe.Det.Items(2).Prod.vOutro, TCurrency(0.34));
    EXPECT_EQ(Tag("vNF"), "31.00");
}

// One row of the tax table: first what the store, the product and the item have, then the group
// and the values expected of the single item. The rows are filled by position, so a new field in
// the middle shifts the values of all of them.
struct TCasoIcms {
    // Names both the test and its XML file, so it must be unique and made of letters, digits and
    // underscores, as the test library asks of parameter names.
    const char* Nome;
    // With 1 the document is searched for a CSOSN, with any other value for a CST.
    int Regime;
    const char* Letra;
    int Icms; // 90: 12 %, 91: 18 %, 92: 0 %
    // The rate before reduction, 0 when there is none. A net 12 against a gross 18 means that 12 /
    // 18 = 66.67 % of the price is taxed.
    double Bruto;
    const char* CstCadastro; // chk_cst_cadastro
    // When chk_cst_cadastro is "T" this is also the code under which the benefit row is stored.
    const char* CstItem; // the item's NF_CST_ICMS
    const char* Beneficio; // cad_cst row of the code: benefit, exempts
    bool Desonera;
    double Unitario;
    const char* Grupo;
    const char* Cst;
    // Expected values. Where the group does not carry base and ICMS they are 0, although the rate
    // may stay on the item, as in the case cadastro_cst40.
    double vBC, pICMS, vICMS, pRedBC, vICMSDeson;
    const char* cBenef;
    double vBCEfet, vICMSEfet;
    // Last and with a default, so that the rows which do not depend on the state can leave it out.
    const char* UfEmitente = "RS";
};

class GerarNfceIcms : public TVendaNfceTeste, public ::testing::WithParamInterface<TCasoIcms> { };

// Sets the store, adds the benefit row if the case has one, sells one unit of product 901 and
// compares the item's tax group with the case. Everything must be in place before Gera, which does
// the computing.
TEST_P(GerarNfceIcms, GroupOfTheItem)
{
    const TCasoIcms& c = GetParam();
    config.Regime_Trib = c.Regime;
    config.chk_cst_cadastro = QString::fromLatin1(c.CstCadastro);
    // The two rates add up to 20 % in formula B: 100.00 / (1 - 0.20) x 0.20 = 25.00, the exempted
    // ICMS of the case cst40_formula_b.
    config.AliquotaIcmsUF = 18;
    config.AliquotaFcpUF = 2;
    DadosEmitente.UF = QString::fromLatin1(c.UfEmitente);
    // The code that each letter stands for when the registry's CST is not used. It is needed here
    // only to store the benefit under the key where the generation will look for it.
    static const QMap<QString, QString> codigos { { "T", "020" }, { "I", "040" }, { "N", "041" }, { "F", "060" } };
    QString codigo = QString::fromLatin1(c.CstCadastro) == "T" ? QString::fromLatin1(c.CstItem)
                                                               : codigos.value(QString::fromLatin1(c.Letra));
    // A store in SC with no gross rate looks under 000. Left under the 020 of letter T, the
    // benefit would not be found and cBenef would come out empty.
    if (QString::fromLatin1(c.UfEmitente) == "SC" && c.Bruto == 0)
        codigo = QStringLiteral("000");
    // Cases without a benefit add no row, and their expected cBenef is empty.
    if (*c.Beneficio)
        banco->Execute(QStringLiteral("INSERT INTO cad_cst (cst, cod_beneficio_padrao, chk_desonera) "
                                      "VALUES (:c, :b, :d)"),
            { "c", "b", "d" }, { codigo, QString::fromLatin1(c.Beneficio), c.Desonera ? "T" : "F" });
    Produto(901, QStringLiteral("7891000100103"), QString::fromLatin1(c.Letra), c.Icms, c.Bruto);
    Item(901, 1, c.Unitario, false, 0, QString::fromLatin1(c.CstItem));
    Venda({ { "VLR_TOTAL", c.Unitario }, { "VLR_DINHEIRO", c.Unitario } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_icms_%1.xml").arg(QString::fromLatin1(c.Nome)));
    // The whole document is printed on failure, since the name of a missing group does not tell
    // which group was written instead.
    EXPECT_TRUE(xml.contains(QStringLiteral("<%1>").arg(QString::fromLatin1(c.Grupo)))) << xml.toStdString();
    const TICMS& icms = nfe.Det.Items(0).Imposto.ICMS;
    EXPECT_EQ(Tag(c.Regime == 1 ? "CSOSN" : "CST"), c.Cst);
    EXPECT_EQ(icms.vBC, TCurrency(c.vBC));
    EXPECT_EQ(icms.pICMS, TCurrency(c.pICMS));
    EXPECT_EQ(icms.vICMS, TCurrency(c.vICMS));
    EXPECT_EQ(icms.pRedBC, TCurrency(c.pRedBC));
    EXPECT_EQ(icms.vICMSDeson, TCurrency(c.vICMSDeson));
    EXPECT_EQ(nfe.Det.Items(0).Prod.cBenef, c.cBenef);
    EXPECT_EQ(icms.vBCEfet, TCurrency(c.vBCEfet));
    EXPECT_EQ(icms.vICMSEfet, TCurrency(c.vICMSEfet));
    // The reason for the exemption goes with the benefit code. The SC case expects it too, even
    // though its exempted ICMS is 0.
    if (*c.cBenef) {
        EXPECT_EQ(icms.motDesICMS, TnfMotivoDesoneracaoICMS::mdiOutros);
    }
    // With a single item the total must equal that item's ICMS, also in the groups where it has
    // been cleared to 0.
    EXPECT_EQ(nfe.Total.ICMSTot.vICMS, icms.vICMS);
}

// The reduced cases follow one sum: 12 / 18 leaves 66.67 of 100.00, a reduction of 33.33 %, and
// 66.67 x 18 % = 12.00. Under tax substitution the same two results move to vBCEfet and vICMSEfet.
// For a price of 0.05 the base rounds to 0.03 and its ICMS, 0.0054, to 0.01.
INSTANTIATE_TEST_SUITE_P(Casos, GerarNfceIcms,
    ::testing::Values(
        // Base 100 at 12 % of a gross 18 %: the reduced base and the ICMS of the normal rate.
        TCasoIcms {
            "cst20", 3, "T", 90, 18, "F", "", "", false, 100.00, "ICMS20", "20", 66.67, 18, 12.00, 33.33, 0, "", 0, 0 },
        // A point of difference is no reduction.
        TCasoIcms { "cst00_um_ponto", 3, "T", 90, 13, "F", "", "", false, 100.00, "ICMS00", "00", 100, 12, 12.00, 0, 0,
            "", 0, 0 },
        // Exempt with an exempting benefit: formula B with the state's 18 % + 2 %.
        TCasoIcms { "cst40_formula_b", 3, "I", 92, 0, "F", "", "RS051001", true, 100.00, "ICMS40", "40", 0, 0, 0, 0,
            25.00, "RS051001", 0, 0 },
        // Reduced with an exempting benefit, below one cent: raised to 0.01.
        TCasoIcms { "cst20_desonerado_minimo", 3, "T", 90, 18, "F", "", "RS052001", true, 0.05, "ICMS20", "20", 0.03,
            18, 0.01, 33.33, 0.01, "RS052001", 0, 0 },
        // The registry's CST without a reduction, its benefit exempting: formula A gives 0.01, and the
        // letter's base and ICMS, which the group does not carry, leave the item.
        TCasoIcms { "cadastro_cst40", 3, "T", 91, 0, "T", "040", "RS053001", true, 10.00, "ICMS40", "40", 0, 18, 0, 0,
            0.01, "RS053001", 0, 0 },
        // Tax substitution: the effective base is what remains after the reduction.
        TCasoIcms { "cst60_efetivo", 3, "F", 90, 18, "F", "", "", false, 100.00, "ICMS60", "60", 0, 12, 0, 0, 0, "",
            66.67, 12.00 },
        TCasoIcms { "csosn500_efetivo", 1, "F", 90, 18, "F", "", "", false, 100.00, "ICMSSN500", "500", 0, 12, 0, 0, 0,
            "", 66.67, 12.00 },
        TCasoIcms { "csosn300", 1, "N", 92, 0, "F", "", "", false, 10.00, "ICMSSN102", "300", 0, 0, 0, 0, 0, "", 0, 0 },
        // In ES the item's own code 103 or 400 stands for the exempt and untaxed letters.
        TCasoIcms { "csosn103_es", 1, "I", 92, 0, "F", "103", "", false, 10.00, "ICMSSN102", "103", 0, 0, 0, 0, 0, "",
            0, 0, "ES" },
        // In SC a taxed item without reduction takes the benefit of code 000, with no exempted ICMS.
        TCasoIcms { "cst00_beneficio_sc", 3, "T", 91, 0, "F", "", "SC000001", true, 10.00, "ICMS00", "00", 10.00, 18,
            1.80, 0, 0, "SC000001", 0, 0, "SC" }),
    [](const ::testing::TestParamInfo<TCasoIcms>& caso) { return std::string(caso.param.Nome); });

// The regime of the store, then the code, base and value expected for an item of 100.00.
struct TCasoPis {
    int Regime;
    const char* Cst;
    double vBC, vPIS;
};

class GerarNfcePis : public TVendaNfceTeste, public ::testing::WithParamInterface<TCasoPis> { };

// PIS is computed on the price less the item's ICMS: 100.00 - 18.00 = 82.00, and 82.00 x 1.65 % =
// 1.353, rounded to 1.35. Under regime 1 the same product gives code 49 with base and value 0.
TEST_P(GerarNfcePis, PisOfCode1)
{
    const TCasoPis& c = GetParam();
    config.Regime_Trib = c.Regime;
    ParametrosSistema.PercPIS = 1.65;
    ParametrosSistema.PercCOFINS = 7.60;
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"), 91, 0, 1);
    Item(901, 1, 100.00);
    Venda({ { "VLR_TOTAL", 100.00 }, { "VLR_DINHEIRO", 100.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_pis_regime%1.xml").arg(c.Regime));
    const TPIS& pis = nfe.Det.Items(0).Imposto.PIS;
    EXPECT_EQ(Tag("CST", 1), c.Cst);
    EXPECT_EQ(pis.vBC, TCurrency(c.vBC));
    EXPECT_EQ(pis.vPIS, TCurrency(c.vPIS));
    EXPECT_EQ(nfe.Total.ICMSTot.vPIS, TCurrency(c.vPIS));
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, GerarNfcePis, ::testing::Values(TCasoPis { 3, "01", 82.00, 1.35 }, TCasoPis { 1, "49", 0, 0 }));

// One sale is generated twice with different card answers. Cash is payment 0 and the card payment
// 1. It counts as integrated only when the answer has an authorisation number.
TEST_F(GerarNfce, CardApprovedThroughTefIsIntegratedWithBrandAndAuthorisation)
{
    ParametrosSistema.TefCartao = true;
    SessaoVenda.TefAprovado = true;
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 30.00);
    Venda({ { "VLR_TOTAL", 30.00 }, { "VLR_CARTAO", 20.00 }, { "VLR_DINHEIRO", 10.00 } });
    {
        // The CNPJ comes with punctuation and leaves without it, and the brand is recognised
        // inside a longer text. The block ends this answer's registration before the next one is
        // made.
        TCartaoFixo cartao({ QStringLiteral("D"), QStringLiteral("01.027.058/0001-91"), QStringLiteral("123456"),
            QStringLiteral("MASTERCARD DEBITO") });
        const TNFe& nfe = Gera(QStringLiteral("nfce_cartao_integrado.xml"));
        ASSERT_EQ(nfe.pag.Count(), 2);
        const TpagCollectionItem& pagamento = nfe.pag.Items(1);
        EXPECT_EQ(pagamento.tPag, TnfFormaPagamento::fpCartaoDebito);
        EXPECT_EQ(pagamento.tpIntegra, TtpIntegra::tiPagIntegrado);
        EXPECT_EQ(pagamento.CNPJ, "01027058000191");
        EXPECT_EQ(pagamento.tBand, TnfBandeiraCartao::bcMasterCard);
        EXPECT_EQ(pagamento.cAut, "123456");
        EXPECT_TRUE(xml.contains(QStringLiteral("<card><tpIntegra>1</tpIntegra><CNPJ>01027058000191</CNPJ>"
                                                "<tBand>02</tBand><cAut>123456</cAut></card>")));
    }
    {
        // No authorisation number this time: the payment is declared not integrated, yet it keeps
        // the CNPJ and the credit kind.
        TCartaoFixo cartao(
            { QStringLiteral("C"), QStringLiteral("01027058000191"), QString(), QStringLiteral("VISA") });
        const TNFe& nfe = Gera(QStringLiteral("nfce_cartao_sem_autorizacao.xml"));
        const TpagCollectionItem& pagamento = nfe.pag.Items(1);
        EXPECT_EQ(pagamento.tPag, TnfFormaPagamento::fpCartaoCredito);
        EXPECT_EQ(pagamento.tpIntegra, TtpIntegra::tiPagNaoIntegrado);
        EXPECT_EQ(pagamento.CNPJ, "01027058000191");
        EXPECT_TRUE(pagamento.cAut.isEmpty());
    }
}

// The card kind both documents take (AchaTipoPag): the session's card answer, else the kind of the
// sale's first stored card row, and "C" unless the card was paid through TEF in this sale.
TEST(AchaTipoPag, TheSessionsCardElseTheStoredRowOnlyForACardPaidThroughTef)
{
    // The two flags, the two places where the kind can come from and the letter expected. A null
    // pointer is a case of its own, different from an empty text.
    struct TCaso {
        bool TefCartao, Aprovado;
        const char* Sessao; // nullptr: no card answer in the session
        const char* Gravado; // nullptr: reading the rows fails
        const char* Esperado;
    };
    // Card services that answer from the case at hand and, like TCartaoFixo, are registered from
    // construction to destruction.
    class TCartaoGravado final : public TServicosCartaoNfce {
    public:
        explicit TCartaoGravado(const TCaso& caso)
            : caso_(caso)
        {
            DefineServicosCartaoNfce(this);
        }
        ~TCartaoGravado() override { DefineServicosCartaoNfce(nullptr); }
        bool Ativo() const override { return true; }
        // Returning false is what sends AchaTipoPag on to the stored row through TipoTef.
        bool PrimeiroCartao(TCartaoNfce& cartao) const override
        {
            if (!caso_.Sessao)
                return false;
            cartao.DC = QString::fromLatin1(caso_.Sessao);
            return true;
        }
        // Checks that the sale's code arrives unchanged. The exception stands for a database that
        // cannot be read; AchaTipoPag must absorb it and answer "C".
        QString TipoTef(int cupom) const override
        {
            EXPECT_EQ(cupom, 2000123);
            if (!caso_.Gravado)
                throw std::runtime_error("banco fora do ar");
            return QString::fromLatin1(caso_.Gravado);
        }

    private:
        // A reference, so the case must outlive this object; in the loop below it does, as the
        // object ends with each pass.
        const TCaso& caso_;
    };
    // There is no fixture here to prepare the session, so the two global flags are saved and put
    // back at the end.
    const bool tef = ParametrosSistema.TefCartao;
    const bool aprovado = SessaoVenda.TefAprovado;
    // The first case gives both sources different letters to show that the session wins. The last
    // two turn off one flag each: either one alone is enough to fall back to "C", even though both
    // sources say "D".
    for (const TCaso& c : {
             TCaso { true, true, "D", "P", "D" },
             TCaso { true, true, nullptr, "P", "P" },
             TCaso { true, true, nullptr, "D", "D" },
             TCaso { true, true, nullptr, "F", "C" }, // no card row
             TCaso { true, true, nullptr, nullptr, "C" },
             TCaso { false, true, "D", "D", "C" },
             TCaso { true, false, "D", "D", "C" },
         }) {
        ParametrosSistema.TefCartao = c.TefCartao;
        SessaoVenda.TefAprovado = c.Aprovado;
        // Must exist before the call below, which reaches it through the registration and not
        // through an argument.
        const TCartaoGravado cartao(c);
        EXPECT_EQ(TfmNfce::AchaTipoPag(2000123), QString::fromLatin1(c.Esperado))
            << c.TefCartao << c.Aprovado << (c.Sessao ? c.Sessao : "-") << (c.Gravado ? c.Gravado : "!");
    }
    // Reached even when a comparison fails, because EXPECT lets the test go on; an ASSERT in the
    // loop would skip it and leave the flags changed for later tests.
    ParametrosSistema.TefCartao = tef;
    SessaoVenda.TefAprovado = aprovado;
}

// The six amounts from VLR_DINHEIRO to VLR_VALE give six payments, and the two change columns give
// none. They add up to 62.00 for a sale of 60.00, so 2.00 must go back.
TEST_F(GerarNfce, PaymentsOfEachKindInOrder)
{
    SessaoVenda.VCartTef.Tipo = QStringLiteral("P");
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 60.00);
    Venda({ { "VLR_TOTAL", 60.00 }, { "VLR_DINHEIRO", 10.00 }, { "VLR_TICKETS", 10.00 }, { "VLR_CHEQUE", 10.00 },
        { "VLR_CARTAO", 10.00 }, { "VLR_PRAZO", 10.00 }, { "VLR_VALE", 12.00 }, { "VLR_TROCO", 2.50 },
        { "VLR_TROCO_SOLIDARIO", 0.50 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_pagamentos.xml"));
    const QList<TnfFormaPagamento> esperadas { TnfFormaPagamento::fpDinheiro, TnfFormaPagamento::fpPagamentoInstantaneo,
        TnfFormaPagamento::fpCheque, TnfFormaPagamento::fpCartaoCredito, TnfFormaPagamento::fpCreditoLoja,
        TnfFormaPagamento::fpValePresente };
    ASSERT_EQ(nfe.pag.Count(), esperadas.size());
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(nfe.pag.Items(i).tPag, esperadas[i]) << i;
    // 2.50 of change less the 0.50 donated, which equals 62.00 paid less 60.00 sold.
    EXPECT_EQ(nfe.pag.vTroco, TCurrency(2.00));
    EXPECT_EQ(Tag("indPag"), QString()); // the payments carry no indicator of their own
    // The sale on credit shows in the header of the model only; Tag gives an empty text because
    // the XML has no such element.
    EXPECT_EQ(nfe.Ide.indPag, TnfIndicadorPagamento::ipPrazo);
}

// A Pix paid through the bank provider is kept in the sale's cheque column: the document says
// instant payment (tPag 17), or bank transfer (18) when the store's Pix is the wallet.
TEST_F(GerarNfce, BankPixIsAnInstantPaymentAndTheWalletATransfer)
{
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 24.90);
    Venda({ { "VLR_TOTAL", 24.90 }, { "VLR_DINHEIRO", 23.90 }, { "VLR_CHEQUE", 1.00 } });
    // With this on, the amount in the cheque column is no longer declared as a cheque, as it is in
    // the test of the payments of each kind.
    ConfigPense.Ativo = true;
    // The same sale is generated for both settings, so the difference in tPag can come from
    // Carteira alone.
    for (const bool carteira : { false, true }) {
        ConfigPense.Carteira = carteira;
        const TNFe& nfe = Gera(carteira ? QStringLiteral("nfce_pix_carteira.xml") : QStringLiteral("nfce_pix.xml"));
        ASSERT_EQ(nfe.pag.Count(), 2);
        EXPECT_EQ(nfe.pag.Items(1).tPag,
            carteira ? TnfFormaPagamento::fpTransfBancario : TnfFormaPagamento::fpPagamentoInstantaneo);
        EXPECT_EQ(Tag("tPag", 1), carteira ? QStringLiteral("18") : QStringLiteral("17"));
    }
}

TEST_F(GerarNfce, HomologationTakesTheStateOfRsWhateverTheStore)
{
    // A reference into the store's own address, so the changes below reach the generation without
    // being stored again.
    TEndereco& e = *config.Empresa->Endereco;
    e.UF = QStringLiteral("SP");
    e.CodUF = QStringLiteral("35");
    e.CodMunicipio = QStringLiteral("50308");
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Venda({ { "VLR_TOTAL", 5.00 }, { "VLR_DINHEIRO", 5.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_homologacao.xml"));
    EXPECT_EQ(Tag("tpAmb"), "2");
    EXPECT_EQ(Tag("cUF"), "43");
    EXPECT_EQ(nfe.Emit.EnderEmit.UF, "RS");
    // The municipality is not replaced along with the state: it is still the store's state code
    // and municipality put together, 35 and 50308.
    EXPECT_EQ(Tag("cMunFG"), "3550308");
    EXPECT_TRUE(xml.contains(QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")));

    // The kind "H" keeps what the component's configuration gives the new document.
    config.Tipo_Token = QStringLiteral("H");
    // The same store now keeps its own state, 35 and SP, which shows that the RS above came from
    // the homologation rule and not from the address.
    const TNFe& proprio = Gera(QStringLiteral("nfce_homologacao_token_h.xml"));
    EXPECT_EQ(proprio.Ide.cUF, 35);
    EXPECT_EQ(proprio.Emit.EnderEmit.UF, "SP");
    EXPECT_EQ(proprio.Ide.tpAmb, DMDados->AcNFC->Configuracoes().WebServices().Ambiente);
}

// The session's contingency flag, set before the generation, is all that differs from an ordinary
// sale. The start of the contingency is checked for being present, not for a fixed time.
TEST_F(GerarNfce, OffLineDocumentCarriesItsJustification)
{
    SessaoVenda.NFCE.CONTINGENCIA = true;
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Venda({ { "VLR_TOTAL", 5.00 }, { "VLR_DINHEIRO", 5.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_offline_demo.xml"));
    EXPECT_EQ(Tag("tpEmis"), "9");
    EXPECT_EQ(nfe.Ide.xJust, "Problemas tecnicos de conexao");
    EXPECT_TRUE(nfe.Ide.dhCont.isValid());
    EXPECT_TRUE(xml.contains(QStringLiteral("<dhCont>")));
}

// Fixes the order of the optional parts: sale data, password, prepaid receipt and TEF slip, the
// last one after a carriage return. No fixed message is set, hence the two semicolons at the
// start.
TEST_F(GerarNfce, AdditionalInformationWithPasswordPrepaidAndTefLines)
{
    ImpressaoSenha.Senha = 42;
    ParametrosSistema.CartaoPrePago = true;
    SessaoPrePago.VendaConfirmada = true;
    SessaoPrePago.LinhaRecibo = QStringLiteral("SALDO R$ 10,00");
    ViasTef.ImprimirTEF = true;
    ViasTef.LinhaTef1 = QStringLiteral("VIA CLIENTE");
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Venda({ { "VLR_TOTAL", 5.00 }, { "VLR_DINHEIRO", 5.00 } });
    const TNFe& nfe = Gera(QStringLiteral("nfce_informacoes.xml"));
    // Compares the beginning only, so text added after the TEF slip does not break the test.
    EXPECT_TRUE(nfe.InfAdic.infCpl.startsWith(
        QStringLiteral(";; CP:1000123 OP:000007; ID:ABC123; <e><a>SENHA: 42</e></a>;SALDO R$ 10,00\rVIA CLIENTE")));
}

TEST_F(GerarNfce, ASignatureThatFailsLeavesTheDocumentNotGenerated)
{
    Produto(901, QStringLiteral("7891000100103"), QStringLiteral("T"));
    Item(901, 1, 5.00);
    Venda({ { "VLR_TOTAL", 5.00 }, { "VLR_DINHEIRO", 5.00 } });
    config.Token_UF.clear(); // no CSC: no QR code can be made
    // Loads the configuration again so that the component works with the emptied code and not with
    // the one it was given earlier.
    DMNfce->CarregaConfigNFC();
    // Calls the window's method directly, as this test expects the exception and has no finished
    // document to check.
    EXPECT_ANY_THROW(janela->GerarNFCe(123));
    // The flag must tell a failed generation from a finished one, because the document itself
    // stays in the component's list with its item, as the checks below show.
    EXPECT_FALSE(SessaoVenda.NFCE.GERADA);
    ASSERT_EQ(DMDados->AcNFC->NotasFiscais().Count(), 1);
    EXPECT_EQ(DMDados->AcNFC->NotasFiscais().Items(0).NFe().Det.Count(), 1);
}

} // namespace
