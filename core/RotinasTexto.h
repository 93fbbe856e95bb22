#pragma once
// Small text routines: fixed-width text, key-value markers, character filters, accents and the
// decimal separator of the terminal's number format.

#include <QString>

// The first `largura` characters of the text, padded on the right with blanks to exactly that width.
QString CompletaEspacos(const QString& texto, int largura);
// "{" + key + ":" + value + "}".
QString MontaChaveValor(const QString& chave, const QString& valor);
// What follows the first "{key:" of the text up to the next "}"; empty when the marker or the "}"
// is missing.
QString LeChaveValor(const QString& chave, const QString& texto);

// The plain letter in place of each of the 28 accented Portuguese letters of the table; every other
// character stays.
QString RemoveAcentos(const QString& texto);
// Only 0-9, A-Z and a-z, in order.
QString SoAlfanumericos(const QString& texto);
// Only 0-9, in order.
QString SoNumeros(const QString& texto);
// Every double and single quote removed.
QString RemoveAspas(const QString& texto);
// True when the text holds "@" and "." and has more than 8 characters.
bool EmailValido(const QString& texto);

// The decimal separator of the terminal's regional settings (Brazilian: ",").
QChar SeparadorDecimal();
// The first "." turned into "," when the separator is ",", or the first "," into "." when it is ".".
QString AjustaSeparadorDecimal(const QString& texto);
// The number of a text in the terminal's number format (after AjustaSeparadorDecimal, blanks
// trimmed); throws TErroConversao when it is not a number.
double TextoParaValor(const QString& texto);
