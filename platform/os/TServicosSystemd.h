#pragma once
// The service manager of Linux: systemd units through systemctl, run with its arguments as a list
// (no shell) and waited for while the windows keep being painted.

#include "platform/os/Servicos.h"

#include <QStringList>

class TServicosSystemd final : public TGerenciadorServicos {
public:
    explicit TServicosSystemd(QString programa = QStringLiteral("systemctl"));

    int Estado(const QString& unidade) override;
    bool Inicia(const QString& unidade) override;
    bool Para(const QString& unidade) override;

    // The state code of systemd's LoadState and ActiveState.
    static int EstadoDe(const QString& carga, const QString& atividade);

private:
    // Runs systemctl; its exit code (-1 when it did not run) and what it wrote.
    int Executa(const QStringList& argumentos, QString* saida);

    QString programa_;
};
