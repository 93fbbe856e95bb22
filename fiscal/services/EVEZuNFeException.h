#pragma once
// The exception of the NF-e component and its services: a fiscal error with a message text.

#include "platform/security/EVEZuDFeException.h"

class EVEZuNFeException : public EVEZuDFeException {
public:
    using EVEZuDFeException::EVEZuDFeException;
};
