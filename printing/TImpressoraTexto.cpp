#include "printing/TImpressoraTexto.h"

#include <stdexcept>

namespace {
TFabricaImpressoraTexto fabricaImpressoraTexto;
TFabricaPdfTexto fabricaPdfTexto;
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

void DefineFabricaPdfTexto(TFabricaPdfTexto fabrica)
{
    fabricaPdfTexto = std::move(fabrica);
}

std::unique_ptr<TImpressoraTexto> CriaPdfTexto(const QString& arquivo)
{
    std::unique_ptr<TImpressoraTexto> pdf = fabricaPdfTexto ? fabricaPdfTexto(arquivo) : nullptr;
    if (!pdf)
        throw std::runtime_error("Gravação de PDF não disponível");
    return pdf;
}
