// The small windows of a sale over the test database: the key help with the integration
// service's status, the seller window with its lookups, the note window, and the calculator.

#include "core/RegistrosVenda.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "core/TEmpresa.h"
#include "platform/maker/NorvaFls.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "printing/TVEZuPosPrinter.h"
#include "sales/SenhaEletronica.h"
#include "sales/TCalculadora.h"
#include "sales/TDMVendas.h"
#include "sales/TfmAtendimento.h"
#include "sales/TfmObs.h"
#include "sales/TfmTeclas.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/sales/TecladoTeste.h"
#include "tests/support/TPortaGravadora.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The seller window has a global pointer that a test may leave set. It is deleted and cleared
// before the base class takes down what it set up; when it is null the delete does nothing.
class DialogosVendaBanco : public TTecladoTeste {
protected:
    void TearDown() override
    {
        delete fmAtendimento;
        fmAtendimento = nullptr;
        TTecladoTeste::TearDown();
    }
};

TEST_F(DialogosVendaBanco, TeclasEStatusDoIntegrador)
{
    {
        // A store without the integration service: the status page stays empty.
        TfmTeclas teclas;
        EXPECT_EQ(teclas.PageControl1->currentIndex(), 0);
        // The first entry is blank, so the index in the list equals the number of the function
        // key: entry 2 would be F2 counted from 1, and here item(1) is F2 because item(0) is the
        // blank one.
        EXPECT_EQ(teclas.lbTeclas->count(), 12);
        EXPECT_TRUE(teclas.edIpServidor->text().isEmpty());
    }
    // The status table doesn't exist until here, which is what the empty page above relied on. The
    // window opened next finds it and its single row.
    banco->Execute("CREATE TABLE INTEGRADOR_STATUS (ULTIMA_IMPORTACAO datetime, ULTIMA_EXPORTACAO datetime, "
                   "ULTIMO_PACOTE int, ULTIMA_MENSAGEM varchar(200), STATUS_PRODUTO int, STATUS_INTEGRADOR int, "
                   "TEMPO_EXPORTACAO int, TEMPO_IMPORTACAO int, IP_SERVIDOR varchar(40), PORTA_SERVIDOR int)");
    // The insert names no columns, so the values must follow the table's order: export time 60
    // comes before import time 120.
    banco->Execute("INSERT INTO INTEGRADOR_STATUS VALUES (:i, :e, 7, 'Pacote 7 importado', 0, 1, 60, 120, "
                   "'192.168.0.10', 8061)",
        { "i", "e" },
        { QDateTime(QDate(2026, 12, 21), QTime(9, 30)), QDateTime(QDate(2026, 12, 21), QTime(9, 45, 10)) });
    TfmTeclas teclas;
    EXPECT_EQ(teclas.windowTitle(), "Teclas de Funções / Status do Integrador");
    EXPECT_EQ(teclas.lbTeclas->item(0)->text(), "");
    EXPECT_EQ(teclas.lbTeclas->item(1)->text(), "[F2] - Suprimento e Sangria");
    EXPECT_EQ(teclas.lbTeclas->item(11)->text(), "[F12]- Configurações");
    EXPECT_EQ(teclas.edIpServidor->text(), "192.168.0.10");
    EXPECT_EQ(teclas.edPortaServidor->text(), "8061");
    EXPECT_EQ(teclas.edTempoImportacao->text(), "120");
    EXPECT_EQ(teclas.edTempoExportacao->text(), "60");
    EXPECT_EQ(teclas.edUltimaImportacao->text(), "21/12/2026 09:30:00");
    EXPECT_EQ(teclas.edUltimaExportacao->text(), "21/12/2026 09:45:10");
    EXPECT_EQ(teclas.edUltimaMensagem->text(), "Pacote 7 importado");
    EXPECT_TRUE(teclas.edIpServidor->isReadOnly());
    // The button must also close the status query, not just the window.
    teclas.btOk->click();
    EXPECT_FALSE(teclas.qrIntegradorStatus->Active());
}

TEST_F(DialogosVendaBanco, VendedorPorCodigoCrachaOuNenhum)
{
    Le("7891000100103");
    // Places the query on the item that will receive the seller; the window writes to the current
    // row.
    DMDados->qrItem->First();
    TfmAtendimento janela;
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(janela.windowTitle(), "Vendedor");
    EXPECT_EQ(janela.lbTitulo->text(), "Identificação do vendedor");
    EXPECT_TRUE(janela.dbVend->hasFocus());
    EXPECT_FALSE(janela.btVend->isEnabled());
    // The name is looked up while typing, with no Enter needed, but the button stays disabled
    // until a seller is accepted.
    QTest::keyClicks(janela.dbVend, "12");
    EXPECT_EQ(janela.lbVend->text(), "JOAO VENDEDOR");
    // Six digits or fewer are a code: the first six of the badge are nobody's code.
    QTest::keyClicks(janela.dbVend, "3456");
    EXPECT_EQ(janela.dbVend->text(), "123456");
    EXPECT_TRUE(janela.lbVend->text().isEmpty());
    // An unknown seller gives a message, clears the field and keeps the window open for another
    // try.
    QTest::keyClick(janela.dbVend, Qt::Key_Return);
    EXPECT_EQ(Mensagens(), QStringList { "Funcionário Não Encontrado!" });
    EXPECT_TRUE(janela.dbVend->text().isEmpty());
    EXPECT_TRUE(janela.isVisible());
    // Letters cannot be typed in a code.
    QTest::keyClicks(janela.dbVend, "A");
    EXPECT_TRUE(janela.dbVend->text().isEmpty());
    // The badge of seven digits is a barcode.
    QTest::keyClicks(janela.dbVend, "1234567");
    EXPECT_EQ(janela.lbVend->text(), "JOAO VENDEDOR");
    QTest::keyClick(janela.dbVend, Qt::Key_Return);
    // On Enter the badge is replaced by the seller's code, and that code is what goes into the
    // item's COD_VEND.
    EXPECT_EQ(janela.dbVend->text(), "12");
    EXPECT_TRUE(janela.btVend->isEnabled());
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(DMDados->qrItem->FieldByName("COD_VEND").AsInteger(), 12);
    // Nothing, or 0, means no seller.
    janela.show();
    janela.activateWindow();
    QApplication::processEvents();
    // The item holds seller 12 at this point, so an empty field must remove the earlier choice,
    // leaving null and not 0.
    janela.dbVend->clear();
    QTest::keyClick(janela.dbVend, Qt::Key_Return);
    EXPECT_TRUE(DMDados->qrItem->FieldByName("COD_VEND").IsNull());
    // Drops the pending change, so the item row is not left in edit mode when the test ends.
    DMDados->qrItem->Cancel();
}

TEST_F(DialogosVendaBanco, ObservacaoSoSeGravaComEnter)
{
    Le("7891000100103");
    // The note belongs to one item row of the sale and is stored and read back by this key, not by
    // the product.
    const int item = DoItem(1, "COD_VND_ITEM").toInt();
    TfmObs janela(item, "ARROZ", "");
    EXPECT_EQ(janela.windowTitle(), "Obseervação");
    EXPECT_EQ(janela.LabelProduto->text(), "ARROZ");
    EXPECT_EQ(janela.edObs->maxLength(), 255);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(janela.edObs->hasFocus());
    QTest::keyClicks(janela.edObs, "SEM SAL");
    // Escape leaves the database untouched, although the text has been typed.
    QTest::keyClick(janela.edObs, Qt::Key_Escape);
    EXPECT_TRUE(DMVendas->VerificaObsItem(item).isEmpty());
    janela.show();
    // Nothing is typed this time: the window kept the earlier text through the Escape, and Enter
    // is what saves it.
    QTest::keyClick(janela.edObs, Qt::Key_Return);
    EXPECT_EQ(DMVendas->VerificaObsItem(item), "SEM SAL");
}

TEST_F(DialogosVendaBanco, SenhaEletronicaNaImpressoraDaSenha)
{
    // Declared before the printers so that it is destroyed after them; it records what is written
    // to each port.
    TFabricaPortaTeste portas;
    TVEZuPosPrinter impressora;
    impressora.SetModelo(ppEscPosEpson);
    impressora.SetPorta("COM1");
    TImpressao impressao;
    impressao.IniciaComponente(&impressora);
    impressao.LeConfiguracao = [] {
        TConfigImpressao configuracao;
        configuracao.Impressora_Danfe = "COM1";
        return configuracao;
    };
    // The global points to a local object, so it is set back to null below, before the object is
    // destroyed.
    Impressao = &impressao;
    DMImpressao->CriaComponentesImpressao(); // the data module prints the ticket, on an Epson
    // The printer exists only once the components have been created, so its model has to be set
    // after that call.
    DMImpressao->VEZuPosPrinter1->SetModelo(ppEscPosEpson);
    QStringList log;
    // The log is captured into a local list; the capture is ended right after printing, before the
    // list goes out of scope.
    CapturaLog(&log);
    config->Impressao_Esc_Pos = true;
    config->Empresa->Fantasia = "MERCADO DEMONSTRACAO";
    // The ticket has a printer of its own, beside the receipts' one.
    ImpressaoSenha.Impressora_Senha = "COM3";
    tela->ImprimeSenhaEletronica(42);
    CapturaLog(nullptr);
    Impressao = nullptr;
    ImpressaoSenha = TImpressaoSenha();

    EXPECT_TRUE(log.contains("Imprimindo Senha...")) << log.join('|').toStdString();
    // The receipts' port must stay silent: the ticket goes whole to its own printer on COM3.
    EXPECT_TRUE(portas.Escrito("COM1").isEmpty());
    const QByteArray escrito = portas.Escrito("COM3");
    // Turns the raw bytes back into texts and commands, so the checks don't depend on the exact
    // byte sequence.
    const TDecodificadorEscPos impresso(escrito);
    const QStringList textos = impresso.Textos();
    EXPECT_TRUE(textos.contains("MERCADO DEMONSTRACAO")) << textos.join('|').toStdString();
    EXPECT_TRUE(textos.contains("            SENHA ELETRONICA            "));
    EXPECT_TRUE(textos.contains("042"));
    const QList<TEventoEscPos> barras = impresso.DoTipo("barras");
    ASSERT_EQ(barras.size(), 1);
    EXPECT_EQ(barras.first().Parametros.value(0), 69); // CODE39
    // The barcode carries 42 without padding, while the printed text is 042.
    EXPECT_EQ(barras.first().Dados, QByteArray("42"));
    // The three blank lines that close the ticket, each started on the left, then four empty lines
    // of paper (the lines are joined by line feeds).
    EXPECT_TRUE(escrito.endsWith(QByteArray("\x1B\x61\x00 \n", 5).repeated(3) + QByteArray(3, '\n')))
        << escrito.right(16).toHex(' ').toStdString();
    // A byte sequence the decoder doesn't recognise, such as a badly formed command, would be
    // listed here.
    EXPECT_TRUE(impresso.Desconhecidos.isEmpty()) << impresso.Desconhecidos.join(' ').toStdString();
}

TEST(Calculadora, QuatroOperacoesDaEsquerdaParaADireita)
{
    TCalculadora calculadora;
    // Each operator first completes the pending operation: 12.5 + 7.5 is 20, then times 2 is 40.
    // With multiplication first the result would be 27.5.
    for (QChar tecla : QStringLiteral("12,5+7,5*2="))
        calculadora.Tecla(tecla);
    EXPECT_DOUBLE_EQ(calculadora.Valor(), 40.0);
    EXPECT_EQ(calculadora.edVisor->text(), "40");
    // Begins with an operator, so it works on the 40 still in the calculator.
    for (QChar tecla : QStringLiteral("/0="))
        calculadora.Tecla(tecla);
    EXPECT_DOUBLE_EQ(calculadora.Valor(), 0.0); // no division by zero
    calculadora.Tecla('C');
    // The keyboard accepts the point as decimal separator, where the keys above used the comma.
    QTest::keyClicks(&calculadora, "9.5-0.5");
    // Enter works as the equals key, and a whole result is shown without decimals.
    QTest::keyClick(&calculadora, Qt::Key_Return);
    EXPECT_EQ(calculadora.edVisor->text(), "9");
}

} // namespace
