// The status of the till on the sales screen: the status bar, the pending-documents button, the
// seller, the withdrawal blink, the server file and the product picture.

#include "core/RegistrosSistema.h"
#include "core/TDMDados.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"

#include "tests/sales/MovimentoTeste.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the sales screen's status displays by hand and reads the widgets back. A test puts data
// where the screen looks for it, which may be a global record, a table of the test database or a
// file in the home folder, then calls the refresh or timer method itself and checks text,
// visibility or enabled state. The global records outlive a test, so the values set in them here
// are cleared again before the test ends.
class Status : public TMovimentoTeste { };

TEST_F(Status, BotaoDePendentes)
{
    // The singular ends in a blank, so 1 and 2 both give a text of 18 characters. The plus sign
    // appears at 100 but not at 150.
    const struct {
        int N;
        const char* Texto;
    } casos[] = { { 0, "00 NFC-e pendentes" }, { 1, "01 NFC-e pendente " }, { 2, "02 NFC-e pendentes" },
        { 100, "+100 NFC-e pendentes" }, { 150, "150 NFC-e pendentes" } };
    for (const auto& c : casos)
        EXPECT_EQ(TFVendas::TextoNfcPendentes(c.N), c.Texto);

    TConexaoBanco* xml = DMConnect->dbXml;
    xml->Execute("CREATE TABLE pendentes (cod_vnd_nota int)");
    DMDados->qrNfcPendente->SetSQL("SELECT cod_vnd_nota FROM pendentes");
    // The rows add up over the passes: 0 inserts nothing, 1 adds the first row and 2 the second,
    // so the table holds n rows each time. The query is reopened in every pass to see the new row.
    for (int n : { 0, 1, 2 }) {
        if (n > 0)
            xml->Execute("INSERT INTO pendentes VALUES (:n)", { "n" }, { n });
        DMDados->qrNfcPendente->Close();
        DMDados->qrNfcPendente->Open();
        tela->AtualizaNfcPendentes();
        EXPECT_EQ(tela->btNfcPendentes->text(), TFVendas::TextoNfcPendentes(n));
        EXPECT_EQ(tela->btNfcPendentes->isHidden(), n == 0);
    }
    DMDados->qrNfcPendente->Close();
    tela->AtualizaNfcPendentes(); // not open: none
    EXPECT_TRUE(tela->btNfcPendentes->isHidden());
}

TEST_F(Status, BarraDeStatusEVendedor)
{
    ParametrosSistema.Caixa = 3;
    const QString pasta = home.Caminho() + "movimento/";
    QDir().mkpath(pasta);
    home.EscreveArquivo("movimento/a.pak", "x");
    home.EscreveArquivo("movimento/b.txt", "x");
    VersaoSistema.PastaMovimento = pasta;
    Venda(2000001, "T", 10, 0, 0, 10, 0);
    Venda(2000002, "T", 10, 0, 0, 10, 0);
    // Only this sale counts as not exported, hence 1-CP below. Of the two files only the .pak one
    // counts, hence 1-PK.
    banco->Execute("UPDATE VND_NOTA SET CHK_EXPORTADO = 'F', VENDEDOR = 7 WHERE COD_VND_NOTA = 2000002");

    tela->AtualizaStatus(); // no receipt open
    EXPECT_TRUE(tela->lbVendPadrao->isHidden());
    // The memory figure changes from run to run, so only the text before and after it is compared.
    const QString texto = tela->sbStatus->Texto(2);
    EXPECT_TRUE(texto.startsWith("Cxa: 03  Mem: ")) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith("    Exp: 1-CP / 1-PK")) << texto.toStdString();

    DMVendas->PreparaConsultasVenda();
    DMDados->AtribuiParametros(DMDados->tbNota, { "piNot" }, { 2000002 });
    DMDados->tbNota->Open();
    tela->AtualizaStatus();
    EXPECT_EQ(tela->lbVendPadrao->text(), QString::fromUtf8("VENDEDOR PADRÃO: 007"));
    EXPECT_FALSE(tela->lbVendPadrao->isHidden());

    DMDados->tbNota->Close();
    // Without its table the count of sales fails and shows as -1, while the file count still comes
    // from the folder.
    banco->Execute("ALTER TABLE VND_NOTA RENAME TO VND_NOTA_OUTRA");
    tela->AtualizaStatus();
    EXPECT_TRUE(tela->sbStatus->Texto(2).endsWith("    Exp: -1-CP / 1-PK")) << tela->sbStatus->Texto(2).toStdString();
    VersaoSistema.PastaMovimento.clear();
    ParametrosSistema.Caixa = 0;
}

TEST_F(Status, AlarmeDeSangriaArquivoDoServidorEConsumidor)
{
    // The starting visibility is not assumed: one tick must invert it and a second one restore it.
    const bool escondido = tela->imSan->isHidden();
    tela->tmSangTimer();
    EXPECT_EQ(tela->imSan->isHidden(), !escondido);
    tela->tmSangTimer();
    EXPECT_EQ(tela->imSan->isHidden(), escondido);

    tela->tmSystemTimer();
    EXPECT_FALSE(tela->spbLocal->isEnabled()); // no file named
    SessaoVenda.sPathSrv = home.Caminho() + "servidor.txt";
    tela->tmSystemTimer();
    EXPECT_FALSE(tela->spbLocal->isEnabled());
    home.EscreveArquivo("servidor.txt", "x");
    tela->tmSystemTimer();
    EXPECT_TRUE(tela->spbLocal->isEnabled());
    SessaoVenda.sPathSrv.clear();

    SessaoVenda.VClienteNF.Documento = "12345678909";
    tela->dsIdentStateChange();
    EXPECT_FALSE(tela->imCpf->isHidden());
    SessaoVenda.VClienteNF.Documento.clear();
    tela->dsIdentStateChange();
    EXPECT_TRUE(tela->imCpf->isHidden());
}

TEST_F(Status, ImagemDoProdutoSoQuandoOArquivoExiste)
{
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(home.Caminho() + "produto.jpg"));
    tela->ExibeImagemProduto(home.Caminho() + "produto.jpg");
    const QImage mostrada = tela->imPrFun->pixmap().toImage();
    // Two null images compare equal, so without this check the comparisons below would pass with
    // no picture shown at all.
    ASSERT_FALSE(mostrada.isNull());
    tela->ExibeImagemProduto(home.Caminho() + "nao-existe.jpg");
    EXPECT_EQ(tela->imPrFun->pixmap().toImage(), mostrada); // the previous picture stays
    tela->ExibeImagemProduto(QString());
    EXPECT_EQ(tela->imPrFun->pixmap().toImage(), mostrada);
}

} // namespace
