#include "platform/maker/NorvaPzo.h"

#include "platform/maker/NorvaFls.h"
#include "platform/maker/TBibliotecaInstalada.h"
#include "platform/maker/TNorvaPzoDinamica.h"

#include <stdexcept>

namespace {

TBibliotecaInstalada<TNorvaPzo, TNorvaPzoDinamica> instalada;

[[noreturn]] void SemBiblioteca()
{
    throw std::runtime_error("Biblioteca de vendas a prazo não disponível");
}

} // namespace

void DefineNorvaPzo(TNorvaPzo* biblioteca)
{
    instalada.Define(biblioteca);
}

bool NorvaPzoDisponivel()
{
    return instalada.EmUso() != nullptr;
}

bool CarregaNorvaPzo()
{
    return instalada.Carrega();
}

void DescarregaNorvaPzo()
{
    instalada.Descarrega();
}

bool SaldoPrazo(
    int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status)
{
    if (!instalada.EmUso()) {
        GravaLog(QStringLiteral("Biblioteca de venda a prazo ausente: crédito não concedido"));
        return false;
    }
    return instalada.EmUso()->SaldoPrazo(Cliente, ValorCompra, Data, Debito, DataPrimeiroCupom, Status);
}

TFaturaAberta FaturaAberta(const QString& conexaoServidor, int cliente)
{
    if (!instalada.EmUso())
        SemBiblioteca();
    return instalada.EmUso()->FaturaAberta(conexaoServidor, cliente);
}

TCuponsAbertos CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato)
{
    if (!instalada.EmUso())
        SemBiblioteca();
    return instalada.EmUso()->CuponsAbertos(cliente, limite, extrato);
}

bool BaixaDebitos(const QDate& data, int cliente, int operador, double valor)
{
    return instalada.EmUso() && instalada.EmUso()->BaixaDebitos(data, cliente, operador, valor);
}

int ProgessoDebito()
{
    return instalada.EmUso() ? instalada.EmUso()->ProgessoDebito() : 0;
}
