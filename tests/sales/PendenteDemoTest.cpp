// The pending-document sender program run from the demo home as the README says (the link that
// the run command makes, no NORVA_HOME): it finds its home, says what it did and ends non-zero
// while a document is left unsettled; once it has the document authorised, the terminal's own
// status row says so and the next sale goes on line.

#include "core/ParametrosSistema.h"
#include "core/TConfigNFE.h"
#include "nfce/TDMNfce.h"

#include "tests/sales/EmissaoDemoTeste.h"
#include "tests/support/CaminhosTeste.h"

namespace {

class PendenteDemo : public EmissaoDemoTeste {
protected:
    QVariantList LinhasStatus() const
    {
        QVariantList linhas;
        for (const QVariantList& l :
            DMConnect->DBVenda
                ->Consulta(QStringLiteral("SELECT token32, modo_envio_atual, qtde_pendente, cnpj, uf, cod_cli "
                                          "FROM nfe_terminal_status"))
                .Linhas)
            linhas << QVariant(l);
        return linhas;
    }
};

TEST_F(PendenteDemo, EnviadorDaPastaAutorizaOPendenteEOTerminalVoltaAoOnLine)
{
    ParaSefaz();
    Acoes = { Tecla(Qt::Key_F11) };
    const int offLine = VendeEFecha();
    ASSERT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::OFF);
    ASSERT_EQ(Documentos(offLine).size(), 2);

    // The authority still away: the document stays pending, nothing reached it, the program says so
    // with the reason and fails.
    TExecucao e = Enviador();
    EXPECT_EQ(e.Codigo, 1) << e.Saida.toStdString();
    EXPECT_FALSE(e.Saida.contains(QStringLiteral("não encontrado"))) << e.Saida.toStdString();
    EXPECT_TRUE(e.Saida.contains(QStringLiteral("0 enviado(s), 0 autorizado(s), 1 pendente(s), 1 falha(s)")))
        << e.Saida.toStdString();
    EXPECT_TRUE(e.Saida.contains(QStringLiteral("Cupom %1: Sem conexão com a SEFAZ").arg(offLine)))
        << e.Saida.toStdString();

    // Back: the program has it authorised and ends with 0.
    IniciaSefaz();
    e = Enviador();
    EXPECT_EQ(e.Codigo, 0) << e.Saida.toStdString();
    EXPECT_TRUE(e.Saida.contains(QStringLiteral("1 enviado(s), 1 autorizado(s), 0 pendente(s), 0 falha(s)")))
        << e.Saida.toStdString();
    EXPECT_EQ(Documentos(offLine).value(1).Status, QStringLiteral("C"));

    // One status row, the terminal's own, written whole: on line, nothing pending.
    const QVariantList linhas = LinhasStatus();
    ASSERT_EQ(linhas.size(), 1);
    const QVariantList linha = linhas.first().toList();
    EXPECT_EQ(linha.value(0).toString(), StatusTerminal.token32);
    EXPECT_EQ(linha.value(1).toInt(), 1);
    EXPECT_EQ(linha.value(2).toInt(), 0);
    EXPECT_EQ(linha.value(3).toString(), SessaoVenda.Empresa->CNPJ);
    EXPECT_EQ(linha.value(4).toString(), QStringLiteral("RS"));
    EXPECT_EQ(linha.value(5).toInt(), ParametrosSistema.NF_Config->CodCli);
    EXPECT_TRUE(DMNfce->VerificaNotaOnLine());

    // The next sale goes on line.
    sefaz->LimpaRecebidas();
    const int seguinte = VendeEFecha();
    const QList<TDocumento> docs = Documentos(seguinte);
    ASSERT_EQ(docs.size(), 1) << Mensagens().join(" / ").toStdString();
    EXPECT_EQ(docs[0].Modo, 1);
    EXPECT_EQ(docs[0].Status, QStringLiteral("C"));
    EXPECT_EQ(SessaoVenda.NFCE.MODO, TTipoNFC::NFC);
}

// Started as the terminal starts it (in the background, a pass every interval), the program keeps
// its process id in "NorvaNFCPendente.pid" of its home while it runs, for the run command to stop
// the one it started; SIGTERM ends it cleanly and takes the file away. The run command's stop signals
// a saved id only while it still is that program.
TEST_F(PendenteDemo, EmSegundoPlanoGuardaSeuProcessoEOScriptOPara)
{
    const QString link = home.Caminho() + QStringLiteral("NorvaNFCPendente");
    ASSERT_TRUE(QFile::link(QStringLiteral(NORVA_PROGRAMA_PENDENTE), link));
    const QString arquivoPid = home.Caminho() + QStringLiteral("NorvaNFCPendente.pid");
    QProcess programa;
    programa.setWorkingDirectory(home.Caminho());
    programa.start(QStringLiteral("./NorvaNFCPendente"), { QStringLiteral("--intervalo"), QStringLiteral("600") });
    ASSERT_TRUE(programa.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(arquivoPid); }, 60000));
    QFile pid(arquivoPid);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    EXPECT_EQ(pid.readAll().trimmed().toLongLong(), programa.processId());
    pid.close();

    // Another process under that id (here: none of ours) is left alone.
    QProcess outro;
    outro.start(QStringLiteral("sleep"), { QStringLiteral("60") });
    ASSERT_TRUE(outro.waitForStarted());
    auto para = [](const QString& alvo) {
        QProcess script;
        script.start(
            PastaFonte() + QStringLiteral("scripts/para-processo"), { alvo, QStringLiteral(NORVA_PROGRAMA_PENDENTE) });
        EXPECT_TRUE(script.waitForFinished(30000));
        return script.exitCode();
    };
    EXPECT_EQ(para(QString::number(outro.processId())), 0);
    EXPECT_EQ(outro.state(), QProcess::Running);
    outro.kill();
    outro.waitForFinished();

    // The program itself, by its file: it ends cleanly and its file goes.
    EXPECT_EQ(para(arquivoPid), 0);
    EXPECT_TRUE(programa.waitForFinished(30000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(arquivoPid));
}

} // namespace
