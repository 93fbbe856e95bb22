/*
 * Rounds and prints amounts on the integer of ten-thousandths alone; Texto rounds through
 * Arredondado before it cuts digits.
 */
#include "fiscal/model/TCurrency.h"

#include <cmath>
#include <cstdlib>

TCurrency::TCurrency(double valor)
    : bruto_(std::llround(valor * static_cast<double>(Escala)))
{
}

TCurrency TCurrency::Arredondado(int casas) const
{
    if (casas >= 4)
        return *this;
    std::int64_t passo = 1;
    for (int i = casas < 0 ? 0 : casas; i < 4; ++i)
        passo *= 10;
    // For 1.005 with 2 decimals, passo is 100 and (10050 + 50) / 100 * 100 gives 10100.
    const std::int64_t magnitude = (std::llabs(bruto_) + passo / 2) / passo * passo;
    return DeBruto(bruto_ < 0 ? -magnitude : magnitude);
}

QString TCurrency::Texto(int casas, QChar separador) const
{
    if (casas < 0)
        casas = 0;
    if (casas > 4)
        casas = 4;
    const std::int64_t arredondado = Arredondado(casas).bruto_;
    const std::int64_t magnitude = std::llabs(arredondado);
    QString texto = QString::number(magnitude / Escala);
    if (casas > 0) {
        // Padding keeps leading zeros: 500 becomes "0500", then "05".
        const QString fracao = QStringLiteral("%1").arg(magnitude % Escala, 4, 10, QChar(u'0')).left(casas);
        texto += separador + fracao;
    }
    // The rounded value decides the sign, so -0.004 prints "0.00".
    return arredondado < 0 ? u'-' + texto : texto;
}
