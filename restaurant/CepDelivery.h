#pragma once
// The first address of a CEP by the postal-code lookup of the terminal's settings, for the delivery
// windows; false when the lookup is off, fails or finds nothing.

#include <QString>

struct TEnderecoEncontrado;

bool ConsultaCepDelivery(const QString& cep, TEnderecoEncontrado& endereco);
// The digits of a text.
QString DigitosDelivery(const QString& texto);
