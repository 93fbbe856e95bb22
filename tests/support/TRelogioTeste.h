#pragma once
// A clock for tests: it shows the time it was given and every wait moves it forward at once.
// While it lives it is the program's clock.

#include "platform/os/Relogio.h"

class TRelogioTeste final : public TRelogio {
public:
    explicit TRelogioTeste(const QDateTime& inicio = QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
    ~TRelogioTeste() override;

    QDateTime Agora() override { return agora_; }
    void Espera(int milissegundos) override
    {
        agora_ = agora_.addMSecs(milissegundos);
        esperado_ += milissegundos;
    }
    void EsperaProcessando(int milissegundos) override;

    void Define(const QDateTime& momento) { agora_ = momento; }
    void Avanca(qint64 milissegundos) { agora_ = agora_.addMSecs(milissegundos); }
    // Milliseconds waited since the clock was made.
    qint64 Esperado() const { return esperado_; }

private:
    QDateTime agora_;
    qint64 esperado_ = 0;
};
