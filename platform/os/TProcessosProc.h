#pragma once
// The processes of Linux from /proc: the executable of each process (its link "exe", or the first
// word of its command line when that link cannot be read), ended with SIGTERM.

#include "platform/os/Processos.h"

class TProcessosProc final : public TGerenciadorProcessos {
public:
    explicit TProcessosProc(QString raiz = QStringLiteral("/proc"));

    QList<TProcessoSistema> Processos() override;
    bool Encerra(qint64 pid) override;

private:
    QString raiz_;
};
