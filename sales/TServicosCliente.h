#pragma once
// The customer-facing areas of the sales screen: the serial customer terminal, the messaging
// interaction with the customer (its QR code on the customer display, the sale it follows and the
// consumer it identified). The services in use by default are those of a store without them:
// every call does nothing (the closing's calls are logged as not available). A store's own
// services (or a test) are put in their place with DefineServicosCliente.

#include <QString>

class TServicosCliente {
public:
    virtual ~TServicosCliente() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // A command to the serial customer terminal (TDMDados.EnviaComandoLM); it may raise.
    virtual void EnviaComandoLM(const QString& comando);
    // The messaging interaction of the till made at its start (CriaInteracao).
    virtual void CriaInteracao();
    // The interaction follows the new receipt (TDMDados.IniciaInteracao).
    virtual void IniciaInteracao(int cupom);
    // The QR code of the messaging link for the sale on the customer display (ExibeQrCode).
    virtual void ExibeQrCode(int cupom);
    // The consumer that the messaging service identified for the sale (TDMDados.VerificaRestIdentificacao).
    virtual void VerificaRestIdentificacao(int cupom);
};

// The services in use.
TServicosCliente& ServicosCliente();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosCliente(TServicosCliente* servicos);
