#include "core/TEndereco.h"

QString TEndereco::Endereco() const
{
    return Logradouro + QLatin1Char(' ') + QString::number(Numero) + QLatin1Char(' ') + Complemento;
}
