#include "platform/maker/NorvaPzo.h"

#include "platform/maker/NorvaFls.h"
#include "platform/maker/TNorvaPzoDinamica.h"

#include <memory>
#include <stdexcept>

namespace {

TNorvaPzo* emUso = nullptr;
std::unique_ptr<TNorvaPzoDinamica> carregada;

[[noreturn]] void SemBiblioteca()
{
    throw std::runtime_error("Biblioteca de vendas a prazo não disponível");
}

} // namespace

void DefineNorvaPzo(TNorvaPzo* biblioteca)
{
    emUso = biblioteca;
}

bool NorvaPzoDisponivel()
{
    return emUso != nullptr;
}

bool CarregaNorvaPzo()
{
    DescarregaNorvaPzo();
    auto biblioteca = std::make_unique<TNorvaPzoDinamica>();
    if (!biblioteca->Carregada())
        return false;
    carregada = std::move(biblioteca);
    DefineNorvaPzo(carregada.get());
    return true;
}

void DescarregaNorvaPzo()
{
    if (carregada && emUso == carregada.get())
        DefineNorvaPzo(nullptr);
    carregada.reset();
}

bool SaldoPrazo(
    int Cliente, double ValorCompra, const QDate& Data, double& Debito, QDateTime& DataPrimeiroCupom, bool Status)
{
    if (!emUso) {
        GravaLog(QStringLiteral("Biblioteca de venda a prazo ausente: crédito não concedido"));
        return false;
    }
    return emUso->SaldoPrazo(Cliente, ValorCompra, Data, Debito, DataPrimeiroCupom, Status);
}

TFaturaAberta FaturaAberta(const QString& conexaoServidor, int cliente)
{
    if (!emUso)
        SemBiblioteca();
    return emUso->FaturaAberta(conexaoServidor, cliente);
}

TCuponsAbertos CuponsAbertos(int cliente, const QDateTime& limite, QStringList* extrato)
{
    if (!emUso)
        SemBiblioteca();
    return emUso->CuponsAbertos(cliente, limite, extrato);
}

bool BaixaDebitos(const QDate& data, int cliente, int operador, double valor)
{
    return emUso && emUso->BaixaDebitos(data, cliente, operador, valor);
}

int ProgessoDebito()
{
    return emUso ? emUso->ProgessoDebito() : 0;
}
