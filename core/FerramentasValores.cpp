#include "core/FerramentasValores.h"

#include "platform/os/FormatoRegional.h"

#include <cmath>

namespace {

// The decimal digits of |valor| as the program writes numbers (15 significant digits): the
// integer part and the decimals, without trailing zeros.
struct TDigitos {
    QString Inteiro;
    QString Decimais;
};

TDigitos Digitos(double valor)
{
    const QString texto = FormatFloat(QStringLiteral("0.####################"), std::fabs(valor));
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (virgula < 0)
        return { texto, QString() };
    return { texto.left(virgula), texto.mid(virgula + 1) };
}

// The whole cents of |valor| and what lies beyond them, as a fraction of one cent.
qint64 Centavos(const TDigitos& d, double& resto)
{
    const QString decimais = d.Decimais.leftJustified(2, QLatin1Char('0'));
    const qint64 centavos = d.Inteiro.toLongLong() * 100 + decimais.left(2).toLongLong();
    const QString alem = decimais.mid(2);
    resto = alem.isEmpty() ? 0.0 : (QStringLiteral("0.") + alem).toDouble();
    return centavos;
}

double ComSinal(double original, qint64 centavos)
{
    if (centavos == 0)
        return 0.0;
    const double absoluto = static_cast<double>(centavos) / 100.0;
    return std::signbit(original) ? -absoluto : absoluto;
}

QString Alinhado(const QString& texto, int largura, bool aDireita)
{
    return aDireita ? texto.rightJustified(largura, QLatin1Char(' ')) : texto.leftJustified(largura, QLatin1Char(' '));
}

} // namespace

double ArredondaSimples(double valor)
{
    const TDigitos d = Digitos(valor);
    if (d.Decimais.size() <= 2)
        return valor;
    double resto = 0.0;
    qint64 centavos = Centavos(d, resto);
    if (resto >= 0.5)
        ++centavos;
    return ComSinal(valor, centavos);
}

double ArredondaValor(int arredonda, double valor)
{
    const TDigitos d = Digitos(valor);
    if (d.Decimais.size() <= 2)
        return valor;
    double resto = 0.0;
    qint64 centavos = Centavos(d, resto);
    if (arredonda != 0) {
        // 0.00001 of the amount is 0.001 of a cent.
        const bool empate = std::fabs(resto - 0.5) < 0.001;
        if (empate ? (centavos % 2 != 0) : resto > 0.5)
            ++centavos;
    }
    return ComSinal(valor, centavos);
}

double MoedaParaValor(double valor)
{
    const double moeda = std::nearbyint(valor * 10000.0) / 10000.0;
    return StrToFloatDef(FormatFloat(QStringLiteral("0.000"), moeda), 0.0);
}

double MoedaParaValor5(double valor)
{
    const double moeda = std::nearbyint(valor * 10000.0) / 10000.0;
    return StrToFloatDef(FormatFloat(QStringLiteral("0.00000"), moeda), 0.0);
}

double ParteDecimal(double valor)
{
    return valor - std::trunc(valor);
}

bool ValorDiferente(double a, double b)
{
    // A difference of one cent computed in binary may come out a hair below 0.01.
    return std::fabs(a - b) >= 0.01 - 1e-9;
}

QString FormataValor(int largura, double valor)
{
    return Alinhado(FormatFloat(QStringLiteral("#0.00"), valor), largura, true);
}

QString FormataMoeda(int largura, double valor)
{
    return Alinhado(FormatFloat(QStringLiteral("R$#0.00"), valor), largura, true);
}

QString FormataInteiro(int valor, int largura)
{
    return Alinhado(QString::number(valor), largura, false);
}
