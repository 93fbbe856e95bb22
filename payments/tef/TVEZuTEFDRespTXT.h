#pragma once
// The answer of the file-exchange interfaces: the manager's fields by their numbers (009 the
// status, 012 the NSU, 028 and 029 the receipt lines, 999 the trailer, ...).

#include "payments/tef/TVEZuTEFDResp.h"

class TVEZuTEFDRespTXT : public TVEZuTEFDResp {
public:
    // Approved when the trimmed status is 0, or "P1" in any case.
    bool TransacaoAprovada() const override;
    void ConteudoToProperty() override;
    bool TrailerOk() const { return !Trailer.isEmpty(); }
};
