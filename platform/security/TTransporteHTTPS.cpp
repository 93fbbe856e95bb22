/*
 * Keeps one process-wide transport slot and falls back to a shared default client while that slot
 * is empty, so a lookup never yields null.
 */
#include "platform/security/TTransporteHTTPS.h"

#include "platform/security/TTransporteSoapHttps.h"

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
    // Built on the first lookup, even when another transport is registered.
    static const std::shared_ptr<TTransporteHTTPS> padrao = std::make_shared<TTransporteSoapHttps>();
    return TransporteGlobal() ? TransporteGlobal() : padrao;
}
