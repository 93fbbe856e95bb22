/*
 * Checks starting, stopping and querying services, first through a manager that plays scripted
 * states and then through the systemd manager, run against a small shell script in place of
 * systemctl. A service name is turned into a unit name before the registered manager is asked
 * about it. The states are 1 stopped, 2 starting, 3 stopping, 4 running and -1 for a service that
 * is missing or cannot be read. Waits are added up by TRelogioTeste, in milliseconds, so the tests
 * can check how long a call was ready to wait.
 */
#include "platform/os/Servicos.h"
#include "platform/os/TServicosSystemd.h"

#include "platform/os/ConfigInstalacao.h"
#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TRelogioTeste.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A service manager that answers the states of a script, one per question (the last one repeats),
// and records the requests it was given.
class TServicosRoteirizados final : public TGerenciadorServicos {
public:
    TServicosRoteirizados() { DefineGerenciadorServicos(this); }
    // Setting null ends the registration, so no later call reaches a destroyed object.
    ~TServicosRoteirizados() override { DefineGerenciadorServicos(nullptr); }

    int Estado(const QString& unidade) override
    {
        Perguntas << unidade;
        // A unit with no script gets an empty one here, and an empty script answers -1, as a
        // missing service does.
        QList<int>& roteiro = estados_[unidade];
        if (roteiro.isEmpty())
            return -1;
        // The last state is never taken out: { 1, 2 } answers 1, 2, 2, 2 and so on, which plays a
        // service that never finishes starting.
        return roteiro.size() > 1 ? roteiro.takeFirst() : roteiro.first();
    }
    bool Inicia(const QString& unidade) override
    {
        // Recorded even when Aceita is false, so a refused request still counts in Pedidos.
        Pedidos << "start " + unidade;
        return Aceita;
    }
    bool Para(const QString& unidade) override
    {
        Pedidos << "stop " + unidade;
        return Aceita;
    }

    void Roteiro(const QString& unidade, const QList<int>& estados) { estados_[unidade] = estados; }

    QStringList Perguntas;
    QStringList Pedidos;
    bool Aceita = true;

private:
    QMap<QString, QList<int>> estados_;
};

} // namespace

TEST(IniciaServico, EsperaEnquantoInicia)
{
    TRelogioTeste relogio;
    TServicosRoteirizados servicos;
    // The 1 is the state before the request; the two 2s cost a wait of 1000 each, and the 4 ends
    // the loop with success.
    servicos.Roteiro("NorvaSat", { 1, 2, 2, 4 });
    EXPECT_TRUE(IniciaServico("NorvaSat"));
    EXPECT_EQ(servicos.Pedidos, QStringList { "start NorvaSat" });
    EXPECT_EQ(relogio.Esperado(), 2000); // one wait per "start pending" answer
}

TEST(IniciaServico, RecusasEFaltaDeProgresso)
{
    TRelogioTeste relogio;
    // Each of these starts must return false. Pedidos is the number of requests expected: none
    // when the service already runs or is missing, one when a start was tried and did not lead to
    // state 4.
    const struct {
        const char* Caso;
        QList<int> Estados;
        bool Aceita;
        int Pedidos;
    } casos[] = {
        { "already running", { 4 }, true, 0 },
        { "missing", {}, true, 0 },
        { "start refused", { 1 }, false, 1 },
        { "stops while starting", { 1, 2, 1 }, true, 1 },
        { "never ends starting", { 1, 2 }, true, 1 },
    };
    for (const auto& c : casos) {
        // A new manager for each case starts with no requests, while the clock outside the loop
        // adds up the waits of them all.
        TServicosRoteirizados servicos;
        servicos.Roteiro("StatusNorva", c.Estados);
        servicos.Aceita = c.Aceita;
        EXPECT_FALSE(IniciaServico("StatusNorva")) << c.Caso;
        EXPECT_EQ(servicos.Pedidos.size(), c.Pedidos) << c.Caso;
    }
    // The first three cases never wait; "stops while starting" waits 1000 for its single 2, and
    // "never ends starting" waits 120000.
    EXPECT_EQ(relogio.Esperado(), 121000); // one wait, then two minutes before giving up
}

TEST(ParaServico, EsperaEnquantoPara)
{
    TRelogioTeste relogio;
    TServicosRoteirizados servicos;
    servicos.Roteiro("NorvaSat", { 4, 3, 3, 1 });
    EXPECT_TRUE(ParaServico("NorvaSat"));
    EXPECT_EQ(servicos.Pedidos, QStringList { "stop NorvaSat" });
    servicos.Roteiro("NorvaSat", { 1 });
    EXPECT_FALSE(ParaServico("NorvaSat")); // already stopped: nothing to stop
    servicos.Roteiro("Falta", {});
    EXPECT_FALSE(ParaServico("Falta"));
    // Still the one request from the first stop: a stopped or missing service is sent none.
    EXPECT_EQ(servicos.Pedidos.size(), 1);
}

TEST(ServicoAtivo, EstadosEFaltas)
{
    TServicosRoteirizados servicos;
    for (int estado : { 1, 2, 3, 4, 7 }) {
        servicos.Roteiro("NorvaSat", { estado });
        EXPECT_EQ(ServicoAtivo("NorvaSat"), estado);
    }
    // A number outside the known states is reported as -1 instead of being passed on.
    servicos.Roteiro("NorvaSat", { 9 });
    EXPECT_EQ(ServicoAtivo("NorvaSat"), -1);
    EXPECT_EQ(ServicoAtivo("Inexistente"), -1);
}

TEST(UnidadeServico, NomesDoWindowsENomesInvalidos)
{
    TPastaTesteTerminal home;
    // A "$" is not accepted in a unit name, as MSSQL$OUTRA shows below; this name works only
    // because the SERVICOS setting maps it to a unit.
    GravaValorInstalacao("SERVICOS", "MSSQL$NORVA", "mssql-server.service");
    TServicosRoteirizados servicos;
    servicos.Roteiro("mssql-server.service", { 4 });
    EXPECT_EQ(ServicoAtivo("MSSQL$NORVA"), 4);
    EXPECT_EQ(ServicoAtivo("mssql$norva"), 4); // names ignore letter case, as on Windows
    // Names that are no unit name never reach the manager: no option, path or shell text.
    for (const char* nome : { "MSSQL$OUTRA", "-H maquina", "--help", "a;reboot", "a b", "../x", "$(id)", "" }) {
        EXPECT_EQ(UnidadeServico(nome), "") << nome;
        EXPECT_EQ(ServicoAtivo(nome), -1) << nome;
        EXPECT_FALSE(IniciaServico(nome)) << nome;
    }
    // Both questions come from the two MSSQL$NORVA calls; the eight refused names added none.
    EXPECT_EQ(servicos.Perguntas, QStringList({ "mssql-server.service", "mssql-server.service" }));
    EXPECT_EQ(UnidadeServico("NorvaSat"), "NorvaSat");
    EXPECT_EQ(UnidadeServico("getty@tty1.service"), "getty@tty1.service");
}

TEST(TServicosSystemd, EstadosDoSystemd)
{
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "active"), 4);
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "reloading"), 4);
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "inactive"), 1);
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "failed"), 1);
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "activating"), 2);
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "deactivating"), 3);
    // The load state decides first: "inactive" alone would give 1, but a unit that was not found
    // gives -1.
    EXPECT_EQ(TServicosSystemd::EstadoDe("not-found", "inactive"), -1);
    EXPECT_EQ(TServicosSystemd::EstadoDe("", ""), -1);
    EXPECT_EQ(TServicosSystemd::EstadoDe("loaded", "maintenance"), -1);
}

TEST(TServicosSystemd, ChamaSystemctlComArgumentosEmLista)
{
    // A systemctl of the test: it keeps its arguments, one per line, and answers from files.
    QTemporaryDir pasta;
    const QString programa = pasta.filePath("systemctl");
    QFile script(programa);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script finds its files through the folder of "$0". It appends its arguments, so
    // argumentos() removes the file after reading to keep the calls apart, and it exits with 0
    // until "codigo" exists.
    script.write("#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" >> \"$d/argumentos\"\n"
                 "cat \"$d/saida\" 2>/dev/null\nexit $(cat \"$d/codigo\" 2>/dev/null || echo 0)\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto escreve = [&](const QString& nome, const QByteArray& conteudo) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    };
    auto argumentos = [&]() {
        QFile f(pasta.filePath("argumentos"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lidos = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        f.remove();
        return lidos;
    };

    TServicosSystemd systemd(programa);
    escreve("saida", "LoadState=loaded\nActiveState=activating\n");
    EXPECT_EQ(systemd.Estado("norva-sat.service"), 2);
    // The "--" ends the options, so a unit name that begins with a dash cannot be read as one.
    EXPECT_EQ(argumentos(), QStringList({ "show", "--property=LoadState,ActiveState", "--", "norva-sat.service" }));
    EXPECT_TRUE(systemd.Inicia("norva-sat.service"));
    EXPECT_EQ(argumentos(), QStringList({ "start", "--no-ask-password", "--", "norva-sat.service" }));
    EXPECT_TRUE(systemd.Para("norva-sat.service"));
    EXPECT_EQ(argumentos(), QStringList({ "stop", "--no-ask-password", "--", "norva-sat.service" }));
    // "saida" still holds a good answer, so the -1 below comes from the exit code alone.
    escreve("codigo", "1");
    EXPECT_EQ(systemd.Estado("norva-sat.service"), -1);
    EXPECT_FALSE(systemd.Inicia("norva-sat.service"));
    // A program that cannot be started gives -1 too.
    EXPECT_EQ(TServicosSystemd(pasta.filePath("nao-existe")).Estado("x"), -1);
}

TEST(TServicosSystemd, ServicoInexistenteNaMaquina)
{
    // The real systemctl: a unit that does not exist (or a machine without systemd) gives -1.
    EXPECT_EQ(ServicoAtivo("norva-nao-existe-" + QString::number(QCoreApplication::applicationPid())), -1);
}
