#pragma once
// The seam through which the SSL adapter hands a SOAP envelope to the HTTPS client; the adapter
// only passes the values and takes the answer back. The client always verifies the server:
// against the system's roots and the CA certificates of `PacoteCA`; no request can ask it not to.

#include "platform/security/TiposSSL.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TCertificadoA1;

struct TRequisicaoHTTPS {
    QByteArray Dados; // the envelope, UTF-8
    QString URL;
    QString SoapAction; // empty: no action is sent
    QString MimeType; // empty: the client's SOAP 1.2 default
    QString AuthorizationHeader;
    bool ValidateReturnCode = true; // an HTTP error status counts as a failure
    int TimeOut = 5000; // milliseconds
    bool TimeOutPorThread = false;
    TSSLType SSLType = TSSLType::LT_TLSv1_2;
    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    QString PacoteCA; // PEM file of CA certificates trusted besides the system's roots (when it exists)
    const TCertificadoA1* Certificado = nullptr; // client certificate, in memory; none when null
};

struct TRespostaHTTPS {
    QByteArray Corpo;
    int HTTPResultCode = 0;
    int InternalErrorCode = 0; // 0 when the transfer itself worked
    QString Erro; // empty on success
};

class TTransporteHTTPS {
public:
    virtual ~TTransporteHTTPS() = default;
    virtual TRespostaHTTPS Enviar(const TRequisicaoHTTPS& requisicao) = 0;
};

// The transport every new adapter starts with: the one registered, else the libcurl client of
// TTransporteSoapHttps. Registering none (nullptr) puts that client back.
void RegistraTransporteHTTPS(std::shared_ptr<TTransporteHTTPS> transporte);
std::shared_ptr<TTransporteHTTPS> TransporteHTTPSRegistrado();
