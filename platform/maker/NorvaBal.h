#pragma once
// The maker's scale library: the weight of the serial scale of the till, the unit price sent to it
// first when the till asks for it, and the release of the scale.
//
// The scale is opened at the first call after a release, with the settings of [BALANCA] in
// Norva.ini as the settings form writes them: Porta holds the digits of the port name ("3" for
// COM3, which is the device of [PORTAS] COM3 in the installation settings, /dev/ttyS2 by default,
// as for every serial device of the terminal), Velocidade the speed code (3 for 1200, 4 for 2400,
// 5 for 4800, 6 for 9600, 7 for 14400, 8 for 19200; 9600 when missing). The line is 8 data bits,
// no parity, 1 stop bit.
//
// The scale speaks the protocol of the usual checkout scales: the till asks for the weight with ENQ
// (05h), or with "W" when [BALANCA] ProtocoloW is "Sim"; a scale that sends by itself ([BALANCA]
// ENQ "Nao") is not asked. The scale answers STX (02h), the weight in grams, ETX (03h) (a scale
// without STX ends its answer with CR); an unstable weight comes as letters ("IIIII"). A unit
// price goes as STX, the price in cents in six digits, ETX.
//
// Tests put a scale of their own in place of the serial one.

#include <QString>

#include <memory>

class TBalanca {
public:
    virtual ~TBalanca() = default;
    // The weight in grams as the scale wrote it, at most 255 characters; empty when it gave none.
    virtual QString LeBalanca() = 0;
    virtual void EnviaPcoBal(double preco) = 0;
    // Releases the scale; the next call opens it again with the settings of that moment.
    virtual void FinalizaBalanca() = 0;
};

QString LeBalanca();
void EnviaPcoBal(double preco);
void FinalizaBalanca();

// Replaces the scale (nullptr puts the serial scale back); the caller keeps ownership.
void DefineBalanca(TBalanca* balanca);
// A serial scale of its own, waiting at most `tempoLimiteMs` for each answer.
std::unique_ptr<TBalanca> CriaBalancaSerial(int tempoLimiteMs = 1000);
