// The window "Impressão Danfe" on the offscreen platform: the data of the document loaded, the
// automatic print 100 ms after it shows, the preview locked by SenhaReimprime, the F3 number rule,
// the e-mail address check, the stored TEF receipts of a sale and the reprint form.

#include "core/CatalogoEstrutura.h"
#include "core/RegistrosVenda.h"
#include "core/TDMDados.h"
#include "fiscal/model/TNFe.h"
#include "fiscal/model/TProcNFe.h"
#include "fiscal/services/NotaFiscal.h"
#include "fiscal/services/TNotasFiscais.h"
#include "fiscal/services/TVEZuDFeDANFeReport.h"
#include "fiscal/services/TVEZuNFe.h"
#include "nfce/ComponenteNfc.h"
#include "nfce/TDMNfce.h"
#include "nfce/TServicosDocumentos.h"
#include "platform/maker/NorvaFls.h"
#include "sales/TServicosDocumentosVenda.h"
#include "sales/TfmImprimeDanfe.h"
#include "sat/ComponenteSat.h"
#include "sat/TVEZuSAT.h"

#include "tests/nfce/NumeracaoBancoTeste.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ImpressaoQt.h"
#include "tests/support/TJanelasReais.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString ChaveAmostra = "29181033657677000156650010001654399001654399";

QString XmlAmostra()
{
    QFile arquivo(PastaReferencia() + "samples/nfce/nfce_ba_homolog_tpEmis9_signed.xml");
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    return QString::fromUtf8(arquivo.readAll());
}

// The DANFE linked to the fiscal component: it records the documents it prints.
class TDanfeGravador final : public TVEZuDFeDANFeReport {
public:
    TnfTipoImpressao TipoDANFE() const override { return TnfTipoImpressao::tiNFCe; }
    void ImprimirDANFE(const TNFe& NFe) override
    {
        if (Falha)
            throw std::runtime_error("Impressora desligada");
        Impressos << NFe.infNFe.ID;
    }
    void ImprimirDANFEPDF(const TNFe&) override { }
    void ImprimirDANFEPDF(QByteArray&, const TNFe&) override { }
    QStringList Impressos;
    bool Falha = false;
};

class ImprimeDanfe : public TBancoTerminalTeste {
protected:
    void SetUp() override
    {
        TBancoTerminalTeste::SetUp();
        for (const TPassoEstrutura& passo : TabelasBancoXml()) {
            if (!passo.Coluna)
                DMConnect->dbXml->Execute(
                    "CREATE TABLE " + QString::fromLatin1(passo.Tabela) + " " + QString::fromLatin1(passo.Definicao));
        }
        TVEZuNFe& componente = GaranteComponenteNfc(*DMDados, DMDados->AcNFC);
        componente.DANFE = &danfe;
        ASSERT_TRUE(componente.NotasFiscais().LoadFromString(XmlAmostra()));
        componente.NotasFiscais().Items(0).NFe().procNFe().chNFe = ChaveAmostra;
        config->Serie_NF = 1;
        ViasTef = TViasTef {};
    }
    void TearDown() override
    {
        DMDados->AcNFC->DANFE = nullptr;
        ParametrosSistema.SenhaReimprime = false;
        TBancoTerminalTeste::TearDown();
    }
    // Lets the print job queued by the window run.
    static void RodaTrabalhos() { QCoreApplication::processEvents(); }

    TDanfeGravador danfe;
};

TEST_F(ImprimeDanfe, DadosDoDocumentoCarregado)
{
    TfmImprimeDanfe janela;
    janela.CarregaDados();
    EXPECT_EQ(janela.edChave->text(), ChaveAmostra);
    EXPECT_EQ(janela.edDat->text(), "01/10/2018");
    EXPECT_EQ(janela.edDoc->text(), "165439");
    EXPECT_FALSE(janela.edVal->text().isEmpty());
    EXPECT_TRUE(janela.btNPrint->isVisibleTo(&janela));
    EXPECT_FALSE(janela.btPrintTef->isVisibleTo(&janela));
}

// A CF-e sale shows the CF-e of the sale, its key as digits.
TEST_F(ImprimeDanfe, DadosDoCupomSat)
{
    QFile arquivo(PastaReferencia() + "samples/cfe/cfe-sat-0.08_venda_autorizada_sat-teste.xml");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    SessaoVenda.NFCE.MODO = TTipoNFC::SAT;
    SessaoVenda.NFCE.SAT_DOCUMENTO.DOCUMENTO_XML = QString::fromUtf8(arquivo.readAll());
    TfmImprimeDanfe janela;
    janela.CarregaDados();
    EXPECT_EQ(janela.edChave->text(), "35210814200166000166599000238700000482452078");
    EXPECT_EQ(janela.edDoc->text(), "245207");
    EXPECT_EQ(janela.edDat->text(), "12/08/2021");
    EXPECT_EQ(janela.edVal->text(), "3,40");
    AcSAT().CFe.Clear();
}

// Shown for real: with automatic print the full DANFCe starts by itself and the window closes.
TEST_F(ImprimeDanfe, ImpressaoAutomaticaAoMostrar)
{
    TJanelasReais reais(operadorUi, { "TfmImprimeDanfe" });
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] {
        if (QWidget* janela = QApplication::activeModalWidget())
            janela->close();
    });
    guarda.start(3000);
    AbreImprimeDanfe(true);
    EXPECT_TRUE(guarda.isActive()) << "the window did not close by itself";
    RodaTrabalhos();
    EXPECT_EQ(danfe.Impressos, QStringList { "NFe" + ChaveAmostra });
    EXPECT_FALSE(SessaoVenda.NFCE.IGNOROU_DANFE);
}

TEST_F(ImprimeDanfe, FalhaDaImpressaoMostradaNuncaSilenciosa)
{
    danfe.Falha = true;
    TfmImprimeDanfe janela;
    janela.btCompleto->click();
    RodaTrabalhos();
    ASSERT_EQ(operadorUi.Textos().size(), 1);
    EXPECT_EQ(operadorUi.Textos().first(), "Erro ao imprimir Danfe!\rImpressora desligada");
}

TEST_F(ImprimeDanfe, PreviewTravadoPorSenhaReimprimeEEscIgnora)
{
    TfmImprimeDanfe janela;
    QTest::keyClick(&janela, Qt::Key_F7);
    EXPECT_TRUE(janela.ckPreview->isChecked());
    ParametrosSistema.SenhaReimprime = true;
    QTest::keyClick(&janela, Qt::Key_F7);
    QTest::keyClick(&janela, Qt::Key_F7);
    EXPECT_FALSE(janela.ckPreview->isChecked());
    QTest::keyClick(&janela, Qt::Key_Escape);
    EXPECT_TRUE(SessaoVenda.NFCE.IGNOROU_DANFE);
    EXPECT_TRUE(danfe.Impressos.isEmpty());
}

// A number up to 999999 is a number of the terminal's series; a longer one is the sale itself. A
// number that cannot be loaded leaves the sale shown and the sale the buttons act on as they were.
TEST_F(ImprimeDanfe, F3RegraDoNumeroDaNota)
{
    QString xml = XmlAmostra();
    banco->Execute("INSERT INTO vnd_nota (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO, DATA_EMISSAO) "
                   "VALUES (1000123, 1, 123, '65', :d)",
        { "d" }, { relogio.Agora() });
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000123, ChaveAmostra, xml, "C", "135", "", 1, 0));

    struct TCaso {
        QString Digitado;
        int Cupom; // iNumCupom afterwards
        QString Mensagem;
    };
    for (const TCaso& caso : { TCaso { "123", 1000123, "" }, TCaso { "1000123", 1000123, "" },
             TCaso { "124", 77, "Documento não encontrado!" }, TCaso { "12a", 77, "Dados inválidos!" } }) {
        SCOPED_TRACE(caso.Digitado.toStdString());
        TfmImprimeDanfe janela;
        janela.iNumCupom = 77;
        operadorUi.Limpa();
        operadorUi.Responde(mrOk, caso.Digitado);
        QTest::keyClick(&janela, Qt::Key_F3);
        EXPECT_EQ(janela.iNumCupom, caso.Cupom);
        EXPECT_EQ(operadorUi.Pedidos().first().Janela, "InputQuery");
        EXPECT_EQ(operadorUi.Pedidos().first().Texto, "Nota:");
        if (caso.Mensagem.isEmpty()) {
            EXPECT_EQ(operadorUi.Pedidos().size(), 1);
            EXPECT_EQ(janela.edChave->text(), "NFe" + ChaveAmostra); // stored without its protocol
        } else {
            ASSERT_EQ(operadorUi.Pedidos().size(), 2);
            EXPECT_EQ(operadorUi.Pedidos().last().Texto, caso.Mensagem);
            EXPECT_TRUE(janela.edChave->text().isEmpty());
        }
    }
}

TEST_F(ImprimeDanfe, EmailSemPontoOuArrobaRecusado)
{
    for (const char* endereco : { "cliente@exemplo", "cliente.exemplo.test" }) {
        TfmImprimeDanfe janela;
        operadorUi.Limpa();
        operadorUi.Responde(mrOk, endereco);
        QTest::keyClick(&janela, Qt::Key_F8);
        ASSERT_EQ(operadorUi.Pedidos().size(), 2);
        EXPECT_EQ(operadorUi.Pedidos().last().Texto, "Email Inválido!");
        EXPECT_TRUE(janela.btCompleto->isEnabled());
    }
    // After the issuing window's automatic e-mail the button is off.
    SessaoVenda.NFCE.EMAIL_ENVIADO = true;
    operadorUi.Limpa();
    AbreImprimeDanfe(false);
    ASSERT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_EQ(operadorUi.Pedidos().first().Janela, "TfmImprimeDanfe");
}

// Three stored receipts of the sale print in order; the next file, of another sale, ends the series.
TEST_F(ImprimeDanfe, ComprovantesTefDaVendaEmSerie)
{
    const int cupom = 1000123;
    auto grava = [&](const QString& nome, int dono, const QString& texto) {
        home.EscreveArquivo(
            "LogTef/" + nome + ".cpv", ("Referente ao cupom " + QString::number(dono) + "\n" + texto + "\n").toUtf8());
    };
    grava("1000123", cupom, "primeiro");
    grava("1000123_1", cupom, "segundo");
    grava("1000123_2", cupom, "terceiro");
    grava("1000123_3", 2000123, "de outra venda");
    QStringList impressos;
    TfmImprimeDanfe janela;
    janela.iNumCupom = cupom;
    janela.MostraReimpressao();
    EXPECT_TRUE(janela.btPrintTef->isVisibleTo(&janela));
    EXPECT_FALSE(janela.btNPrint->isVisibleTo(&janela));
    QStringList log;
    CapturaLog(&log);
    janela.btPrintTef->click();
    CapturaLog(nullptr);
    // Without a printer each receipt is tried and logged, in order.
    const QStringList tentativas = log.filter("Comprovante TEF não impresso");
    ASSERT_EQ(tentativas.size(), 3);
    EXPECT_TRUE(tentativas[0].contains("LogTef/1000123.cpv"));
    EXPECT_TRUE(tentativas[2].contains("LogTef/1000123_2.cpv"));

    operadorUi.Limpa();
    janela.iNumCupom = 1000124;
    janela.btPrintTef->click();
    EXPECT_EQ(operadorUi.Textos(), QStringList { "Comprovante não encontrado!" });
}

// The program's documents services reprint the stored document of a sale in the reprint form.
TEST_F(ImprimeDanfe, ReimpressaoPelosServicosDoPrograma)
{
    banco->Execute("INSERT INTO vnd_nota (COD_VND_NOTA, NF_SERIE, NF_NUMERO, NF_MODELO, DATA_EMISSAO) "
                   "VALUES (1000123, 1, 123, '65', :d)",
        { "d" }, { relogio.Agora() });
    ASSERT_TRUE(DMNfce->GravaDocNfc(1000123, ChaveAmostra, XmlAmostra(), "C", "135", "", 1, 0));
    TServicosDocumentosVenda servicos;
    EXPECT_TRUE(servicos.Ativo());
    operadorUi.DefineRegra([](const TPedidoOperador& pedido) {
        EXPECT_TRUE(SessaoVenda.NFCE.REIMPRIME_DANFE);
        EXPECT_EQ(pedido.Texto, "NFe" + ChaveAmostra);
        return TRespostaOperador { mrCancel, {} };
    });
    servicos.ReimprimeDocumento(1000123);
    EXPECT_EQ(operadorUi.Pedidos().size(), 1);
    EXPECT_FALSE(SessaoVenda.NFCE.REIMPRIME_DANFE);
}

} // namespace
