#pragma once
// A receipt printer for tests: the component on the Epson dialect, on a recording port "COM1",
// with its own terminal home and clock, collecting the component's log lines.

#include "printing/TVEZuPosPrinter.h"

#include "tests/support/TPastaTesteTerminal.h"
#include "tests/support/TPortaGravadora.h"
#include "tests/support/TRelogioTeste.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class TImpressoraTeste {
public:
    explicit TImpressoraTeste(TVEZuPosPrinterModelo modelo = ppEscPosEpson);

    // The tag text as the dialect's bytes, without port or initialisation.
    QByteArray Traduz(const QByteArray& tags);
    // Bytes written to the port so far.
    QByteArray Escrito() const { return portas.Escrito(QStringLiteral("COM1")); }

    TPastaTesteTerminal home;
    TRelogioTeste relogio;
    TFabricaPortaTeste portas;
    TVEZuPosPrinter impressora;
    QList<QByteArray> log;
};

// Bytes from hexadecimal text ("1B 40").
QByteArray Hex(const char* hexa);
// The text of the printer error that the action raised; empty when it raised none.
QString MensagemDe(const std::function<void()>& acao);
