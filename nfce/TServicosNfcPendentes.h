#pragma once
// The fiscal-document services of the program as far as this area has its windows: the
// pending-documents window over the send queue. The other windows stay those of a store without
// them (TServicosDocumentos).

#include "nfce/TServicosDocumentos.h"

class TServicosNfcPendentes : public TServicosDocumentos {
public:
    // TfmNfcPendente over `pai`, shown modally and freed; no fiscal component's time-out is changed
    // around it: each keeps its own.
    void MostraNfcPendentes(QWidget* pai) override;
};
