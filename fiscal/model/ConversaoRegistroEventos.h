#pragma once
// The registry of event-code converters by document kind. Start-up registers the NF-e converter under "NFe"
// (RegistraConversoresFiscais) before any conversion; program end empties it (LiberaConversoresFiscais).
// Kinds are kept with the ASCII letters upper-cased; the first registration of a kind stays.

#include "fiscal/model/TiposEventos.h"

#include <QString>

// The event-code converter of one document kind, with the contract of a StrTo function.
using TStrToTpEvento = TnfTpEvento (*)(bool& ok, const QString& s);

struct TStrToTpEventoDFe {
    TStrToTpEvento StrToTpEventoMethod = nullptr;
    QString NomeDFe;
};

void RegistrarStrToTpEventoDFe(TStrToTpEvento conversor, const QString& tipo);
// The converter of the kind reads s; a kind without converter gives teNaoMapeado and leaves ok unchanged.
TnfTpEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& tipo);

// Start-up and end of the program.
void RegistraConversoresFiscais();
void LiberaConversoresFiscais();
