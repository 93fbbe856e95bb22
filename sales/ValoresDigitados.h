#pragma once
// Amounts as the operator types and sees them on the sale's fields and dialogs.

#include <QString>

// The number typed in a field: "," or "." as the decimal separator, blanks, "R$" and "%" ignored;
// 0 when the text is no number.
double ValorDigitado(const QString& texto);
// True when the text holds a number as ValorDigitado reads it.
bool EhValorDigitado(const QString& texto);
// The currency format of the screen: "R$ 1.234,50", "-R$ 0,50".
QString MoedaTela(double valor);
// The amount with two decimals as the fields show it while they are typed in: "1234,50".
QString ValorCampo(double valor);
// The key of a numeric field: "," and "." become the terminal's decimal separator; other keys
// come back unchanged.
QString TeclaDecimal(const QString& tecla);
