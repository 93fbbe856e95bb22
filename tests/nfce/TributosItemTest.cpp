#include "tests/nfce/NumeracaoBancoTeste.h"

#include "platform/db/TConsultaBanco.h"

namespace {

class TributosItem : public TBancoFiscalTeste {
protected:
    void SetUp() override
    {
        TBancoFiscalTeste::SetUp();
        banco->Execute("INSERT INTO DEPARTAMENTO (COD_DEPART, CHK_PRODUCAO) VALUES (1, 'F')");
        banco->Execute("INSERT INTO DEPARTAMENTO (COD_DEPART, CHK_PRODUCAO) VALUES (2, 'T')");
    }
    // The product of the lookup, with its own CST.
    void PosicionaProduto(int codigo, const QVariant& cst, int tipo)
    {
        banco->Execute("INSERT INTO PRODUTO (COD_PROD, CST, cod_tipo_prod) VALUES (:c, :s, :t)", { "c", "s", "t" },
            { codigo, cst, tipo });
        DMDados->qrProduto->SetSQL("SELECT * FROM PRODUTO WHERE COD_PROD = :pCodigo");
        DMDados->qrProduto->ParamByName("pCodigo").Value = codigo;
        DMDados->qrProduto->Open();
    }
};

struct TCasoCfop {
    int Regime;
    const char* Uf;
    const char* CstCadastro;
    const char* CfopRevenda;
    const char* CstProduto;
    int Tipo; // cod_tipo_prod: 3 to 6 are produced by the store
    const char* Letra;
    const char* Cfop;
    const char* Cst;
};

class CfopCst : public TributosItem, public ::testing::WithParamInterface<TCasoCfop> { };

TEST_P(CfopCst, CodigosDoItem)
{
    const TCasoCfop& c = GetParam();
    config->Regime_Trib = c.Regime;
    config->chk_cst_cadastro = c.CstCadastro;
    config->chk_cfop_revenda = c.CfopRevenda;
    DefineUf(c.Uf);
    PosicionaProduto(10, c.CstProduto, c.Tipo);
    QString cfop;
    QString cst = "???";
    int pis = 49;
    int cofins = 50;
    DMDados->AchaCfopCstItem(10, 1, c.Letra, cfop, cst, pis, cofins);
    EXPECT_EQ(cfop, c.Cfop);
    EXPECT_EQ(cst, c.Cst);
    EXPECT_EQ(pis, 49);
    EXPECT_EQ(cofins, 50);
}

INSTANTIATE_TEST_SUITE_P(Tabela, CfopCst,
    ::testing::Values(TCasoCfop { 3, "PR", "F", "F", "", 1, "T", "5102", "000" },
        TCasoCfop { 3, "PR", "F", "F", "", 4, "T", "5101", "000" },
        TCasoCfop { 3, "PR", "F", "T", "", 4, "T", "5102", "000" }, // resale CFOP only
        TCasoCfop { 3, "PR", "F", "F", "", 4, "F", "5405", "060" }, // substitution beats own production
        TCasoCfop { 3, "PR", "F", "F", "", 1, "I", "5102", "040" },
        TCasoCfop { 3, "PR", "F", "F", "", 1, "N", "5102", "041" },
        TCasoCfop { 1, "PR", "F", "F", "", 1, "T", "5102", "102" },
        TCasoCfop { 1, "PR", "F", "F", "", 1, "F", "5405", "500" },
        TCasoCfop { 1, "PR", "F", "F", "", 1, "N", "5102", "300" },
        TCasoCfop { 1, "ES", "F", "F", "103", 1, "I", "5102", "103" },
        TCasoCfop { 1, "SP", "F", "F", "103", 1, "I", "5102", "300" },
        TCasoCfop { 1, "ES", "F", "F", "400", 1, "N", "5102", "400" },
        TCasoCfop { 3, "PR", "T", "F", "020", 1, "T", "5102", "020" }, // the product's own CST
        TCasoCfop { 3, "PR", "T", "F", "20", 1, "T", "5102", "000" }, // two characters: the letter decides
        TCasoCfop { 3, "PR", "F", "F", "", 1, "X", "5102", "???" }));

TEST_F(TributosItem, ProducaoPeloTipoOuPeloDepartamento)
{
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, CST, cod_tipo_prod) VALUES (1, NULL, 3), (2, NULL, 6), "
                   "(3, NULL, 7), (4, NULL, NULL)");
    EXPECT_TRUE(DMDados->ProdutoProducao(1, 1));
    EXPECT_TRUE(DMDados->ProdutoProducao(2, 1));
    EXPECT_FALSE(DMDados->ProdutoProducao(3, 2)); // a type that can be read decides alone
    EXPECT_FALSE(DMDados->ProdutoProducao(4, 2));
    EXPECT_FALSE(DMDados->ProdutoProducao(99, 2));
    // A database without the product type: the department's flag.
    banco->Execute("ALTER TABLE PRODUTO DROP COLUMN cod_tipo_prod");
    EXPECT_TRUE(DMDados->ProdutoProducao(1, 2));
    EXPECT_FALSE(DMDados->ProdutoProducao(1, 1));
    EXPECT_FALSE(DMDados->ProdutoProducao(1, 9));
}

TEST_F(TributosItem, ReducaoDaBaseDeCalculo)
{
    EXPECT_FALSE(DMDados->VerificaReducaoBaseCalculo(3, "T", 18, 17)); // exactly one point
    EXPECT_TRUE(DMDados->VerificaReducaoBaseCalculo(3, "T", 18, 12));
    EXPECT_FALSE(DMDados->VerificaReducaoBaseCalculo(1, "T", 18, 12));
    EXPECT_FALSE(DMDados->VerificaReducaoBaseCalculo(3, "F", 18, 12));
    EXPECT_FALSE(DMDados->VerificaReducaoBaseCalculo(3, "T", 0, -5));
}

TEST_F(TributosItem, CestDoMaiorPrefixoDoNcm)
{
    banco->Execute("INSERT INTO produto_cest VALUES ('2203', '0302100'), ('22030000', '0302300'), ('19', '1700100')");
    QString cest = "velho";
    DMDados->AchaCest("2203.00.00", cest);
    EXPECT_EQ(cest, "0302300");
    DMDados->AchaCest("22039999", cest);
    EXPECT_EQ(cest, "0302100");
    DMDados->AchaCest("19012010", cest);
    EXPECT_EQ(cest, "1700100");
    DMDados->AchaCest("84713012", cest);
    EXPECT_EQ(cest, "");
    DMDados->AchaCest("1", cest);
    EXPECT_EQ(cest, "");
}

} // namespace
