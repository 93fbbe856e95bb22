#include "sales/EtapaFechamento.h"

namespace {

std::function<void(int)>& Observador()
{
    static std::function<void(int)> observador;
    return observador;
}

} // namespace

void EtapaFechamento(int etapa)
{
    if (Observador())
        Observador()(etapa);
}

void DefineObservadorFechamento(std::function<void(int)> observador)
{
    Observador() = std::move(observador);
}
