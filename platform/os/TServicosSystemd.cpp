/*
 * Turns each request into one run of systemctl and takes the answer from its exit code or, for a
 * state, from its output. Executa runs the process and handles the application's events while it
 * waits, so other code of the program may run before a call returns.
 */
#include "platform/os/TServicosSystemd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

// A start or stop waits for systemd's job, which has time limits of its own; this one only guards
// against a systemctl that never answers.
constexpr int kLimiteMs = 180000;

} // namespace

TServicosSystemd::TServicosSystemd(QString programa)
    : programa_(std::move(programa))
{
}

int TServicosSystemd::EstadoDe(const QString& carga, const QString& atividade)
{
    // The load state is judged first because systemd reports a missing unit as inactive, which
    // would read as stopped. So "not-found" with "inactive" gives -1, while "loaded" with "failed"
    // gives 1.
    if (carga.isEmpty() || carga == QStringLiteral("not-found") || carga == QStringLiteral("bad-setting")
        || carga == QStringLiteral("error"))
        return -1;
    if (atividade == QStringLiteral("inactive") || atividade == QStringLiteral("failed"))
        return 1;
    if (atividade == QStringLiteral("activating"))
        return 2;
    if (atividade == QStringLiteral("deactivating"))
        return 3;
    if (atividade == QStringLiteral("active") || atividade == QStringLiteral("reloading"))
        return 4;
    return -1;
}

int TServicosSystemd::Estado(const QString& unidade)
{
    QString saida;
    if (Executa({ QStringLiteral("show"), QStringLiteral("--property=LoadState,ActiveState"), QStringLiteral("--"),
                    unidade },
            &saida)
        != 0)
        return -1;
    QString carga, atividade;
    // Matching by name makes the order of the lines irrelevant. A property that is absent stays
    // empty, and an empty load state ends as -1.
    for (const QString& linha : saida.split(u'\n')) {
        if (linha.startsWith(QStringLiteral("LoadState=")))
            carga = linha.mid(10).trimmed();
        else if (linha.startsWith(QStringLiteral("ActiveState=")))
            atividade = linha.mid(12).trimmed();
    }
    return EstadoDe(carga, atividade);
}

bool TServicosSystemd::Inicia(const QString& unidade)
{
    // Without a password prompt the command fails when rights are missing, instead of waiting for
    // an answer.
    return Executa(
               { QStringLiteral("start"), QStringLiteral("--no-ask-password"), QStringLiteral("--"), unidade }, nullptr)
        == 0;
}

bool TServicosSystemd::Para(const QString& unidade)
{
    return Executa(
               { QStringLiteral("stop"), QStringLiteral("--no-ask-password"), QStringLiteral("--"), unidade }, nullptr)
        == 0;
}

int TServicosSystemd::Executa(const QStringList& argumentos, QString* saida)
{
    QProcess processo;
    processo.setProgram(programa_);
    processo.setArguments(argumentos);
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.start();
    if (!processo.waitForStarted())
        return -1;
    QElapsedTimer tempo;
    tempo.start();
    while (!processo.waitForFinished(50)) {
        // waitForFinished also returns false for a process that has already ended, so the state
        // tells an end from a mere timeout; without this the loop could run on to the limit.
        if (processo.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
        if (tempo.elapsed() > kLimiteMs) {
            processo.kill();
            processo.waitForFinished();
            return -1;
        }
    }
    // After a crash the exit code has no meaning and could pass for success.
    if (processo.exitStatus() != QProcess::NormalExit)
        return -1;
    if (saida)
        *saida = QString::fromUtf8(processo.readAllStandardOutput());
    return processo.exitCode();
}
