#pragma once
// The machine's services for a test: each unit's state as the test sets it (-1 when unknown, 4 when
// running), and every start asked for, which leaves the unit running.

#include "platform/os/Servicos.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TServicosFalsos final : public TGerenciadorServicos {
public:
    int Estado(const QString& unidade) override { return estados.value(unidade, -1); }
    bool Inicia(const QString& unidade) override
    {
        iniciados << unidade;
        estados[unidade] = 4;
        return true;
    }
    bool Para(const QString&) override { return true; }

    QHash<QString, int> estados;
    QStringList iniciados;
};
