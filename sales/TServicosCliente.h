#pragma once
// The customer-facing areas of the sales screen: the serial customer terminal and the messaging
// interaction with the customer (the sale it follows and the consumer it identified; its window on
// the till is TServicosInteracao). The services in use by default are those of a store without them:
// every call does nothing (the closing's calls are logged as not available). A store's own
// services (or a test) are put in their place with DefineServicosCliente.

#include <QString>

class TServicosCliente {
public:
    virtual ~TServicosCliente() = default;

    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;

    // A command to the serial customer terminal (TDMVendas.EnviaComandoLM); it may raise.
    virtual void EnviaComandoLM(const QString& comando);
    // The interaction follows the new receipt (TDMVendas.IniciaInteracao).
    virtual void IniciaInteracao(int cupom);
    // The consumer that the messaging service identified for the sale (TDMVendas.VerificaRestIdentificacao).
    virtual void VerificaRestIdentificacao(int cupom);
};

// The services in use.
TServicosCliente& ServicosCliente();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosCliente(TServicosCliente* servicos);
