#pragma once
// The HTTP transport of the program: one synchronous request at a time for its caller. While the
// request runs the pending window events are processed, so the windows stay painted and their
// timers run. Tests may put a transport of their own in its place.

#include <QString>

struct TRequisicaoHttp;
struct TRespostaHttp;

class TTransporteHttp {
public:
    virtual ~TTransporteHttp() = default;
    virtual TRespostaHttp Executa(const TRequisicaoHttp& requisicao) = 0;
};

// The transport in use: libcurl unless a test replaced it.
TTransporteHttp& TransporteHttp();
// Replaces the transport (nullptr puts libcurl back); the caller keeps ownership.
void DefineTransporteHttp(TTransporteHttp* transporte);

// TransporteHttp().Executa(requisicao); a request `SomenteHttps` to an address that is not https is
// refused here, before any transport sees it.
TRespostaHttp ExecutaHttp(const TRequisicaoHttp& requisicao);
// True for an address that curl reads as https: one written so, or one without a scheme (the
// transport's default). "http:/host", with one slash, is plain http.
bool EnderecoHttps(const QString& endereco);
// True when curl reads a scheme written in the address, whatever the number of slashes after it
// ("http:/host" is written http).
bool EnderecoComEsquema(const QString& endereco);
// Closes the connections that persistent requests keep open (TRequisicaoHttp::ConexaoPersistente),
// when no request is running: a server that goes away, the end of the program.
void EncerraConexoesPersistentes();
