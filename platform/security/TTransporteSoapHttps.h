#pragma once
// The HTTPS client of the SOAP envelopes: a POST through the network layer's transport, SOAP 1.2 by
// default, the store's certificate presented from memory, the server verified against the system's
// roots and the CA bundle of the request, and one connection kept open per server, so that the TLS
// handshake is made once. A failed transfer is told in the numbers the fiscal callers decide on:
// "12002 - " the server did not answer (or the connection broke before the answer), "12007 - " its
// name was not resolved, "12029 - " no connection could be made (refused, or a TLS handshake that
// failed: certificates); other failures keep the network layer's number.

#include "platform/security/TTransporteHTTPS.h"

class TTransporteSoapHttps final : public TTransporteHTTPS {
public:
    TRespostaHTTPS Enviar(const TRequisicaoHTTPS& requisicao) override;
};
