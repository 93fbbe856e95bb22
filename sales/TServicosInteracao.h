#pragma once
// The messaging interaction's own window on the till: the customer display that the interaction
// makes at the till's start, and the QR code of the messaging link for the sale shown there. The
// services in use by default are those of a store without them: nothing is made or shown (the
// closing's call is logged as not available). A store's own services (or a test) are put in their
// place with DefineServicosInteracao.

class TServicosInteracao {
public:
    virtual ~TServicosInteracao() = default;
    // False: the services in use are those of a store without them.
    virtual bool Ativo() const;
    // The messaging interaction of the till made at its start (CriaInteracao).
    virtual void CriaInteracao();
    // The QR code of the messaging link for the sale on the customer display (ExibeQrCode).
    virtual void ExibeQrCode(int cupom);
};

// The services in use.
TServicosInteracao& ServicosInteracao();
// Puts services in use (nullptr: the default ones); the caller keeps ownership.
void DefineServicosInteracao(TServicosInteracao* servicos);
