// The issuing window's shell: the consumer fields and their checks, the consumer taken from the
// sale, the keys and the rules of leaving, the schema messages and the internet probe.

#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "nfce/TfmNfce.h"
#include "tests/support/TOperadorRoteirizado.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// gtest builds the fixture, and with it the window, before SetUp runs, so the TfmNfce constructor
// works without the settings that SetUp installs. Members die in reverse order: the window goes
// before the operator and the config.
class TfmNfceJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sale session is a global. Starting from a fresh one keeps an error code or an
        // approved card of one test from reaching the next.
        SessaoVenda = TSessaoVenda();
        ParametrosSistema.NF_Config = &config;
    }
    void TearDown() override
    {
        // NF_Config points at a member of this fixture, so it must be cleared before the fixture
        // is destroyed.
        ParametrosSistema.NF_Config = nullptr;
        SessaoVenda = TSessaoVenda();
    }

    TConfigNFE config;
    TOperadorRoteirizado operador;
    TfmNfce janela;
};

// There is no column for city, state or district. A row that fills street, postal code and number
// therefore still describes an incomplete address.
struct TCasoCampos {
    const char* Documento;
    const char* Nome;
    const char* Email;
    const char* Rua;
    const char* Cep;
    const char* Numero;
    const char* Mensagem; // empty: accepted
};

TEST_F(TfmNfceJanela, ValidaCamposRefusesTheFirstBadFieldWithItsMessage)
{
    // The two CPFs differ in the last check digit: 111444777 gives 3 and then 5, so a final 6 is
    // refused. A row breaks a single rule, so its message names the rule that stopped the check.
    const TCasoCampos casos[] = {
        { "", "", "", "", "", "", "" }, // no consumer: issued without recipient
        { "11144477735", "MARIA", "maria@exemplo.com", "", "", "", "" },
        { "11144477736", "", "", "", "", "", "CPF/CNPJ Inválido!" },
        { "11222333000181", "AB", "", "", "", "", "Campo nome muito pequeno!" },
        { "", "", "a@b.c", "", "", "", "Email Inválido!" },
        { "", "", "", "RUA A", "", "", "Preencha corretamente os dados de endereço!" },
        { "", "", "", "RUA A", "90000000", "10", "Preencha corretamente os dados de endereço!" }, // no city
    };
    for (const TCasoCampos& caso : casos) {
        // Clearing first matters because the row does not set every field of the window.
        janela.LimpaCampos();
        janela.edCnpj->setText(caso.Documento);
        janela.edRazao->setText(caso.Nome);
        janela.edEmail->setText(caso.Email);
        janela.edEnd->setText(caso.Rua);
        janela.edCep->setText(caso.Cep);
        janela.edNum->setText(caso.Numero);
        // Drops the messages of the previous row, so the comparison below also proves that a
        // refusal shows exactly one message.
        operador.Limpa();
        const bool aceito = janela.ValidaCampos();
        EXPECT_EQ(aceito, QString(caso.Mensagem).isEmpty()) << caso.Documento << " " << caso.Rua;
        EXPECT_EQ(operador.Textos(), aceito ? QStringList() : QStringList({ caso.Mensagem }));
    }
    // A whole address passes.
    janela.LimpaCampos();
    // Once the street is given, the rows above fail for lack of the other parts. These six
    // together are enough.
    for (auto [campo, texto] :
        { std::pair { janela.edEnd, "RUA A" }, { janela.edCep, "90000000" }, { janela.edNum, "10" },
            { janela.edCid, "PORTO ALEGRE" }, { janela.edUf, "RS" }, { janela.edBai, "CENTRO" } })
        campo->setText(texto);
    EXPECT_TRUE(janela.ValidaCampos());
}

TEST_F(TfmNfceJanela, VerificaIdentificacaoTakesTheConsumerAndMakesTheSevenDigitCity)
{
    TClienteNF& c = SessaoVenda.VClienteNF;
    // The spaces around the document must be gone when it reaches the field.
    c.Documento = " 11144477735 ";
    c.Nome = "MARIA";
    c.Endereco = "RUA A";
    c.Cep = "90000000";
    c.Numero = "10";
    c.Cidade = "PORTO ALEGRE";
    c.UF = "RS";
    c.Cod_Uf = 43;
    // The city code lacks the state prefix: 43 followed by 14902 gives the 4314902 expected below.
    c.Cod_Cidade = 14902;
    janela.VerificaIdentificacao();
    EXPECT_EQ(janela.edCnpj->text(), "11144477735");
    EXPECT_EQ(janela.edCmu->text(), "4314902");
    EXPECT_EQ(janela.edCuf->text(), "43");
    // Without a number the address is not taken.
    janela.LimpaCampos();
    c.Numero.clear();
    janela.VerificaIdentificacao();
    EXPECT_EQ(janela.edRazao->text(), "MARIA");
    EXPECT_TRUE(janela.edEnd->text().isEmpty());
}

TEST_F(TfmNfceJanela, EscLeavesUnlessTheDocumentMayExistOrACardIsNotUndone)
{
    janela.show();
    QCoreApplication::processEvents();
    // After a time-out the document may exist: Esc does nothing.
    SessaoVenda.NFCE.ULTIMO_ERRO = 12002;
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    // A card approved: leaving undoes it, so the operator is asked; "no" keeps the window.
    SessaoVenda.NFCE.ULTIMO_ERRO = 0;
    SessaoVenda.TefAprovado = true;
    operador.Responde(IDNO);
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(janela.isVisible());
    // One request after two Esc keys: the first Esc, under the time-out, was ignored without
    // asking anything.
    ASSERT_EQ(operador.Pedidos().size(), 1);
    EXPECT_TRUE(operador.Pedidos().first().Texto.contains("pagamento com cartão será desfeito"));
    operador.Responde(IDYES);
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    // Leaving through "yes" must not look like an issued document to the sale.
    EXPECT_FALSE(SessaoVenda.NFCE.CONFIRMADA);
}

TEST_F(TfmNfceJanela, KeysMoveBetweenTabsClearTheFieldsAndRefuseAltF4)
{
    janela.show();
    QCoreApplication::processEvents();
    janela.edCnpj->setText("11144477735");
    janela.edEnd->setText("RUA A");
    QTest::keyClick(&janela, Qt::Key_F2);
    // F2 goes from tab 0 to 1 and the next press returns to 0, so it cycles through the tabs.
    EXPECT_EQ(janela.PageDados->currentIndex(), 1);
    QTest::keyClick(&janela, Qt::Key_F2);
    EXPECT_EQ(janela.PageDados->currentIndex(), 0);
    QTest::keyClick(&janela, Qt::Key_F6);
    EXPECT_TRUE(janela.edCnpj->text().isEmpty());
    EXPECT_TRUE(janela.edEnd->text().isEmpty());
    QTest::keyClick(&janela, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(operador.Textos(), QStringList({ "Função não permitida!" }));
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(TfmNfceJanela, ContingencyWithoutCardWaitsOnTheOffLineButton)
{
    config.Tela_Envio = 2;
    SessaoVenda.NFCE.CONTINGENCIA = true;
    // SetUp does not reset this global, so the test puts it back itself on its last line.
    ParametrosSistema.ContingenciaUF = true;
    janela.LimpaCampos();
    janela.show();
    QCoreApplication::processEvents();
    // The process stops without a question to the operator. It returns false and leaves the
    // off-line button visible and focused, to be pressed.
    EXPECT_FALSE(janela.InicioDoProcesso());
    EXPECT_TRUE(janela.btNfcOff->isVisible());
    EXPECT_TRUE(janela.btNfcOff->hasFocus());
    EXPECT_FALSE(SessaoVenda.NFCE.CONFIRMADA);
    EXPECT_TRUE(operador.Pedidos().isEmpty());
    ParametrosSistema.ContingenciaUF = false;
}

TEST(TfmNfceRotinas, TrataMsgKeepsWhatTheOperatorCanActOn)
{
    EXPECT_EQ(TfmNfce::TrataMsg("sem quebra de linha"), "");
    // A TAG line is reduced to its part in parentheses. The last piece, "resto", has no closing
    // carriage return and is dropped, as is the whole text in the case above.
    EXPECT_EQ(TfmNfce::TrataMsg("Falha na validação\rTAG:<xNome> (Nome do destinatário)\rresto"),
        "Falha na validação\r(Nome do destinatário)\r");
    // The pattern line ends the result: "depois" is lost although it is closed by a carriage
    // return.
    EXPECT_EQ(TfmNfce::TrataMsg("primeira\rO valor viola a restrição pattern de X\rdepois\r"), "primeira\r");
}

TEST(TfmNfceRotinas, PingHostConnectsRefusesAndChecksItsArguments)
{
    EXPECT_THROW(TfmNfce::PingHost(100, "", 80), std::invalid_argument);
    EXPECT_THROW(TfmNfce::PingHost(100, "127.0.0.1", 0), std::invalid_argument);
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // The system picks a free port. It must be read while the server listens, because serverPort()
    // returns 0 after close().
    const int porta = servidor.serverPort();
    EXPECT_EQ(TfmNfce::PingHost(2000, "127.0.0.1", porta), 0);
    servidor.close();
    EXPECT_NE(TfmNfce::PingHost(2000, "127.0.0.1", porta), 0);
}

} // namespace
