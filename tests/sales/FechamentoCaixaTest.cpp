// The till pre-closing: the count receipt and the operator's sales summary equal to their golden
// texts (with cheque or Pix), printed or previewed; a day without sales; the period dialog of the
// reports; and the special shift that keeps a night's sales on yesterday's movement.

#include "core/RegistrosPagamento.h"
#include "core/RegistrosSistema.h"
#include "sales/RelatoriosCaixa.h"
#include "sales/TDMVendas.h"
#include "sales/TServicosOperacoesCaixa.h"
#include "sales/TfmEntSai.h"
#include "sales/TfmFechaCaixa.h"
#include "sales/TfmPeriodoDoc.h"

#include "tests/sales/CaixaTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Gives the expected text as lines, to be compared with what a receipt builder returns. A file
// that does not open is recorded as a failure but the code goes on: an empty text splits into one
// empty line, which removeLast takes away, so the caller gets an empty list and its comparison
// fails too.
QStringList Golden(const char* nome)
{
    QFile arquivo(PastaFonte() + QStringLiteral("tests/data/caixa/") + QLatin1String(nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) << nome;
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    linhas.removeLast(); // the file's final line break
    return linhas;
}

// Till tests that change process-wide settings: the Pix configuration and the operator's rights
// are copied in SetUp and put back in TearDown, so no test leaves them changed for the next one.
class FechamentoCaixa : public TCaixaTeste {
protected:
    void SetUp() override
    {
        TCaixaTeste::SetUp();
        pense_ = ConfigPense;
        direitos_ = DireitosUsuario;
        // Known starting values: with Ativo false the cheque line is not the Pix one, and the
        // Vendas right opens the summary tab. A test that needs otherwise sets it before building
        // its text or window.
        ConfigPense.Ativo = false;
        DireitosUsuario.Vendas = true;
        banco->Execute("INSERT INTO FUNCIONARIO (COD_FUNC, NOME) VALUES (15, 'MARIA')");
    }
    void TearDown() override
    {
        ConfigPense = pense_;
        DireitosUsuario = direitos_;
        TCaixaTeste::TearDown();
    }
    // One day for operator 15, with rows that the summary must tell apart. Sales 2000001 to
    // 2000003 count (61.50 + 40.00 + 60.00 = 161.50); 2000004 is cancelled, 2000005 belongs to
    // operator 16 and 2000006 to the day before. Change is stored negative, as the -10 of the
    // first sale. The rows take the session's movement date, which has to be the 21/12/2026 that
    // the summary test asks for.
    void VendasDoDia()
    {
        banco->Execute(
            "INSERT INTO VND_NOTA (COD_VND_NOTA, COD_FUNC, NF_NUMERO, NF_SERIE, VLR_TOTAL, VLR_DINHEIRO, VLR_TROCO, "
            "VLR_CHEQUE, VLR_CARTAO, VLR_TICKETS, VLR_VALE, VLR_DESCONTO, VLR_ACRESCIMO, VLR_PRAZO, "
            "VLR_TROCO_SOLIDARIO, "
            "CHK_CUPOM_EXCLUIDO, DATA_MOVIMENTO) VALUES "
            "(2000001, 15, 101, 2, 61.5, 60, -10, 12, 0, 0, 0, 1, 0.5, 0, 0, 'F', :m), "
            "(2000002, 15, 102, 2, 40, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 'F', :m), "
            "(2000003, 15, 103, 2, 60, 0, 0, 0, 0, 25, 5, 0, 0, 30, 0.5, 'F', :m), "
            "(2000004, 15, 104, 2, 99, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'T', :m), "
            "(2000005, 16, 105, 2, 70, 70, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'F', :m), " // another operator
            "(2000006, 15, 90, 2, 80, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'F', :ontem)",
            { "m", "ontem" }, { SessaoVenda.dDataMov, SessaoVenda.dDataMov.addDays(-1) });
        Movimento("I", 20);
        Movimento("S", 5, 1);
        Movimento("S", 10, 2);
        Movimento("P", 3);
    }

private:
    TConfigPense pense_;
    TDireitosUsuario direitos_;
};

TEST_F(FechamentoCaixa, ComprovanteDaContagemIgualAoTexto)
{
    TContagemCaixa contagem;
    contagem.Dinheiro = 150.5;
    contagem.Cheque = 20;
    contagem.Ticket = 10;
    contagem.Cartao = 35.25;
    const QStringList esperado = Golden("comprovante-caixa.txt");
    EXPECT_EQ(MontaComprovanteCaixa(contagem), esperado);
    // With the bank's Pix provider the cheque line is the Pix one.
    ConfigPense.Ativo = true;
    // Only this line may change with the provider, so the rest of the golden text is reused. The
    // index counts from zero: a line added to or removed from the top of the golden file moves it.
    QStringList pix = esperado;
    pix[10] = QStringLiteral("PIX:                    20,00");
    EXPECT_EQ(MontaComprovanteCaixa(contagem), pix);
}

TEST_F(FechamentoCaixa, ResumoDoDiaDoOperadorIgualAoTexto)
{
    VendasDoDia();
    TResumoVendas resumo;
    ASSERT_TRUE(DMVendas->ResumoVendasOperador(15, QDate(2026, 12, 21), resumo));
    const QStringList esperado = Golden("resumo-vendas.txt");
    EXPECT_EQ(MontaResumoVendas(resumo), esperado);
    // The label is chosen when the text is built, so the same summary gives the Pix line without
    // another query. Its 12,00 is the VLR_CHEQUE of sale 2000001, the one counted sale that has a
    // value there.
    ConfigPense.Ativo = true;
    EXPECT_EQ(MontaResumoVendas(resumo).at(17), "       PIX:                12,00");
}

TEST_F(FechamentoCaixa, ImprimeOuVisualizaPelaJanela)
{
    VendasDoDia();
    TfmFechaCaixa janela;
    EXPECT_TRUE(janela.PageControl->isTabEnabled(1));
    EXPECT_EQ(janela.edFunc->text(), "15");
    // Typed with the decimal comma, as an operator does: 150,50 + 20 + 10 + 35,25 = 215,75, the
    // total looked for in the receipt.
    janela.edDin->setText("150,50");
    janela.edChe->setText("20");
    janela.edTic->setText("10");
    janela.edCrt->setText("35,25");
    // Neither radio button has been touched yet, so this also checks that a new window prints
    // rather than previews.
    janela.btImprimir->click();
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Enviado para impressora!" });
    QStringList impresso = Impresso();
    EXPECT_TRUE(impresso.contains("TOTAL INFORMADO:       215,75")) << impresso.join('|').toStdString();
    EXPECT_TRUE(impresso.contains("              Valores do caixa              "));

    // The summary previewed, without the printer's tags.
    operadorUi.Limpa();
    janela.rbVisualizar->setChecked(true);
    janela.btResumo->click();
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_EQ(operadorUi.Pedidos()[0].Janela, "TfmReport");
    // The preview keeps the first line but empties it, so the line is cleared, not removed, and
    // the later lines keep their places.
    QStringList semTags = Golden("resumo-vendas.txt");
    semTags[0].clear();
    EXPECT_EQ(operadorUi.Pedidos()[0].Texto, semTags.join('\n'));
    // Empty although the count receipt was printed earlier in this test: the preview sent nothing
    // to the printer.
    EXPECT_TRUE(Impresso().isEmpty());

    // A printer that does not print is not reported as printed.
    portas.Recusa("COM1");
    operadorUi.Limpa();
    janela.rbImprimir->setChecked(true);
    janela.btResumo->click();
    // The job says why (the data module's message), then the window that it did not print.
    EXPECT_EQ(operadorUi.Textos(),
        QStringList(
            { "Erro ao iniciar a impressão!\rErro ao abrir a porta COM1: porta recusada", "Erro ao imprimir!" }));
}

TEST_F(FechamentoCaixa, DiaSemVendaOuSoComCanceladas)
{
    TfmFechaCaixa janela;
    janela.edFunc->setText("15");
    janela.rbImprimir->setChecked(true);
    janela.btResumo->click();
    EXPECT_EQ(operadorUi.Textos(), QStringList { QString::fromUtf8("Movimento não encontrado!") });
    EXPECT_TRUE(Impresso().isEmpty());

    // A day whose one sale is cancelled differs from a day with none: the query succeeds, the
    // 40.00 goes to Cancelado and not to Dinheiro, and the sale still counts in Quantidade.
    Venda(2000001, 40, 0, 0, 0, 0, "T");
    banco->Execute("UPDATE VND_NOTA SET NF_NUMERO = 7, NF_SERIE = 2");
    TResumoVendas resumo;
    ASSERT_TRUE(DMVendas->ResumoVendasOperador(15, QDate(2026, 12, 21), resumo));
    EXPECT_EQ(resumo.Dinheiro, 0.0);
    EXPECT_DOUBLE_EQ(resumo.Cancelado, 40.0);
    EXPECT_EQ(resumo.Quantidade, 1);
}

TEST_F(FechamentoCaixa, ApurarSoComDireitoDeVendasOuRotinasFiscais)
{
    // Both rights are off before the window is made, because the tab's state is read right after
    // construction.
    DireitosUsuario.Vendas = false;
    DireitosUsuario.RotinasFiscais = false;
    TfmFechaCaixa janela;
    EXPECT_FALSE(janela.PageControl->isTabEnabled(1));
}

TEST_F(FechamentoCaixa, PeriodoComMascara1000)
{
    // "01000": the period and the three buttons; the document group hidden.
    TfmPeriodoDoc janela;
    // The mask is a number, so its leading zero is dropped; written as 01000 in C++ it would be
    // octal, 512.
    janela.AplicaMascara(1000);
    // isHidden is used because the window is not shown yet: isVisible would be false for every
    // child, whatever the mask did.
    EXPECT_TRUE(janela.gbDocumento->isHidden());
    for (QWidget* visivel :
        std::initializer_list<QWidget*> { janela.gbPeriodo, janela.btImprime, janela.btGrava, janela.btCancela })
        EXPECT_FALSE(visivel->isHidden()) << visivel->objectName().toStdString();
    // Focus moves only in an active window, so the keys wait for it. Return goes from the first
    // date to the last and on to the print button; the arrows wrap round, so Left from the first
    // button lands on the cancel one.
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.edDatIni->setFocus();
    QTest::keyClick(janela.edDatIni, Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.edDatFin);
    QTest::keyClick(janela.edDatFin, Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.btImprime);
    QTest::keyClick(janela.btImprime, Qt::Key_Left);
    EXPECT_EQ(janela.focusWidget(), janela.btCancela);
    QTest::keyClick(janela.btCancela, Qt::Key_Right);
    EXPECT_EQ(janela.focusWidget(), janela.btImprime);
}

// The accounting summary of another area, asked for the period typed.
class TResumoContabelTeste final : public TServicosOperacoesCaixa {
public:
    bool Ativo() const override { return true; }
    bool ImprimeResumoContabel(bool grava, const QDate& inicio, const QDate& fim) override
    {
        // The flag is written as 0 or 1, so one string holds the whole request.
        pedidos << QStringLiteral("%1 %2 %3").arg(grava).arg(inicio.toString("dd/MM/yyyy"), fim.toString("dd/MM/yyyy"));
        return true;
    }
    QStringList pedidos;
};

TEST_F(FechamentoCaixa, ResumoContabelDoPeriodoEscolhido)
{
    TResumoContabelTeste resumo;
    DefineServicosOperacoesCaixa(&resumo);
    TfmEntSai janela;
    // Three answers but two requests: mrOk asks with grava false, 4 asks with grava true, and
    // mrCancel asks for nothing.
    for (int resposta : { int(mrOk), 4, int(mrCancel) }) {
        operadorUi.Responde(resposta, "01/12/2026 a 21/12/2026");
        janela.btResumoClick();
    }
    // The registered pointer is to a local object, so it is withdrawn before that object ends;
    // this also sets up the case without the area.
    DefineServicosOperacoesCaixa(nullptr);
    EXPECT_EQ(resumo.pedidos, QStringList({ "0 01/12/2026 21/12/2026", "1 01/12/2026 21/12/2026" }));
    EXPECT_EQ(operadorUi.Pedidos().value(0).Janela, "TfmPeriodoDoc");
    // Without the area the window says so.
    operadorUi.Limpa();
    operadorUi.Responde(mrOk);
    janela.btResumoClick();
    EXPECT_EQ(operadorUi.Textos().last(), QString::fromUtf8("Função não habilitada!"));
}

TEST_F(FechamentoCaixa, TurnoEspecialDeOntem)
{
    const QDateTime hoje(QDate(2026, 12, 21), QTime(0, 30));
    const QDateTime ontem(QDate(2026, 12, 20), QTime(0, 0));
    const auto venda = [&](int codigo, int funcionario, const QDateTime& emissao, const QDateTime& movimento) {
        banco->Execute("INSERT INTO VND_NOTA (COD_VND_NOTA, COD_FUNC, DATA_EMISSAO, DATA_MOVIMENTO, "
                       "CHK_CUPOM_EXCLUIDO) VALUES (:c, :f, :e, :m, 'F')",
            { "c", "f", "e", "m" }, { codigo, funcionario, emissao, movimento });
    };
    venda(2000001, 15, hoje, QDateTime(hoje.date(), QTime(0, 0))); // today's sale on today's movement
    venda(2000002, 16, hoje, ontem); // after midnight on yesterday's movement
    venda(2000003, 17, QDateTime(QDate(2026, 12, 20), QTime(23, 0)), ontem); // emitted yesterday
    // Each operator has a single sale, so each answer rests on one row. It is true just for the
    // sale emitted on the 21st with the movement of the 20th; either date alone is not enough.
    EXPECT_FALSE(DMVendas->TemMovimentoTurnoEspecial(15));
    EXPECT_TRUE(DMVendas->TemMovimentoTurnoEspecial(16));
    EXPECT_FALSE(DMVendas->TemMovimentoTurnoEspecial(17));
    // Operator 16 is asked again because the answer was true a moment ago, so false can come only
    // from the failed query. The table is gone after this, so it stays the last step.
    banco->Execute("DROP TABLE VND_NOTA");
    EXPECT_FALSE(DMVendas->TemMovimentoTurnoEspecial(16)); // a failing query: no such sale
}

} // namespace
