// The console of the terminal started from the demo home as the run command starts it, in a session
// without XDG_RUNTIME_DIR (through su, a service, a bare display): it stays quiet while nothing
// fails, and so does the pending-document sender that it starts beside itself and whose passes
// share that console.

#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TerminalDemo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Every line of the home's logs.
QString Logs(const QString& home)
{
    QString texto;
    QDirIterator it(home + QStringLiteral("LOG"), QDir::Files);
    while (it.hasNext()) {
        QFile arquivo(it.next());
        if (arquivo.open(QIODevice::ReadOnly))
            texto += QString::fromUtf8(arquivo.readAll());
    }
    return texto;
}

TEST(ConsolePrograma, TheTerminalAndItsSenderSayNothingWhileNothingFails)
{
    TPastaTesteTerminal pasta;
    const QString home = pasta.Caminho();
    QString erro;
    ASSERT_TRUE(PreparaTerminalDemo(home, &erro)) << erro.toStdString();
    ASSERT_TRUE(QFile::link(QStringLiteral(NORVA_PROGRAMA_PENDENTE), home + QStringLiteral("NorvaNFCPendente")));
    const QString temporaria = home + QStringLiteral("tmp");
    ASSERT_TRUE(QDir().mkpath(temporaria));

    QProcess terminal;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    ambiente.insert(QStringLiteral("TMPDIR"), temporaria);
    ambiente.insert(QStringLiteral("NORVA_HOME"), home);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    terminal.setProcessEnvironment(ambiente);
    terminal.setWorkingDirectory(home);
    terminal.start(QStringLiteral(NORVA_PROGRAMA_TERMINAL), {});
    ASSERT_TRUE(terminal.waitForStarted());
    // The terminal waits on its logon; the sender it started has made its first pass.
    const bool passou = QTest::qWaitFor([&] { return Logs(home).contains(QStringLiteral("0 falha(s)")); }, 60000);

    QFile pid(home + QStringLiteral("NorvaNFCPendente.pid"));
    if (pid.open(QIODevice::ReadOnly)) {
        const qint64 enviador = pid.readAll().trimmed().toLongLong();
        pid.close();
        if (enviador > 0)
            ::kill(static_cast<pid_t>(enviador), SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pid.exists(); }, 30000));
    }
    terminal.terminate();
    EXPECT_TRUE(terminal.waitForFinished(30000));
    ASSERT_TRUE(passou) << Logs(home).toStdString();

    const QString console = QString::fromUtf8(terminal.readAllStandardOutput() + terminal.readAllStandardError());
    EXPECT_FALSE(console.contains(QStringLiteral("XDG_RUNTIME_DIR"))) << console.toStdString();
    EXPECT_FALSE(console.contains(QStringLiteral("enviado(s)"))) << console.toStdString();
}

} // namespace
