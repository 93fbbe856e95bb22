#pragma once
// The exception of the fiscal components and of the signing layer below them. The signing layer
// raises it (and its certificate variant) itself, so it lives here, under every fiscal library.

#include "platform/security/EVEZuException.h"

class EVEZuDFeException : public EVEZuException {
public:
    // Messages are Unicode text already: the message is kept as given.
    explicit EVEZuDFeException(const QString& mensagem)
        : EVEZuException(mensagem)
    {
    }
    // The form that stores the message unchanged; the number only tells the two apart.
    EVEZuDFeException(const QString& mensagem, int /*Dummy*/)
        : EVEZuException(mensagem)
    {
    }

    static EVEZuDFeException Create(const QString& mensagem) { return EVEZuDFeException(mensagem); }
    static EVEZuDFeException CreateDef(const QString& mensagem, int dummy)
    {
        return EVEZuDFeException(mensagem, dummy);
    }
};

// A certificate whose private key cannot be used for signing.
class EVEZuDFeExceptionNoPrivateKey : public EVEZuDFeException {
public:
    using EVEZuDFeException::EVEZuDFeException;
};
