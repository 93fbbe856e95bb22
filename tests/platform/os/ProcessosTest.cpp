/*
 * Checks how programs are found by name or path and ended, over a scripted process list, over a
 * small imitation of /proc and over the machine's real processes. ProcessoAtivo and
 * EncerraProcesso work through the manager given to DefineGerenciadorProcessos, and the scripted
 * one registers itself for as long as it lives. Its destructor sets null again, which the test on
 * real processes depends on.
 */
#include "platform/os/Processos.h"
#include "platform/os/TProcessosProc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TProcessosRoteirizados final : public TGerenciadorProcessos {
public:
    TProcessosRoteirizados() { DefineGerenciadorProcessos(this); }
    ~TProcessosRoteirizados() override { DefineGerenciadorProcessos(nullptr); }

    QList<TProcessoSistema> Processos() override { return Lista; }
    bool Encerra(qint64 pid) override
    {
        // Recorded before the refusal is decided, so Encerrados lists the attempts, refused ones
        // included.
        Encerrados << pid;
        return !Recusados.contains(pid);
    }

    QList<TProcessoSistema> Lista;
    QList<qint64> Encerrados;
    QList<qint64> Recusados;
};

} // namespace

TEST(ProcessoAtivo, NomeDoExecutavel)
{
    TProcessosRoteirizados processos;
    // One program has no extension and the other has ".exe", since the rule runs one way: asking
    // with ".exe" finds a name without it, but asking for "AtualizaSys" does not find
    // "AtualizaSys.exe".
    processos.Lista = { { 10, "NorvaNFCPendente", "/opt/norva/NorvaNFCPendente" },
        { 11, "AtualizaSys.exe", "/opt/AtualizaSys.exe" } };
    EXPECT_TRUE(ProcessoAtivo("NorvaNFCPendente.exe")); // the Windows name finds the program without ".exe"
    EXPECT_TRUE(ProcessoAtivo("norvanfcpendente"));
    EXPECT_TRUE(ProcessoAtivo("ATUALIZASYS.EXE"));
    EXPECT_FALSE(ProcessoAtivo("AtualizaSys"));
    EXPECT_FALSE(ProcessoAtivo("NorvaNFC.exe"));
    EXPECT_FALSE(ProcessoAtivo("/opt/norva/NorvaNFCPendente")); // the file name, not the path
    EXPECT_FALSE(ProcessoAtivo(""));
}

TEST(EncerraProcesso, TodosOsDoNomeOuCaminho)
{
    TProcessosRoteirizados processos;
    processos.Lista = { { 10, "NorvaNFCPendente", "/opt/a/NorvaNFCPendente" }, { 11, "bash", "/bin/bash" },
        { 12, "NorvaNFCPendente", "/opt/b/NorvaNFCPendente" } };
    // Both 10 and 12 are ended, yet the result is 1: it tells success, not a count.
    EXPECT_EQ(EncerraProcesso("NorvaNFCPendente.exe"), 1);
    EXPECT_EQ(processos.Encerrados, QList<qint64>({ 10, 12 }));
    processos.Encerrados.clear();
    EXPECT_EQ(EncerraProcesso("/OPT/B/NorvaNFCPendente"), 1);
    EXPECT_EQ(processos.Encerrados, QList<qint64>({ 12 }));
    // Attempts go in list order, 10 then 12. Refusing 12 makes the last one fail and gives 0;
    // refusing 10 leaves 12 to succeed and gives 1.
    processos.Recusados = { 12 };
    EXPECT_EQ(EncerraProcesso("NorvaNFCPendente"), 0); // the result of the last attempt
    processos.Recusados = { 10 };
    EXPECT_EQ(EncerraProcesso("NorvaNFCPendente"), 1);
    EXPECT_EQ(EncerraProcesso("ninguem"), 0);
}

TEST(TProcessosProc, LeUmaArvoreProc)
{
    QTemporaryDir raiz;
    auto cria = [&](const QString& nome, const QByteArray& conteudo) {
        QDir().mkpath(QFileInfo(raiz.filePath(nome)).path());
        QFile f(raiz.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    };
    QDir().mkpath(raiz.filePath("123"));
    ASSERT_TRUE(QFile::link("/opt/norva/NorvaNFCPendente", raiz.filePath("123/exe")));
    QDir().mkpath(raiz.filePath("124"));
    // Linux adds " (deleted)" to this link once the running program's file is removed; the name
    // must come out without it.
    ASSERT_TRUE(QFile::link("/opt/norva/Velho (deleted)", raiz.filePath("124/exe")));
    // The length is given because the text holds zero bytes: 16 characters, a zero, 9 characters
    // and a zero make 27.
    cria("456/cmdline", QByteArray("/usr/bin/python3\0script.py\0", 27)); // "exe" not readable
    cria("2/cmdline", ""); // a kernel thread
    cria("self/cmdline", "/bin/x");
    cria("sys/cmdline", "/bin/y");

    QList<TProcessoSistema> lidos = TProcessosProc(raiz.path()).Processos();
    std::sort(lidos.begin(), lidos.end(), [](const auto& a, const auto& b) { return a.Pid < b.Pid; });
    // 123, 124 and 456 remain: 2 has an empty command line, and "self" and "sys" are not numbers.
    ASSERT_EQ(lidos.size(), 3);
    EXPECT_EQ(lidos[0].Pid, 123);
    EXPECT_EQ(lidos[0].Nome, "NorvaNFCPendente");
    EXPECT_EQ(lidos[0].Caminho, "/opt/norva/NorvaNFCPendente");
    EXPECT_EQ(lidos[1].Nome, "Velho");
    EXPECT_EQ(lidos[2].Pid, 456);
    EXPECT_EQ(lidos[2].Nome, "python3");
}

TEST(TProcessosProc, ProcessosDestaMaquina)
{
    // This test program is running.
    EXPECT_TRUE(ProcessoAtivo(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));

    // A copy of sleep under a name that no other process has, ended through its name.
    QTemporaryDir pasta;
    const QString nome = "norva_teste_" + QString::number(QCoreApplication::applicationPid());
    ASSERT_TRUE(QFile::copy("/bin/sleep", pasta.filePath(nome)));
    QFile::setPermissions(pasta.filePath(nome), QFile::ReadOwner | QFile::ExeOwner);
    QProcess filho;
    filho.start(pasta.filePath(nome), { "30" });
    ASSERT_TRUE(filho.waitForStarted());
    EXPECT_TRUE(ProcessoAtivo(nome));
    EXPECT_EQ(EncerraProcesso(nome + ".exe"), 1);
    // The wait also collects the ended child, which would otherwise stay in /proc as a zombie.
    EXPECT_TRUE(filho.waitForFinished(5000));
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit); // ended by the signal
    EXPECT_FALSE(ProcessoAtivo(nome));
    if (filho.state() != QProcess::NotRunning)
        filho.kill();
}
