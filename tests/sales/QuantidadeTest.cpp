// The quantity field: the item found is recorded with the quantity typed, weighed products typed
// in grams, the live total, the refusals, and baskets brought in by their components.

#include "tests/sales/TecladoTeste.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "platform/maker/NorvaBal.h"
#include "sales/TBarraStatus.h"

#include <QLabel>

namespace {

class Quantidade : public TTecladoTeste { };

TEST_F(Quantidade, CodigoDigitadoEsperaAQuantidade)
{
    Le("30");
    EXPECT_EQ(Itens(), 0);
    EXPECT_TRUE(tela->dbQtde->hasFocus());
    EXPECT_EQ(tela->rxPco->text(), "R$ 20,00");
    EXPECT_EQ(tela->sbStatus->Texto(0), "[0]-Cancela");
    EXPECT_EQ(tela->DBPro2->text(), "QUEIJO");
    tela->dbQtde->selectAll();
    QTest::keyClicks(tela->dbQtde, "2.5");
    EXPECT_EQ(tela->dbQtde->text(), "2,5");
    EXPECT_EQ(tela->rxPco->text(), "R$ 50,00");
    QTest::keyClick(tela->dbQtde, Qt::Key_Return);
    EXPECT_EQ(Itens(), 1);
    EXPECT_DOUBLE_EQ(DoItem(1, "QTDE_SAIDA").toDouble(), 2.5);
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    EXPECT_EQ(tela->dbQtde->text(), "1,000");
    // The quantity field is off until the next product.
    EXPECT_FALSE(tela->dbQtde->isEnabled());
}

TEST_F(Quantidade, GramasSemPontoNoProdutoPorQuilo)
{
    ParametrosSistema.QtdeSemPonto = true;
    Le("30");
    tela->dbQtde->selectAll();
    QTest::keyClicks(tela->dbQtde, "1500");
    // The live total is that of 1.500 kg.
    EXPECT_EQ(tela->rxPco->text(), "R$ 30,00");
    QTest::keyClick(tela->dbQtde, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(DoItem(1, "QTDE_SAIDA").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(DoItem(1, "VLR_PRECO_TOTAL").toDouble(), 30.0);
    // A product sold by the unit keeps the quantity typed.
    Digita("10", "3");
    EXPECT_DOUBLE_EQ(DoItem(2, "QTDE_SAIDA").toDouble(), 3.0);
}

TEST_F(Quantidade, SemTotalAoDigitar)
{
    ParametrosSistema.NaoCalcularPrecoTotal = true;
    Le("20");
    tela->dbQtde->selectAll();
    QTest::keyClicks(tela->dbQtde, "3");
    EXPECT_EQ(tela->rxPco->text(), "R$ 10,00");
    // Without a scale "*" is no key: after the number it stays in the field, which is then no number.
    QTest::keyClicks(tela->dbQtde, "*");
    EXPECT_EQ(tela->dbQtde->text(), "3*");
    EXPECT_EQ(tela->rxPco->text(), "R$ 10,00");
    EXPECT_TRUE(tela->dbQtde->hasFocus());
}

// A scale whose every reading finds nothing on it.
class TBalancaVazia final : public TBalanca {
public:
    TBalancaVazia() { DefineBalanca(this); }
    ~TBalancaVazia() override { DefineBalanca(nullptr); }
    QString LeBalanca() override { return QStringLiteral("0"); }
    void EnviaPcoBal(double) override { }
    void FinalizaBalanca() override { }
};

// An operator typed among the digits never joins them into another number: the quantity is refused
// as any text that is no number, and the item is not recorded.
TEST_F(Quantidade, OperadorNoMeioDaQuantidadeERecusado)
{
    for (const char* digitado : { "2**3", "2*3", "2+3", "2/3", "2-3", "2x3" }) {
        SCOPED_TRACE(digitado);
        operadorUi.Limpa();
        Digita("10", digitado);
        EXPECT_EQ(Itens(), 0);
        EXPECT_EQ(Mensagens(), QStringList { "Quantidade Inválida!" });
        EXPECT_TRUE(tela->EdBarras->hasFocus());
    }
    // "*" before any digit still does nothing: the quantity typed after it is the one recorded.
    Digita("10", "*3");
    EXPECT_EQ(Itens(), 1);
    EXPECT_DOUBLE_EQ(DoItem(1, "QTDE_SAIDA").toDouble(), 3.0);

    // With a scale, "*" reads it; a reading that finds nothing leaves no digits to lengthen.
    ParametrosSistema.Balanca = true;
    const TBalancaVazia balanca;
    operadorUi.Limpa();
    Digita("10", "2*3");
    EXPECT_EQ(Mensagens(), QStringList { "Não há produto na balança!\rTecle * para ler o peso novamente!" });
    ASSERT_EQ(Itens(), 2);
    EXPECT_DOUBLE_EQ(DoItem(2, "QTDE_SAIDA").toDouble(), 3.0);
}

TEST_F(Quantidade, RecusasDaQuantidade)
{
    Le("10");
    Tecla(tela->dbQtde, Qt::Key_Escape);
    EXPECT_EQ(Mensagens(), QStringList { "Quantidade cancelada!" });
    EXPECT_TRUE(tela->EdBarras->hasFocus());
    EXPECT_EQ(tela->dbQtde->text(), "1,000");

    Le("10");
    tela->dbQtde->clear();
    Tecla(tela->dbQtde, Qt::Key_Return);
    EXPECT_EQ(Mensagens().last(), "Quantidade Inválida!");

    // A product without a price is refused by the lookup; one whose price label shows none, here.
    Le("10");
    tela->rxPco->setText("R$ 0,00");
    Tecla(tela->dbQtde, Qt::Key_Return);
    EXPECT_EQ(Mensagens().last(), "Preço Inválido!");
    EXPECT_FALSE(tela->DbUn2->isVisible());
    EXPECT_EQ(Itens(), 0);
}

TEST_F(Quantidade, CestaTrazOsSeusItens)
{
    ParametrosSistema.ImportarCesta = true;
    TAreasGravadas areas;
    areas.Define();
    const QStringList& importadas = areas.Acoes;
    Digita("40", "2");
    ASSERT_EQ(importadas.size(), 1);
    EXPECT_EQ(importadas.first(), "ImportaCesta 40 2");
    EXPECT_EQ(SessaoVenda.CodCesta, 40);
    EXPECT_EQ(SessaoVenda.NomeCesta, "CESTA BASICA");
    EXPECT_EQ(Itens(), 0); // the components are the importer's
    EXPECT_TRUE(tela->EdBarras->text().isEmpty());
    EXPECT_TRUE(tela->EdBarras->hasFocus());

    // Without the basket import (setting off, or no importer) the basket sells as one product.
    ParametrosSistema.ImportarCesta = false;
    Digita("40", "1");
    EXPECT_EQ(Itens(), 1);
    ParametrosSistema.ImportarCesta = true;
    DefineServicosComandas(nullptr);
    Digita("40", "1");
    EXPECT_EQ(Itens(), 2);
    EXPECT_EQ(importadas.size(), 1);
}

} // namespace
