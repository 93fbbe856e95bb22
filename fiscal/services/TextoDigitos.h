#pragma once
// Small text routines of the fiscal validators: left fill to a width and a digit by position.
// (The digits of a text: VEZuValidador::Digitos; a text of digits only: TextoNumerico.)

#include <QString>

// The text filled on the left with the character up to the width; a longer text keeps its
// leftmost characters, as many as the width.
inline QString PreencheEsquerda(const QString& texto, int largura, QChar caractere = u'0')
{
    if (texto.size() >= largura)
        return texto.left(largura);
    return QString(largura - texto.size(), caractere) + texto;
}

// Value of the digit at the 1-based position of a text of digits.
inline int DigitoEm(const QString& digitos, int posicao)
{
    return digitos.at(posicao - 1).unicode() - u'0';
}
