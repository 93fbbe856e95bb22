#pragma once
// The BR Code of a Pix charge (the EMV merchant-presented QR text of the Brazilian central bank):
// fields of a two-digit id, a two-digit length and the value, the Pix account information under
// ids 26 to 51 (its GUI "br.gov.bcb.pix"), and last the CRC of the whole text (id 63, CRC-16/CCITT
// with polynomial 1021h and initial value FFFFh, in four upper-case hexadecimal digits). The
// terminal checks every BR Code a provider gives it before the customer sees it, and can make one.

#include <QString>

// The CRC-16/CCITT-FALSE of the bytes ("123456789" gives 29B1h).
quint16 Crc16BrCode(const QByteArray& dados);

// What the terminal reads of a BR Code.
struct TBrCode {
    QString Chave; // the Pix key (26.01) or, for a dynamic charge, its location (26.25)
    QString Nome; // merchant name (59)
    QString Cidade; // merchant city (60)
    QString Identificador; // the transaction id (62.05)
    double Valor = 0.0; // amount (54); 0 when the code has none
    bool TemValor = false;
};

// Reads and checks a BR Code: every field well formed up to the end, the payload format "01" first,
// a Pix account field, currency 986, country BR, a name and a city, an amount that is a number, and
// the CRC last and correct. False with the reason in `erro` otherwise.
bool LeBrCode(const QString& texto, TBrCode& brCode, QString* erro = nullptr);
// The text of a merchant field (name 25, city 15) as the code's character set allows it: the
// printable ASCII characters, accents and typographic signs transliterated ("São" "Sao", "Nº" "No",
// "–" "-", "€" "EUR"), anything else left out, blanks run together, at most `tamanho` characters.
QString TextoBrCode(const QString& texto, int tamanho);
// The static BR Code of the fields, with the amount when `TemValor`; the name and city through
// TextoBrCode, the identifier its letters and digits (25 at most, "***" when none); the CRC
// computed. Empty when no valid code can be made of them: no key or one of more than 77 characters
// or outside printable ASCII, no name or city left, an amount not above 0 or of more than 13
// characters.
QString MontaBrCode(const TBrCode& brCode);
