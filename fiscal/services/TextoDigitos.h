#pragma once
// Small text routines of the fiscal validators: digits-only test, left fill to a width, a digit
// by position. (The digits of a text: VEZuValidador::Digitos.)

#include <QString>

// True when the text is not empty and holds only the characters 0-9.
inline bool SomenteDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The text filled on the left with the character up to the width; a longer text keeps its
// leftmost characters, as many as the width.
inline QString PreencheEsquerda(const QString& texto, int largura, QChar caractere = u'0')
{
    if (texto.size() >= largura)
        return texto.left(largura);
    return QString(largura - texto.size(), caractere) + texto;
}

// Value of the digit at the 1-based position of a text of digits.
inline int DigitoEm(const QString& digitos, int posicao) { return digitos.at(posicao - 1).unicode() - u'0'; }
