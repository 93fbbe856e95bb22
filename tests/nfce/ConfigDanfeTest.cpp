// The terminal's printing settings in the DANFCe and extrato components, on a receipt-printer
// terminal and on one that prints on a printer of the system, and the DANFE of the document just
// issued as a PDF file, read back with pdftotext.

#include "core/ArquivosIni.h"
#include "core/RegistrosSistema.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/services/ChaveAcesso.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "platform/os/ConfigInstalacao.h"
#include "platform/os/PastaTerminal.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TVEZuPosPrinter.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"
#include "printing/reports/TVEZuSATExtratoFortes.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"
#include "sat/TVEZuSATExtratoESCPOS.h"

#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/printing/reports/FerramentasPdfTeste.h"
#include "tests/support/CaminhosTeste.h"

#include <QFile>

namespace {

// Sets one known group of printing settings for the tests below. They reach the printer and the
// DANFCe components only when a test calls AtualizaConfiguracaoDanfe, so a test changes config
// first and calls it afterwards.
class ConfigDanfe : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        // The base class has to run first: config and DMDados are used right after it.
        TBancoTerminalTeste::SetUp();
        // VersaoSistema is shared by the whole program; its name is kept here and put back in
        // TearDown.
        versao_ = VersaoSistema.NomeVersao;
        VersaoSistema.NomeVersao = QStringLiteral("NorvaNFC 3.3.5");
        GravaValorInstalacao(QStringLiteral("SOFTWAREHOUSE"), QStringLiteral("Site"), QStringLiteral("www.norva.test"));
        config->Impressao_Esc_Pos = true;
        config->Impressora_Danfe = QStringLiteral("COM3");
        config->TamanhoQrCode = 5;
        config->LinhasEntreItens = 2;
        config->ImprimirLogo = true;
        config->MargemDanfe = 3.5;
        config->ResolucaoDanfe = 290;
        ParametrosSistema.ModeloGaveta = QStringLiteral("EPSON");
        nfc = &GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
    }
    void TearDown() override
    {
        VersaoSistema.NomeVersao = versao_;
        // AcSAT() is reached outside the fixture and may still hold the extrato chosen by the
        // test, so the pointer is cleared before the base class tears down.
        AcSAT().SetExtrato(nullptr);
        TBancoTerminalTeste::TearDown();
    }
    // The sale's document in the fiscal component, as the issue leaves it.
    NotaFiscal& CarregaDocumento()
    {
        // A signed sample with tpEmis 9, the off-line contingency. The checks here are EXPECT
        // because ASSERT cannot be used in a function that returns a value.
        QFile arquivo(PastaReferencia() + QStringLiteral("samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml"));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        // Clearing first leaves the sample as the only document. The returned reference points
        // into this list and must not be used after another Clear.
        nfc->NotasFiscais().Clear();
        NotaFiscal& nota = nfc->NotasFiscais().Add();
        EXPECT_TRUE(nota.LerXML(QString::fromUtf8(arquivo.readAll())));
        return nota;
    }

    // Not owned: it points at the component that GaranteComponenteNfc returns.
    TVEZuNFe* nfc = nullptr;

private:
    QString versao_;
};

// Runs the refresh twice on the same objects, so the second run also shows that values left by the
// first are replaced.
TEST_F(ConfigDanfe, TerminalDeImpressoraDeCupons)
{
    // Paired with the 280 further down: the columns go from 42 to 48 between these two
    // neighbouring widths.
    config->ResolucaoDanfe = 279;
    config->LinhasFinalCupom = 0;
    config->ImprimirItemUmaLinha = false;
    config->ImprimirBarras = true;
    DMNfce->AtualizaConfiguracaoDanfe();
    TVEZuPosPrinter& impressora = *DMImpressao->VEZuPosPrinter1;
    // A serial port name is passed on as it is, while the printer name in the second run gets the
    // prefix RAW:.
    EXPECT_EQ(impressora.Porta(), QStringLiteral("COM3"));
    EXPECT_EQ(impressora.Modelo(), ppEscPosEpson);
    EXPECT_EQ(impressora.ColunasFonteNormal, 42);
    EXPECT_EQ(impressora.LinhasEntreCupons, 5); // 0 leaves the design value
    EXPECT_EQ(impressora.ConfigQRCode.LarguraModulo(), 5);
    EXPECT_EQ(impressora.EspacoEntreLinhas, 10);
    EXPECT_EQ(impressora.ConfigBarras.LarguraLinha, 2);
    EXPECT_EQ(impressora.ConfigLogo.KeyCode1, 48);
    EXPECT_FALSE(impressora.ConfigLogo.IgnorarLogo);
    TVEZuNFeDANFeESCPOS& danfe = *DMImpressao->DanfeNFCEscPos;
    // The link goes both ways: the component knows its DANFE and the DANFE knows its component.
    // The SAT extrato follows the same choice of printer.
    EXPECT_EQ(nfc->DANFE, &danfe);
    EXPECT_EQ(danfe.VEZuNFe, nfc);
    EXPECT_EQ(AcSAT().Extrato(), &ExtratoSatEscPos());
    EXPECT_FALSE(danfe.ImprimeEmUmaLinha());
    EXPECT_TRUE(danfe.ImprimeCodigoEan);
    EXPECT_EQ(danfe.LarguraBobina, 279);
    EXPECT_EQ(danfe.Logo, PastaPrograma() + QStringLiteral("logoempresa.bmp"));
    // The version name and the installation's site are joined with a space in Sistema, and the
    // separate Site field stays empty.
    EXPECT_EQ(danfe.Sistema, QStringLiteral("NorvaNFC 3.3.5 www.norva.test"));
    EXPECT_TRUE(danfe.Site.isEmpty());
    // The report-form extrato receives its margin even though this terminal prints on the receipt
    // printer.
    EXPECT_EQ(DMNfce->SATExtratoFortes->MargemEsquerda, 3.5);

    config->ResolucaoDanfe = 280;
    config->LinhasFinalCupom = 2;
    config->Impressora_Danfe = QStringLiteral("Termica");
    config->ImprimirLogo = false;
    ParametrosSistema.ModeloGaveta = QStringLiteral("GERTEC");
    DMNfce->AtualizaConfiguracaoDanfe();
    EXPECT_EQ(impressora.Porta(), QStringLiteral("RAW:Termica"));
    EXPECT_EQ(impressora.Modelo(), ppEscGPrinter);
    EXPECT_EQ(impressora.ColunasFonteNormal, 48);
    // Fits the design value 5 plus the 2 configured lines.
    EXPECT_EQ(impressora.LinhasEntreCupons, 7);
    // The key codes are updated even in a run that switches the logo off.
    EXPECT_EQ(impressora.ConfigLogo.KeyCode1, 1);
    EXPECT_EQ(impressora.ConfigLogo.KeyCode2, 0);
    EXPECT_TRUE(impressora.ConfigLogo.IgnorarLogo);
}

TEST_F(ConfigDanfe, TerminalDeImpressoraDoSistema)
{
    // This flag alone moves both the DANFCe and the SAT extrato to the report-form components.
    config->Impressao_Esc_Pos = false;
    config->Impressora_Danfe = QStringLiteral("Caixa");
    config->ResolucaoDanfe = 302;
    config->QrCodeLateral = false;
    DMNfce->AtualizaConfiguracaoDanfe();
    TVEZuNFeDANFCeFortes& danfe = *DMNfce->DanfeFortes;
    EXPECT_EQ(nfc->DANFE, &danfe);
    EXPECT_EQ(AcSAT().Extrato(), DMNfce->SATExtratoFortes);
    EXPECT_EQ(danfe.Impressora, QStringLiteral("Caixa"));
    // The single configured margin of 3.5 is applied to both sides.
    EXPECT_EQ(danfe.MargemEsquerda, 3.5);
    EXPECT_EQ(danfe.MargemDireita, 3.5);
    EXPECT_EQ(danfe.LarguraBobina, 302);
    EXPECT_FALSE(danfe.ImprimeQRCodeLateral);
    EXPECT_FALSE(danfe.MostraPreview);
    EXPECT_EQ(DMNfce->SATExtratoFortes->LarguraBobina, 302);
    // The receipt printer is left as it was.
    EXPECT_NE(DMImpressao->VEZuPosPrinter1->Porta(), QStringLiteral("RAW:Caixa"));
}

// The report form writes the PDF where the messaging send takes it, and the receipt printer's
// DANFCe is the component's again afterwards, also when the PDF cannot be written.
TEST_F(ConfigDanfe, DanfeEmPdfPeloFormulario)
{
    EXPECT_FALSE(DMNfce->GeraDanfeNfcPdf()); // no document yet
    // With Impressao_Esc_Pos true from SetUp, this makes the receipt printer's DANFCe the current
    // one, which the checks after each PDF expect to find again.
    DMNfce->AtualizaConfiguracaoDanfe();
    NotaFiscal& nota = CarregaDocumento();
    // The document ID carries a text prefix; only its digits form the 44-digit key that names the
    // PDF.
    const QString chave = TVEZuNFeDANFCEClass::Digitos(nota.NFe().infNFe.ID);
    ASSERT_EQ(chave.size(), 44);
    ASSERT_TRUE(DMNfce->GeraDanfeNfcPdf());
    const QString pdf = PastaTerminal() + QStringLiteral("DANFE_PDF/") + chave + QStringLiteral("-nfe.pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    // The copy has to be kept before the PDF is removed further down.
    GuardaArtefatoPdf(pdf, QStringLiteral("nfce"));
    const QStringList texto = TextoPdf(pdf);
    // The lines are joined because pdftotext may split the key, and the key is searched in the
    // grouped form in which it is printed.
    EXPECT_TRUE(texto.join(u' ').contains(FormatarChaveAcesso(chave))) << texto.join(" | ").toStdString();
    EXPECT_TRUE(texto.join(u' ').contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA")));
    EXPECT_EQ(nfc->DANFE, DMImpressao->DanfeNFCEscPos);

    QFile::remove(pdf);
    // The folder must go first, since a file cannot be created at a path that a folder occupies.
    QDir(PastaTerminal() + QStringLiteral("DANFE_PDF")).removeRecursively();
    QFile bloqueio(PastaTerminal() + QStringLiteral("DANFE_PDF")); // a file where the folder should be
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // The plain file keeps the folder from being created, so the PDF cannot be written; the call
    // must return false and still restore the DANFE.
    EXPECT_FALSE(DMNfce->GeraDanfeNfcPdf());
    EXPECT_EQ(nfc->DANFE, DMImpressao->DanfeNFCEscPos);
}

} // namespace
