#pragma once
// What the SAT component's tests share: the message of the SAT error a call raises.

#include "sat/EVEZuSATErro.h"

#include <QString>

#include <functional>

// Empty when the call raises nothing.
inline QString ErroSat(const std::function<void()>& chamada)
{
    try {
        chamada();
    } catch (const EVEZuSATErro& e) {
        return e.Mensagem();
    }
    return QString();
}
