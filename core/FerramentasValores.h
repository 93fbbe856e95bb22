#pragma once
// Amounts: the two rounding rules of the program, currency conversions, comparisons and the
// fixed-width texts of receipts and reports.

#include <QString>

// When the number has more than 2 decimals, rounds it to 2 decimals, halves away from zero;
// otherwise returns it unchanged.
double ArredondaSimples(double valor);
// The rounding of amounts of items, discounts and totals. A number with at most 2 decimals comes
// back unchanged; otherwise a flag other than 0 rounds it to 2 decimals by ABNT NBR 5891 (a tie
// within 0.00001 goes to the even cent) and 0 truncates it to 2 decimals. The sign is kept.
double ArredondaValor(int arredonda, double valor);
// The same rounding with its arguments the other way round.
inline double Arredonda2(double valor, int arredonda)
{
    return ArredondaValor(arredonda, valor);
}
// The value as a currency amount (4 decimals) read back through its text with 3 decimals (halves
// away from zero): rounded to 3 decimals.
double MoedaParaValor(double valor);
// The same with 5 decimals: the currency amount itself.
double MoedaParaValor5(double valor);
// The number minus its integer part (the sign kept).
double ParteDecimal(double valor);
// True when the two numbers differ by 0.01 or more.
bool ValorDiferente(double a, double b);

// "#0.00" with blanks on the left up to the width.
QString FormataValor(int largura, double valor);
// "R$#0.00" with blanks on the left up to the width.
QString FormataMoeda(int largura, double valor);
// The integer with blanks on the right up to the width.
QString FormataInteiro(int valor, int largura);
