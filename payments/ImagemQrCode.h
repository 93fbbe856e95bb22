#pragma once
// The QR code of a text drawn on the terminal, as the Pix and prepaid windows show it.

#include <QImage>
#include <QString>

// Black modules of `modulo` pixels on white, with a quiet zone of four modules; a null image when
// the text does not fit a QR code.
QImage ImagemQrCode(const QString& texto, int modulo);
