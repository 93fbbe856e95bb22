#pragma once
// The receipt query with polling (NFeRetAutorizacao4): asks for the result of an asynchronous
// batch, again while the authority reports it in processing (105), at most Tentativas more times,
// then merges each document's protocol and builds the authorised documents.

#include "fiscal/services/TNFeServicoRecibo.h"

class TNFeRetRecepcao : public TNFeServicoRecibo {
public:
    TNFeRetRecepcao(TVEZuNFe& AOwner, TNotasFiscais& ANotasFiscais);

    QString Protocolo; // of the first protocol of the answer
    QString ChaveNFe;

    // True when at least one document of the list ends authorised.
    bool Executar() override;
    // Also wipes the protocols that the previous answer gave to the documents of the list.
    void Clear() override;

protected:
    bool TratarResposta() override;
    void FinalizarServico() override;
    QString GerarMsgLog() override;
    QString GerarPrefixoArquivo() override;

private:
    bool TratarRespostaFinal();
};
