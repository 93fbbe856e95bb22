#pragma once
// The cash drawer on its own port.

#include <QByteArray>
#include <QString>

// Opens the cash drawer of the settings (ParametrosSistema.PortaGaveta and ModeloGaveta):
// "ABREFINALIMPRESSAO" runs an empty job on the default printer, whose driver opens the drawer at
// the end of a job; a "COM" port receives the command of the drawer's brand at 9600 baud; any other
// port is left to the printer. Every failure shows "Problemas ao abrir a gaveta!"; never throws.
void AbreGaveta();
// The command that opens a drawer of that brand ("BEMATECH", "DARUMA", "EPSON", "ELGIN", in any
// case); empty for another brand.
QByteArray ComandoGaveta(const QString& modelo);
