#pragma once
// The services of the machine, in the terms of the Windows service manager that the rest of the
// program speaks: states 1 stopped, 2 start pending, 3 stop pending, 4 running, 5 continue
// pending, 6 pause pending, 7 paused, -1 unknown or missing. On Linux a service is a systemd unit;
// the Windows name used by the program ("MSSQL$NORVA", "NorvaSat") is mapped to its unit by
// [SERVICOS] of the installation settings (name=unit), or used as the unit's name when it is a
// valid one. Tests replace the manager by one of their own.

#include <QString>

class TGerenciadorServicos {
public:
    virtual ~TGerenciadorServicos() = default;
    // The state of the unit, -1 when it does not exist or cannot be asked.
    virtual int Estado(const QString& unidade) = 0;
    // Ask the manager to start or stop the unit; false when it refused.
    virtual bool Inicia(const QString& unidade) = 0;
    virtual bool Para(const QString& unidade) = 0;
};

// The manager in use: systemd unless a test replaced it.
TGerenciadorServicos& GerenciadorServicos();
// Replaces the manager (nullptr puts systemd back); the caller keeps ownership.
void DefineGerenciadorServicos(TGerenciadorServicos* gerenciador);

// The unit of a service name; empty when the name maps to no valid unit name.
QString UnidadeServico(const QString& servico);

// Starts a stopped service and waits, keeping the windows painted, while it is starting; True when
// it ends running. False when the service is missing, cannot be started (it already runs, for one)
// or stops making progress.
bool IniciaServico(const QString& servico);
// The same for stopping: True when the service ends stopped.
bool ParaServico(const QString& servico);
// The state of the service (1..7), -1 when it is missing or cannot be asked.
int ServicoAtivo(const QString& servico);
