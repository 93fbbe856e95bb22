#pragma once
// The maker's credit-sales library: whether a customer may take a purchase on credit, with the
// customer's open debt and the date of the oldest open receipt. How the library knows the debts
// (the back office's accounts) is its own; the terminal relies only on the answer.
//
// The library is not part of this program. Until the installation puts one in place, no credit is
// granted by it: every check answers false with nothing filled, and the operator may still
// authorise the sale with a supervisor's password.

#include <QDate>
#include <QDateTime>

class TBibliotecaPrazo {
public:
    virtual ~TBibliotecaPrazo() = default;
    virtual bool SaldoPrazo(
        int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status)
        = 0;
};

// True when the customer may take the purchase of that value on credit on that day; fills the open
// debt and the date of the oldest open receipt.
bool SaldoPrazo(
    int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status);

// Puts a library in use (nullptr: none); the caller keeps ownership.
void DefineBibliotecaPrazo(TBibliotecaPrazo* biblioteca);
