#pragma once
// What every transfer of the network layer shares, whatever its protocol: the TLS settings and the
// run of one prepared curl handle on the multi interface while pending window events are processed.
// Only the layer's own sources include this header.

#include "platform/net/ErroTransporte.h"

#include <curl/curl.h>

#include <QString>

#include <memory>

struct TOpcoesTls;

struct TResultadoCurl {
    CURLcode Codigo = CURLE_OK;
    TErroTransporte Erro = TErroTransporte::Nenhum;
    QString TextoErro; // TextoErroTransporte() with curl's own detail
};

struct TLiberaUrlCurl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using TUrlCurl = std::unique_ptr<CURLU, TLiberaUrlCurl>;

// The address as curl reads it, for the checks and for the transfer itself (CURLOPT_CURLU), so
// that what was checked is what is sent: "http:/host" is plain http, an address without a scheme is
// https. Null when curl refuses the address.
TUrlCurl LeUrlCurl(const QString& endereco);
// One part of a read address (the scheme in lower case, the host, ...); empty when it has none.
QString ParteUrlCurl(const TUrlCurl& url, CURLUPart parte);

// Makes curl ready for use (once per process).
void IniciaCurl();
// Server verification always on, the CA bundle, the TLS version and the client certificate of
// `opcoes`.
void AplicaOpcoesTls(CURL* curl, const TOpcoesTls& opcoes);
// The connections, TLS sessions and name lookups that the handles of persistent requests share for
// the life of the process.
CURLSH* CompartilhamentoConexoes();
// Runs the transfer to its end. `tempoLimiteLeitura` (ms, 0 none) ends it when no byte moves for
// that long; the connect time-out is the caller's option of the handle. `tamanhoEnvio` is the size
// of the body the request sends when known (-1 otherwise): the program's events wait while it is
// going out.
TResultadoCurl ExecutaCurl(CURL* curl, int tempoLimiteLeitura, qint64 tamanhoEnvio = -1);
// The failure of a curl result code.
TErroTransporte ErroDeCodigoCurl(CURLcode codigo);
