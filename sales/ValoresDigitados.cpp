/*
 * Converts typed sale amounts to numbers and formats numbers for the screen. Both readers clean
 * the text through the same helper, so the check and the conversion judge the same characters.
 */
#include "sales/ValoresDigitados.h"

#include "core/RotinasTexto.h"
#include "platform/os/FormatoRegional.h"

namespace {

QString Limpo(const QString& texto)
{
    QString limpo = texto;
    limpo.remove(QStringLiteral("R$")).remove(QLatin1Char('%')).remove(QLatin1Char(' '));
    // A typed point is the decimal separator, as the fields turn it while typing.
    limpo.replace(QLatin1Char('.'), SeparadorDecimal());
    return limpo;
}

} // namespace

double ValorDigitado(const QString& texto)
{
    return StrToFloatDef(Limpo(texto), 0.0);
}

bool EhValorDigitado(const QString& texto)
{
    double valor = 0.0;
    return TryStrToFloat(Limpo(texto), valor);
}

QString MoedaTela(double valor)
{
    const QString texto = QStringLiteral("R$ ") + FormatFloat(QStringLiteral("#,##0.00"), qAbs(valor));
    // The sign depends on the rounded text as well as the value: -0.004 formats as "R$ 0,00" and
    // gets no minus, while -0.5 gives "-R$ 0,50".
    return valor < 0 && texto != QStringLiteral("R$ 0,00") ? QLatin1Char('-') + texto : texto;
}

QString ValorCampo(double valor)
{
    return FormatFloat(QStringLiteral("0.00"), valor);
}

QString TeclaDecimal(const QString& tecla)
{
    if (tecla == QStringLiteral(",") || tecla == QStringLiteral("."))
        return QString(SeparadorDecimal());
    return tecla;
}
