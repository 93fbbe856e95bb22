// The cash office on the demo terminal home after a day's first sales (in cash, on a card of a
// stand-alone terminal and by Pix): a supply and withdrawals under the demo supervisor's
// authorisation, the withdrawal above the drawer's cash refused, their receipts printed on the demo
// printer, and the till pre-closing printing the count receipt and the operator's summary, equal to
// their golden texts; and the same windows worked from the keyboard alone.

#include "core/ParametrosSistema.h"
#include "core/RegistrosPagamento.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/TfmNfce.h"
#include "payments/TServicosFechamento.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/db/TResultadoSql.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TServicosCaixa.h"
#include "sales/TfmEntSai.h"
#include "sales/TfmFechaCaixa.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TJanelasReais.h"
#include "tests/support/TPortaGravadora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The cash-movement window as the program opens it on F2, with what the operator does in it.
class TCaixaDoTeste final : public TServicosCaixa {
public:
    bool Ativo() const override { return true; }
    void MovimentoCaixa(bool suprimentoSangria, bool rotinasFiscais) override
    {
        TfmEntSai janela;
        janela.AplicaDireitos(suprimentoSangria, rotinasFiscais);
        if (Operador)
            Operador(janela);
    }
    std::function<void(TfmEntSai&)> Operador;
};

// The Pix window of the store: the operator confirms the charge paid.
class TPixConfirmado final : public TServicosFechamento {
public:
    void MostraPix(double) override { CobrancaPix.Confirmado = true; }
};

QStringList Golden(const char* nome)
{
    QFile arquivo(PastaFonte() + QStringLiteral("tests/data/caixa/") + QLatin1String(nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) << nome;
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n'));
    linhas.removeLast();
    return linhas;
}

class CaixaTerminalDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        // The demo operator logs on and confirms the sales; the demo supervisor authorises.
        operador.DefineRegra([](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("2\n4321") };
            if (p.Janela == QLatin1String("TfmConfirmaVenda"))
                return TRespostaOperador { mrYes, {} };
            return TRespostaOperador { mrOk, {} };
        });
        janela = std::make_unique<TfmNfceDuplo>();
        CriaModulos();
        fmNfce = janela.get();
        tela->FormCreate();
        ASSERT_FALSE(tela->Terminado());
        // The bank's Pix provider takes the Pix payments, which the sale keeps in VLR_CHEQUE.
        ConfigPense.Ativo = true;
        DefineServicosFechamento(&pix);
        DefineServicosCaixa(&caixa);
        tela->resize(1024, 768);
    }
    void TearDown() override
    {
        DefineServicosCaixa(nullptr);
        DefineServicosFechamento(nullptr);
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        janela.reset();
    }

    void Venda(std::initializer_list<std::pair<const char*, double>> itens, const char* coluna, double pago)
    {
        for (const auto& [barras, quantidade] : itens) {
            ASSERT_TRUE(tela->LocalizaProduto(barras));
            tela->InsereNovoItem();
            ASSERT_TRUE(tela->GrvItem(0, quantidade, 0, 0, 0, 0, "F", 0));
        }
        DMVendas->AtualizaTotal();
        TConsultaBanco& nota = *DMDados->tbNota;
        if (nota.State() == dsBrowse)
            nota.Edit();
        const double total = DMDados->qrTotal->FieldByName("Total").AsFloat();
        nota.FieldByName("VLR_TOTAL").SetValue(total);
        nota.FieldByName(coluna).SetValue(pago);
        nota.FieldByName("VLR_TROCO").SetValue(std::round((total - pago) * 100) / 100);
        const int cupom = SessaoVenda.iNota;
        tela->FechaNota(SessaoVenda.iItem);
        QCoreApplication::processEvents();
        ASSERT_EQ(DMConnect->DBVenda
                      ->Consulta("SELECT FLG_CONFIRMADA FROM VND_NOTA WHERE COD_VND_NOTA = :c", { "c" }, { cupom })
                      .Linhas.value(0)
                      .value(0)
                      .toString(),
            "T");
    }
    // F2 on the code field, with what the operator does in the window.
    void MovimentoDeCaixa(std::function<void(TfmEntSai&)> acoes)
    {
        caixa.Operador = std::move(acoes);
        tela->EdBarras->setFocus();
        QTest::keyClick(tela->EdBarras, Qt::Key_F2);
        QCoreApplication::processEvents();
    }
    static void Digita(TfmEntSai& janela, const char* tipo, const char* valor, const char* forma = "")
    {
        janela.IniciaEntSai(tipo, tipo);
        janela.dbValSd->setText(valor);
        janela.cbForma->setEditText(forma);
        janela.btGravarClick();
    }
    // The lines printed on the demo printer since the last call.
    QStringList Impresso()
    {
        QCoreApplication::processEvents();
        const QByteArray escrito = portas.Escrito("FILE:impressora.prn");
        const QStringList linhas = TDecodificadorEscPos(escrito.mid(lidos)).Textos();
        lidos = static_cast<int>(escrito.size());
        return linhas;
    }

    TFabricaPortaTeste portas;
    std::unique_ptr<TfmNfceDuplo> janela;
    TCaixaDoTeste caixa;
    TPixConfirmado pix;
    int lidos = 0;
};

TEST_F(CaixaTerminalDemo, SuprimentoSangriasEFechamentoDepoisDasVendasDoDia)
{
    Venda({ { "7891000100103", 1 }, { "7891000100110", 2 } }, "VLR_DINHEIRO", 50.00); // 41.88, change 8.12
    Venda({ { "7891000100127", 1 } }, "VLR_TICKETS", 17.90); // the card of a stand-alone terminal
    Venda({ { "7891000100103", 1 } }, "VLR_CHEQUE", 24.90); // Pix
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 41.88); // the drawer holds the cash sale only
    Impresso();

    // A supply under the supervisor's authorisation.
    operador.Limpa();
    MovimentoDeCaixa([](TfmEntSai& w) { Digita(w, "SUPRIMENTO", "100"); });
    EXPECT_EQ(operador.Pedidos().value(0).Janela, "TfmAutoriza");
    EXPECT_EQ(SessaoVenda.Codigo_Autorizacao, 2);
    QStringList impresso = Impresso();
    EXPECT_TRUE(impresso.contains("SUPRIMENTO")) << impresso.join('|').toStdString();
    EXPECT_TRUE(impresso.contains("Operador: 0001 OPERADOR DEMONSTRACAO"));
    EXPECT_TRUE(impresso.contains("Autorizacao: 0002"));
    EXPECT_TRUE(impresso.contains("Valor: 100,00"));

    // A withdrawal in cash above the cash the sales left is refused; the cash itself passes.
    ParametrosSistema.VerificaSaldoSangria = true;
    operador.Limpa();
    MovimentoDeCaixa([](TfmEntSai& w) {
        Digita(w, "SANGRIA", "41,89", "DINHEIRO");
        Digita(w, "SANGRIA", "41,88", "DINHEIRO");
    });
    EXPECT_EQ(operador.Textos().mid(1),
        QStringList({ QString::fromUtf8("Saldo insuficiente para esta operação!"), "Confirma os dados?" }));
    impresso = Impresso();
    EXPECT_TRUE(impresso.contains("SANGRIA DE CAIXA   (DINHEIRO)")) << impresso.join('|').toStdString();
    EXPECT_TRUE(impresso.contains("Valor: 41,88"));
    // The Pix taken may be withdrawn in its form.
    MovimentoDeCaixa([](TfmEntSai& w) { Digita(w, "SANGRIA", "24,90", "CHEQUE"); });
    Impresso();
    EXPECT_DOUBLE_EQ(SessaoVenda.nTotalSangria, 100.0);

    const TResultadoSql saidas = DMConnect->DBVenda->Consulta(
        "SELECT STATUS, VALOR, FORMA_PAG, COD_FUNC, FUNC_AUTORIZADO, COO, COD_SCAI FROM SAIDA_CAIXA ORDER BY COD_SCAI");
    ASSERT_EQ(saidas.Linhas.size(), 3);
    for (const auto& linha : saidas.Linhas) {
        EXPECT_EQ(linha.value(3).toInt(), 1);
        EXPECT_EQ(linha.value(4).toInt(), 2);
        EXPECT_EQ(linha.value(5), linha.value(6));
    }
    EXPECT_EQ(saidas.Linhas[0].value(0).toString(), "I");
    EXPECT_EQ(saidas.Linhas[1].value(2).toInt(), 1);
    EXPECT_EQ(saidas.Linhas[2].value(2).toInt(), 2);

    // The pre-closing, from the cash window: the count typed, printed; then the day's summary printed.
    QStringList comprovante;
    QStringList resumo;
    operador.Limpa();
    MovimentoDeCaixa([&](TfmEntSai& w) {
        TfmFechaCaixa fechamento(&w);
        fechamento.edDin->setText("100");
        fechamento.edChe->setText("0");
        fechamento.edCrt->setText("0");
        fechamento.edTic->setText("17,90");
        fechamento.btImprimir->click();
        comprovante = Impresso();
        fechamento.rbImprimir->setChecked(true);
        fechamento.btResumo->click();
        resumo = Impresso();
    });
    EXPECT_EQ(operador.Textos().mid(1), QStringList({ "Enviado para impressora!", "Enviado para impressora!" }));
    EXPECT_EQ(comprovante, Golden("demo-comprovante-impresso.txt"));
    EXPECT_EQ(resumo, Golden("demo-resumo-impresso.txt"));
    QFile copia(PastaArtefatos() + "fechamento-caixa-demo.txt");
    if (copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
        copia.write((comprovante + resumo).join('\n').toUtf8() + '\n');
}

// The cash window shown as the sales screen opens it for a supervisor with every right.
void Abre(TfmEntSai& janela)
{
    janela.AplicaDireitos(true, true);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QApplication::processEvents();
}

void TeclaNoFoco(Qt::Key tecla)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), tecla);
    QApplication::processEvents();
}

void DigitaNoFoco(const char* texto)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(texto));
}

QList<QVariantList> Saidas()
{
    return DMConnect->DBVenda
        ->Consulta(QStringLiteral("SELECT STATUS, VALOR, FORMA_PAG FROM SAIDA_CAIXA ORDER BY COD_SCAI"))
        .Linhas;
}

// Every visible button of the window shows its key: an underlined letter, or a key named in it.
void MostramAsTeclas(QWidget& janela)
{
    static const QRegularExpression tecla(QStringLiteral("&[^&]|\\b(F\\d{1,2}|Esc|Enter)\\b"));
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(&janela) && !b->text().isEmpty()) {
            EXPECT_TRUE(tecla.match(b->text()).hasMatch())
                << b->objectName().toStdString() << ": " << b->text().toStdString();
        }
    }
}

// The cash office worked from the keyboard alone, as at a till: each button shows its key and
// answers it without Alt, Enter on a focused button presses it, a supply and a withdrawal are
// recorded with keys only, and the pre-closing window opened by its key answers its own keys.
TEST_F(CaixaTerminalDemo, SuprimentoComEnterNosBotoes)
{
    TfmEntSai entSai;
    Abre(entSai);
    MostramAsTeclas(entSai);
    ASSERT_TRUE(entSai.btSuprimento->hasFocus());
    TeclaNoFoco(Qt::Key_Return); // on "Suprimento"
    ASSERT_EQ(entSai.PageControl->currentWidget(), entSai.tsDados);
    ASSERT_TRUE(entSai.dbValSd->hasFocus());
    MostramAsTeclas(entSai);
    DigitaNoFoco("100");
    TeclaNoFoco(Qt::Key_Return);
    ASSERT_TRUE(entSai.btGravar->hasFocus());
    TeclaNoFoco(Qt::Key_Return); // on "Gravar", then "Confirma os dados?" answered
    EXPECT_FALSE(entSai.isVisible());
    const QList<QVariantList> saidas = Saidas();
    ASSERT_EQ(saidas.size(), 1) << operador.Textos().join(" | ").toStdString();
    EXPECT_EQ(saidas[0].value(0).toString(), "I");
    EXPECT_DOUBLE_EQ(saidas[0].value(1).toDouble(), 100.0);
}

// The withdrawal is opened by its letter and starts in cash: amount, Enter, Enter, Enter.
TEST_F(CaixaTerminalDemo, SangriaPelaLetraComecaEmDinheiro)
{
    TfmEntSai entSai;
    Abre(entSai);
    TeclaNoFoco(Qt::Key_A); // S&angria
    ASSERT_EQ(entSai.PageControl->currentWidget(), entSai.tsDados);
    EXPECT_EQ(entSai.cbForma->currentText(), QStringLiteral("DINHEIRO"));
    DigitaNoFoco("10");
    TeclaNoFoco(Qt::Key_Return);
    TeclaNoFoco(Qt::Key_Return);
    ASSERT_TRUE(entSai.btGravar->hasFocus());
    TeclaNoFoco(Qt::Key_Return);
    EXPECT_FALSE(operador.Textos().contains(QStringLiteral("Escolha a forma de pagamento!")))
        << operador.Textos().join(" | ").toStdString();
    const QList<QVariantList> saidas = Saidas();
    ASSERT_EQ(saidas.size(), 1) << operador.Textos().join(" | ").toStdString();
    EXPECT_EQ(saidas[0].value(0).toString(), "S");
    EXPECT_EQ(saidas[0].value(2).toInt(), 1);
}

// The pre-closing window, reached by its key, shows its keys too; Tab goes from the date to the
// operator and on to the amounts in the order Enter takes them, and the count reaches "Imprimir"
// by Enter; Esc leaves it and the cash window.
TEST_F(CaixaTerminalDemo, PreFechamentoPelaTecla)
{
    TJanelasReais reais(operador, { QStringLiteral("TfmFechaCaixa") });
    TfmEntSai entSai;
    Abre(entSai);
    bool viu = false;
    QTimer::singleShot(0, [&] {
        auto* fechamento = dynamic_cast<TfmFechaCaixa*>(QApplication::activeModalWidget());
        ASSERT_NE(fechamento, nullptr);
        viu = true;
        MostramAsTeclas(*fechamento);
        fechamento->edData->setFocus();
        QList<QWidget*> porTab;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(fechamento->focusWidget(), Qt::Key_Tab);
            porTab << fechamento->focusWidget();
        }
        EXPECT_EQ(porTab,
            (QList<QWidget*> { fechamento->edFunc, fechamento->edDin, fechamento->edCrt, fechamento->edTic,
                fechamento->edChe, fechamento->btImprimir }));
        fechamento->edDin->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(fechamento->focusWidget(), Qt::Key_Return);
        EXPECT_EQ(fechamento->focusWidget(), fechamento->btImprimir)
            << (fechamento->focusWidget() ? fechamento->focusWidget()->objectName().toStdString() : "");
        QTest::keyClick(fechamento->focusWidget(), Qt::Key_Escape);
        if (fechamento->isVisible()) {
            ADD_FAILURE() << "Esc did not close the pre-closing window";
            fechamento->reject();
        }
    });
    TeclaNoFoco(Qt::Key_H); // Pré-fec&hamento de entSai
    EXPECT_TRUE(viu);
    ASSERT_TRUE(entSai.isVisible());
    // Back in the cash window, its keys reach it again.
    EXPECT_TRUE(QTest::qWaitFor([&entSai] { return QApplication::activeWindow() == &entSai; }, 2000));
    TeclaNoFoco(Qt::Key_Escape);
    EXPECT_FALSE(entSai.isVisible());
}

} // namespace
