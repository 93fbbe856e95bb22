#include "payments/tef/TServicosPinpadTef.h"

#include "core/TDMDados.h"
#include "payments/tef/CapturaPinpadAdiada.h"
#include "payments/tef/TDMTef.h"

void TServicosPinpadTef::CapturaAdiada(const QString& tipo, std::function<void(const QString&)> reacao)
{
    CapturaPinpadAdiada(tipo, std::move(reacao));
}

void TServicosPinpadTef::DesiniciaTefInterativo()
{
    if (DMTef)
        DMTef->DesiniciaTefInterativo();
}
