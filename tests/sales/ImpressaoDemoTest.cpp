// The printing services of the sale on the demo terminal home, as the program puts them in place:
// a drawer left open holds the sale until it is closed, the kitchen's summary with the order number
// comes out after the sale and its items are marked to be printed, and the DANFCe is written as a
// PDF (read back with pdftotext) for the customer's messaging at the completion and for an off-line
// issue on the demo's receipt-printer till.

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/sales/FechamentoDemoTeste.h"

#include "core/RegistrosCliente.h"
#include "core/RegistrosVenda.h"
#include "core/TDMConnect.h"
#include "platform/db/TConexaoBanco.h"
#include "platform/db/TResultadoSql.h"
#include "nfce/TServicosImpressaoLoja.h"
#include "fiscal/services/ChaveAcesso.h"
#include "platform/net/TTransporteFtp.h"
#include "platform/os/PastaTerminal.h"
#include "printing/TDMImpressao.h"
#include "printing/TVEZuNFeDANFeESCPOS.h"
#include "printing/TServicosImpressao.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/reports/FerramentasPdfTeste.h"
#include "tests/support/TPortaGravadora.h"

#include <QFile>

namespace {

// The Epson status byte of the drawer's printer: bit 2 clear, the drawer is open.
const QByteArray GavetaAberta = QByteArray::fromHex("12");
const QByteArray GavetaFechada = QByteArray::fromHex("16");

class ImpressaoFechamentoDemo : public FechamentoDemoTeste {
protected:
    void SetUp() override
    {
        DefineServicosImpressao(&impressao);
        FechamentoDemoTeste::SetUp();
        Ficha = QStringLiteral("42");
    }
    void TearDown() override
    {
        FechamentoDemoTeste::TearDown();
        DefineServicosImpressao(nullptr);
    }
    void PreparaHome() override
    {
        GravaIni("Norva.ini", "GAVETA", "Ativo", "Sim");
        GravaIni("Norva.ini", "GAVETA", "Porta", "COM2");
        GravaIni("Norva.ini", "GAVETA", "VerificarStatusGaveta", "Sim");
        GravaIni("Norva.ini", "SENHA", "ImprimirSenha", "Sim");
        GravaIni("Norva.ini", "SENHA", "ImprimirResumo", "Sim");
        GravaIni("Norva.ini", "CAIXA", "ControleImpressaoPedido", "Sim");
    }
    QStringList Impresso() const
    {
        return TDecodificadorEscPos(portas.Escrito(QStringLiteral("FILE:impressora.prn"))).Textos();
    }

    TFabricaPortaTeste portas;
    TServicosImpressaoLoja impressao;
};

TEST_F(ImpressaoFechamentoDemo, GavetaAbertaSeguraAVendaAteSerFechada)
{
    ASSERT_TRUE(tela->LocalizaProduto("7891000100103"));
    tela->InsereNovoItem();
    portas.Responde(QStringLiteral("COM2"), GavetaAberta);
    EXPECT_FALSE(tela->GrvItem(0, 1, 0, 0, 0, 0, "F", 0));
    EXPECT_TRUE(operador.Textos().contains("Feche a gaveta!")) << operador.Textos().join(" | ").toStdString();
    EXPECT_EQ(SessaoVenda.iItem, 0);
    EXPECT_TRUE(portas.Escrito(QStringLiteral("COM2")).contains(QByteArray::fromHex("100401")));

    portas.Responde(QStringLiteral("COM2"), GavetaFechada);
    Registra("7891000100103");
    EXPECT_EQ(SessaoVenda.iItem, 1);
    EXPECT_EQ(operador.Textos().count("Feche a gaveta!"), 1);
}

TEST_F(ImpressaoFechamentoDemo, ResumoDaCozinhaDepoisDaVendaComASenha)
{
    ParametrosSistema.GravaFicha = true; // the store records order tickets
    portas.Responde(QStringLiteral("COM2"), GavetaFechada);
    Registra("7891000100103");
    Registra("7891000100110", 2);
    const int cupom = SessaoVenda.iNota;
    Paga({ { "VLR_DINHEIRO", 50.00 } });
    Fecha();
    ASSERT_EQ(SessaoVenda.iNota, cupom + 1) << operador.Textos().join(" | ").toStdString();
    const QStringList impresso = Impresso();
    const QString texto = impresso.join(u'\n');
    EXPECT_TRUE(texto.contains("RESUMO DE ITENS PARA PREPARO")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Senha: 42")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cupom: %1").arg(cupom)));
    EXPECT_EQ(impresso.filter(QRegularExpression("^\\d{4}-")).size(), 2) << texto.toStdString();
    // The items wait for the order printing.
    const TResultadoSql itens = DMConnect->DBVenda->Consulta(
        QStringLiteral("SELECT FLG_IMP FROM VND_ITEM WHERE COD_VND_NOTA = :c"), { "c" }, { cupom });
    ASSERT_EQ(itens.Linhas.size(), 2);
    for (const auto& item : itens.Linhas)
        EXPECT_EQ(item.value(0).toString(), "P");
}

// The FTP upload of the messaging send: it records the file it is given and fails, so that
// nothing goes further.
class TFtpGravador final : public TTransporteFtp {
public:
    TRespostaFtp Envia(const TEnvioFtp& envio) override
    {
        Enviados << envio.Local;
        TRespostaFtp resposta;
        resposta.Erro = TErroTransporte::ConexaoRecusada;
        resposta.TextoErro = QStringLiteral("sem servidor no teste");
        return resposta;
    }
    QStringList Enviados;
};

class ImpressaoEmissaoDemo : public EmissaoDemoTeste {
protected:
    void SetUp() override
    {
        DefineServicosImpressao(&impressao);
        DefineTransporteFtp(&ftp);
        EmissaoDemoTeste::SetUp();
    }
    void TearDown() override
    {
        EmissaoDemoTeste::TearDown();
        DefineTransporteFtp(nullptr);
        DefineServicosImpressao(nullptr);
        LimpaInteracao();
    }
    static QString ArquivoDanfe(const QString& chave)
    {
        return PastaTerminal() + QStringLiteral("DANFE_PDF/") + chave + QStringLiteral("-nfe.pdf");
    }

    TServicosImpressaoLoja impressao;
    TFtpGravador ftp;
};

TEST_F(ImpressaoEmissaoDemo, DanfeEmPdfParaOClienteNaConclusao)
{
    Registra(QStringLiteral("7891000100103"), 2);
    Registra(QStringLiteral("7891000100110"));
    const int cupom = DMDados->tbNota->FieldByName("COD_VND_NOTA").AsInteger();
    // The customer asked for the DANFCe by messaging.
    ParametrosSistema.ZapInteracao = true;
    Interacao.forma_danfe = 3;
    PagaEFecha();
    ParametrosSistema.ZapInteracao = false;
    const QString chave = Venda(cupom).value(1);
    ASSERT_EQ(chave.size(), 44) << Mensagens().join(" / ").toStdString();
    const QString pdf = ArquivoDanfe(chave);
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(ftp.Enviados, QStringList { pdf });
    GuardaArtefatoPdf(pdf, QStringLiteral("sales"));
    const QString texto = TextoPdf(pdf).join(u' ');
    EXPECT_TRUE(texto.contains(FormatarChaveAcesso(chave))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Protocolo de Autorização"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA")));
    // The receipt printer's DANFCe is the component's again.
    EXPECT_EQ(DMDados->AcNFC->DANFE, DMImpressao->DanfeNFCEscPos);
}

TEST_F(ImpressaoEmissaoDemo, DanfeEmPdfDaEmissaoOffLineNaImpressoraDeCupons)
{
    ASSERT_TRUE(ParametrosSistema.NF_Config->Impressao_Esc_Pos); // the demo prints its receipts directly
    ParaSefaz();
    Acoes = { Tecla(Qt::Key_F11) };
    const int cupom = VendeEFecha();
    const QList<TDocumento> docs = Documentos(cupom);
    ASSERT_EQ(docs.size(), 2) << Mensagens().join(" / ").toStdString();
    const QString pdf = ArquivoDanfe(docs[1].Chave);
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString() << ' ' << log.filter("DANFE").join(" | ").toStdString();
    GuardaArtefatoPdf(pdf, QStringLiteral("sales"));
    const QString texto = TextoPdf(pdf).join(u' ');
    EXPECT_TRUE(texto.contains(FormatarChaveAcesso(docs[1].Chave))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("EMITIDA EM CONTINGÊNCIA"))) << texto.toStdString();
    EXPECT_EQ(DMDados->AcNFC->DANFE, DMImpressao->DanfeNFCEscPos);
    EXPECT_TRUE(log.filter("DANFCe off-line").isEmpty()) << log.filter("DANFCe").join(" | ").toStdString();
}

} // namespace
