/*
 * Translates byte by byte, trying the name table first, then printable ASCII, then the decimal
 * form. The bytes 1B 40 0A become "[ESC]@[LF]", and 07 becomes "[7]".
 */
#include "printing/ComandosLegiveis.h"

namespace {

// Null means the byte has no name here and the caller must choose another form.
const char* NomeControle(quint8 byte)
{
    switch (byte) {
    case 0x00:
        return "[NUL]";
    case 0x01:
        return "[SOH]";
    case 0x02:
        return "[STX]";
    case 0x03:
        return "[ETX]";
    case 0x05:
        return "[ENQ]";
    case 0x06:
        return "[ACK]";
    case 0x08:
        return "[BS]";
    case 0x09:
        return "[TAB]";
    case 0x0A:
        return "[LF]";
    case 0x0C:
        return "[FF]";
    case 0x0D:
        return "[CR]";
    case 0x11:
        return "[WAK]";
    case 0x15:
        return "[NAK]";
    case 0x1B:
        return "[ESC]";
    case 0x1C:
        return "[FS]";
    case 0x1D:
        return "[GS]";
    default:
        return nullptr;
    }
}

} // namespace

QByteArray ComandosLegiveis(const QByteArray& bytes)
{
    QByteArray legivel;
    legivel.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Char may be signed: without the cast, byte 0x80 would be printed as -128 instead of 128.
        const quint8 byte = static_cast<quint8>(c);
        if (const char* nome = NomeControle(byte))
            legivel += nome;
        else if (byte >= 0x20 && byte <= 0x7E)
            legivel += c;
        else
            legivel += '[' + QByteArray::number(byte) + ']';
    }
    return legivel;
}
