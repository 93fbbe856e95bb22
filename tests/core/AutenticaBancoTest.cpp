/*
 * Checks the stamps that DMDados stores in the AUTENTICA columns of sales, items, products and
 * cash movements, against a copy of the test sales database. The tests insert rows, have them
 * stamped and compare the result with CalculaAutentica applied to the joined column texts written
 * out by hand. The fixture makes the modules up to the data stage, and the tests share its
 * borrowed connection for their own SQL. They also fix how failures differ: a missing row or a
 * refused write gives 0, while a failed read throws.
 */
#include "core/Autentica.h"
#include "core/RegistrosSistema.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TConexaoBanco.h"

#include "tests/support/BancoVendasTeste.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/AreasTeste.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

class AutenticaBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoginBanco = TLoginBanco {};
        LoginBanco.sUser = QStringLiteral("sa");
        LoginBanco.sSourceVda = QStringLiteral(".\\Norva");
        LoginBanco.sBancoVda = QStringLiteral("BancoNorva");
        ASSERT_TRUE(CopiaBancoVendasTeste(home.Caminho()));
        // The login data and the database copy are ready before the modules are made, and
        // DMConnect is used only after this call, since the connection comes from it.
        modulos.CriaAte(TEtapaModulos::Dados);
        banco = DMConnect->DBVenda;
        // The copied PRODUTO table does not have this column, but the product stamp includes it,
        // so the product tests need it added.
        banco->Execute("ALTER TABLE PRODUTO ADD QTDE_ESTOQUE_RED float");
    }
    // The connection belongs to the modules, so banco must not be used after this point.
    void TearDown() override { modulos.Libera(); }

    // Gives the first column of the first row. With no row it gives an invalid QVariant, which
    // reads as null and as 0, so a check for null or 0 means something only when the row is known
    // to exist.
    QVariant Valor(const QString& sql) { return banco->Consulta(sql).Linhas.value(0).value(0); }

    // Only the code, the sale and the excluded flag vary. The amounts agree with each other (1.5 *
    // 2.99 = 4.485), and the NULL surcharge makes sure that an empty piece is part of the stamped
    // text.
    void InsereItem(int codigo, int nota, const QString& excluido)
    {
        banco->Execute("INSERT INTO VND_ITEM (COD_VND_ITEM, COD_VND_NOTA, COD_PROD, QTDE_SAIDA, VLR_PRECO_UNIT, "
                       "VLR_PRECO_TOTAL, FLG_SITUACAO_TRIB, VLR_ICMS, VLR_DESCONTO, VLR_ACRESCIMO, CHK_EXCLUIDO) "
                       "VALUES (:c, :n, 123, 1.5, 2.99, 4.485, 'T', 18, 0, NULL, :e)",
            { "c", "n", "e" }, { codigo, nota, excluido });
    }

    TPastaTesteTerminal home;
    TModulosSistema modulos { CriaAreasDoTeste };
    TConexaoBanco* banco = nullptr;
};

TEST_F(AutenticaBanco, VendaComOsTextosDoBackOfficeEItensSoQuandoPedidos)
{
    banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, NUM_SERIE, ECF, CCF, VLR_TOTAL, CHK_CUPOM_EXCLUIDO, "
                   "VLR_TICKETS, VLR_VALE, VLR_CARTAO, VLR_ACRESCIMO, VLR_TROCO, VLR_PRAZO, VLR_DESCONTO, "
                   "VLR_DINHEIRO, VLR_CHEQUE, DATA_EMISSAO, HORA_EMISSAO, SD_SERIE, SD_DOCUMENTO, AUTENTICA) "
                   "VALUES (1000007, 'BE0919', 1, 25, 35.9, 'F', 0, 0, 20, 0, -4.1, 0, 0.5, "
                   "20.5, NULL, :d, :h, '1', 123, NULL)",
        { "d", "h" },
        { QDateTime(QDate(2026, 12, 21), QTime(0, 0)), QDateTime(QDate(1899, 12, 30), QTime(10, 30, 15)) });
    InsereItem(1, 1000007, "F");
    InsereItem(2, 1000007, "T");
    InsereItem(3, 1000008, "F");

    // The pieces follow the column order of the INSERT, without COD_VND_NOTA and AUTENTICA and
    // with no separators. The NULL cheque joins as nothing, the issue date at midnight loses its
    // time, and the issue hour keeps the day 30/12/1899 it is stored on.
    const QString texto = "BE0919"
                          "1"
                          "25"
                          "35,9"
                          "F"
                          "0"
                          "0"
                          "20"
                          "0"
                          "-4,1"
                          "0"
                          "0,5"
                          "20,5"
                          ""
                          "21/12/2026"
                          "30/12/1899 10:30:15"
                          "1"
                          "123";
    const int esperado = CalculaAutentica(texto);
    EXPECT_EQ(DMDados->AutenticaCupom(1000007, false), esperado);
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM VND_NOTA WHERE COD_VND_NOTA = 1000007").toInt(), esperado);
    // With false as the second argument the sale is stamped but its items are left alone.
    EXPECT_TRUE(Valor("SELECT AUTENTICA FROM VND_ITEM WHERE COD_VND_ITEM = 1").isNull());

    const int item = CalculaAutentica("123"
                                      "1,5"
                                      "2,99"
                                      "4,485"
                                      "T"
                                      "18"
                                      "0"
                                      ""
                                      "F");
    // Asking for the items does not change the result: the return value is still the stamp of the
    // sale, and the item stamps are seen only in the database.
    EXPECT_EQ(DMDados->AutenticaCupom(1000007, true), esperado);
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM VND_ITEM WHERE COD_VND_ITEM = 1").toInt(), item);
    // An excluded item is stamped too; its text differs from that of item 1 only in the final
    // flag, "T" for "F".
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM VND_ITEM WHERE COD_VND_ITEM = 2").toInt(),
        CalculaAutentica("123"
                         "1,5"
                         "2,99"
                         "4,485"
                         "T"
                         "18"
                         "0"
                         ""
                         "T"));
    // Item 3 belongs to sale 1000008 and must stay without a stamp when 1000007 is processed.
    EXPECT_TRUE(Valor("SELECT AUTENTICA FROM VND_ITEM WHERE COD_VND_ITEM = 3").isNull());

    // A change made behind the terminal's back leaves the stored stamp stale.
    banco->Execute("UPDATE VND_NOTA SET VLR_TOTAL = 359 WHERE COD_VND_NOTA = 1000007");
    EXPECT_NE(DMDados->AutenticaCupom(1000007, false), esperado);
}

TEST_F(AutenticaBanco, LinhasNulasFaltandoOuQueNaoAceitamAtualizacao)
{
    banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, CHK_CUPOM_EXCLUIDO, AUTENTICA) VALUES (1000001, NULL, 77)");
    EXPECT_EQ(DMDados->AutenticaCupom(1000001, false), 0); // every stamped column NULL
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM VND_NOTA").toInt(), 0);

    // A code with no row gives 0 in all four methods. That is also the result for a row whose
    // columns are all NULL, so 0 alone does not tell the two apart.
    EXPECT_EQ(DMDados->AutenticaCupom(999, true), 0);
    EXPECT_EQ(DMDados->AutenticaItem(999), 0);
    EXPECT_EQ(DMDados->AutenticaProduto(999), 0);
    EXPECT_EQ(DMDados->AutenticaSaida(999), 0);
    EXPECT_FALSE(DMDados->Chk_AutenticaProduto(999));

    InsereItem(5, 1000001, "F");
    // The old stamp has to be written before the trigger exists, since the trigger aborts every
    // later update of that column.
    banco->Execute("UPDATE VND_ITEM SET AUTENTICA = 41");
    banco->Execute(
        "CREATE TRIGGER trava BEFORE UPDATE OF AUTENTICA ON VND_ITEM BEGIN SELECT RAISE(ABORT, 'travado'); END");
    // The refused update reaches the caller as 0 and not as an exception, and the earlier stamp 41
    // stays in the row.
    EXPECT_EQ(DMDados->AutenticaItem(5), 0);
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM VND_ITEM").toInt(), 41);
}

TEST_F(AutenticaBanco, ErroDeLeituraChegaAoChamador)
{
    banco->Execute("INSERT INTO SAIDA_CAIXA (COD_SCAI, SERIE_ECF, COO, GNF, AUTENTICA) "
                   "VALUES (1, 'X', 12, 3, NULL)");
    // GNF is in the column list but not in the SELECT. A column that cannot be read is an error
    // and is not joined as an empty text, which would give a plausible but wrong stamp.
    EXPECT_THROW(DMDados->AutenticaTable("SAIDA_CAIXA", "SELECT SERIE_ECF, COO FROM SAIDA_CAIXA WHERE COD_SCAI = 1",
                     { "SERIE_ECF", "COO", "GNF" }, "UPDATE SAIDA_CAIXA SET AUTENTICA = %s WHERE COD_SCAI = 1"),
        EErroBanco);
    banco->Execute("ALTER TABLE VND_ITEM DROP COLUMN VLR_ICMS");
    banco->Execute("INSERT INTO VND_ITEM (COD_VND_ITEM, COD_PROD) VALUES (9, 1)");
    EXPECT_THROW(DMDados->AutenticaItem(9), EErroBanco);
    // The exception comes before the update, so the row still has no stamp.
    EXPECT_TRUE(Valor("SELECT AUTENTICA FROM SAIDA_CAIXA").isNull());
}

// The second call shows that column names match in any case and that the text follows the caller's
// list: coo, then serie_ecf, gives "12X", although the table holds the series first.
TEST_F(AutenticaBanco, MovimentoDeCaixaCalculadoAMao)
{
    banco->Execute("INSERT INTO SAIDA_CAIXA (COD_SCAI, SERIE_ECF, COO, GNF, AUTENTICA) "
                   "VALUES (4, 'X', 12, 3, NULL)");
    EXPECT_EQ(DMDados->AutenticaSaida(4), 540); // "X123": 88 + 49*2 + 50*3 + 51*4
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM SAIDA_CAIXA WHERE COD_SCAI = 4").toInt(), 540);
    // The generic form with the caller's statements and columns in the caller's order.
    EXPECT_EQ(DMDados->AutenticaTable("SAIDA_CAIXA", "SELECT * FROM SAIDA_CAIXA WHERE COD_SCAI = 4",
                  { "coo", "serie_ecf" }, "UPDATE SAIDA_CAIXA SET AUTENTICA = %s WHERE COD_SCAI = 4"),
        CalculaAutentica("12X"));
}

TEST_F(AutenticaBanco, ProdutoComAliquotaCorteEVerificacao)
{
    // Product 10 points at this rate and joins its percentage, 18, and not the code 2. Product 11
    // points at code 99, which has no row.
    banco->Execute("INSERT INTO ICMS (COD_ICMS, PERCENTUAL) "
                   "VALUES (2, 18)");
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, CODIGO_BARRAS, DESCRICAO, VLR_PRECO, QTDE_ESTOQUE_RED, "
                   "QTDE_ESTOQUE_LOJA, DATA_ULT_SAIDA, FLG_SITUACAO_TRIB, COD_ICMS, AUTENTICA) "
                   "VALUES (10, '7891234567895', :d, 4.99, 12.5, 80, :u, 'T', 2, NULL)",
        { "d", "u" }, { QString::fromUtf8("Café"), QDateTime(QDate(2026, 12, 20), QTime(18, 0, 1)) });
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, CODIGO_BARRAS, DESCRICAO, VLR_PRECO, QTDE_ESTOQUE_RED, "
                   "QTDE_ESTOQUE_LOJA, DATA_ULT_SAIDA, FLG_SITUACAO_TRIB, COD_ICMS, AUTENTICA) "
                   "VALUES (11, '', '', NULL, NULL, NULL, NULL, '', 99, NULL)");

    // A NULL stamp is valid only for a product whose joined text is empty.
    EXPECT_FALSE(DMDados->Chk_AutenticaProduto(10));
    EXPECT_TRUE(DMDados->Chk_AutenticaProduto(11));

    const int esperado = CalculaAutentica(QString::fromUtf8("7891234567895"
                                                            "Café"
                                                            "4,99"
                                                            "12,5"
                                                            "20/12/2026 18:00:01"
                                                            "T"
                                                            "18"));
    EXPECT_EQ(DMDados->AutenticaProduto(10), esperado);
    EXPECT_EQ(Valor("SELECT AUTENTICA FROM PRODUTO WHERE COD_PROD = 10").toString(), QString::number(esperado));
    EXPECT_TRUE(DMDados->Chk_AutenticaProduto(10));

    // The store stock is not stamped; the reduced stock and the last sale date are.
    banco->Execute("UPDATE PRODUTO SET QTDE_ESTOQUE_LOJA = 79 WHERE COD_PROD = 10");
    EXPECT_TRUE(DMDados->Chk_AutenticaProduto(10));
    banco->Execute("UPDATE PRODUTO SET QTDE_ESTOQUE_RED = 11.5 WHERE COD_PROD = 10");
    EXPECT_FALSE(DMDados->Chk_AutenticaProduto(10));
    // The reduced stock goes back to 12.5 in the same statement, so the cleared date alone
    // accounts for the failed check.
    banco->Execute("UPDATE PRODUTO SET QTDE_ESTOQUE_RED = 12.5, DATA_ULT_SAIDA = NULL WHERE COD_PROD = 10");
    EXPECT_FALSE(DMDados->Chk_AutenticaProduto(10));

    // A product without an ICMS row joins an empty rate.
    EXPECT_EQ(DMDados->AutenticaProduto(11), 0);
    banco->Execute("UPDATE PRODUTO SET DESCRICAO = 'X', COD_ICMS = NULL WHERE COD_PROD = 11");
    // With every other column empty or NULL the text is just "X", code 88 at position 1.
    EXPECT_EQ(DMDados->AutenticaProduto(11), 88);
}

TEST_F(AutenticaBanco, SoOsPrimeiros255BytesContam)
{
    banco->Execute("INSERT INTO PRODUTO (COD_PROD, CODIGO_BARRAS, DESCRICAO, VLR_PRECO, QTDE_ESTOQUE_RED, "
                   "QTDE_ESTOQUE_LOJA, DATA_ULT_SAIDA, FLG_SITUACAO_TRIB, COD_ICMS, AUTENTICA) "
                   "VALUES (20, '1', :d, 4.99, 1, 0, NULL, 'T', NULL, NULL)",
        { "d" }, { QString(300, QChar(0xE9)) });
    const int antes = DMDados->AutenticaProduto(20);
    // The code "1" takes the first byte, so 254 of the 300 letters fit: 49 + 233 * (32640 - 1) =
    // 7604936.
    EXPECT_EQ(antes, CalculaAutentica(QStringLiteral("1") + QString(254, QChar(0xE9))));
    banco->Execute("UPDATE PRODUTO SET VLR_PRECO = 5.99, FLG_SITUACAO_TRIB = 'F' WHERE COD_PROD = 20");
    // Price and tax flag come after the description, past byte 255, so changing them leaves the
    // stamp as it was.
    EXPECT_TRUE(DMDados->Chk_AutenticaProduto(20));
    EXPECT_EQ(DMDados->AutenticaProduto(20), antes);
}

} // namespace
