#include "printing/TImpressoraTexto.h"

#include <stdexcept>

namespace {
TFabricaImpressoraTexto fabricaImpressoraTexto;
} // namespace

void DefineFabricaImpressoraTexto(TFabricaImpressoraTexto fabrica)
{
    fabricaImpressoraTexto = std::move(fabrica);
}

std::unique_ptr<TImpressoraTexto> CriaImpressoraTexto()
{
    std::unique_ptr<TImpressoraTexto> impressora = fabricaImpressoraTexto ? fabricaImpressoraTexto() : nullptr;
    if (!impressora)
        throw std::runtime_error("Impressão em impressora do sistema não disponível");
    return impressora;
}
