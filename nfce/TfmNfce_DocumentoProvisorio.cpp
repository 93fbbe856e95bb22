/*
 * Supplies a GerarNFCe that builds nothing and always raises.
 */
#include "nfce/TfmNfce.h"

#include <stdexcept>

void TfmNfce::GerarNFCe(int)
{
    throw std::runtime_error("Montagem da NFC-e não disponível neste terminal.");
}
