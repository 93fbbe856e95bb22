#pragma once
// Small pieces shared by the group writers of TNFeW (their .cpp files only).

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TValorCampo.h"

#include <QHash>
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

// The text of a tag or field id of the layout (the writers pass literals): made once per thread
// and shared after, checked against the characters each time.
inline QString Latin(const char* texto)
{
    thread_local QHash<const char*, QString> feitos;
    if (feitos.size() > 4096)
        feitos.clear();
    QString& feito = feitos[texto];
    if (feito.isNull() || feito != QLatin1StringView(texto))
        feito = QString::fromLatin1(texto);
    return feito;
}

inline const QString kInvalido = QStringLiteral("Conteúdo inválido");
inline const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
inline const QString kTamanhoMaior = QStringLiteral("Tamanho maior que o máximo permitido");
inline const QString kNumeroItem = QStringLiteral("Numero do item");

} // namespace TNFeWRotinas
