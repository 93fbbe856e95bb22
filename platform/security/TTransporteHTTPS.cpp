#include "platform/security/TTransporteHTTPS.h"

namespace {
std::shared_ptr<TTransporteHTTPS>& TransporteGlobal()
{
    static std::shared_ptr<TTransporteHTTPS> transporte;
    return transporte;
}
} // namespace

void RegistraTransporteHTTPS(std::shared_ptr<TTransporteHTTPS> transporte)
{
    TransporteGlobal() = std::move(transporte);
}

std::shared_ptr<TTransporteHTTPS> TransporteHTTPSRegistrado()
{
    return TransporteGlobal();
}
