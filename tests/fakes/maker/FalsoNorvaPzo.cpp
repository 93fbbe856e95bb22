// The maker's credit-sales library as a stand-in that the program loads as it loads the real one:
// the same exported names and arguments. Each call is recorded; the values it gives are those the
// test scripted ("1" grants, "valor;juros;..." fills the out values in order).

#include "tests/fakes/maker/RegistroFalso.h"

FALSO_EXPORTA int SaldoPrazo(
    int cliente, double valorCompra, double data, double* debito, double* primeiroCupom, int status)
{
    Registra("SaldoPrazo|" + std::to_string(cliente) + "|" + Numero(valorCompra) + "|" + Numero(data) + "|"
        + std::to_string(status));
    *debito = Parte("SaldoPrazo", 1);
    *primeiroCupom = Parte("SaldoPrazo", 2);
    return static_cast<int>(Parte("SaldoPrazo", 0));
}

FALSO_EXPORTA int FaturaAberta(
    const char* conexao, int cliente, double* vencimento, double* valor, double* juros, double* minimo)
{
    Registra("FaturaAberta|" + Texto(conexao) + "|" + std::to_string(cliente));
    *vencimento = Parte("FaturaAberta", 1);
    *valor = Parte("FaturaAberta", 2);
    *juros = Parte("FaturaAberta", 3);
    *minimo = Parte("FaturaAberta", 4);
    return static_cast<int>(Parte("FaturaAberta", 0));
}

FALSO_EXPORTA int CuponsAbertos(
    int cliente, double limite, double* valor, double* juros, double* outro, const char** extrato)
{
    Registra("CuponsAbertos|" + std::to_string(cliente) + "|" + Numero(limite) + "|" + (extrato ? "extrato" : "-"));
    *valor = Parte("CuponsAbertos", 1);
    *juros = Parte("CuponsAbertos", 2);
    *outro = Parte("CuponsAbertos", 3);
    if (extrato)
        *extrato = Resposta("Extrato");
    return static_cast<int>(Parte("CuponsAbertos", 0));
}

FALSO_EXPORTA int BaixaDebitos(double data, int cliente, int operador, double valor)
{
    Registra("BaixaDebitos|" + Numero(data) + "|" + std::to_string(cliente) + "|" + std::to_string(operador) + "|"
        + Numero(valor));
    return static_cast<int>(Parte("BaixaDebitos", 0));
}

FALSO_EXPORTA int ProgessoDebito()
{
    Registra("ProgessoDebito");
    return static_cast<int>(Parte("ProgessoDebito", 0));
}
