/*
 * Lists processes by walking the numbered folders below the root and ends one by signal. The list
 * is a snapshot, so a process may be gone by the time Encerra is called.
 */
#include "platform/os/TProcessosProc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

TProcessosProc::TProcessosProc(QString raiz)
    : raiz_(std::move(raiz))
{
}

QList<TProcessoSistema> TProcessosProc::Processos()
{
    QList<TProcessoSistema> processos;
    const QStringList pastas = QDir(raiz_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pasta : pastas) {
        bool numero = false;
        const qint64 pid = pasta.toLongLong(&numero);
        if (!numero || pid <= 0)
            continue;
        const QString base = raiz_ + u'/' + pasta + u'/';
        QString caminho = QFileInfo(base + QStringLiteral("exe")).symLinkTarget();
        // Linux adds this mark of 10 characters to the link when the file of a running program was
        // removed or replaced.
        if (caminho.endsWith(QStringLiteral(" (deleted)")))
            caminho.chop(10);
        if (caminho.isEmpty()) {
            // Processes of other users keep their "exe" link to themselves.
            QFile linha(base + QStringLiteral("cmdline"));
            if (linha.open(QIODevice::ReadOnly))
                caminho = QString::fromLocal8Bit(linha.readAll().split('\0').value(0));
        }
        if (caminho.isEmpty())
            continue; // a kernel thread
        processos.append({ pid, QFileInfo(caminho).fileName(), caminho });
    }
    return processos;
}

bool TProcessosProc::Encerra(qint64 pid)
{
    // kill takes zero and negative numbers as groups of processes, so they must not reach it. True
    // means the signal was sent, not that the process has ended.
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGTERM) == 0;
}
