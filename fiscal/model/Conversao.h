#pragma once
// The code-conversion mechanism under every coded field of the fiscal layouts.
//
// A code table is two parallel constant arrays of the same length, read together entry by entry: the code
// texts and the values of one enumeration. Its order decides the result:
// - TextoParaEnumerado: the value of the LAST entry whose code equals the text ignoring letter case (nothing
//   trimmed, no accents folded; the empty text equals only an empty code), with ok true; without a match,
//   the value of the table's FIRST entry, with ok false.
// - EnumeradoParaTexto: the code of the LAST entry that holds the value; the empty text when none does.
// - EnumeradoIndiceParaTexto: the text at the value's ordinal in a table of one text per value.
// Values outside an enumeration's named ones (the ordinal 255 of the not-informed fields) go through
// unchanged. Conversions never raise.

#include <QString>

#include <cstddef>

// True when s equals the UTF-8 code ignoring letter case.
bool CodigoIgualTexto(const QString& s, const char* codigo);

template <typename E, std::size_t N>
E TextoParaEnumerado(bool& ok, const QString& s, const char* const (&codigos)[N], const E (&valores)[N])
{
    static_assert(N > 0, "a code table has at least one entry");
    std::size_t achado = N;
    for (std::size_t i = 0; i < N; ++i)
        if (CodigoIgualTexto(s, codigos[i]))
            achado = i;
    ok = achado < N;
    return valores[ok ? achado : 0];
}

template <typename E, std::size_t N>
QString EnumeradoParaTexto(E valor, const char* const (&codigos)[N], const E (&valores)[N])
{
    const char* achado = nullptr;
    for (std::size_t i = 0; i < N; ++i)
        if (valores[i] == valor)
            achado = codigos[i];
    return achado ? QString::fromUtf8(achado) : QString();
}

// Callers pass values of the table's enumeration; any other ordinal gives the empty text.
template <typename E, std::size_t N> QString EnumeradoIndiceParaTexto(E valor, const char* const (&textos)[N])
{
    const auto indice = static_cast<std::size_t>(valor);
    return indice < N ? QString::fromUtf8(textos[indice]) : QString();
}
