// The link to the biometric program, played by a local server of the test: the codes posted for
// each database and request, nothing posted while the program is not there, and the answers that
// raise the identification and message events.

#include "platform/devices/TVorelFinger.h"

#include "tests/support/TPastaTesteTerminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <gtest/gtest.h>

namespace {

class VorelFinger : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(TVorelFinger::CaminhoPrograma());
        ASSERT_TRUE(programa.listen(TVorelFinger::CaminhoPrograma()));
        QObject::connect(
            &programa, &QLocalServer::newConnection, &programa, [this] { conexao = programa.nextPendingConnection(); });
    }
    // The lines the program received so far, waiting a moment for them.
    QStringList Recebidas(int quantas)
    {
        QElapsedTimer tempo;
        tempo.start();
        while (tempo.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (conexao)
                recebido += conexao->readAll();
            if (recebido.count('\n') >= quantas)
                break;
        }
        QStringList linhas = QString::fromUtf8(recebido).split('\n', Qt::SkipEmptyParts);
        return linhas;
    }
    void Responde(const QByteArray& linha)
    {
        conexao->write(linha + '\n');
        conexao->flush();
        QElapsedTimer tempo;
        tempo.start();
        while (tempo.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    TPastaTesteTerminal home;
    QLocalServer programa;
    QLocalSocket* conexao = nullptr;
    QByteArray recebido;
    const QString handle = QString::number(QCoreApplication::applicationPid());
};

TEST_F(VorelFinger, CodigosPostadosPorBancoEPedido)
{
    TVorelFinger finger;
    finger.TipoBancoDados = TVorelFinger::TTipoBanco::Consumidor;
    finger.Open();
    EXPECT_GT(finger.Handle(), 0);
    finger.Grava();
    finger.Close();
    finger.SalvaUltimaImpressao(5);
    finger.TipoBancoDados = TVorelFinger::TTipoBanco::Cliente;
    finger.Open();
    finger.TipoBancoDados = TVorelFinger::TTipoBanco::Funcionario;
    finger.Open();
    EXPECT_EQ(Recebidas(6),
        QStringList({ "716 " + handle, "723 " + handle, "721 " + handle, "70005 " + handle, "715 " + handle,
            "714 " + handle }));
}

TEST_F(VorelFinger, SemOProgramaNadaEhPostado)
{
    programa.close();
    TVorelFinger finger;
    finger.Close();
    finger.Grava();
    finger.Open();
    EXPECT_EQ(finger.Handle(), 0);
    finger.Close();
    finger.Grava();
    finger.SalvaUltimaImpressao(5);
    EXPECT_EQ(conexao, nullptr);
}

TEST_F(VorelFinger, RespostasDoProgramaViramEventos)
{
    TVorelFinger finger;
    QList<int> identificados;
    QStringList mensagens;
    finger.OnIdentify = [&](QObject*, int id) { identificados << id; };
    finger.OnMessage = [&](QObject*, const QString& texto) { mensagens << texto; };
    finger.Open();
    ASSERT_EQ(Recebidas(1).size(), 1);
    ASSERT_NE(conexao, nullptr);
    for (const char* linha : { "2 17", "1 0", "0 -98", "0 -95", "0 -101", "0 -89", "x y" })
        Responde(linha);
    EXPECT_EQ(identificados, QList<int>({ 17 }));
    EXPECT_EQ(mensagens, QStringList({ "Posicione o dedo no leitor", "" }));
    EXPECT_EQ(finger.DadosFinger().Id, -89);
    EXPECT_EQ(finger.DadosFinger().Tpt.size(), 10000);

    // With SinalizaZero every answer is an identification, the negative ones included.
    identificados.clear();
    finger.SinalizaZero = true;
    finger.TrataResposta(0, 0);
    finger.TrataResposta(1, -100);
    EXPECT_EQ(identificados, QList<int>({ 0, -100 }));
    EXPECT_EQ(mensagens.last(), "Impressão gravada com sucesso");
    EXPECT_EQ(finger.Quality(), 1);
}

} // namespace
