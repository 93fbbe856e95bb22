// The DANFCe after a sale on the demo home: the documents services open the printing window, whose
// automatic print sends the document loaded in the fiscal component to the demo's receipt
// printer, a file in the home folder, for an authorised document and for an off-line one.

#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "nfce/TServicosDocumentos.h"
#include "printing/TDMImpressao.h"
#include "sales/TFVendas.h"
#include "sales/TServicosDocumentosVenda.h"

#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/sales/InicioCaixaTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TJanelasReais.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace {

// Prints a sale's receipt in both issuing states and checks the text that reaches the demo
// printer's file. CarregaDocumento fills the shared fiscal component from a signed sample, and
// ImprimeDepoisDaVenda opens the printing window and returns the newly printed bytes decoded to
// text. The load has to come before the print, because the two steps share nothing but that
// component. The modules and the logged-on till come from SetUp.
class DanfceDemo : public InicioCaixaTeste {
protected:
    void SetUp() override
    {
        InicioCaixaTeste::SetUp();
        // The rule is in place before FormCreate so that windows asked for during start-up get an
        // answer. Only the logon needs text; other windows are accepted with an empty one.
        operador.DefineRegra([](const TPedidoOperador& p) {
            return TRespostaOperador { mrOk, p.Janela == "TfmLogon" ? QStringLiteral("1\n1234") : QString() };
        });
        CriaModulos();
        tela->FormCreate();
        DefineServicosDocumentos(&documentos);
    }
    void TearDown() override
    {
        // The registered services are a member of this fixture, so the global pointer is withdrawn
        // before that member is destroyed.
        DefineServicosDocumentos(nullptr);
        InicioCaixaTeste::TearDown();
    }

    // The sale's document in the fiscal component, as the issuing leaves it.
    void CarregaDocumento(bool autorizado)
    {
        QFile arquivo(PastaReferencia() + "samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml");
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
        DMNfce->AtualizaConfiguracaoDanfe();
        // The test loads twice into the same component. Without the clearing, Items(0) below could
        // be the document of the earlier load.
        componente.NotasFiscais().Clear();
        ASSERT_TRUE(componente.NotasFiscais().LoadFromString(QString::fromUtf8(arquivo.readAll())));
        // The sample stays as read for the off-line case. The authorised case turns it, in memory,
        // into a normal issue and fills in the protocol data that the receipt prints.
        if (autorizado) {
            TNFe& nfe = componente.NotasFiscais().Items(0).NFe();
            nfe.Ide.tpEmis = TnfTipoEmissao::teNormal;
            // The document's ID is the access key preceded by the three letters "NFe", so dropping
            // three characters leaves the key alone.
            nfe.procNFe().chNFe = nfe.infNFe.ID.mid(3);
            nfe.procNFe().nProt = QStringLiteral("129180000123456");
            nfe.procNFe().dhRecbto = QDateTime(QDate(2018, 10, 1), QTime(7, 28, 20));
            nfe.procNFe().cStat = 100;
        }
    }
    // The closing's step: the window shows for real and prints by itself.
    QString ImprimeDepoisDaVenda(const QString& artefato)
    {
        // The printer file grows with each print, so its earlier length marks where this print
        // begins. The second receipt is thus checked without the text of the first.
        const QByteArray antes = home.LeArquivo("impressora.prn");
        {
            TJanelasReais reais(operador, { "TfmImprimeDanfe" });
            QTimer guarda;
            guarda.setSingleShot(true);
            // AbreImprimeDanfe returns only when the window closes. If the automatic print does
            // not close it, the timer does after 5 seconds, so the test fails instead of hanging.
            QObject::connect(&guarda, &QTimer::timeout, [] {
                if (QWidget* janela = QApplication::activeModalWidget())
                    janela->close();
            });
            guarda.start(5000);
            ServicosDocumentos().AbreImprimeDanfe(true);
            // A single-shot timer turns inactive once it fires, so a timer still active shows that
            // the window closed before the guard had to step in.
            EXPECT_TRUE(guarda.isActive()) << "the window did not print by itself";
        }
        QCoreApplication::processEvents();
        const QByteArray impresso = home.LeArquivo("impressora.prn").mid(antes.size());
        // The raw bytes are kept as an artefact, and the returned text is decoded from those same
        // bytes.
        QFile bin(PastaArtefatos() + artefato);
        EXPECT_TRUE(bin.open(QIODevice::WriteOnly));
        bin.write(impresso);
        return TDecodificadorEscPos(impresso).Textos().join(u'\n');
    }

    TServicosDocumentosVenda documentos;
};

TEST_F(DanfceDemo, AutorizadaEContingenciaNaImpressoraDeArquivo)
{
    CarregaDocumento(true);
    const QString autorizada = ImprimeDepoisDaVenda("danfce-demo-online.bin");
    EXPECT_TRUE(autorizada.contains("Protocolo de Autorização")) << autorizada.toStdString();
    EXPECT_TRUE(autorizada.contains("129180000123456"));
    EXPECT_FALSE(autorizada.contains("EMITIDA EM CONTINGÊNCIA"));

    CarregaDocumento(false);
    const QString contingencia = ImprimeDepoisDaVenda("danfce-demo-offline.bin");
    EXPECT_GE(contingencia.count("EMITIDA EM CONTINGÊNCIA"), 2) << contingencia.toStdString();
    EXPECT_TRUE(contingencia.contains("Pendente de autorização"));
    EXPECT_TRUE(contingencia.contains("HOMOLOGAÇÃO")) << "the demo store issues in homologation";
    EXPECT_FALSE(contingencia.contains("Protocolo de Autorização"));
}

} // namespace
