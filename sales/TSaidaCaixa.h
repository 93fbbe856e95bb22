#pragma once
// One cash movement of the till as the operator confirmed it, before it is recorded in SAIDA_CAIXA:
// a supply (SUP), a withdrawal (SAN), a bill paid from the till (PAG) or an advance to an employee
// (VAL, which also writes the advance in VALE).

#include <QString>

struct TSaidaCaixa {
    QString Operacao; // "SUP", "SAN", "PAG" or "VAL"
    double Valor = 0.0; // always positive
    QString Descricao;
    int FormaPag = 0; // 1 cash, 2 cheque, 3 tickets, 4 card; 0: none chosen
    int GrupoPag = -1; // the payment group; -1: none chosen
    int Funcionario = 0; // the employee of an advance
};

// The SAIDA_CAIXA.STATUS of the operation: "I" (money put in), "S", "P" or "V".
QString StatusSaidaCaixa(const QString& operacao);
