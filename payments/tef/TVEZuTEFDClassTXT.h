#pragma once
// A plain file-exchange interface: the request, acknowledgement and answer files of its manager
// (ArqTmp, ArqReq, ArqSTS, ArqResp) and its program (GPExeName), with the file-exchange answer.

#include "payments/tef/TVEZuTEFDClass.h"

class TVEZuTEFDClassTXT : public TVEZuTEFDClass {
public:
    using TVEZuTEFDClass::TVEZuTEFDClass;
};
