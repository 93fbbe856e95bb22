// The windows of the till on the screens a terminal has, 1280 x 1024 and 1024 x 768 (the two CTest
// entries "test_sales-janelas-<size>" run this suite on an off-screen screen of that size; on any
// other screen it is skipped): each window inside the screen and in its middle, nothing cut, every
// text drawn whole, no scroll bar across; a grab of each is kept under build/artifacts/janelas/.

#include "core/TDMConnect.h"
#include "core/TfmAutoriza.h"
#include "nfce/TfmNfcPendente.h"
#include "nfce/TfmNfcTools.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TConexaoBanco.h"
#include "sales/TFVendas.h"
#include "sales/TfmDescItem.h"
#include "sales/TfmDescontoTotal.h"
#include "sales/TfmEntSai.h"
#include "sales/TfmExc.h"
#include "sales/TfmFechaCaixa.h"
#include "sales/TfmPeriodoDoc.h"

#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/JanelaNaTela.h"
#include "tests/support/ImpressaoQt.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

namespace {

class JanelasNaTela : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        const QSize tamanho = QGuiApplication::primaryScreen()->size();
        if (tamanho != QSize(1280, 1024) && tamanho != QSize(1024, 768))
            GTEST_SKIP() << "the windows are judged on the 1280x1024 and 1024x768 screens of their own entries";
        InicioCaixaTeste::SetUp();
        operador.DefineRegra([](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            return TRespostaOperador { mrOk, {} };
        });
        CriaModulos();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
    }
    // Shows the window as the program does (not modal, for the test to look at it), keeps its grab
    // and judges it.
    void Confere(QWidget& janela, const QString& nome, bool centrada = true)
    {
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        QApplication::processEvents();
        GuardaImagemJanela(&janela, nome);
        const QStringList falhas = FalhasNaTela(&janela, centrada);
        EXPECT_TRUE(falhas.isEmpty()) << nome.toStdString() << ":\n" << falhas.join('\n').toStdString();
    }
    void Registra(const char* barras)
    {
        ASSERT_TRUE(tela->LocalizaProduto(QString::fromLatin1(barras)));
        tela->InsereNovoItem();
        ASSERT_TRUE(tela->GrvItem(0, 1, 0, 0, 0, 0, "F", 0));
    }
};

// The sales screen fills the screen's width from its top.
TEST_F(JanelasNaTela, TelaDeVendas)
{
    Registra("7891000100127");
    Confere(*tela, QStringLiteral("vendas"), false);
}

// The payment panel over the grid: the sale's total and what is still due readable on it.
TEST_F(JanelasNaTela, PagamentoNaTelaDeVendas)
{
    Registra("7891000100127");
    tela->IniciaFechamento();
    ASSERT_TRUE(tela->PnTroco->isVisible());
    Confere(*tela, QStringLiteral("vendas-pagamento"), false);
}

TEST_F(JanelasNaTela, MovimentosDeCaixa)
{
    TfmEntSai janela;
    janela.AplicaDireitos(true, true);
    Confere(janela, QStringLiteral("movimentos-caixa"));
    janela.IniciaEntSai(QStringLiteral("SANGRIA"), QStringLiteral("Sangria"));
    Confere(janela, QStringLiteral("movimentos-caixa-sangria"));
}

TEST_F(JanelasNaTela, PreFechamentoDeCaixa)
{
    TfmEntSai caixa;
    caixa.AplicaDireitos(true, true);
    caixa.show();
    TfmFechaCaixa janela(&caixa);
    Confere(janela, QStringLiteral("pre-fechamento"), false);
    // In the middle of the screen's height, moved right of its middle (never in a corner).
    const QRect area = janela.screen()->availableGeometry();
    const QRect quadro = janela.frameGeometry();
    EXPECT_NEAR(quadro.center().y(), area.center().y(), 8);
    EXPECT_GT(quadro.center().x(), area.center().x());
}

TEST_F(JanelasNaTela, Periodo)
{
    TfmPeriodoDoc janela;
    Confere(janela, QStringLiteral("periodo"));
}

TEST_F(JanelasNaTela, NfcPendentes)
{
    DMConnect->dbXml->Execute(
        QStringLiteral("INSERT INTO nfe_documento (cod_vnd_nota, modo_emissao, flg_enviada, nf_modelo, data_emissao, "
                       "cod_rejeicao) VALUES (1000123, 9, 'F', '65', :d, 0)"),
        { QStringLiteral("d") }, { QDateTime(QDate(2026, 12, 21), QTime(9, 59, 30)) });
    TfmNfcPendente janela;
    Confere(janela, QStringLiteral("nfc-pendentes"));
}

TEST_F(JanelasNaTela, FerramentasNfc)
{
    TfmNfcTools janela;
    for (int i = 0; i < janela.PageControl1->count(); ++i) {
        janela.PageControl1->setCurrentIndex(i);
        Confere(janela, QStringLiteral("ferramentas-nfc-%1").arg(i + 1));
    }
}

TEST_F(JanelasNaTela, DescontoNoItem)
{
    Registra("7891000100127"); // CAFE TORRADO MOIDO 500G
    TfmDescItem janela(false, tela.get());
    Confere(janela, QStringLiteral("desconto-item"));
}

TEST_F(JanelasNaTela, DescontoNaVenda)
{
    TfmDescontoTotal janela;
    Confere(janela, QStringLiteral("desconto-venda"));
}

// The supervisor's authorisation: its fingerprint key says what it is for, as the logon's does.
TEST_F(JanelasNaTela, AutorizacaoDoSupervisor)
{
    TfmAutoriza janela;
    Confere(janela, QStringLiteral("autorizacao"));
    EXPECT_EQ(janela.btBio->text(), QStringLiteral("F8\nDigital"));
}

// The cancellation window with a sale's access key and the authority's answer.
TEST_F(JanelasNaTela, CancelamentoDeVenda)
{
    TfmExc janela;
    janela.edChave->setText(QStringLiteral("43261211222333000181650010000000011010000015"));
    janela.lbSituacao->setText(QStringLiteral("Situação na SEFAZ: 100 - Autorizado o uso da NF-e"));
    janela.mmResposta->setPlainText(
        QStringLiteral("<retConsSitNFe versao=\"4.00\"><cStat>100</cStat></retConsSitNFe>"));
    Confere(janela, QStringLiteral("cancelamento-venda"));
}

// The issuing window while the document travels: the waiting row with its pictures.
TEST_F(JanelasNaTela, EmissaoDaNfce)
{
    TfmNfce janela;
    janela.pnAguarde->show();
    janela.imProgress->show();
    janela.imTransmite->show();
    janela.lbStatus->setText(QStringLiteral("Enviando NFC-e..."));
    Confere(janela, QStringLiteral("emissao-nfce"));
}

} // namespace
