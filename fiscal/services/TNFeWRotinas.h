#pragma once
// Small pieces shared by the group writers of TNFeW (their .cpp files only).

#include "fiscal/model/TCurrency.h"
#include "fiscal/model/TValorCampo.h"

#include <QByteArray>
#include <QString>

#include <cstring>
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
// and kept, in a table by the literal's address; the characters are checked each time, so that a
// text at a reused address is made again. The reference holds until the next call on the same
// table: a call that needs two texts at once takes them from two tables.
template <int Tabela> const QString& LatinGuardado(const char* texto)
{
    struct TFeito {
        const char* endereco = nullptr;
        QByteArray bytes;
        QString texto;
    };
    thread_local TFeito feitos[2048];
    thread_local const QString nulo;
    if (!texto)
        return nulo;
    // Literals lie a few bytes apart: the address is mixed before it picks the slot.
    TFeito& feito = feitos[(reinterpret_cast<quintptr>(texto) * 0x9E3779B97F4A7C15ULL) >> 53];
    if (feito.endereco != texto || std::strcmp(feito.bytes.constData(), texto) != 0) {
        feito.endereco = texto;
        feito.bytes = QByteArray(texto);
        feito.texto = QString::fromLatin1(feito.bytes);
    }
    return feito.texto;
}

inline QString Latin(const char* texto)
{
    return LatinGuardado<0>(texto);
}

inline const QString kInvalido = QStringLiteral("Conteúdo inválido");
inline const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
inline const QString kTamanhoMaior = QStringLiteral("Tamanho maior que o máximo permitido");
inline const QString kNumeroItem = QStringLiteral("Numero do item");

} // namespace TNFeWRotinas
