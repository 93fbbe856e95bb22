#pragma once
// The steps of the closing of a sale, numbered in the order they run: 1 to 33 up to the fiscal
// document and the common end, 101 to 136 for the completion of an issued sale. The closing reports
// each step before it runs it; a test watches them and may raise at one of them (with an exception
// that no step catches) to stand for the program ending there.

#include <functional>

// The exception of a watcher that ends the closing: no step catches it.
struct TQuedaFechamento {
    int Etapa = 0;
};

void EtapaFechamento(int etapa);
// nullptr: nobody watches.
void DefineObservadorFechamento(std::function<void(int)> observador);
