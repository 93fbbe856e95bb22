#pragma once
// HTTP and HTTPS through libcurl: the server is always verified, credentials follow
// PermiteCredenciais(), and the transfer runs on curl's multi interface between the processing of
// pending window events.

#include "platform/net/TTransporteHttp.h"

class TTransporteHttpCurl final : public TTransporteHttp {
public:
    TRespostaHttp Executa(const TRequisicaoHttp& requisicao) override;
};
