#pragma once
// The card pinpad as the issuing window reaches it: a consumer document typed on the pinpad. The
// service in use by default is that of a terminal without the pinpad client: nothing is read. The
// payment area's service (or a test) is put in its place with DefineServicosPinpad.

#include <QString>

#include <functional>

class TServicosPinpad {
public:
    virtual ~TServicosPinpad() = default;

    // False: the service in use is that of a terminal without the pinpad client.
    virtual bool Ativo() const;
    // Reads a document of that kind ("F" CPF, "J" CNPJ, any other a mobile number) once the key
    // handler that asks has returned, and hands its digits (empty when nothing was read) to
    // `reacao` on the GUI thread. Not active: nothing is read and `reacao` is not called.
    virtual void CapturaAdiada(const QString& tipo, std::function<void(const QString&)> reacao);
    // Stops the pinpad client after a read.
    virtual void DesiniciaTefInterativo();
};

// The service in use.
TServicosPinpad& ServicosPinpad();
// Puts a service in use (nullptr: the default one); the caller keeps ownership.
void DefineServicosPinpad(TServicosPinpad* servicos);
