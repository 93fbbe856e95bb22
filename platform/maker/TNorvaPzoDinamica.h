#pragma once
// The maker's credit-sales library loaded from the file named by [VENDAPRAZO] Biblioteca of the
// installation settings. The library exports, with C linkage, the functions below; dates travel as
// the count of days since 30/12/1899 (a double), texts as UTF-8 zero-terminated texts, Booleans
// as int (non-zero true); out values are written through the pointers given.
//
//   int SaldoPrazo(int cliente, double valorCompra, double data, double* debito, double* primeiroCupom,
//       int status);                         credit granted
//   int FaturaAberta(const char* conexao, int cliente, double* vencimento, double* valor, double* juros,
//       double* pagamentoMinimo);            0: the invoice could not be read
//   int CuponsAbertos(int cliente, double limite, double* valor, double* juros, double* outro,
//       const char** extrato);               0: the receipts could not be read; when `extrato` is not
//                                            null the library points it at the statement, lines
//                                            separated by "\n", its own until its next call
//   int BaixaDebitos(double data, int cliente, int operador, double valor);   payment applied
//   int ProgessoDebito(void);                0 to 100

#include "platform/maker/NorvaPzo.h"
#include "platform/maker/TBibliotecaFabricante.h"

class TNorvaPzoDinamica final : public TNorvaPzo {
public:
    // Loads the library of the setting; Carregada() tells whether it is in a state to be used.
    TNorvaPzoDinamica();
    bool Carregada() const { return biblioteca_.Carregada(); }

    bool SaldoPrazo(int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom,
        bool Status) override;
    TFaturaAberta FaturaAberta(const QString& conexaoServidor, int cliente) override;
    TCuponsAbertos CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato) override;
    bool BaixaDebitos(const QDate& data, int cliente, int operador, double valor) override;
    int ProgessoDebito() override;

private:
    TBibliotecaFabricante biblioteca_;
};
