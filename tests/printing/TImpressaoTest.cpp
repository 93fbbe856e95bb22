/*
 * Checks the print jobs that run later from the event loop, on an ESC/POS printer with scripted
 * ports or on a system printer that records its drawing. A test queues a job, lets the event loop
 * run it, and then compares the bytes written, the recorded drawing or the program's log. The
 * configuration is fetched through a callback, so a test may change its fields after the set-up.
 * Nothing is written before the event loop runs, so results must be read after it.
 */
#include "printing/TImpressao.h"
#include "printing/TImpressoraTexto.h"
#include "printing/TextoSemTags.h"

#include "platform/maker/NorvaFls.h"
#include "tests/fakes/escpos/DecodificadorEscPos.h"
#include "tests/printing/ImpressoraTeste.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class TImpressaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log goes to a member of the fixture, so TearDown has to detach it before that member
        // is destroyed.
        CapturaLog(&logPrograma);
        config.Impressora_Danfe = "COM1";
        impressao.IniciaComponente(&t.impressora);
        // The lambda returns a copy of the fixture's current values on every call, which is how a
        // later change to config reaches the next job.
        impressao.LeConfiguracao = [this] { return config; };
    }
    void TearDown() override { CapturaLog(nullptr); }
    // Delivers the queued events, and with them the waiting jobs, on the test's own thread. The
    // jobs are over when it returns.
    static void RodaTrabalhos() { QCoreApplication::processEvents(); }

    // Declared before impressao, which is given a pointer to its printer: members are destroyed in
    // reverse order, so the printer outlives its user.
    TImpressoraTeste t;
    TConfigImpressao config;
    TImpressao impressao;
    QStringList logPrograma;
};

// A printer of the system that keeps what was drawn where.
class TImpressoraDesenho : public TImpressoraTexto {
public:
    // Keeps a reference to the test's list, because the object itself is handed over to the code
    // that prints and the test can only look at the list.
    explicit TImpressoraDesenho(QStringList& saida)
        : saida_(saida)
    {
    }
    void IniciaDocumento(const QString& impressora) override { saida_ << "inicia " + impressora; }
    // A fixed height makes the expected positions easy to work out, whatever the text.
    int AlturaTexto(const QString&) override { return 10; }
    void DesenhaTexto(int x, int y, const QString& texto) override
    {
        saida_ << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(texto);
    }
    void EncerraDocumento() override { saida_ << "encerra"; }

private:
    QStringList& saida_;
};

// The bytes expected in front of a job's text on the ESC/POS printer: default line spacing, then
// code page 2.
const QByteArray Inicializa = Hex("1B 32 1B 74 02");

} // namespace

TEST_F(TImpressaoTeste, TrabalhosRodamDepoisNaOrdemComSuaCopia)
{
    QStringList texto = { "primeiro" };
    impressao.PrintTextoNF_TK(texto, 2, 0, QString());
    // Changing the caller's list must not reach the job already queued, which holds its own copy.
    texto[0] = "segundo";
    impressao.PrintTextoNF_TK(texto, 2, 0, QString()); // the same slot before the first job ran
    EXPECT_EQ(t.Escrito(), QByteArray()); // the caller returned before the jobs
    // The slot already shows the second text while the first job has yet to print its own, so a
    // job cannot read its text from the slot.
    EXPECT_EQ(impressao.Items[2], QStringList { "segundo" });
    RodaTrabalhos();
    EXPECT_EQ(t.Escrito(), Inicializa + "primeiro" + Inicializa + "segundo");
    EXPECT_FALSE(t.impressora.Ativo()); // active only inside a job
}

TEST_F(TImpressaoTeste, AvancoETextoVazio)
{
    impressao.PrintTextoNF_TK({}, 0, 4, QString());
    RodaTrabalhos();
    // Line feeds separate the lines and do not end them: four lines take three feeds.
    EXPECT_EQ(t.Escrito(), Inicializa + "\n\n\n"); // four empty lines
}

TEST_F(TImpressaoTeste, MarcaDeCorte)
{
    impressao.PrintTextoNF_TK({ "via 1", "--8<--", "via 2" }, 3, 0, QString());
    RodaTrabalhos();
    const TDecodificadorEscPos d(t.Escrito());
    // The mark itself is not printed. The empty text entry before the cut is the line ended there,
    // and the second copy follows on the new piece of paper.
    EXPECT_EQ(
        d.Roteiro, QStringList({ "espaco_padrao", "pagina_codigo 2", "T:via 1", "T:", "corte_parcial", "T:via 2" }));
    EXPECT_TRUE(logPrograma.contains("Cortando papel..."));

    TImpressoraTeste semCorte;
    // With cutting turned off the mark loses its meaning and is printed as an ordinary line.
    config.Cortar_Cupom = false;
    impressao.IniciaComponente(&semCorte.impressora);
    impressao.PrintTextoNF_TK({ "via 1", "--8<--", "via 2" }, 3, 0, QString());
    RodaTrabalhos();
    EXPECT_EQ(semCorte.Escrito(), Inicializa + "via 1\n--8<--\nvia 2");
}

TEST_F(TImpressaoTeste, EscolhaDaImpressora)
{
    impressao.PrintTextoNF_TK({ "padrao" }, 1, 0, "COM1"); // the default printer named again
    impressao.PrintTextoNF_TK({ "outra" }, 1, 0, "COM3");
    RodaTrabalhos();
    EXPECT_EQ(t.portas.Escrito("COM1"), Inicializa + "padrao");
    EXPECT_EQ(t.portas.Escrito("COM3"), Inicializa + "outra");

    // COM in capitals with one or two digits is taken as a serial port. COM123 has three digits
    // and com3 is in small letters, so both become names of system printers behind RAW:.
    const struct {
        const char* nome;
        const char* porta;
    } casos[] = { { "COM3", "COM3" }, { "COM12", "COM12" }, { "COM123", "RAW:COM123" }, { "com3", "RAW:com3" },
        { "Cozinha", "RAW:Cozinha" },
        // The ports this machine names explicitly are used as they are: the demo's file printer.
        { "FILE:impressora.prn", "FILE:impressora.prn" }, { "/dev/usb/lp0", "/dev/usb/lp0" },
        { "TCP:10.0.0.5:9100", "TCP:10.0.0.5:9100" }, { "RAW:Caixa", "RAW:Caixa" } };
    for (const auto& c : casos) {
        // A different code page is set before each case, so the check below proves that the call
        // sets it and does not just find it there.
        t.impressora.PaginaDeCodigo = pcUTF8;
        impressao.ConfiguraPortaImpressora(c.nome);
        EXPECT_EQ(t.impressora.Porta(), c.porta);
        EXPECT_EQ(t.impressora.PaginaDeCodigo, pc850);
    }
}

TEST_F(TImpressaoTeste, FalhaFechaOTrabalhoEmSilencio)
{
    t.portas.Recusa("COM1");
    impressao.PrintTextoNF_TK({ "perdido" }, 0, 4, QString());
    RodaTrabalhos();
    EXPECT_EQ(t.Escrito(), QByteArray());
    ASSERT_FALSE(logPrograma.isEmpty());
    // The job runs from the event loop with no caller to catch an error, so the failure ends up in
    // the log.
    EXPECT_TRUE(logPrograma.last().startsWith("Impressão não realizada: Erro ao iniciar a impressão!"));
    EXPECT_TRUE(logPrograma.last().contains("Erro ao abrir a porta COM1: porta recusada"))
        << logPrograma.last().toStdString();

    try {
        // Called directly, the start of a job throws instead. The carriage return parts the
        // general message from its cause.
        impressao.IniciaImpressao(QString());
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(
            QString::fromUtf8(e.what()), "Erro ao iniciar a impressão!\rErro ao abrir a porta COM1: porta recusada");
    }

    // A failure in the middle still closes the job: the component ends inactive.
    TImpressoraTeste falha;
    impressao.IniciaComponente(&falha.impressora);
    // The port opens here and the sending fails, so the job is already active when the exception
    // comes and has to be closed on the way out.
    falha.impressora.OnEnviarStringDevice = [](const QByteArray&, bool&) { throw std::runtime_error("cabo solto"); };
    impressao.PrintTextoNF_TK({ "a", "--8<--", "b" }, 0, 0, QString());
    RodaTrabalhos();
    EXPECT_FALSE(falha.impressora.Ativo());
    EXPECT_TRUE(logPrograma.last().contains("cabo solto")) << logPrograma.last().toStdString();
}

TEST_F(TImpressaoTeste, ModoImpressoraDoSistema)
{
    QStringList desenho;
    // The factory is shared by the whole program and its lambda refers to the local list. It is
    // cleared further down, so that no later job draws into a list that is gone.
    DefineFabricaImpressoraTexto([&desenho] { return std::make_unique<TImpressoraDesenho>(desenho); });
    config.Impressao_Esc_Pos = false;
    config.Impressora_Danfe = "Caixa";
    config.LinhasEntreItens = 2;
    impressao.PrintTextoNF_TK(
        { "<ce><n>TOTAL</n></ce>", "<b>x</b> </linha_dupla><qrcode_largura>6</qrcode_largura>ok" }, 5, 4, "Cozinha");
    RodaTrabalhos();
    // The second line is drawn at 12: a height of 10 plus the 2 configured between lines. The QR
    // width tag goes together with its value 6, the bold tags stay in the text, and the advance of
    // 4 draws nothing.
    EXPECT_EQ(desenho, QStringList({ "inicia Cozinha", "0,0 TOTAL", "0,12 <b>x</b> ok", "encerra" }));
    EXPECT_EQ(t.Escrito(), QByteArray());
    DefineFabricaImpressoraTexto({});

    impressao.PrintTextoNF_TK({ "x" }, 5, 4, QString()); // no drawing layer: the job fails quietly
    RodaTrabalhos();
    EXPECT_TRUE(logPrograma.last().contains("Impressão em impressora do sistema não disponível"));
}

TEST(TImpressao, RemoveTags)
{
    // Most tags go and leave their content, but bmp takes its file name along. Text inside
    // ignorar_tags keeps its tags, and a name that is not a known tag is left as written.
    const struct {
        const char* linha;
        const char* texto;
    } casos[] = {
        { "<N>Nome</n>", "Nome" },
        { "<ce>Centro</ce>", "Centro" },
        { "<c>pequeno</c></corte_total>", "pequeno" },
        { "</zera></linha_simples>fim", "fim" },
        { "<qrcode>http://x</qrcode>", "http://x" },
        { "<ean13>789</ean13>", "789" },
        { "<bmp>logo.bmp</bmp>texto", "texto" },
        { "<ignorar_tags><s>literal</s></ignorar_tags>", "<s>literal</s>" },
        { "a < b e <xyz> ficam", "a < b e <xyz> ficam" },
        { "Ação --8<--", "Ação --8<--" },
    };
    for (const auto& c : casos)
        EXPECT_EQ(TImpressao::RemoveTags(QString::fromUtf8(c.linha)), QString::fromUtf8(c.texto)) << c.linha;
}
