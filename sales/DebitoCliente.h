#pragma once
// The open debts of the credit-sale customer of the sale, as the store's server gave them.

#include <QDateTime>

struct TDebitoCliente {
    int Cliente = 0;
    QDateTime DataDebito; // the oldest open debt; invalid: none
    double ValorDebito = 0.0; // the whole open debt
    bool SemConexao = false; // the store's server gave no answer
};
extern TDebitoCliente DebitoCliente;

void LimpaDebitoCliente();
