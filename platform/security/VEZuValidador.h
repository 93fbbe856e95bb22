#pragma once
// Check digits of the Brazilian taxpayer numbers. Each routine returns an empty text for a valid
// number and the reason otherwise. The usual punctuation (points, hyphen, slash, blanks) is
// ignored; any other character makes the number invalid.

#include <QString>

namespace VEZuValidador {

QString ValidarCNPJ(const QString& numero);
QString ValidarCPF(const QString& numero);

// The decimal digits 0-9 of a text, in order.
QString Digitos(const QString& texto);

} // namespace VEZuValidador
