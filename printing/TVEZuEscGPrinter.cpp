/*
 * Keeps Epson's command table and overwrites its beep once the base constructor has run.
 */
#include "printing/TVEZuEscGPrinter.h"

TVEZuEscGPrinter::TVEZuEscGPrinter(TVEZuPosPrinter* dono)
    : TVEZuEscPosEpson(dono)
{
    ModeloStr = QStringLiteral("EscGPrinter");
    Cmd.Beep = QByteArray("\x1B\x42\x01\x03", 4);
}
