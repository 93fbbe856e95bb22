/*
 * Feeds typed and scanned codes to LocalizaProduto and checks which product it finds, what it
 * leaves in the session and what the operator is told. The fixture seeds one product table for the
 * whole suite, with a row for each way a code can match or be refused. Single codes run through a
 * parameterised test; scale labels, pack barcodes, a shared reference and a lost connection have
 * their own tests, since they need settings, answers or further checks. The tests set SessaoVenda
 * and ParametrosSistema before a call, because the lookup reads from and writes to that shared
 * state.
 */
#include "core/TDMDados.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TDMVendas.h"

#include "tests/sales/ItensTelaTeste.h"

#include <QLineEdit>

namespace {

class ItensLocaliza : public TItensTelaTeste {
protected:
    void SetUp() override
    {
        TItensTelaTeste::SetUp();
        // This row and the next sit on either side of a length border: the seven digits 1234567
        // match a product code, the eight digits 12345678 match the barcode of product 88.
        InsereProduto(*banco, ProdutoComum(1234567, "7891000100103", "CODIGO SETE", 5.0));
        InsereProduto(*banco, ProdutoComum(88, "12345678", "EAN OITO", 2.0));
        InsereProduto(*banco, ProdutoComum(1234, "2012340000007", "QUEIJO KG", 24.68));
        auto letras = ProdutoComum(77, "ABC12345XY", "BARRAS COM LETRAS", 3.0);
        letras["REFERENCIA_FORN"] = "REF-A";
        InsereProduto(*banco, letras);
        auto dupla1 = ProdutoComum(61, "7890000000611", "PARAFUSO 1", 1.0);
        dupla1["REFERENCIA_FORN"] = "PAR";
        InsereProduto(*banco, dupla1);
        auto dupla2 = ProdutoComum(62, "7890000000622", "PARAFUSO 2", 1.5);
        dupla2["REFERENCIA_FORN"] = "PAR";
        InsereProduto(*banco, dupla2);
        auto inativo = ProdutoComum(63, "7890000000633", "VELHO", 1.0);
        inativo["REFERENCIA_FORN"] = "VEL";
        // Inactive but otherwise complete, so the refusal of RVEL can only come from this flag.
        inativo["CHK_ATIVO"] = "F";
        InsereProduto(*banco, inativo);
        auto cesta = ProdutoComum(64, "7890000000644", "CESTA", 50.0);
        cesta["REFERENCIA_FORN"] = "CES";
        cesta["CHK_CESTA"] = "T";
        InsereProduto(*banco, cesta);
        auto caixa = ProdutoComum(65, "7890000000655", "LEITE", 4.5);
        caixa["BARRAS_EMBALAGEM"] = "17890000000652";
        caixa["VLR_FATOR_CONV_COMPRA"] = 12.0;
        InsereProduto(*banco, caixa);
        auto meia = ProdutoComum(66, "7890000000666", "MEIA CAIXA", 4.5);
        meia["BARRAS_EMBALAGEM"] = "17890000000669";
        // The twin of the product above except for the factor: 12 lets the pack barcode find its
        // product, 0.5 makes it unknown.
        meia["VLR_FATOR_CONV_COMPRA"] = 0.5;
        InsereProduto(*banco, meia);
        // The price is above zero but under one cent, so a plain test for zero would let it
        // through.
        InsereProduto(*banco, ProdutoComum(67, "7890000000677", "QUASE DE GRACA", 0.001));
        InsereProduto(*banco, ProdutoComum(68, "7890000000688", "  ", 1.0));
        banco->Execute("INSERT INTO BARRAS_VINCULADA VALUES (1, 88, '7899999999994')");
        // Starts at 1 so that the 12,000 expected by the pack test must have been written by the
        // lookup.
        tela->dbQtde->setText("1");
    }
    // Reads the current row of the shared qrProduto, so it tells the product found only after a
    // lookup that returned true.
    int ProdutoAchado() { return DMDados->qrProduto->FieldByName("COD_PROD").AsInteger(); }
};

struct TCasoLocaliza {
    const char* Codigo;
    int Produto; // 0: refused
    const char* Mensagem; // of a refusal
    // Expected SessaoVenda.IsBarras, compared only when the product is found; in a refused row the
    // value is not checked.
    bool Barras;
};

class LocalizaClassifica : public ItensLocaliza, public ::testing::WithParamInterface<TCasoLocaliza> { };

TEST_P(LocalizaClassifica, ClassificaEAcha)
{
    const TCasoLocaliza& c = GetParam();
    // A value other than zero, so that the reset to 0 after a refusal shows.
    SessaoVenda.iQtde = 3;
    const bool achou = tela->LocalizaProduto(QString::fromUtf8(c.Codigo));
    EXPECT_EQ(achou, c.Produto != 0);
    if (achou) {
        EXPECT_EQ(ProdutoAchado(), c.Produto);
        EXPECT_EQ(SessaoVenda.IsBarras, c.Barras);
        EXPECT_TRUE(operadorUi.Pedidos().isEmpty());
        // A successful lookup must also leave the product's ICMS rate row current in qrIcms, not
        // just the product.
        EXPECT_DOUBLE_EQ(DMVendas->qrIcms->FieldByName("Percentual").AsFloat(), 18.0);
    } else {
        EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8(c.Mensagem) });
        EXPECT_EQ(SessaoVenda.iQtde, 0);
    }
}

// A leading R asks for a supplier reference: Rref-a drops the R and matches REF-A whatever the
// case. The refusals also pin which message wins: 12a is an invalid code, 999 an invalid product,
// and a full-length unknown barcode is not found.
INSTANTIATE_TEST_SUITE_P(Codigos, LocalizaClassifica,
    ::testing::Values(TCasoLocaliza { "1234567", 1234567, "", false }, TCasoLocaliza { "12345678", 88, "", true },
        TCasoLocaliza { "7899999999994", 88, "", true }, // a linked barcode
        TCasoLocaliza { "abc12345xy", 77, "", true }, // codes compare ignoring letter case
        TCasoLocaliza { "Rref-a", 77, "", true },
        TCasoLocaliza { "RCES", 64, "", false }, // a basket waits for its quantity
        TCasoLocaliza { "RVEL", 0, "Produto não encontrado!", false },
        TCasoLocaliza { "12a", 0, "Código Inválido!", false }, TCasoLocaliza { "999", 0, "Produto Inválido!", false },
        TCasoLocaliza { "7890000009999", 0, "Produto não encontrado!", false },
        TCasoLocaliza { "17890000000669", 0, "Produto não encontrado!", false }, // a factor below 1
        TCasoLocaliza { "21234000123", 0, "Passe o código de barras novamente!\rO Item não foi registrado.", false },
        TCasoLocaliza { "21234AB012349", 0, "Código de Barras Inválido!", false },
        TCasoLocaliza { "7890000000677", 0, "Preço Inválido!", false },
        TCasoLocaliza { "7890000000688", 0, "Produto Inválido!", false },
        // Quotes, semicolons and SQL text are looked up as data and simply not found.
        TCasoLocaliza { "' OR '1'='1' --", 0, "Produto não encontrado!", false },
        TCasoLocaliza { "1;DROP", 0, "Código Inválido!", false },
        TCasoLocaliza { "R' OR 1=1; DELETE FROM PRODUTO", 0, "Produto não encontrado!", false }));

TEST_F(ItensLocaliza, EtiquetaDeBalancaPeloNumeroDeDigitosDoCodigo)
{
    // With a four-digit product code the label splits into 2, 1234, 0001234 and 9. The value 1234
    // is in hundredths, giving 12.34, and nQuant holds this amount of money until the recording
    // divides it by the price.
    ASSERT_TRUE(tela->LocalizaProduto("2123400012349")); // thirteenth character not read
    EXPECT_EQ(ProdutoAchado(), 1234);
    EXPECT_TRUE(SessaoVenda.IsBarrasBalanca);
    EXPECT_DOUBLE_EQ(SessaoVenda.nQuant, 12.34);

    // With five digits the split moves by one: 2, 01234, 000123 and 9, so the product is still
    // 1234 but the value is 1.23.
    ParametrosSistema.CodBalanca = 5;
    ASSERT_TRUE(tela->LocalizaProduto("2012340001239"));
    EXPECT_EQ(ProdutoAchado(), 1234);
    EXPECT_DOUBLE_EQ(SessaoVenda.nQuant, 1.23);

    ParametrosSistema.CodBalanca = 4;
    ParametrosSistema.VerificaValidadeBalanca = true;
    ASSERT_TRUE(tela->LocalizaProduto("2123400012349251226"));
    EXPECT_EQ(SessaoVenda.dDataValidade, QDateTime(QDate(2026, 12, 25), QTime(0, 0)));
    // Day 99 of month 33 is no date. The call before left a valid one, so this also proves that an
    // old date does not survive into the next label.
    ASSERT_TRUE(tela->LocalizaProduto("2123400012349993312"));
    EXPECT_FALSE(SessaoVenda.dDataValidade.isValid());
}

TEST_F(ItensLocaliza, EmbalagemPoeOFatorNaQuantidade)
{
    ASSERT_TRUE(tela->LocalizaProduto("17890000000652"));
    EXPECT_EQ(ProdutoAchado(), 65);
    // The field shows three decimals after a comma: this is twelve units, not twelve thousand.
    EXPECT_EQ(tela->dbQtde->text(), "12,000");
}

TEST_F(ItensLocaliza, ReferenciaDeDoisProdutosAbreOEscolhedor)
{
    // Picks product 62 in the chooser, the second one seeded, so taking the first match would fail
    // the test.
    operadorUi.DefineRegra([](const TPedidoOperador& p) {
        return p.Janela == "TfmRefer" ? TRespostaOperador { mrOk, "62" } : TRespostaOperador { mrOk, QString() };
    });
    ASSERT_TRUE(tela->LocalizaProduto("RPAR"));
    EXPECT_EQ(ProdutoAchado(), 62);
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    // The chooser receives the reference without its leading R.
    EXPECT_EQ(operadorUi.Pedidos().first().Texto, "PAR");
    EXPECT_EQ(DMDados->qrRefer->RecordCount(), 2);
}

} // namespace

namespace {

TEST_F(ItensLocaliza, ConexaoPerdidaReconectaEPedeNovoLogon)
{
    ASSERT_TRUE(tela->LocalizaProduto("12345678"));
    banco->Interrompe();
    SessaoVenda.iQtde = 2;
    // The same code worked a moment ago, so the failure comes from the connection alone. The
    // lookup does not retry by itself: it reports, asks for a logon, and the operator repeats the
    // code.
    EXPECT_FALSE(tela->LocalizaProduto("12345678"));
    ASSERT_GE(operadorUi.Pedidos().size(), 2);
    EXPECT_EQ(operadorUi.Textos().first(), "Falha na conexão! Repita a operação!");
    EXPECT_EQ(operadorUi.Pedidos()[1].Janela, "TfmLogon");
    EXPECT_EQ(SessaoVenda.iQtde, 0);
    EXPECT_TRUE(tela->LocalizaProduto("12345678"));
}

} // namespace
