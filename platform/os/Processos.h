#pragma once
// The running processes of the machine, found by executable name as the Windows process snapshot
// gave them. A name given with ".exe" ("NorvaNFCPendente.exe") also finds the Linux program
// without it. Tests replace the list by one of their own.

#include <QList>
#include <QString>
#include <QStringList>

struct TProcessoSistema {
    qint64 Pid = 0;
    QString Nome; // the executable's file name
    QString Caminho; // the executable's whole path, when known
};

class TGerenciadorProcessos {
public:
    virtual ~TGerenciadorProcessos() = default;
    virtual QList<TProcessoSistema> Processos() = 0;
    // Asks the process to end; false when that was refused.
    virtual bool Encerra(qint64 pid) = 0;
    // Starts a program with its arguments, detached from this one; false when it could not start.
    virtual bool Inicia(const QString& programa, const QStringList& argumentos);
};

// The list in use: /proc unless a test replaced it.
TGerenciadorProcessos& GerenciadorProcessos();
// Replaces the list (nullptr puts /proc back); the caller keeps ownership.
void DefineGerenciadorProcessos(TGerenciadorProcessos* gerenciador);

// True when a running process has that executable file name (letter case ignored).
bool ProcessoAtivo(const QString& executavel);
// Starts the program (a path) with its arguments, each one passed as it is, never through a shell;
// false when the file is missing or could not be started.
bool IniciaPrograma(const QString& programa, const QStringList& argumentos = {});
// Ends every running process whose executable file name or whole path is the given name (letter
// case ignored); the result of the last attempt: 1 ended, 0 refused, and 0 when none was found.
int EncerraProcesso(const QString& executavel);
