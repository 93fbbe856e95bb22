#pragma once
// Short waits between the program's threads. Being woken by the system here can take longer than
// the wait itself, so a wait first watches its condition for a while, giving the processor up
// between looks, and only then sleeps.

#include <chrono>
#include <thread>

// Watches `pronto` for up to `prazo`; whether it became true.
template <typename Condicao> bool VigiaPor(std::chrono::microseconds prazo, Condicao pronto)
{
    const auto limite = std::chrono::steady_clock::now() + prazo;
    while (!pronto()) {
        if (std::chrono::steady_clock::now() >= limite)
            return false;
        std::this_thread::yield();
    }
    return true;
}
