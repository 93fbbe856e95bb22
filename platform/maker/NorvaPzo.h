#pragma once
// The maker's credit-sales library: whether a customer may take a purchase on credit, what a
// customer with an account owes the store (the open invoice and the open receipts, with their
// interest and the minimum payment) and the settlement of a payment against it. The debts are kept by the back office
// on the store server; how the library finds them, computes the interest and applies a payment is its own. The library
// in use is the one the installation puts in place; without one no credit is granted (the operator may still authorise
// the sale with a supervisor's password), there is no debt to read and no payment is settled.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The open invoice of a customer.
struct TFaturaAberta {
    QDate Vencimento;
    double Valor = 0.0;
    double Juros = 0.0;
    double PagamentoMinimo = 0.0;
};

// The open receipts of a customer up to a date.
struct TCuponsAbertos {
    double Valor = 0.0;
    double Juros = 0.0;
    double Outro = 0.0; // a further value of the library, not used by the till
};

class TNorvaPzo {
public:
    virtual ~TNorvaPzo() = default;
    // True when the customer may take the purchase of that value on credit on that day; fills the
    // open debt and the date of the oldest open receipt.
    virtual bool SaldoPrazo(
        int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status)
        = 0;
    // The open invoice of the customer, through the store server's connection (its connection
    // string); an error raises.
    virtual TFaturaAberta FaturaAberta(const QString& conexaoServidor, int cliente) = 0;
    // The open receipts up to the limit; with `extrato`, the statement of those receipts as lines.
    virtual TCuponsAbertos CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato) = 0;
    // Applies the payment; true when it was applied.
    virtual bool BaixaDebitos(const QDate& data, int cliente, int operador, double valor) = 0;
    // The progress of the library's work, 0 to 100.
    virtual int ProgessoDebito() = 0;
};

// Puts a library in use (nullptr: none); the caller keeps ownership.
void DefineNorvaPzo(TNorvaPzo* biblioteca);
// Whether a library is in use.
bool NorvaPzoDisponivel();
// Loads the library that the installation names ([VENDAPRAZO] Biblioteca of Instalacao.ini; see
// TNorvaPzoDinamica.h) and puts it in use; false, and none in use, when the setting is empty, the
// file is missing or it lacks a function. The program calls it once at start.
bool CarregaNorvaPzo();
// Takes the loaded library out of use and unloads it.
void DescarregaNorvaPzo();

// The calls of the library in use. Without one: the credit check answers false with nothing
// filled, the reads raise "Biblioteca de vendas a prazo não disponível", the settlement answers
// false and the progress is 0.
bool SaldoPrazo(
    int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status);
TFaturaAberta FaturaAberta(const QString& conexaoServidor, int cliente);
TCuponsAbertos CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato = nullptr);
bool BaixaDebitos(const QDate& data, int cliente, int operador, double valor);
int ProgessoDebito();
