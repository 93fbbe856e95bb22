#pragma once
// The machine's processes for a test: the running ones are those the test lists (none by default,
// whatever else runs on the machine), and every program asked to start is recorded, not started.

#include "platform/os/Processos.h"

#include <QList>
#include <QString>
#include <QStringList>

class TProcessosFalsos final : public TGerenciadorProcessos {
public:
    QList<TProcessoSistema> Processos() override { return ativos; }
    bool Encerra(qint64) override { return true; }
    // Each start as "program|arguments joined by blanks".
    bool Inicia(const QString& programa, const QStringList& argumentos) override
    {
        iniciados << (programa + QLatin1Char('|') + argumentos.join(QLatin1Char(' ')));
        return true;
    }

    QList<TProcessoSistema> ativos;
    QStringList iniciados;
};
