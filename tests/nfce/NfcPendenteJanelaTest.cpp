// The pending-documents window over the send queue and the fake tax authority: sending all, the
// end message, a pass of one row, Esc during a pass and outside it, the deferral, the timer that
// reads the list again, and the time-outs of the fiscal components left as they were.

#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "fiscal/services/TConfiguracoesNFe.h"
#include "fiscal/services/TWebServicesConf.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TServicosNfcPendentes.h"
#include "nfce/TfmNfcPendente.h"
#include "platform/net/TRequisicaoHttp.h"

#include "tests/nfce/FilaNfcTeste.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

// The tests drive the window by calling its click and timer slots directly, so a pass has finished
// when the call returns and the queue letters, the log and the operator messages can be read
// straight away. Rows in the queue must exist before the window is built, because its constructor
// fills the list.
class NfcPendenteJanela : public TFilaNfcTeste {
protected:
    // Leaves one sale with a single document under mode 9 and letter "F", the state a pass sends;
    // a successful delivery turns the letter to "C".
    void Pendente(int cupom)
    {
        Venda(cupom);
        Grava(cupom, 9, Documento(cupom, true), "F", "OFF");
    }
    static void Esc(QWidget& janela)
    {
        // The event can live on the stack because sendEvent delivers it synchronously and takes no
        // ownership; the window has handled the key when Esc returns.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&janela, &tecla);
    }
};

TEST_F(NfcPendenteJanela, EnviarTodasTerminaEFecha)
{
    Pendente(2001);
    Pendente(2002);
    TfmNfcPendente janela;
    ASSERT_EQ(janela.cxGrid1->rowCount(), 2);
    janela.btNfcClick();
    EXPECT_EQ(Letras(2001), (QMap<int, QString> { { 9, "C" } }));
    EXPECT_EQ(Letras(2002), (QMap<int, QString> { { 9, "C" } }));
    EXPECT_TRUE(operadorUi.Textos().contains("Processo finalizado!"));
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_TRUE(janela.btNfc->isEnabled());
    EXPECT_FALSE(janela.Timer1->isActive());
}

// A document at letter "G" still counts in QtdeNotasPendente, yet a pass sends no request for it
// and leaves the letter as it was.
TEST_F(NfcPendenteJanela, SoDocumentosGeradosNaoEnviaNada)
{
    Venda(2101);
    Grava(2101, 1, Documento(2101, false), "G");
    TfmNfcPendente janela;
    EXPECT_GT(fiscal->QtdeNotasPendente(), 0);
    janela.btNfcClick();
    EXPECT_EQ(sefaz.QuantidadeRecebida(), 0);
    EXPECT_EQ(Letras(2101), (QMap<int, QString> { { 1, "G" } }));
}

TEST_F(NfcPendenteJanela, EscDuranteAPassagemParaDepoisDoDocumento)
{
    for (int c = 2201; c <= 2203; ++c)
        Pendente(c);
    TfmNfcPendente janela;
    TFalhasSefaz falhas(sefaz);
    // The hook runs before each request, so Esc arrives while the first document is being sent.
    // That document is still completed and the pass stops before the second: one request, and 3 -
    // 1 = 2 rows left. The lambda holds the window by reference, so the window is declared before
    // falhas and outlives it.
    falhas.AntesDeCada = [&janela] { Esc(janela); };
    janela.btNfcClick();
    EXPECT_EQ(falhas.Requisicoes, 1);
    EXPECT_TRUE(janela.mmLog->toPlainText().contains("Cancelando... Aguarde!"));
    EXPECT_TRUE(janela.mmLog->toPlainText().contains("Cancelado pelo usuário!"));
    EXPECT_TRUE(operadorUi.Textos().contains("Cancelado pelo usuário!"));
    EXPECT_EQ(janela.result(), 0); // still open: documents remain
    EXPECT_EQ(janela.cxGrid1->rowCount(), 2);
}

// With the authority away, a pass that leaves documents unsettled ends with the failure and its
// reason, whether it stopped after three of them or went through a single one: nothing was
// delivered, and nothing reads as a success.
TEST_F(NfcPendenteJanela, FalhasTerminamComAMensagemEOMotivo)
{
    for (const int documentos : { 1, 3 }) {
        SCOPED_TRACE(documentos);
        // Each round has its own coupon numbers: 2311 for one document, 2331 to 2333 for three.
        const int primeiro = 2301 + 10 * documentos;
        // The failed document of the first round would otherwise stay in the queue and be counted
        // in the second.
        xml->Execute("delete from nfe_documento");
        for (int c = primeiro; c < primeiro + documentos; ++c)
            Pendente(c);
        // Messages accumulate between rounds; without clearing them, the check for exactly one
        // failure message would also find that of the first round.
        operadorUi.Limpa();
        TfmNfcPendente janela;
        TFalhasSefaz falhas(sefaz);
        falhas.Sorteio = [](const TRequisicaoHttp&) { return TFalhaSefaz::PortaFechada; };
        janela.btNfcClick();
        const QStringList mensagens = operadorUi.Textos().filter("Problemas ao enviar notas! Tente mais tarde.");
        ASSERT_EQ(mensagens.size(), 1) << operadorUi.Textos().join(" / ").toStdString();
        // The reason shown is that of the last document tried, "Cupom 2333: " in the round of
        // three.
        const QString ultimo = QStringLiteral("Cupom %1: ").arg(primeiro + documentos - 1);
        EXPECT_TRUE(mensagens.first().contains(ultimo)) << mensagens.first().toStdString();
        EXPECT_TRUE(mensagens.first().contains("12029 - ")) << mensagens.first().toStdString();
        EXPECT_TRUE(janela.mmLog->toPlainText().contains(ultimo));
        EXPECT_EQ(janela.Gauge1->value(), 0);
        EXPECT_FALSE(operadorUi.Textos().contains("Processo finalizado!"));
        EXPECT_EQ(fiscal->ResumoPassagem.Enviados, 0);
        EXPECT_EQ(fiscal->ResumoPassagem.Falhas, documentos);
    }
}

TEST_F(NfcPendenteJanela, EnvioDeUmaLinha)
{
    Pendente(2401);
    Pendente(2402);
    TfmNfcPendente janela;
    // The row is found by its coupon text, so the test does not depend on the order of the list.
    const int linha = janela.cxGrid1->item(0, 0)->text() == "2402" ? 0 : 1;
    janela.cxGrid1DBTableView1DBColumn6PropertiesButtonClick(linha);
    // Delivers whatever the click left in the event queue before the letters and the rows are
    // read.
    QApplication::processEvents();
    EXPECT_EQ(Letras(2402), (QMap<int, QString> { { 9, "C" } }));
    EXPECT_EQ(Letras(2401), (QMap<int, QString> { { 9, "F" } }));
    ASSERT_EQ(janela.cxGrid1->rowCount(), 1);
    EXPECT_EQ(janela.cxGrid1->item(0, 0)->text(), "2401");
}

TEST_F(NfcPendenteJanela, EscFechaOuEscondeOPainel)
{
    Pendente(2501);
    TfmNfcPendente janela;
    janela.cxGrid1DBTableView1DBColumn4PropertiesButtonClick(0);
    // The window is never shown here, so isVisible would be false for the panel in either state;
    // isHidden tells whether the panel itself was hidden.
    EXPECT_FALSE(janela.pnXml->isHidden());
    EXPECT_TRUE(janela.mmXml->toPlainText().contains("<infNFe"));
    Esc(janela);
    EXPECT_TRUE(janela.pnXml->isHidden());
    EXPECT_EQ(janela.result(), 0);
    Esc(janela);
    EXPECT_EQ(janela.result(), QDialog::Rejected);
}

// The deferral by its button, or by the button's underlined letter typed on the window.
TEST_F(NfcPendenteJanela, AdiarVinteMinutos)
{
    TfmNfcPendente janela;
    janela.BitBtn2Click();
    EXPECT_EQ(SessaoVenda.NFCE.CONTINGENCIA_TEMPO, QDateTime(QDate(2026, 12, 21), QTime(10, 20)));

    // Cleared so that the second check cannot pass on the value left by the button.
    SessaoVenda.NFCE.CONTINGENCIA_TEMPO = QDateTime();
    TfmNfcPendente outra;
    outra.show();
    // The letter comes without Alt and goes to the window itself, not to the button.
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&outra, &letra);
    EXPECT_EQ(SessaoVenda.NFCE.CONTINGENCIA_TEMPO, QDateTime(QDate(2026, 12, 21), QTime(10, 20)));
    EXPECT_FALSE(outra.isVisible());
}

TEST_F(NfcPendenteJanela, TimerLeAListaDeNovo)
{
    TfmNfcPendente janela;
    EXPECT_TRUE(janela.Timer1->isActive());
    EXPECT_EQ(janela.cxGrid1->rowCount(), 0);
    Pendente(2601);
    // Calls the slot directly instead of waiting for the interval; the document was queued after
    // the window had read its list.
    janela.Timer1Timer();
    EXPECT_EQ(janela.cxGrid1->rowCount(), 1);
}

TEST_F(NfcPendenteJanela, CadaComponenteFicaComOSeuTempoLimite)
{
    Pendente(2701);
    TVEZuNFe& emissao = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    // The two components get different values, so a time-out copied from one to the other would
    // show.
    emissao.Configuracoes().WebServices().SetTimeOut(25000);
    fiscal->AcNFC().Configuracoes().WebServices().SetTimeOut(10000);
    // Queued before the call below, which blocks in the modal window's own event loop; the timer
    // fires inside that loop and closes the window.
    QTimer::singleShot(0, [] {
        if (auto* janela = qobject_cast<TfmNfcPendente*>(QApplication::activeModalWidget()))
            janela->BitBtn1Click();
    });
    TServicosNfcPendentes().MostraNfcPendentes(nullptr);
    EXPECT_EQ(emissao.Configuracoes().WebServices().TimeOut(), 25000);
    EXPECT_EQ(fiscal->AcNFC().Configuracoes().WebServices().TimeOut(), 10000);
}

} // namespace

namespace {

TEST_F(NfcPendenteJanela, RemoverIdentificacaoTiraOConsumidorEAFilaAssinaDeNovo)
{
    Venda(2801);
    Grava(2801, 1, Documento(2801, false), "F");
    // Kept because its key is used at the end to find the authorised document, which shows that
    // removing the consumer leaves the key unchanged.
    const QString off = Documento(2801, true);
    Grava(2801, 9, off, "F", "OFF");
    TfmNfcPendente janela;
    janela.cxGrid1DBTableView1DBColumn4PropertiesButtonClick(0);
    janela.SpeedButton1Click();
    EXPECT_TRUE(janela.pnXml->isHidden());
    // One click on the row clears the consumer from both stored documents of the sale, not just
    // from the one displayed.
    for (int modo : { 1, 9 }) {
        const QString guardado = Coluna(2801, modo, "documento_xml").toString();
        EXPECT_FALSE(guardado.contains("<dest>")) << modo;
        EXPECT_FALSE(guardado.contains("11144477735")) << modo;
    }
    EXPECT_EQ(fiscal->EnviaNotasPendentes(0, QDateTime(), false), 0);
    EXPECT_EQ(Letras(2801), (QMap<int, QString> { { 1, "B" }, { 9, "C" } }));
    const QString autorizado = sefaz.NFeProc(Chave(off));
    ASSERT_FALSE(autorizado.isEmpty());
    EXPECT_FALSE(autorizado.contains("<dest>"));
}

TEST_F(NfcPendenteJanela, CorrecoesOferecidasSobreOPrimeiroDocumento)
{
    // The CEST is looked up by the first four digits of the NCM: 22029900 finds 2202 and gets
    // 0300700, while 22042910 has no row and stays empty.
    banco->Execute("INSERT INTO produto_cest (ncm, cest) VALUES ('2202', '0300700'), ('1905', '1706200')");
    TfmNfcPendente janela;
    EXPECT_DOUBLE_EQ(janela.TotalPis(), 0) << "no document";
    // With no document loaded, the call must simply return.
    janela.VerificaNCM();

    TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    componente.NotasFiscais().Clear();
    TNFe& nfe = componente.NotasFiscais().Add().NFe();
    struct TCaso {
        QString Ncm, Cest; // as the item comes
        QString NcmCorrigido, CestCorrigido;
    };
    // The NCM is corrected before the CEST is looked up: 38249029 becomes 19059090 and takes
    // 1706200 from the 1905 row, though 3824 has none.
    const TCaso casos[] = {
        { "22029000", "", "22029900", "0300700" }, { "22042911", "", "22042910", "" },
        { "22042919", "", "22042910", "" }, { "38249029", "", "19059090", "1706200" },
        { "44190000", "", "44199000", "" }, { "22021000", "2800100", "22021000", "2800100" }, // a CEST of its own stays
    };
    for (const TCaso& caso : casos) {
        TDetCollectionItem& item = nfe.Det.Add();
        item.Prod.NCM = caso.Ncm;
        item.Prod.CEST = caso.Cest;
        item.Prod.vDesc = TCurrency(0.25);
        item.Imposto.PIS.vPIS = TCurrency(0.1);
        item.Imposto.COFINS.vCOFINS = TCurrency(0.5);
    }
    janela.VerificaNCM();
    for (int i = 0; i < nfe.Det.Count(); ++i) {
        EXPECT_EQ(nfe.Det.Items(i).Prod.NCM, casos[i].NcmCorrigido) << casos[i].Ncm.toStdString();
        EXPECT_EQ(nfe.Det.Items(i).Prod.CEST, casos[i].CestCorrigido) << casos[i].Ncm.toStdString();
    }
    // The totals run over the six items: 6 x 0.25 = 1.5 of discount, 6 x 0.1 = 0.6 of PIS and 6 x
    // 0.5 = 3.0 of COFINS.
    EXPECT_DOUBLE_EQ(janela.VerificaDesconto(), 1.5);
    EXPECT_DOUBLE_EQ(janela.TotalPis(), 0.6);
    EXPECT_DOUBLE_EQ(janela.TotalCofins(), 3.0);

    // The current row of the list: rejected with 897 or not.
    Pendente(2801);
    Pendente(2802);
    xml->Execute("UPDATE nfe_documento SET flg_enviada = 'R', cod_rejeicao = 897 WHERE cod_vnd_nota = 2802");
    janela.CarregaLista();
    ASSERT_EQ(janela.cxGrid1->rowCount(), 2);
    EXPECT_FALSE(janela.ReenviaRejeicao()) << "no current row";
    for (int linha = 0; linha < 2; ++linha) {
        janela.cxGrid1->setCurrentCell(linha, 0);
        // The expected value comes from the row's own coupon, so either order of the list will do;
        // only 2802 answers true.
        EXPECT_EQ(janela.ReenviaRejeicao(), janela.cxGrid1->item(linha, 0)->text() == "2802");
    }
}

} // namespace
