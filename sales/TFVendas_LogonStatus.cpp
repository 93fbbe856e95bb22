// The state of the till around the sale: the status bar, the pending documents, the withdrawal
// alarm, the product picture, the consumer mark and the delivery fee; and the scale.

#include "core/ErroIgnorado.h"
#include "core/FerramentasSistema.h"
#include "core/Mensagens.h"
#include "core/ParametrosSistema.h"
#include "core/RegistrosSistema.h"
#include "core/SessaoVenda.h"
#include "core/TDMDados.h"
#include "nfce/TServicosDocumentos.h"
#include "platform/db/TConsultaBanco.h"
#include "platform/maker/NorvaApi.h"
#include "platform/maker/NorvaBal.h"
#include "platform/os/FormatoRegional.h"
#include "sales/TBarraStatus.h"
#include "sales/TDMVendas.h"
#include "sales/TFVendas.h"
#include "sales/TfmDisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// A field of the open receipt; 0 while it is not open.
double CampoNota(const char* campo)
{
    TConsultaBanco* nota = DMDados->tbNota;
    const QString nome = QString::fromLatin1(campo);
    // The FindField test lets a query without that column also answer 0 instead of reading a
    // missing field.
    return nota->Active() && !nota->IsEmpty() && nota->FindField(nome) ? nota->FieldByName(nome).AsFloat() : 0.0;
}

} // namespace

// The labels are set before the counters are read, so a failure of the counters leaves only panel
// 2 with its former text.
void TFVendas::AtualizaStatus()
{
    const int vendedor = static_cast<int>(CampoNota("VENDEDOR"));
    lbVendPadrao->setText(QString::fromUtf8("VENDEDOR PADRÃO: ") + FormatFloat(QStringLiteral("000"), vendedor));
    lbVendPadrao->setVisible(vendedor > 0);
    // The pointer may still be null, hence the first test. dsIdentStateChange sets the same image
    // from VClienteNF.Documento, so the last of the two to run decides what is seen.
    const TConsultaBanco* identificacao = DMVendas->qrIdentCli;
    imCpf->setVisible(identificacao && identificacao->Active() && !identificacao->IsEmpty());
    try {
        const int exportar = DMDados->QtdeNaoExportadas();
        // The pattern is joined directly to the folder, so PastaMovimento must end with a
        // separator.
        const int pacotes = ContaArquivos(VersaoSistema.PastaMovimento + QStringLiteral("*.pak"));
        sbStatus->DefineTexto(2,
            QStringLiteral("Cxa: ") + FormatFloat(QStringLiteral("00"), ParametrosSistema.Caixa)
                + QStringLiteral("  Mem: ") + StsMem() + QStringLiteral("    Exp: ")
                + FormatFloat(QStringLiteral("0-CP"), exportar) + QStringLiteral(" / ")
                + FormatFloat(QStringLiteral("0-PK"), pacotes));
    } catch (const std::exception&) {
        GravaErroIgnorado(QStringLiteral("AtualizaStatus: contadores de exportação não atualizados"));
    }
}

// 1 gives "01 NFC-e pendente", 5 gives "05 NFC-e pendentes". Exactly 100 gets a plus sign, to be
// read as a hundred or more; 101 would not get it.
QString TFVendas::TextoNfcPendentes(int n)
{
    if (n == 1)
        return FormatFloat(QStringLiteral("00"), n) + QStringLiteral(" NFC-e pendente ");
    if (n == 100)
        return QStringLiteral("+") + FormatFloat(QStringLiteral("000"), n) + QStringLiteral(" NFC-e pendentes");
    return FormatFloat(QStringLiteral("00"), n) + QStringLiteral(" NFC-e pendentes");
}

// Counts the rows of the query as it stands and does not reopen it; closed or empty, it hides the
// button.
void TFVendas::AtualizaNfcPendentes()
{
    const TConsultaBanco* pendentes = DMDados->qrNfcPendente;
    const int n = pendentes->Active() ? pendentes->RecordCount() : 0;
    btNfcPendentes->setText(TextoNfcPendentes(n));
    btNfcPendentes->setVisible(n > 0);
}

void TFVendas::btNfcPendentesClick()
{
    ServicosDocumentos().MostraNfcPendentes(this);
    // The list may have changed while it was shown, so the button is counted again after it
    // returns.
    AtualizaNfcPendentes();
}

void TFVendas::SpeedButton1Click()
{
    ServicosDocumentos().MostraNfcPendentes(this);
}

void TFVendas::tmSystemTimer()
{
    // Checked on each tick, so the button follows the path as it appears and disappears; an empty
    // path is ruled out before the file system is asked.
    spbLocal->setEnabled(!SessaoVenda.sPathSrv.isEmpty() && QFileInfo::exists(SessaoVenda.sPathSrv));
}

void TFVendas::tmSangTimer()
{
    // isHidden() gives the image's own state, whereas isVisible() would also be false while a
    // parent window is not shown.
    imSan->setHidden(!imSan->isHidden());
    imSan->repaint();
}

// The old picture is cleared only after the new one has loaded, so a missing or unreadable file
// leaves the previous picture on screen.
void TFVendas::ExibeImagemProduto(const QString& Picture)
{
    if (Picture.isEmpty() || !QFileInfo(Picture).isFile())
        return;
    const QPixmap imagem(Picture);
    if (imagem.isNull())
        return;
    imPrFun->clear();
    // Fits the label without distortion: an image of 400x200 in a label of 100x100 becomes 100x50.
    imPrFun->setPixmap(imagem.scaled(imPrFun->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFVendas::dsIdentStateChange()
{
    imCpf->setVisible(!SessaoVenda.VClienteNF.Documento.isEmpty());
}

void TFVendas::DsNotaDataChange()
{
    // With the receipt closed or empty CampoNota gives 0, which passes false to MostraTaxa.
    MostraTaxa(CampoNota("VLR_TAXA_ENTREGA") > 0);
}

void TFVendas::CriaInteracao()
{
    // A display that already exists is kept. One made here is owned by display_, and fmDisplay is
    // only a pointer to it, valid as long as display_ holds it.
    if (fmDisplay)
        return;
    display_ = std::make_unique<TfmDisplay>();
    fmDisplay = display_.get();
}

// On true the weight is in dbQtde as text and iQtde is untouched; on false iQtde is 0, a message
// was shown and the focus is back on the quantity.
bool TFVendas::BuscaPesoBalanca()
{
    imBalanca->show();
    // Painted at once, because the reading below holds the event loop and a normal update would
    // come too late.
    repaint();
    // Its destructor hides the image at every return, and also when an exception leaves the
    // method.
    struct TEscondeBalanca {
        QLabel* imagem;
        ~TEscondeBalanca() { imagem->hide(); }
    } esconde { imBalanca };

    if (ParametrosSistema.EnviaPco) {
        TConsultaBanco* produto = DMDados->qrProduto;
        const double preco = produto->Active() && !produto->IsEmpty() && produto->FindField(QStringLiteral("PrecoReal"))
            ? produto->FieldByName(QStringLiteral("PrecoReal")).AsFloat()
            : 0.0;
        // Sent before the weight is read; without an open product the price sent is 0.
        EnviaPcoBal(preco);
    }
    sbStatus->DefineTexto(0, QString::fromUtf8("Lendo peso da balança..."));
    repaint();

    double peso = 0.0;
    const bool numero = TryStrToFloat(LeBalanca().trimmed(), peso);
    // The reading comes in thousandths: "1250" becomes 1.25 and is shown with three decimals. Text
    // that is not a number is reported as an unstable weight, zero or less as an empty scale.
    peso /= 1000.0;
    if (!numero) {
        DBPro2->setVisible(true);
        MensagemEsc(QString::fromUtf8("O Peso não está estável!\rTecle * para ler o peso novamente!"));
        dbQtde->setText(QStringLiteral("0"));
        SessaoVenda.iQtde = 0;
        FocusQtde();
        return false;
    }
    if (peso <= 0) {
        MensagemEsc(QString::fromUtf8("Não há produto na balança!\rTecle * para ler o peso novamente!"));
        SessaoVenda.iQtde = 0;
        FocusQtde();
        return false;
    }
    dbQtde->setText(FormatFloat(QStringLiteral("0.000"), peso));
    return true;
}
