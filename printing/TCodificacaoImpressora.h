#pragma once
// The text of a print in the printer's code page, and the last step of keeping data as text: the
// data's "<" (marked by the layout's escape) and every character that the code page itself turns
// into a "<" (a full-width or small "<", a single angle quote, an angle bracket, an arrow) come out,
// after the conversion, as the bytes the caller gives for a "<" of data; and no character that is
// not a control character in the text comes out as a control byte. Each character outside ASCII
// is converted once and kept, per code page, for the life of the object. One thread at a time.

#include "printing/PosPrinterTipos.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>

class TCodificacaoImpressora {
public:
    // `menorDado`: the bytes of a "<" that is text (tag text that prints it where the tags are
    // decoded, a plain "<" elsewhere).
    QByteArray Codifica(const QString& texto, TVEZuPosPaginaCodigo pagina, const QByteArray& menorDado);

private:
    struct TCaractere {
        QByteArray Bytes;
        bool Menor = false; // the bytes hold a "<"
    };
    const TCaractere& Caractere(char32_t c, TVEZuPosPaginaCodigo pagina);

    std::array<QHash<char32_t, TCaractere>, pc1252 + 1> caracteres_;
};
