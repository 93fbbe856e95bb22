#pragma once
// FTP uploads through libcurl: passive, binary, TLS when the server offers it (AUTH TLS), the
// server always verified, missing folders created.

#include "platform/net/TTransporteFtp.h"

class TTransporteFtpCurl final : public TTransporteFtp {
public:
    TRespostaFtp Envia(const TEnvioFtp& envio) override;
};
