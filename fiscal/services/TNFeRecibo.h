#pragma once
// The receipt query asked once (NFeRetAutorizacao4): the answer is only reported; its protocols
// stay in NFeRetorno and no document is touched.

#include "fiscal/services/TNFeServicoRecibo.h"

class TNFeRecibo : public TNFeServicoRecibo {
public:
    TNFeRecibo(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais);

    void Clear() override;

protected:
    bool TratarResposta() override;
    QString GerarMsgLog() override;
};
