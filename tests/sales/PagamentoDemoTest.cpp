// The payment panel on the demo terminal home after the till start-up and the demo operator's logon,
// with a sale of the demo products rung up: the totals, paying in two fields with the keys, the quick
// close with a delivery fee, the contactless prepaid card through the reader, and a payment typed in
// the panel that the closing issues and completes.

#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/sales/TFechamentoObservado.h"

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TConfigNFE.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "core/TUsuario.h"
#include "platform/ui/InterfaceOperador.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TFVendas.h"
#include "tests/fakes/les/TLeitorLesFalso.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

class PagamentoDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        // The demo operator logs on; every other request is answered OK.
        operador.DefineRegra([](const TPedidoOperador& pedido) {
            return TRespostaOperador { mrOk, pedido.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
        });
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        ASSERT_EQ(SessaoVenda.FuncLogon->Codigo, 1);
        TFechamentoObservado::Define(*tela, [this](int itens) {
            itensFechados = itens;
            for (const char* coluna :
                { "VLR_TOTAL", "VLR_DINHEIRO", "VLR_TICKETS", "VLR_VALE", "VLR_TAXA_ENTREGA", "VLR_TROCO" })
                fechada.insert(coluna, Nota(coluna));
        });
        tela->resize(1024, 768);
        tela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
        // Two packs of rice and a pack of coffee on the receipt the movement start opened.
        for (const auto& [barras, quantidade] :
            { std::pair { "7891000100103", 2.0 }, std::pair { "7891000100127", 1.0 } }) {
            ASSERT_TRUE(tela->LocalizaProduto(barras));
            tela->InsereNovoItem();
            ASSERT_TRUE(tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
        }
        ParametrosSistema.RecebeTicket = true;
        operador.Limpa();
    }
    void TearDown() override
    {
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        janela.reset();
    }
    double Nota(const char* coluna) const { return DMDados->tbNota->FieldByName(QLatin1String(coluna)).AsFloat(); }

    std::unique_ptr<TfmNfceDuplo> janela;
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

// "/" puts the voucher first and, no voucher given, "/" in the voucher field puts cash first again;
// "*" drops what was typed and opens the customer page, whose Esc leaves the panel unpaid.
TEST_F(PagamentoDemo, BarraEAsteriscoNoCampoDoDinheiro)
{
    auto topo = [this](const QWidget* campo) { return campo->mapTo(tela.get(), QPoint()).y(); };
    ParametrosSistema.RecebeVale = true; // the demo store takes no vouchers: its field would be skipped
    tela->IniciaFechamento();
    QTest::keyClick(tela->DbDnh, Qt::Key_Slash);
    EXPECT_TRUE(SessaoVenda.IsIniVale);
    ASSERT_EQ(QApplication::focusWidget(), tela->DbVtk);
    EXPECT_LT(topo(tela->DbVtk), topo(tela->DbDnh));
    QTest::keyClick(tela->DbVtk, Qt::Key_Slash);
    EXPECT_FALSE(SessaoVenda.IsIniVale);
    ASSERT_EQ(QApplication::focusWidget(), tela->DbDnh);
    EXPECT_LT(topo(tela->DbDnh), topo(tela->DbVtk));

    QTest::keyClicks(tela->DbDnh, "20");
    QTest::keyClick(tela->DbDnh, Qt::Key_Return);
    EXPECT_EQ(tela->DBText13->text(), "47,70");
    tela->DbDnh->setFocus();
    QTest::keyClick(tela->DbDnh, '*');
    EXPECT_EQ(tela->PageTroco->currentWidget(), tela->TabCliente);
    EXPECT_EQ(QApplication::focusWidget(), tela->edCliCod);
    EXPECT_EQ(Nota("VLR_DINHEIRO"), 0.0);
    tela->dbCkPz->setFocus();
    QTest::keyClick(tela->dbCkPz, Qt::Key_Escape);
    EXPECT_TRUE(tela->PnTroco->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), tela->EdBarras);
    EXPECT_EQ(itensFechados, 0);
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
    EXPECT_EQ(operador.Textos(),
        QStringList(
            { "Aproxime o cartão do leitor!", "Aproxime o cartão do leitor!", "Saldo no cartão: R$ 0.032,30" }));
}

// The panel hands the payment to the real closing: the change in cash, the document issued, the row
// confirmed and the next receipt open with the panel gone.
TEST_F(PagamentoDemo, DinheiroComTrocoEmitidoEConcluido)
{
    tela->DefineFechamento(nullptr);
    janela = std::make_unique<TfmNfceDuplo>();
    fmNfce = janela.get();
    operador.DefineRegra([](const TPedidoOperador& pedido) {
        return TRespostaOperador { pedido.Janela == "TfmConfirmaVenda" ? mrYes : mrOk, QString() };
    });
    const int cupom = SessaoVenda.iNota;
    tela->IniciaFechamento();
    QTest::keyClicks(tela->DbDnh, "100");
    QTest::keyClick(tela->DbDnh, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(janela->Vistos.size(), 1);
    const TResultadoSql linha = DMConnect->DBVenda->Consulta(
        "SELECT FLG_CONFIRMADA, VLR_DINHEIRO, VLR_TROCO FROM VND_NOTA WHERE COD_VND_NOTA = :c", { "c" }, { cupom });
    ASSERT_EQ(linha.Linhas.size(), 1);
    EXPECT_EQ(linha.Linhas[0].value(0).toString(), "T");
    EXPECT_DOUBLE_EQ(linha.Linhas[0].value(1).toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(linha.Linhas[0].value(2).toDouble(), -32.30);
    EXPECT_EQ(SessaoVenda.iNota, cupom + 1);
    EXPECT_TRUE(tela->PnTroco->isHidden());
}
