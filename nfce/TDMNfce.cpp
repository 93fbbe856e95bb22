#include "nfce/TDMNfce.h"

#include "core/TDMDados.h"
#include "core/TModulosSistema.h"
#include "fiscal/services/TVEZuNFe.h"
#include "printing/reports/TVEZuNFeDANFCeFortes.h"
#include "printing/reports/TVEZuSATExtratoFortes.h"
#include "sat/TDMSat.h"

TDMNfce* DMNfce = nullptr;

TDMNfce::TDMNfce(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMNfce"));
}

TDMNfce::~TDMNfce()
{
    // The fiscal component belongs to the core module and outlives this area: it no longer tells it
    // of a status change.
    if (DMDados && DMDados->AcNFC)
        DMDados->AcNFC->OnStatusChange = nullptr;
}

void TDMNfce::CriaAreas(TModulosSistema& modulos)
{
    TDMSat::CriaAreas(modulos);
    modulos.CriaArea(DMNfce);
}
