#pragma once
// Reading and writing the values of the fiscal configuration file: Booleans are written "0" or "1"
// and read as integers (non-zero is true); a key that is missing, or holds no number, leaves the
// current value; an enumeration keeps its current value for a number it has no value for.

#include "platform/os/TIniFile.h"

#include <QString>

inline void GravaBoolIni(TIniFile& ini, const QString& secao, const QString& chave, bool valor)
{
    ini.WriteInteger(secao, chave, valor ? 1 : 0);
}

inline bool LeBoolIni(const TIniFile& ini, const QString& secao, const QString& chave, bool atual)
{
    return ini.ReadInteger(secao, chave, atual ? 1 : 0) != 0;
}

template <typename TEnum> void GravaEnumIni(TIniFile& ini, const QString& secao, const QString& chave, TEnum valor)
{
    ini.WriteInteger(secao, chave, static_cast<int>(valor));
}

// `ultimo` is the enumeration's last value.
template <typename TEnum>
TEnum LeEnumIni(const TIniFile& ini, const QString& secao, const QString& chave, TEnum atual, TEnum ultimo)
{
    const int numero = ini.ReadInteger(secao, chave, static_cast<int>(atual));
    if (numero < 0 || numero > static_cast<int>(ultimo))
        return atual;
    return static_cast<TEnum>(numero);
}
