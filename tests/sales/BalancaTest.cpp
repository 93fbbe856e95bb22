// Reading the scale into the quantity field of the sales screen, with a scale of the test.

#include "core/TDMDados.h"
#include "platform/maker/NorvaBal.h"
#include "sales/TBarraStatus.h"

#include "tests/sales/MovimentoTeste.h"

#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {

// Stands in for the scale for as long as the object lives, and logs the calls in order so that a
// test can check what was sent before what.
class TBalancaTeste final : public TBalanca {
public:
    // The destructor takes the registration back, so no pointer to a destroyed scale stays behind.
    TBalancaTeste() { DefineBalanca(this); }
    ~TBalancaTeste() override { DefineBalanca(nullptr); }
    QString LeBalanca() override
    {
        // Logged before the failure is thrown, so a reading that fails is counted too.
        Chamadas << "le";
        if (Falha)
            throw std::runtime_error("porta fechada");
        return Resposta;
    }
    void EnviaPcoBal(double preco) override { Chamadas << "preco " + QString::number(preco); }
    void FinalizaBalanca() override { Chamadas << "fim"; }
    QString Resposta;
    bool Falha = false;
    QStringList Chamadas;
};

// The scale is a member, so it is registered before SetUp runs and released only after TearDown.
class Balanca : public TMovimentoTeste {
protected:
    TBalancaTeste balanca;
};

TEST_F(Balanca, RespostasDaBalanca)
{
    const QString instavel = "O Peso não está estável!\rTecle * para ler o peso novamente!";
    const QString vazia = "Não há produto na balança!\rTecle * para ler o peso novamente!";
    const struct {
        const char* Resposta;
        bool Lido;
        const char* Quantidade;
        QString Mensagem;
    } casos[] = {
        { "1500", true, "1,500", "" },
        { " 00250 ", true, "0,250", "" },
        { "0", false, "9", vazia },
        { "-5", false, "9", vazia },
        { "", false, "0", instavel },
        { "IIIII", false, "0", instavel },
    };
    // The field starts at 9 and iQtde at 3 to show what a refusal touches: zero or negative
    // weights keep the 9, answers that are not a number put 0, and both clear iQtde. "1500" reads
    // as 1,500.
    for (const auto& c : casos) {
        operadorUi.Limpa();
        balanca.Resposta = c.Resposta;
        tela->dbQtde->setText("9");
        SessaoVenda.iQtde = 3;
        EXPECT_EQ(tela->BuscaPesoBalanca(), c.Lido) << c.Resposta;
        EXPECT_EQ(tela->dbQtde->text(), c.Quantidade) << c.Resposta;
        EXPECT_EQ(SessaoVenda.iQtde, c.Lido ? 3 : 0) << c.Resposta;
        EXPECT_EQ(operadorUi.Textos(), c.Mensagem.isEmpty() ? QStringList {} : QStringList { c.Mensagem })
            << c.Resposta;
        EXPECT_TRUE(tela->imBalanca->isHidden());
        EXPECT_EQ(tela->sbStatus->Texto(0), "Lendo peso da balança...");
    }
    // One reading for each of the six cases: a refused answer is not read again by itself.
    EXPECT_EQ(balanca.Chamadas, QStringList(6, "le")); // no price without EnviaPco
}

TEST_F(Balanca, PrecoAntesDeCadaLeituraEErroDaBalanca)
{
    ParametrosSistema.EnviaPco = true;
    DMDados->qrProduto->SetSQL("SELECT 7.77 AS PrecoReal");
    DMDados->qrProduto->Open();
    balanca.Resposta = "0";
    EXPECT_FALSE(tela->BuscaPesoBalanca());
    balanca.Resposta = "1000";
    EXPECT_TRUE(tela->BuscaPesoBalanca());
    // The price goes before the second reading too, although the first was refused.
    EXPECT_EQ(balanca.Chamadas, (QStringList { "preco 7.77", "le", "preco 7.77", "le" }));

    balanca.Falha = true;
    EXPECT_THROW(tela->BuscaPesoBalanca(), std::runtime_error);
    // The picture must be hidden even when the exception leaves BuscaPesoBalanca.
    EXPECT_TRUE(tela->imBalanca->isHidden());
}

} // namespace
