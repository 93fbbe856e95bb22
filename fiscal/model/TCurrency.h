#pragma once
// The fixed-point value of the fiscal document model (amounts, quantities and most rates): a 64-bit
// integer counting ten-thousandths, so 1.2345 is held exactly as 12345. Sums and differences are
// exact; a double is taken to the nearest ten-thousandth (halves away from zero); texts are made
// from the exact decimal, never through a double.

#include <QString>

#include <compare>
#include <cstdint>

class TCurrency {
public:
    static constexpr std::int64_t Escala = 10000;

    constexpr TCurrency() = default;
    // Implicit, so that model fields take plain numbers: Prod.qCom = 2.5.
    TCurrency(double valor); // NOLINT(google-explicit-constructor)
    constexpr TCurrency(int valor)
        : bruto_(static_cast<std::int64_t>(valor) * Escala)
    {
    } // NOLINT

    static constexpr TCurrency DeBruto(std::int64_t bruto)
    {
        TCurrency c;
        c.bruto_ = bruto;
        return c;
    }
    // The ten-thousandths.
    constexpr std::int64_t Bruto() const { return bruto_; }
    double ParaDouble() const { return static_cast<double>(bruto_) / Escala; }
    constexpr bool EhZero() const { return bruto_ == 0; }

    // The value rounded to `casas` decimals (0 to 4), halves away from zero.
    TCurrency Arredondado(int casas) const;
    // The value with `casas` decimals (0 to 4) and a decimal point, halves away from zero: 1.005 with
    // 2 decimals gives "1.01".
    QString Texto(int casas, QChar separador = u'.') const;

    constexpr TCurrency operator-() const { return DeBruto(-bruto_); }
    constexpr TCurrency& operator+=(TCurrency outro)
    {
        bruto_ += outro.bruto_;
        return *this;
    }
    constexpr TCurrency& operator-=(TCurrency outro)
    {
        bruto_ -= outro.bruto_;
        return *this;
    }
    friend constexpr TCurrency operator+(TCurrency a, TCurrency b) { return a += b; }
    friend constexpr TCurrency operator-(TCurrency a, TCurrency b) { return a -= b; }
    friend constexpr bool operator==(TCurrency a, TCurrency b) { return a.bruto_ == b.bruto_; }
    friend constexpr std::strong_ordering operator<=>(TCurrency a, TCurrency b) { return a.bruto_ <=> b.bruto_; }

private:
    std::int64_t bruto_ = 0;
};
