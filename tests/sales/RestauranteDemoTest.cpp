// Restaurant sales on the demo terminal home: two comandas opened by the waiters' program, an item
// transferred and the comandas grouped in the management window, the conference printed, both
// imported from the comanda page and issued; and a delivery order of the menu service on loopback
// rung up with its fee, issued and reported done with its document.

#include "core/ParametrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMConnect.h"
#include "core/TDMDados.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "nfce/TfmNfce.h"
#include "platform/db/TCampoBanco.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TConsultaBanco.h"
#include "printing/TDMImpressao.h"
#include "printing/TImpressao.h"
#include "restaurant/TDMRestaurante.h"
#include "restaurant/TServicosComandas.h"
#include "restaurant/TServicosDeliveryLoja.h"
#include "restaurant/TfmAgrupaComanda.h"
#include "restaurant/TfmGestaoComanda.h"
#include "restaurant/TfmPedidoDelivery.h"
#include "restaurant/TServicosReimpressao.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TServicosComandasVenda.h"
#include "sales/TServicosReimpressaoVenda.h"
#include "sales/TfmImprimeDanfe.h"

#include "core/RotinasTexto.h"
#include "tests/fakes/delivery/TServicoDeliveryFalso.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/support/TJanelasReais.h"
#include "tests/nfce/TfmNfceDuplo.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// Builds a whole sales terminal on a scratch home and drives it from end to end: the base fixture
// prepares the home, the comanda and delivery services are registered globally, and scripted
// answers stand in for the operator. The tests import comandas or a delivery order into one open
// sale, pay and close it through PagaEFecha, then read the sale and comanda databases to see what
// was written back. SetUp must finish before a test touches tela, DMDados or either database, and
// TearDown unregisters what SetUp registered.
class RestauranteDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the settings below go into the home it prepares.
        // They are written before CriaModulos and FormCreate run, and the assertion on
        // ParametrosSistema.Cartao at the end confirms that the comanda setting took effect.
        InicioCaixaTeste::SetUp();
        GravaIni(QStringLiteral("Norva.ini"), QStringLiteral("CARTAO"), QStringLiteral("Ativo"), QStringLiteral("Sim"));
        GravaIni(
            QStringLiteral("Norva.ini"), QStringLiteral("CARTAO"), QStringLiteral("ImpPre"), QStringLiteral("Sim"));
        delivery.ConfiguraInstalacao();
        // One rule answers the windows the sale opens, chosen by window name. It captures this and
        // reads pedidoDigitado when the window asks, so a test has to set that field before it
        // starts an order import. Confirmations and message boxes get mrYes; a window not named
        // here gets mrOk with no text.
        operador.DefineRegra([this](const TPedidoOperador& p) {
            if (p.Janela == QLatin1String("TfmLogon") || p.Janela == QLatin1String("TfmAutoriza"))
                return TRespostaOperador { mrOk, QStringLiteral("1\n1234") };
            if (p.Janela == QLatin1String("TfmPedidoDelivery"))
                return TRespostaOperador { mrOk, pedidoDigitado };
            if (p.Janela == QLatin1String("TfmConfirmaVenda") || p.Janela == QLatin1String("MensagemSat")
                || p.Janela == QLatin1String("MensagemBox"))
                return TRespostaOperador { mrYes, {} };
            return TRespostaOperador { mrOk, {} };
        });
        // The issuing window's double exists before the modules, and the global fmNfce is a plain
        // pointer to it. The unique_ptr keeps ownership, so the pointer must not be deleted
        // through the global.
        janela = std::make_unique<TfmNfceDuplo>();
        CriaModulos();
        fmNfce = janela.get();
        FVendas = tela.get();
        // The comandas that the waiters' program opened in the comanda database: 1 with two items,
        // 2 a kit of the party.
        TConexaoBanco& cmd = *DMConnect->DBComanda;
        // Both comandas start open, with CHK_BAIXA 'F' and CUPOM 0, which is what the later checks
        // see change. These rows are present in each test of this fixture and of the one derived
        // from it, so new comandas there need numbers other than 1 and 2.
        cmd.Execute(QStringLiteral(
            "INSERT INTO CMD_NOTA (DOCUMENTO, NUM_COMANDA, MESA, DATA, HORA, COD_FUNC, COD_LOJA, CHK_BAIXA, CUPOM, "
            "FLG_TIPO_DOC, CONTATO, COD_VINCULO) VALUES (1, 1, 4, '2026-12-21 09:00:00', '2026-12-21 09:00:00', 1, 1, "
            "'F', 0, 'C', '', 0), (2, 2, 4, '2026-12-21 09:10:00', '2026-12-21 09:10:00', 1, 1, 'F', 0, 'K', "
            "'FESTA DA MESA 4', 0)"));
        // Comanda 1 is worth 24.90 + 2 x 8.49 = 41.88 and comanda 2 is worth 9.99. Together they
        // give the 51.87 that the group total and the printed conference depend on; a changed
        // price also changes the expected file.
        cmd.Execute(QStringLiteral(
            "INSERT INTO CMD_ITEM (AUTONUM, DOCUMENTO, NUM_ITEM, NUM_COMANDA, COD_PROD, VLR_QTDE, VLR_PRECO, DATA, "
            "HORA, "
            "COD_VEND, CMD_ORIGEM, CHK_CANCELADO, ACRESCIMO, CHK_BAIXA) VALUES "
            "(1, 1, 1, 1, 1, 1, 24.90, '2026-12-21 09:01:00', '2026-12-21 09:01:00', 1, 0, 'F', 0, 'F'), "
            "(2, 1, 2, 1, 2, 2, 8.49, '2026-12-21 09:02:00', '2026-12-21 09:02:00', 1, 0, 'F', 0, 'F'), "
            "(3, 2, 1, 2, 4, 1, 9.99, '2026-12-21 09:11:00', '2026-12-21 09:11:00', 1, 0, 'F', 0, 'F')"));
        DefineServicosComandas(&comandas);
        DefineServicosDelivery(&servicoDelivery);
        tela->FormCreate();
        // A fatal failure in SetUp makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_FALSE(tela->Terminado());
        ASSERT_TRUE(ParametrosSistema.Cartao);
        // The comandas live in their own database.
        ASSERT_NE(DMConnect->DBComanda->ConnectionString(), DMConnect->DBVenda->ConnectionString());
    }
    void TearDown() override
    {
        // The registered services are members of this fixture, so their addresses are withdrawn
        // before the members are destroyed. The double of the issuing window is released last,
        // after the base has taken down its own part.
        DefineServicosComandas(nullptr);
        DefineServicosDelivery(nullptr);
        fmNfce = nullptr;
        InicioCaixaTeste::TearDown();
        janela.reset();
    }

    void Tecla(QWidget* campo, int tecla, const QString& texto = QString())
    {
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QCoreApplication::sendEvent(campo, &evento);
        QCoreApplication::processEvents();
    }
    // "-" in the empty code field, the comanda typed on its page and imported.
    void ImportaPelaPagina(int comanda)
    {
        tela->EdBarras->clear();
        QKeyEvent menos(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
        tela->EdBarrasKeyPress(menos);
        ASSERT_EQ(tela->PageCabec->currentWidget(), tela->TabComanda);
        tela->edCart->setText(QString::number(comanda));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        tela->edCartKeyPress(enter);
        // Enter in the comanda field has to enable the button first: click() on a disabled Qt
        // button does nothing, so without this check a refused comanda would show up later as
        // missing items.
        ASSERT_TRUE(tela->btImportaComanda->isEnabled()) << operador.Textos().join(" | ").toStdString();
        tela->btImportaComanda->click();
        EXPECT_EQ(tela->PageCabec->currentWidget(), tela->TabBarras);
    }
    // Settles the open sale in cash, filling the note's fields as the payment step would, then
    // closes it with FechaNota. Totals are refreshed first because the amount due is read from
    // qrTotal.
    void PagaEFecha(double dinheiro)
    {
        DMVendas->AtualizaTotal();
        TConsultaBanco& nota = *DMDados->tbNota;
        // Edit is called just from the browse state, so a record that is already being inserted or
        // edited is left as it is.
        if (nota.State() == dsBrowse)
            nota.Edit();
        // The amount due adds the delivery fee and the surcharge to the items, while VLR_TOTAL
        // below receives the items' total alone.
        const double devido = DMDados->qrTotal->FieldByName("Total").AsFloat()
            + nota.FieldByName("VLR_TAXA_ENTREGA").AsFloat() + nota.FieldByName("VLR_ACRESCIMO").AsFloat();
        nota.FieldByName("VLR_TOTAL").SetValue(DMDados->qrTotal->FieldByName("Total").AsFloat());
        nota.FieldByName("VLR_DINHEIRO").SetValue(dinheiro);
        // The change is due minus paid, so it is negative when the customer gets money back: 51.87
        // due and 60.00 paid, with no fee or surcharge, give -8.13. Rounding to cents removes the
        // binary remainder of the subtraction.
        nota.FieldByName("VLR_TROCO").SetValue(std::round((devido - dinheiro) * 100) / 100);
        tela->FechaNota(SessaoVenda.iItem);
        QCoreApplication::processEvents();
    }
    // Returns the first column of the first row from the sales database. With no row the result is
    // an empty QVariant, which reads as 0 or an empty string, so a check that expects 0 cannot
    // tell a missing row from a zero. Comanda tables need DBComanda instead.
    QVariant Sql(const QString& select) { return DMConnect->DBVenda->Consulta(select).Linhas.value(0).value(0); }

    // Number of the sale each test works on. It appears as COD_VND_NOTA in the sales tables, as
    // CUPOM in a settled comanda and as iNumCupom in the print window; the SQL texts repeat it as
    // a literal, so both have to change together.
    static constexpr int Cupom = 1000001;
    std::unique_ptr<TfmNfceDuplo> janela;
    TServicosComandasVenda comandas;
    TServicosDeliveryLoja servicoDelivery;
    TServicoDeliveryFalso delivery;
    // Order number the scripted operator types in the delivery order window.
    QString pedidoDigitado;
};

TEST_F(RestauranteDemo, ComandasTransferidasAgrupadasConferidasImportadasEBaixadas)
{
    {
        // The management windows live in their own block, so they are destroyed before the sale
        // imports the comandas.
        TfmGestaoComanda gestao(true);
        gestao.edCart->setText(QStringLiteral("1"));
        gestao.MostraComanda();
        ASSERT_EQ(gestao.DBGrid1->rowCount(), 2);
        // Rows count from 0, so this is the second item of comanda 1. The transfer leaves that
        // comanda with one row and gives comanda 2 a second one.
        gestao.SelecionaLinha(1); // the beans
        gestao.edDestino->setText(QStringLiteral("2"));
        gestao.TransfereItem();
        EXPECT_TRUE(operador.Textos().contains(QStringLiteral("Item transferido com sucesso!")));
        EXPECT_EQ(gestao.DBGrid1->rowCount(), 1);

        TfmAgrupaComanda agrupa;
        agrupa.Carrega();
        ASSERT_EQ(agrupa.ListCmd->count(), 2);
        // The same index is used twice on purpose: once the first comanda has moved to the group,
        // the remaining one is at position 0.
        agrupa.Adiciona(0);
        agrupa.Adiciona(0);
        agrupa.BitBtn1Click();
        ASSERT_EQ(agrupa.ListGroup->count(), 1);
        EXPECT_EQ(agrupa.ListGroup->item(0)->text(), "02 - 0001 | 0002");

        // The group shown as one bill, and its conference printed.
        gestao.MostraComanda();
        // Showing comanda 1 now lists the rows of both: one left in comanda 1 and two in comanda
        // 2. The transfer moves an item without altering the sum, so the group is still 24.90 +
        // 16.98 + 9.99 = 51.87.
        EXPECT_EQ(gestao.DBGrid1->rowCount(), 3);
        EXPECT_EQ(gestao.LabelQtdeComandas->text(), "Grupo com 2 comandas:");
        EXPECT_EQ(gestao.LabelTotalGrupo->text(), "R$ 51,87");
        gestao.Confere();
        // The printed lines are joined with a newline, plus one after the last line, to match the
        // expected file byte for byte. The copy is written before the comparison, so the actual
        // text is on disk when the two differ.
        const QString texto = Impressao->Items[0].join(QLatin1Char('\n')) + QLatin1Char('\n');
        QDir().mkpath(PastaArtefatos() + QStringLiteral("restaurant"));
        QFile copia(PastaArtefatos() + QStringLiteral("restaurant/conferencia-demo.txt"));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(texto.toUtf8());
        QFile ouro(PastaFonte() + QStringLiteral("tests/data/restaurant/conferencia-demo.txt"));
        ASSERT_TRUE(ouro.open(QIODevice::ReadOnly));
        EXPECT_EQ(texto, QString::fromUtf8(ouro.readAll()));
    }

    // Each comanda of the group is imported by its own number, and the count of 3 shows that no
    // item came in twice. The kit of comanda 2 is also recorded in KIT_VND under its document
    // number.
    ImportaPelaPagina(1);
    ImportaPelaPagina(2);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND NUM_COMANDA > 0").toInt(), 3);
    EXPECT_EQ(Sql("SELECT COD_KIT FROM KIT_VND WHERE COD_VND_NOTA = 1000001 AND FLG_TIPO = 'K'").toInt(), 2);
    // The kit stays open while the sale holds it.
    TConexaoBanco& cmd = *DMConnect->DBComanda;
    EXPECT_EQ(
        cmd.Consulta("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = 2").Linhas.value(0).value(0).toString(), "F");
    EXPECT_EQ(
        cmd.Consulta("SELECT CHK_BAIXA FROM CMD_NOTA WHERE DOCUMENTO = 1").Linhas.value(0).value(0).toString(), "T");

    PagaEFecha(60.00);
    ASSERT_EQ(janela->Vistos.size(), 1) << operador.Textos().join(" | ").toStdString();
    EXPECT_EQ(Sql("SELECT FLG_CONFIRMADA FROM VND_NOTA WHERE COD_VND_NOTA = 1000001").toString(), "T");
    // Closing the sale settles the kit as well: both comandas now carry the sale's number in
    // CUPOM, and no comanda item stays open.
    EXPECT_EQ(cmd.Consulta("SELECT COUNT(*) FROM CMD_NOTA WHERE CHK_BAIXA = 'T' AND CUPOM = 1000001")
                  .Linhas.value(0)
                  .value(0)
                  .toInt(),
        2);
    EXPECT_EQ(cmd.Consulta("SELECT COUNT(*) FROM CMD_ITEM WHERE CHK_BAIXA = 'F'").Linhas.value(0).value(0).toInt(), 0);
}

TEST_F(RestauranteDemo, PedidoDeliveryComTaxaEmitidoEBaixadoComOSeuDocumento)
{
    // The number has to be set before ImportaPedido, since the order window's scripted answer
    // reads it.
    pedidoDigitado = QStringLiteral("1000");
    ServicosComandas().ImportaPedido();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001").toInt(), 2);
    EXPECT_DOUBLE_EQ(DMDados->tbNota->FieldByName("VLR_TAXA_ENTREGA").AsFloat(), 5.00);
    EXPECT_EQ(DMDados->tbNota->FieldByName("CHK_STS_TELE").AsString(), "T");
    EXPECT_EQ(DMDados->tbNota->FieldByName("DOCUMENTO").AsInteger(), 1000);
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "52998224725");
    // The delivery address in another city took its IBGE code from the postal-code lookup, here.
    EXPECT_EQ(delivery.CepsConsultados, QStringList { "90010000" });

    PagaEFecha(40.00);
    ASSERT_EQ(janela->Vistos.size(), 1) << operador.Textos().join(" | ").toStdString();
    ASSERT_TRUE(delivery.Baixas.contains(1000)) << operador.Textos().join(" | ").toStdString();
    // The fake service keeps the body of each settlement under its order number.
    // QJsonValue::toString returns an empty string for a JSON number, so these checks also require
    // the fields to be sent as strings. Model 65 is the NFC-e.
    const QJsonObject baixa = QJsonDocument::fromJson(delivery.Baixas.value(1000)).object();
    EXPECT_EQ(baixa.value("documento").toString(), "1000001");
    EXPECT_EQ(
        baixa.value("nfe").toString(), Sql("SELECT NF_NUMERO FROM VND_NOTA WHERE COD_VND_NOTA = 1000001").toString());
    EXPECT_EQ(baixa.value("modelo").toString(), "65");
    EXPECT_TRUE(operador.Textos().contains(QStringLiteral("Pedido baixado com sucesso!")));
}

// F4 in the delivery order window of an order that a sale settled prints that sale's DANFCe on the
// demo's receipt printer (a file of the home) through the print window in its reprint form.
TEST_F(RestauranteDemo, F4NaJanelaDoPedidoImprimeODocumentoDaVendaQueOBaixou)
{
    pedidoDigitado = QStringLiteral("1000");
    ServicosComandas().ImportaPedido();
    PagaEFecha(40.00);
    ASSERT_TRUE(delivery.Baixas.contains(1000)) << operador.Textos().join(" | ").toStdString();
    // The sale's authorised document as the issuing stores it.
    QFile amostra(PastaReferencia() + "samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml");
    ASSERT_TRUE(amostra.open(QIODevice::ReadOnly));
    const QString chave = QStringLiteral("29181033657677000156650010001654399001654399");
    ASSERT_TRUE(DMNfce->GravaDocNfc(Cupom, chave, QString::fromUtf8(amostra.readAll()), "C", "135", "", 1, 0));
    // The fiscal component with the receipt printer's DANFCe, as the issuing window (here the tests'
    // one) leaves it.
    GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    DMNfce->AtualizaConfiguracaoDanfe();

    // This service is a local object registered globally, so it has to stay registered while F4 is
    // handled and be withdrawn before the function ends.
    TServicosReimpressaoVenda reimpressao;
    DefineServicosReimpressao(&reimpressao);
    TfmPedidoDelivery pedido;
    pedido.edPedido->setText(QStringLiteral("1000"));
    pedido.btConsultaClick();
    // The query fills UltimaNotaVenda with the sale that settled the order; this is the document
    // F4 is expected to print.
    ASSERT_EQ(pedido.UltimaNotaVenda, Cupom);
    // The printer file may already hold earlier output. Its size is kept so that the bytes added
    // by the reprint can be cut out afterwards.
    const QByteArray antes = home.LeArquivo("impressora.prn");
    bool reimpressaoMarcada = false;
    QString mostrada;
    {
        // Lets the real print window open here, where the scripted rule would otherwise answer for
        // it.
        TJanelasReais reais(operador, { "TfmImprimeDanfe" });
        QTimer clica;
        // The key press below does not return while the modal window is open, so the window is
        // handled from a timer that fires inside its event loop. Ticks that find no modal window,
        // or one of another type, do nothing and wait for the next.
        QObject::connect(&clica, &QTimer::timeout, [&] {
            auto* impressao = dynamic_cast<TfmImprimeDanfe*>(QApplication::activeModalWidget());
            if (!impressao)
                return;
            // Stopped before the click, so that a tick during printing cannot press the button
            // again. It also tells the test that the window was found, as a timer still active
            // after the key press means it was not.
            clica.stop();
            // Captured while the window is open, because the reprint flag is expected to be
            // cleared by the time the key press returns.
            reimpressaoMarcada = SessaoVenda.NFCE.REIMPRIME_DANFE && !impressao->btNPrint->isVisible()
                && impressao->btPrintTef->isVisible() && impressao->iNumCupom == Cupom;
            mostrada = impressao->edChave->text();
            impressao->btCompleto->click();
        });
        clica.start(5);
        QTest::keyClick(pedido.edPedido, Qt::Key_F4);
        EXPECT_FALSE(clica.isActive()) << "the print window did not show";
    }
    DefineServicosReimpressao(nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(reimpressaoMarcada);
    EXPECT_FALSE(SessaoVenda.NFCE.REIMPRIME_DANFE);
    EXPECT_EQ(SoNumeros(mostrada), chave);
    const QByteArray impresso = home.LeArquivo("impressora.prn").mid(antes.size());
    QFile bin(PastaArtefatos() + QStringLiteral("danfce-pedido-delivery.bin"));
    EXPECT_TRUE(bin.open(QIODevice::WriteOnly));
    bin.write(impresso);
    const QString texto = TDecodificadorEscPos(impresso).Textos().join(u'\n');
    // Reducing the text to digits drops spaces and line breaks, so the 44-digit key is found even
    // if the receipt prints it in groups or over several lines.
    EXPECT_TRUE(SoNumeros(texto).contains(chave)) << texto.toStdString();
}

} // namespace

namespace {

// Adds comandas with chosen contents to the prepared terminal and calls the import directly, which
// lets the tests look at its result, its messages and the rows it settles. Documento creates the
// header and Item hangs rows on the number it returns, so the header comes first.
class ImportacaoComanda : public RestauranteDemo {
protected:
    void Item(int documento, int comanda, int produto, double quantidade, const char* cancelado = "F")
    {
        // The names and the values are two parallel lists and must stay in the same order. Each
        // row has price 1 and NUM_ITEM 1, even when a comanda gets several.
        DMConnect->DBComanda->Execute(
            QStringLiteral("INSERT INTO CMD_ITEM (DOCUMENTO, NUM_ITEM, NUM_COMANDA, COD_PROD, VLR_QTDE, VLR_PRECO, "
                           "DATA, HORA, COD_VEND, CMD_ORIGEM, CHK_CANCELADO, ACRESCIMO, CHK_BAIXA) VALUES (:d, 1, :c, "
                           ":p, :q, 1, '2026-12-21 09:00:00', '2026-12-21 09:00:00', 1, 0, :x, 0, 'F')"),
            { "d", "c", "p", "q", "x" }, { documento, comanda, produto, quantidade, QString::fromLatin1(cancelado) });
    }
    int Documento(int comanda)
    {
        DMConnect->DBComanda->Execute(
            QStringLiteral(
                "INSERT INTO CMD_NOTA (NUM_COMANDA, DATA, HORA, CHK_BAIXA, CUPOM, FLG_TIPO_DOC, COD_VINCULO) "
                "VALUES (:c, '2026-12-21 09:00:00', '2026-12-21 09:00:00', 'F', 0, '', 0)"),
            { "c" }, { comanda });
        // The document number comes from the database, so it has to be read right after this
        // insert and before another one on the same connection.
        return DMConnect->DBComanda->UltimoId().toInt();
    }
};

TEST_F(ImportacaoComanda, ItensPorUnidadeAgrupadosPorProdutoEBaixadosJuntos)
{
    ParametrosSistema.AgrupaItem = true;
    // ChkSqlCart follows the change of AgrupaItem and comes before the import; the cancelled
    // comanda test keeps the same order.
    DMRestaurante->ChkSqlCart();
    const int documento = Documento(7);
    // Three rows of one unit should become a single sale line of 3, while the fractions 0.5 and
    // 0.25 of product 6 stay as two lines. The sum and the count are both checked because three
    // separate lines would also add up to 3.
    for (int i = 0; i < 3; ++i)
        Item(documento, 7, 1, 1);
    Item(documento, 7, 6, 0.5);
    Item(documento, 7, 6, 0.25);
    ASSERT_TRUE(tela->ImportaComanda(7, true));
    EXPECT_EQ(Sql("SELECT SUM(QTDE_SAIDA) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND COD_PROD = 1").toDouble(), 3);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND COD_PROD = 1").toInt(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND COD_PROD = 6").toInt(), 2);
    // All five source rows must be settled, although they became three sale lines. This ordinary
    // comanda receives the sale's number at import, without waiting for the sale to close as the
    // kit does.
    EXPECT_EQ(DMConnect->DBComanda->Consulta("SELECT COUNT(*) FROM CMD_ITEM WHERE CHK_BAIXA = 'F' AND NUM_COMANDA = 7")
                  .Linhas.value(0)
                  .value(0)
                  .toInt(),
        0);
    EXPECT_EQ(
        DMConnect->DBComanda->Consulta(QStringLiteral("SELECT CUPOM FROM CMD_NOTA WHERE DOCUMENTO = %1").arg(documento))
            .Linhas.value(0)
            .value(0)
            .toInt(),
        Cupom);
}

TEST_F(ImportacaoComanda, ComandaEmUsoNaoSeImporta)
{
    ParametrosSistema.ChecaAberto = true;
    Item(Documento(5), 5, 1, 1);
    // Marks comanda 5 as held by terminal 3, which the message shows with two digits as 03. The
    // refusal must leave the sale without items.
    DMConnect->DBComanda->Execute("INSERT INTO COMANDA (NUM_COMANDA, STS_TERMINAL, BLOQUEADA) VALUES (5, 3, 'F')");
    EXPECT_FALSE(tela->ImportaComanda(5, true));
    EXPECT_TRUE(operador.Textos().contains(QString::fromUtf8("Comanda 5 está em uso pelo terminal 03")))
        << operador.Textos().join(" | ").toStdString();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001").toInt(), 0);
}

TEST_F(ImportacaoComanda, ComandaToDaCanceladaRegistraEExcluiCadaItem)
{
    ParametrosSistema.AgrupaItem = false;
    DMRestaurante->ChkSqlCart();
    const int documento = Documento(8);
    Item(documento, 8, 1, 1, "T");
    Item(documento, 8, 2, 1, "T");
    // A comanda with nothing but cancelled items still counts as imported: each item is recorded
    // in the sale as excluded, and the operator is told that none came in.
    ASSERT_TRUE(tela->ImportaComanda(8, true));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND CHK_EXCLUIDO = 'T'").toInt(), 2);
    EXPECT_TRUE(operador.Textos().contains(QStringLiteral("Nenhum item foi importado da comanda!")))
        << operador.Textos().join(" | ").toStdString();
}

// A delivery sale taken up again at start-up gets its order's fee again, without its items twice.
TEST_F(RestauranteDemo, VendaDeliveryRecuperadaRecebeATaxaDeNovo)
{
    TConsultaBanco& nota = *DMDados->tbNota;
    if (nota.State() == dsBrowse)
        nota.Edit();
    // Puts the note in the state of an interrupted delivery sale: marked as delivery, tied to
    // order 1000, with its fee lost. No item is rung up here, so the final count of 0 shows that
    // the recovery brought back the fee alone.
    nota.FieldByName("CHK_STS_TELE").SetValue(QStringLiteral("T"));
    nota.FieldByName("DOCUMENTO").SetValue(1000);
    nota.FieldByName("VLR_TAXA_ENTREGA").SetValue(0.0);
    tela->RecuperaPedidoDelivery();
    EXPECT_DOUBLE_EQ(nota.FieldByName("VLR_TAXA_ENTREGA").AsFloat(), 5.00);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001").toInt(), 0);
}

} // namespace

namespace {

TEST_F(RestauranteDemo, CestaEntraComSeusComponentesComoUmKit)
{
    // One basket is 1 x 20.00 + 2 x 7.00 = 34.00. Two baskets therefore give 4 units of product 2
    // and a total of 68.00, still in two sale lines.
    ExecutaSql(QStringLiteral("INSERT INTO CESTA_ITEM (COD_CESTA, COD_PROD, QTDE, VLR_PRECO, VLR_TOTAL) VALUES "
                              "(900, 1, 1, 20.00, 20.00), (900, 2, 2, 7.00, 14.00)"));
    // The session's basket is set before the import; the name expected in KIT_VND is the one given
    // here.
    SessaoVenda.CodCesta = 900;
    SessaoVenda.NomeCesta = QStringLiteral("CESTA BASICA");
    ASSERT_TRUE(tela->ImportaCesta(900, 2));
    EXPECT_EQ(Sql("SELECT SUM(QTDE_SAIDA) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND COD_PROD = 2").toDouble(), 4);
    EXPECT_DOUBLE_EQ(Sql("SELECT SUM(VLR_PRECO_TOTAL) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001").toDouble(), 68.00);
    EXPECT_EQ(
        Sql("SELECT NOME_KIT FROM KIT_VND WHERE COD_VND_NOTA = 1000001 AND FLG_TIPO = 'P'").toString(), "CESTA BASICA");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VND_ITEM WHERE COD_VND_NOTA = 1000001 AND ID_KIT > 0").toInt(), 2);
    // Basket 901 has no rows in CESTA_ITEM, so the import must return false and tell the operator.
    EXPECT_FALSE(tela->ImportaCesta(901, 1));
    EXPECT_TRUE(operador.Textos().contains(QString::fromUtf8("Cesta não encontrada!")));
}

} // namespace
