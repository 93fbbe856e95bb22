#pragma once
// Mail through libcurl's SMTP: a MIME message (the text, or HTML with its plain alternative, and the
// attachments in base64), TLS from the start or by STARTTLS with the server always verified.

#include "platform/net/TTransporteSmtp.h"

class TTransporteSmtpCurl final : public TTransporteSmtp {
public:
    TRespostaSmtp Envia(const TEnvioSmtp& envio) override;
};
