// The payment panel on the demo terminal home after the till start-up and the demo operator's logon,
// with a sale of the demo products rung up: the totals, paying in two fields with the keys, the quick
// close with a delivery fee and the contactless prepaid card through the reader.

#include "tests/sales/InicioCaixaTeste.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/ui/InterfaceOperador.h"
#include "platform/db/TConsultaBanco.h"
#include "sales/TFVendas.h"
#include "tests/fakes/les/TLeitorLesFalso.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class PagamentoDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        // The demo operator logs on; every other request is answered OK.
        operador.DefineRegra([](const TPedidoOperador& pedido) {
            return TRespostaOperador{mrOk, pedido.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString()};
        });
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        ASSERT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
        tela->AoFecharNota = [this](int itens) {
            itensFechados = itens;
            for (const char* coluna : {"VLR_TOTAL", "VLR_DINHEIRO", "VLR_TICKETS", "VLR_VALE", "VLR_TAXA_ENTREGA",
                                       "VLR_TROCO"})
                fechada.insert(coluna, Nota(coluna));
        };
        tela->resize(1024, 768);
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        // Two packs of rice and a pack of coffee on the receipt the movement start opened.
        for (const auto& [barras, quantidade] : {std::pair{"7891000100103", 2.0}, std::pair{"7891000100127", 1.0}}) {
            ASSERT_TRUE(tela->LocalizaProduto(barras));
            tela->InsereNovoItem();
            ASSERT_TRUE(tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
        }
        ParametrosSistema.RecebeTicket = true;
        operador.Limpa();
    }
    double Nota(const char* coluna) const { return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsFloat(); }

    QMap<QString, double> fechada;
    int itensFechados = 0;
};

} // namespace

TEST_F(PagamentoDemo, DinheiroECartaoPosFecham)
{
    tela->IniciaFechamento();
    EXPECT_DOUBLE_EQ(Nota("VLR_TOTAL"), 67.70);
    EXPECT_DOUBLE_EQ(Nota("VLR_TROCO"), 67.70);
    EXPECT_EQ(tela->DBText13->text(), "67,70");
    EXPECT_EQ(QApplication::focusWidget(), tela->DbDnh);
    QTest::keyClicks(tela->DbDnh, "50");
    QTest::keyClick(tela->DbDnh, Qt::Key_Return);
    EXPECT_EQ(tela->DBText13->text(), "17,70");
    EXPECT_EQ(tela->lbFalta->text(), "Faltam:");
    ASSERT_EQ(QApplication::focusWidget(), tela->DbTkt);
    QTest::keyClicks(tela->DbTkt, "17.70");
    QTest::keyClick(tela->DbTkt, Qt::Key_Return);
    EXPECT_EQ(itensFechados, 2);
    EXPECT_DOUBLE_EQ(fechada["VLR_DINHEIRO"], 50.00);
    EXPECT_DOUBLE_EQ(fechada["VLR_TICKETS"], 17.70);
    EXPECT_EQ(fechada["VLR_TROCO"], 0.0);
    EXPECT_TRUE(operador.Textos().isEmpty());
}

TEST_F(PagamentoDemo, FechamentoRapidoComTaxaDeEntrega)
{
    SessaoVenda.VClienteNF.Documento = "12345678909";
    SessaoVenda.VClienteNF.Cep = "80010000";
    SessaoVenda.VClienteNF.Taxa_Entrega = 7.00;
    tela->FechaRapido(DMDados->tbNota->FieldByName("VLR_DINHEIRO"));
    EXPECT_EQ(itensFechados, 2);
    EXPECT_DOUBLE_EQ(fechada["VLR_DINHEIRO"], 74.70);
    EXPECT_DOUBLE_EQ(fechada["VLR_TAXA_ENTREGA"], 7.00);
    EXPECT_EQ(fechada["VLR_TROCO"], 0.0);
}

TEST_F(PagamentoDemo, CartaoPrePagoPorAproximacao)
{
    TLeitorLesFalso leitor;
    leitor.ApresentaCartao("6034000099990001", 10000);
    ParametrosSistema.ContactLess = true;
    tela->IniciaFechamento();
    QTest::keyClick(tela->DbDnh, Qt::Key_F3);
    EXPECT_EQ(tela->edValor->text(), "67,70");
    tela->btPagarPre->click();
    EXPECT_EQ(leitor.Saldo(), 3230);
    EXPECT_EQ(itensFechados, 2);
    EXPECT_DOUBLE_EQ(fechada["VLR_VALE"], 67.70);
    EXPECT_EQ(fechada["VLR_DINHEIRO"], 0.0);
    EXPECT_EQ(operador.Textos(), QStringList({"Aproxime o cartão do leitor!", "Aproxime o cartão do leitor!",
                                              "Saldo no cartão: R$ 0.032,30"}));
}
