/*
 * Creates the owned objects here, where their full types are known.
 */
#include "core/TConfigNFE.h"

#include "core/TConfigEmail.h"
#include "core/TEmpresa.h"

TConfigNFE::TConfigNFE()
    : Empresa(std::make_unique<TEmpresa>())
    , ConfigEmail(std::make_unique<TConfigEmail>())
{
}

TConfigNFE::~TConfigNFE() = default;
