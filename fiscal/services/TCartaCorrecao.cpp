#include "fiscal/services/TCartaCorrecao.h"

#include "fiscal/services/TEventoNFe.h"

TCartaCorrecao::TCartaCorrecao()
    : cce_(std::make_unique<TEventoNFe>())
{
}

TCartaCorrecao::~TCartaCorrecao() = default;
