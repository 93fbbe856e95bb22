#pragma once
// The printers and serial ports of the machine, as the settings form offers them.

#include <QStringList>

// Clears the list and adds the names of the installed (CUPS) printers; errors leave it empty.
void ListaImpressoras(QStringList& lista);
// Adds, without clearing the list, the device of every serial port of the machine ("/dev/ttyS0",
// "/dev/ttyUSB0", ...), the names that the device ports accept; nothing when there is none.
void ListaPortasSeriais(QStringList& lista);
