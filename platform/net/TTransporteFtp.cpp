/*
 * Sends uploads through one replaceable pointer that starts at a static libcurl transport.
 */
#include "platform/net/TTransporteFtp.h"

#include "platform/net/TTransporteFtpCurl.h"

namespace {

TTransporteFtpCurl transporteCurl;
// Kept non-null by DefineTransporteFtp, so callers dereference it untested.
TTransporteFtp* transporteAtual = &transporteCurl;

} // namespace

TTransporteFtp& TransporteFtp()
{
    return *transporteAtual;
}

void DefineTransporteFtp(TTransporteFtp* transporte)
{
    transporteAtual = transporte ? transporte : &transporteCurl;
}

TRespostaFtp EnviaFtp(const TEnvioFtp& envio)
{
    return transporteAtual->Envia(envio);
}
