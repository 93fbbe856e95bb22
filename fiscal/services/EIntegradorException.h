#pragma once
// An error of the fiscal Integrador: no method, no answer, an answer that is an error.

#include "platform/security/EVEZuException.h"

class EIntegradorException : public EVEZuException {
public:
    using EVEZuException::EVEZuException;
};
