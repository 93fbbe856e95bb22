#include "tests/fakes/pzo/TNorvaPzoFalso.h"

#include <stdexcept>

TFaturaAberta TNorvaPzoFalso::FaturaAberta(const QString& conexaoServidor, int cliente)
{
    Conexoes << conexaoServidor;
    return Debitos.value(cliente).Fatura;
}

TCuponsAbertos TNorvaPzoFalso::CuponsAbertos(int cliente, const QDateTime&, QStringList* extrato)
{
    if (extrato)
        *extrato = Debitos.value(cliente).Extrato;
    return Debitos.value(cliente).Cupons;
}

bool TNorvaPzoFalso::BaixaDebitos(const QDate& data, int cliente, int operador, double valor)
{
    Baixas.append({ data, cliente, operador, valor });
    if (AoBaixar)
        AoBaixar();
    switch (ProximaBaixa) {
    case TResultadoBaixa::Recusa:
        return false;
    case TResultadoBaixa::Falha:
        throw std::runtime_error("servidor da loja fora do ar");
    case TResultadoBaixa::Aplica:
        break;
    }
    TDebito& debito = Debitos[cliente];
    debito.Fatura = TFaturaAberta();
    debito.Cupons = TCuponsAbertos();
    return true;
}
