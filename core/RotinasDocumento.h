#pragma once
// Check digits of barcodes (GTIN, UPC-E), the mod-11 digit of the fiscal access key and the checks
// of the Brazilian tax numbers (CPF, CNPJ numeric and alphanumeric).

#include <QString>

// The digits followed by their GTIN check digit (weights 3, 1, 3, ... from the last digit; GS1
// mod 10). An empty text gives "0"; a non-digit throws TErroConversao.
QString DigitoGtin(const QString& digitos);
// False when the first three digits of the code form a prefix that GS1 leaves unassigned, or when
// the code has no digit at all; True otherwise.
bool PrefixoGtinAtribuido(const QString& codigo);
// The UPC-A (12 characters) of an eight-character UPC-E, by the GS1 rule chosen by its seventh
// character: 0-2 (manufacturer ends in it, "0000", three product digits), 3 (four zeros and the
// last two product digits), 4 (five zeros and the last digit) and 5-9 (four zeros and that digit).
QString ExpandeUpcE(const QString& upcE);
// True when the code has 8 characters, begins with "0" and the check digit of its UPC-A expansion is
// its last character. A non-digit among the first seven characters throws TErroConversao.
bool ValidaUpcE(const QString& codigo);
// The mod-11 digit of the digits of the text: weights 2 to 9 from the last digit, 11 - (sum mod 11),
// 0 when that is 10 or 11.
int Modulo11(const QString& texto);

// The first 11 characters are digits, not all the same, and the two CPF check digits match.
bool ValidaCpf(const QString& texto);
// The first 14 characters are a CNPJ: twelve characters 0-9 or A-Z (valued as their code - 48), not
// all the same, and two check digits that match.
bool ValidaCnpj(const QString& texto);
// False under 11 characters, a CPF for exactly 11, a CNPJ (its first 14 characters) from 12 on.
bool ValidaCpfCnpj(const QString& texto);
