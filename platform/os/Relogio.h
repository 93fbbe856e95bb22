#pragma once
// The clock of the terminal: every "now" and every wait of the program goes through it, so that
// tests can run on a clock of their own.

#include <QDate>
#include <QDateTime>

class TRelogio {
public:
    virtual ~TRelogio() = default;
    virtual QDateTime Agora() = 0;
    // Waits without processing window events.
    virtual void Espera(int milissegundos) = 0;
    // Waits while the windows keep being painted and their timers keep running.
    virtual void EsperaProcessando(int milissegundos) = 0;
};

// The clock in use: the system clock unless a test replaced it.
TRelogio& Relogio();
// Replaces the clock (nullptr puts the system clock back); the caller keeps ownership.
void DefineRelogio(TRelogio* relogio);

QDateTime Agora();
QDate Hoje();
void Espera(int milissegundos);
void EsperaProcessando(int milissegundos);
