#pragma once
// Shared checks of the code-table tests.

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

namespace ConversaoTeste {

inline std::string Txt(const QString& s)
{
    return s.toStdString();
}

template <typename E> struct TPar {
    E Valor;
    const char* Codigo;
};

// Each pair converts both ways, the code is also read in the other letter case, and a text without entry
// gives the failure value with the flag false.
template <typename E>
void ConfereTabela(QString (*toStr)(E), E (*strTo)(bool&, const QString&), std::initializer_list<TPar<E>> pares,
    E falha, const QString& semEntrada = QStringLiteral("#"))
{
    for (const TPar<E>& p : pares) {
        const QString codigo = QString::fromUtf8(p.Codigo);
        SCOPED_TRACE("code \"" + Txt(codigo) + "\"");
        EXPECT_EQ(Txt(toStr(p.Valor)), p.Codigo);
        for (const QString& lido : { codigo, codigo.toLower(), codigo.toUpper() }) {
            bool ok = false;
            EXPECT_EQ(strTo(ok, lido), p.Valor);
            EXPECT_TRUE(ok);
        }
    }
    bool ok = true;
    EXPECT_EQ(strTo(ok, semEntrada), falha);
    EXPECT_FALSE(ok);
}

// A StrTo call with its flag, for one-line expectations.
template <typename E> struct TLido {
    E Valor;
    bool Ok;
    bool operator==(const TLido&) const = default;
};

template <typename E> void PrintTo(const TLido<E>& l, std::ostream* os)
{
    *os << "ordinal " << static_cast<int>(l.Valor) << (l.Ok ? " ok" : " not ok");
}

// The flag must be set whatever it held before the call.
template <typename E> TLido<E> Le(E (*strTo)(bool&, const QString&), const QString& s)
{
    bool ok = true;
    bool outro = false;
    const E valor = strTo(ok, s);
    EXPECT_EQ(strTo(outro, s), valor);
    EXPECT_EQ(ok, outro) << "the flag is always set";
    return { valor, ok };
}

} // namespace ConversaoTeste
