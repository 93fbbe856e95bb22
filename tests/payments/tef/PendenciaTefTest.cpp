// Settling the approved answers left waiting for their confirmation by an interrupted run.

#include "tests/support/ImpressaoQt.h"
#include "tests/fakes/tef/TAmbienteTef.h"

#include "payments/tef/PendenciaTef.h"
#include "platform/os/CodePage.h"

namespace {

// Writes approved card answers into the pending files, runs ResolvePendenciaTef through Resolve,
// and compares what the fake manager received with what the operator was shown. Pendente prepares
// the files and Resolve makes the call with the fixture's own opcao, documento and resumo, so a
// test reads the results from those fields afterwards. Operator replies have to be queued before
// Resolve, because the questions are asked and answered inside that call.
class PendenciaTef : public TAmbienteTef {
protected:
    // An approved answer of document 4512 kept as pending copy `n` (and, unless said otherwise, its backup).
    void Pendente(int n, const QString& valor, const QString& nsu, bool soBackup = false)
    {
        // Copy 0 answers as VISA and other numbers as MASTERCARD, which fixes the order and the
        // names expected in Resumo.
        TGerenciadorTefFalso::TRoteiro roteiro;
        roteiro.Rede = n == 0 ? "VISA" : "MASTERCARD";
        // The bytes go to disk in Windows-1252, and the backup and the pending copy get the same
        // text, so a restored backup is indistinguishable from the original.
        const QByteArray texto = ParaWindows1252(TGerenciadorTefFalso::TextoResposta("CRT", 4512, valor, roteiro, nsu));
        home.EscreveArquivo(QString("Client/Cupom.Bkp%1").arg(n), texto);
        if (!soBackup)
            home.EscreveArquivo(QString("Client/Resp/Cupom.Pen%1").arg(n), texto);
    }
    // The result is the operator's choice (1 confirm, 2 undo, 3 later), or 0 when no question was
    // needed.
    int Resolve(const QString& opcaoInicial)
    {
        opcao = opcaoInicial;
        return ResolvePendenciaTef(opcao, Pasta(), "ClientSitef.exe", documento, 255, resumo);
    }
    QString opcao;
    int documento = 0;
    QString resumo;
};

// One line per pending answer, each started by a carriage return: the network padded to ten
// columns, the last six digits of the NSU (12340000567890 gives 567890) and the amount. Amounts
// given as "30,00" and as "7000" both come out in reais, R$ 30,00 and R$ 70,00.
const QString Resumo = "\rVISA      001234      R$ 30,00\rMASTERCARD567890      R$ 70,00";

} // namespace

TEST_F(PendenciaTef, SemPendenciasNadaAcontece)
{
    EXPECT_EQ(Resolve("N"), 0);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_TRUE(gerenciador->Requisicoes().isEmpty());
}

TEST_F(PendenciaTef, VendaTerminadaConfirmaTodasSemPerguntar)
{
    // The second answer was deleted from Resp by the manager: its backup brings it back.
    Pendente(0, "30,00", "001234");
    Pendente(1, "7000", "12340000567890", true);
    // With "S" the two answers are confirmed without a question, so 0 comes back here as well as
    // when nothing is pending.
    EXPECT_EQ(Resolve("S"), 0);
    // The manager gets the complete NSU, although the list for the operator shows six digits of
    // it.
    EXPECT_EQ(gerenciador->Confirmadas(), QStringList({ "001234", "12340000567890" }));
    EXPECT_EQ(resumo, Resumo);
    EXPECT_EQ(Mensagens(),
        QStringList({ "As transaçõe abaixo foram confirmadas:\r" + Resumo + "\r\rFAVOR REIMPRIMIR OS CUPONS!" }));
}

TEST_F(PendenciaTef, VendaAbertaPerguntaAoOperador)
{
    struct Caso {
        int escolha;
        QStringList confirmadas;
        QStringList desfeitas;
        QString opcaoFinal;
    };
    // Each row gives the typed choice, the NSUs confirmed and undone by it, and the final opcao.
    // Just choice 1 turns the initial "N" into "S"; undoing and postponing both leave "N".
    const Caso casos[] = {
        { 1, { "001234", "12340000567890" }, {}, "S" },
        { 2, {}, { "001234", "12340000567890" }, "N" },
        { 3, {}, {}, "N" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.escolha);
        // Both files are written again for each row, so every choice starts from the same two
        // pending answers.
        Pendente(0, "30,00", "001234");
        Pendente(1, "7000", "12340000567890");
        // Clearing the operator's log makes first() below mean the first question of this row, not
        // of an earlier one.
        operador.Limpa();
        resumo.clear();
        // The fake's lists grow across the rows, so only the part after these counts is compared.
        // In row 2, for instance, two confirmations already exist and mid(2) has to be empty.
        const int confirmadasAntes = static_cast<int>(gerenciador->Confirmadas().size());
        const int desfeitasAntes = static_cast<int>(gerenciador->Desfeitas().size());
        operador.Responde(mrOk, QString::number(caso.escolha));
        EXPECT_EQ(Resolve("N"), caso.escolha);
        EXPECT_EQ(documento, 4512);
        EXPECT_EQ(opcao, caso.opcaoFinal);
        EXPECT_EQ(resumo, Resumo); // the list names the transactions in every case
        EXPECT_EQ(gerenciador->Confirmadas().mid(confirmadasAntes), caso.confirmadas);
        EXPECT_EQ(gerenciador->Desfeitas().mid(desfeitasAntes), caso.desfeitas);
        ASSERT_FALSE(operador.Pedidos().isEmpty());
        EXPECT_EQ(operador.Pedidos().first().Janela, "EscolhaOpcaoTef");
        // The question describes the first pending answer alone, yet the choice made there settles
        // both.
        EXPECT_EQ(operador.Pedidos().first().Texto,
            "A Última Transação TEF Não foi finalizada!\rRede: VISA  Documento: 001234  Valor:R$ 30,00\r"
            "Escolha uma opção:\r\r1-Confirmar a transação\r2-CANCELAR a transação\r3-Resolver depois");
        // Resolving later sends nothing and keeps the pending answers for the next start.
        EXPECT_TRUE(Existe("Resp/Cupom.Pen0")); // deleted by the caller once settled
    }
}

TEST_F(PendenciaTef, EscolhaInvalidaPedeDeNovo)
{
    Pendente(0, "30,00", "001234");
    // Replies are used up in order: "7" is out of range and "x" is no number, and each costs one
    // further reply for the error box before the question returns. That makes five replies for
    // three questions.
    operador.Responde(mrOk, "7");
    operador.Responde(mrOk); // the "Dados incorretos!" box
    operador.Responde(mrOk, "x");
    operador.Responde(mrOk);
    operador.Responde(mrOk, "2");
    EXPECT_EQ(Resolve("N"), 2);
    EXPECT_EQ(Mensagens().count("Dados incorretos!"), 2);
    EXPECT_EQ(gerenciador->Desfeitas(), QStringList({ "001234" }));
}

TEST_F(PendenciaTef, CaixaFechadaSemEscolhaDeixaPendente)
{
    Pendente(0, "30,00", "001234");
    operador.Responde(mrCancel);
    // Closing the box counts as choice 3, so dismissing it neither confirms nor undoes the
    // payment.
    EXPECT_EQ(Resolve("N"), 3);
    EXPECT_TRUE(gerenciador->Requisicoes().isEmpty());
}

TEST_F(PendenciaTef, ResumoDeUmaPendencia)
{
    // A hand-written answer with an amount that cannot be parsed and a network with spaces around
    // it: the amount is kept as text and the network is trimmed.
    home.EscreveArquivo(
        "Client/Resp/Cupom.Pen0", "001-000 = 77\r\n003-000 = 1.234,5x\r\n010-000 =  ELO \r\n012-000 = 123\r\n");
    const TResumoPendenciaTef lido = ResumoPendenciaTef(PastaLocal() + "Resp/Cupom.Pen0", Pasta());
    EXPECT_EQ(lido.Documento, 77);
    EXPECT_EQ(lido.Valor, "1.234,5x"); // no number: as read
    EXPECT_EQ(lido.Rede, "ELO");
    EXPECT_EQ(lido.Nsu, "123");
    // A file that does not exist gives a summary with document 0 and a message naming the folder
    // in its Windows form.
    const TResumoPendenciaTef falta = ResumoPendenciaTef(PastaLocal() + "Resp/Cupom.Pen9", Pasta());
    EXPECT_EQ(falta.Documento, 0);
    EXPECT_EQ(Mensagens(), QStringList({ "Não foi possível corfirmar pendência!\rC:\\Client" }));
}
