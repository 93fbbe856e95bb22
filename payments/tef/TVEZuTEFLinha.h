#pragma once
// One line of a TEF field file, "NNN-SSS = value": its field number, its sequence and its value.
// Setting the line splits it; a line without " = " has an empty value and both numbers 0.

#include "payments/tef/TVEZuInformacao.h"

#include <QString>

class TVEZuTEFLinha {
public:
    int Identificacao = 0; // field number
    int Sequencia = 0;
    TVEZuInformacao Informacao;

    // The text before the first " = "; without a stored line, the key of Identificacao and
    // Sequencia when Identificacao is not 0.
    QString Chave() const;
    // The stored line; without one, key + " = " + value when Identificacao is not 0.
    QString Linha() const;
    void SetLinha(const QString& linha);

private:
    QString linha_;
};
