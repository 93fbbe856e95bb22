#pragma once
// Small pieces shared by the group writers of TNFeW (their .cpp files only).

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TValorCampo.h"

#include <QString>

#include <initializer_list>

namespace TNFeWRotinas {

// A fixed-point amount of the document model as a field value (exact, four decimals).
inline TValorCampo Dec(TCurrency valor)
{
    return TValorCampo::Decimal(valor.Bruto(), 4);
}

// True when at least one of the amounts is strictly above zero (negative amounts count as absent).
inline bool Algum(std::initializer_list<TCurrency> valores)
{
    for (const TCurrency v : valores)
        if (v > TCurrency())
            return true;
    return false;
}

inline QString Latin(const char* texto)
{
    return QString::fromLatin1(texto);
}

inline const QString kInvalido = QStringLiteral("Conteúdo inválido");
inline const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
inline const QString kTamanhoMaior = QStringLiteral("Tamanho maior que o máximo permitido");
inline const QString kNumeroItem = QStringLiteral("Numero do item");

} // namespace TNFeWRotinas
