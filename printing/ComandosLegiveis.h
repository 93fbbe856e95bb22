#pragma once
// Printer bytes in the readable form of the printer log: the usual control bytes by name
// ("[ESC]", "[LF]", ...), printable ASCII as it is and every other byte as its decimal value in
// square brackets.

#include <QByteArray>

QByteArray ComandosLegiveis(const QByteArray& bytes);
