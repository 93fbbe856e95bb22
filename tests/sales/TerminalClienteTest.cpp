// The serial customer terminal (LmCard) on a socat pseudo-terminal pair: the frames of the
// commands, the answers collected into LeitorLM as they arrive, a CPF that identifies the sale and
// the port that cannot be opened.

#include "core/RegistrosCliente.h"
#include "platform/os/ConfigInstalacao.h"
#include "sales/TDMVendas.h"

#include "tests/fakes/lmcard/TTerminalLmFalso.h"
#include "tests/sales/CupomBancoTeste.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

class TerminalCliente : public TBancoVendasTeste {
protected:
    void SetUp() override
    {
        TBancoVendasTeste::SetUp();
        ASSERT_TRUE(terminal.Pronto()) << "socat did not make the pseudo-terminals";
        GravaValorInstalacao("PORTAS", "COM7", terminal.PortaDoCaixa());
        LeitorLM = TLeitorLM {};
        LeitorLM.Ativo = true;
        LeitorLM.Porta = "COM7";
        SessaoVenda.iNota = 2000001;
    }
    void TearDown() override
    {
        LeitorLM = TLeitorLM {};
        TBancoVendasTeste::TearDown();
    }
    // Runs the events until the answer of the command is complete (at most two seconds).
    bool AguardaLeitura()
    {
        QElapsedTimer tempo;
        tempo.start();
        while (!LeitorLM.FinLeitura && tempo.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return LeitorLM.FinLeitura;
    }

    TTerminalLmFalso terminal { home.Caminho() };
};

TEST_F(TerminalCliente, QuadrosDosComandosEmAsciiPuro)
{
    const std::pair<const char*, QByteArray> casos[] = {
        { "F", "20003" }, { "C", "27003" }, { "E", "27013" }, { "N", "27023" }, { "S", "27033" }, { "P", "27043" },
        { "G1234567890ABCDEFGH", "280331234567890ABCD" }, // at most 14 characters after the letter
    };
    for (const auto& [comando, quadro] : casos) {
        DMVendas->EnviaComandoLM(comando);
        EXPECT_EQ(terminal.Recebido(), quadro) << comando;
        EXPECT_EQ(LeitorLM.Comando, QChar::fromLatin1(comando[0]));
    }
    // The terminal is given two seconds once, when its port opens.
    EXPECT_EQ(relogio.Esperado(), 2000);
    DMVendas->EnviaComandoLM("X");
    EXPECT_EQ(terminal.Recebido(100), QByteArray());
    DMVendas->EnviaComandoLM("");
    EXPECT_EQ(operadorUi.Textos(), QStringList({ "Comando inválido!" }));
}

TEST_F(TerminalCliente, RespostasGuardadasPeloUltimoComando)
{
    DMVendas->EnviaComandoLM("S");
    terminal.Responde("ab12cd34          250");
    ASSERT_TRUE(AguardaLeitura());
    EXPECT_EQ(LeitorLM.Serial, "AB12CD34");
    EXPECT_DOUBLE_EQ(LeitorLM.Saldo, 2.50);

    DMVendas->EnviaComandoLM("P");
    terminal.Responde("x");
    ASSERT_TRUE(AguardaLeitura());
    EXPECT_EQ(LeitorLM.Pontos, -7777);

    // A frame in two pieces is joined; what came before its start byte is dropped.
    DMVendas->EnviaComandoLM("N");
    terminal.Envia("lixo\x02"
                   "270MARIA ");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(LeitorLM.FinLeitura);
    terminal.Envia("DA SILVA\x03");
    ASSERT_TRUE(AguardaLeitura());
    EXPECT_EQ(LeitorLM.Nome, "MARIA DA SILVA");
    EXPECT_TRUE(operadorUi.Textos().isEmpty());
}

TEST_F(TerminalCliente, CpfDoTerminalIdentificaAVendaSoQuandoValido)
{
    DMVendas->EnviaComandoLM("C");
    terminal.Responde("12345678900");
    ASSERT_TRUE(AguardaLeitura());
    EXPECT_EQ(LeitorLM.Cpf, "12345678900");
    EXPECT_FALSE(SessaoVenda.CpfNota);
    EXPECT_TRUE(SessaoVenda.VClienteNF.Documento.isEmpty());
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM ID_CUPOM").toInt(), 0);

    DMVendas->EnviaComandoLM("C");
    terminal.Responde("52998224725");
    ASSERT_TRUE(AguardaLeitura());
    EXPECT_TRUE(SessaoVenda.CpfNota);
    EXPECT_EQ(SessaoVenda.VClienteNF.Documento, "52998224725");
    EXPECT_EQ(Valor("SELECT DOCUMENTO FROM ID_CUPOM WHERE CUPOM = 2000001").toString(), "52998224725");
}

TEST_F(TerminalCliente, PortaQueNaoAbreAvisaENadaEnvia)
{
    GravaValorInstalacao("PORTAS", "COM7", home.Caminho() + "nenhuma");
    DMVendas->EnviaComandoLM("C");
    ASSERT_EQ(operadorUi.Textos().size(), 1);
    EXPECT_TRUE(operadorUi.Textos().first().startsWith("Problemas ao ler LmCard!\r"));
    EXPECT_EQ(terminal.Recebido(100), QByteArray());
    EXPECT_EQ(relogio.Esperado(), 0);
}

} // namespace
