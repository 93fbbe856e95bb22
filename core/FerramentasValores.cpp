#include "core/FerramentasValores.h"

#include "platform/os/FormatoRegional.h"

#include <cmath>
#include <cstdint>

namespace {

// The decimal digits of |valor| as the program writes numbers (15 significant digits): the
// integer part and the decimals, without trailing zeros. The text form, for the values outside the
// range that CentavosExatos works out.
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

constexpr std::uint64_t Potencia10(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// a x 10^casas rounded half up to an integer, worked out exactly from the binary value of a (a > 0,
// 0 <= casas <= 17, the result below 10^16): the decimal digits the program writes for it.
std::uint64_t EscalaExata(double a, int casas)
{
    int expoente = 0;
    const double fracao = std::frexp(a, &expoente); // a = fracao x 2^expoente, 0.5 <= fracao < 1
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fracao, 53)); // exact: 53 bits
    unsigned __int128 x = mantissa; // a x 10^casas = x x 2^s
    for (int i = 0; i < casas; ++i)
        x *= 5;
    const int s = expoente - 53 + casas;
    if (s >= 0)
        return static_cast<std::uint64_t>(x << s);
    const int deslocamento = -s;
    if (deslocamento >= 127)
        return 0;
    const unsigned __int128 um = 1;
    const auto inteiro = static_cast<std::uint64_t>(x >> deslocamento);
    const unsigned __int128 resto = x & ((um << deslocamento) - 1);
    return resto >= (um << (deslocamento - 1)) ? inteiro + 1 : inteiro;
}

// Whether |valor| has more than 2 decimals as the program writes it, and then its whole cents and
// what lies beyond them as a fraction of one cent. Worked out with integers from the value's 15
// significant digits for amounts from 0.001 to 10^13 (a zero has no decimals; below 0.001 there are
// no whole cents and less than a tenth of one beyond them); the text of the number otherwise.
bool CentavosDoValor(double valor, qint64& centavos, double& resto)
{
    const double a = std::fabs(valor);
    if (a == 0.0)
        return false;
    if (a >= 1e-3 && a < 1e13) {
        int casas = 14 - static_cast<int>(std::floor(std::log10(a)));
        std::uint64_t digitos = EscalaExata(a, casas);
        if (digitos >= Potencia10(15))
            digitos = EscalaExata(a, --casas);
        else if (digitos < Potencia10(14))
            digitos = EscalaExata(a, ++casas);
        while (casas > 0 && digitos % 10 == 0) {
            digitos /= 10;
            --casas;
        }
        if (casas <= 2)
            return false;
        const std::uint64_t escala = Potencia10(casas - 2);
        centavos = static_cast<qint64>(digitos / escala);
        resto = static_cast<double>(digitos % escala) / static_cast<double>(escala);
        return true;
    }
    if (a >= 1e-19 && a < 1e-3) {
        centavos = 0;
        resto = a * 100;
        return true;
    }
    const TDigitos d = Digitos(valor);
    if (d.Decimais.size() <= 2)
        return false;
    const QString decimais = d.Decimais.leftJustified(2, QLatin1Char('0'));
    centavos = d.Inteiro.toLongLong() * 100 + decimais.left(2).toLongLong();
    const QString alem = decimais.mid(2);
    resto = alem.isEmpty() ? 0.0 : (QStringLiteral("0.") + alem).toDouble();
    return true;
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
    qint64 centavos = 0;
    double resto = 0.0;
    if (!CentavosDoValor(valor, centavos, resto))
        return valor;
    if (resto >= 0.5)
        ++centavos;
    return ComSinal(valor, centavos);
}

double ArredondaValor(int arredonda, double valor)
{
    qint64 centavos = 0;
    double resto = 0.0;
    if (!CentavosDoValor(valor, centavos, resto))
        return valor;
    if (arredonda != 0) {
        // 0.00001 of the amount is 0.001 of a cent.
        const bool empate = std::fabs(resto - 0.5) < 0.001;
        if (empate ? (centavos % 2 != 0) : resto > 0.5)
            ++centavos;
    }
    return ComSinal(valor, centavos);
}

namespace {

// Below this many ten-thousandths, the 15 digits the formatting reads of an amount are its own
// digits: the amount rounds with integers to what the formatted and read-back text gives.
constexpr double kDecimosMilesimosExatos = 1e15;

} // namespace

double MoedaParaValor(double valor)
{
    const double decimos = std::nearbyint(valor * 10000.0);
    if (!(std::fabs(decimos) < kDecimosMilesimosExatos))
        return StrToFloatDef(FormatFloat(QStringLiteral("0.000"), decimos / 10000.0), 0.0);
    // Half away from zero at the third decimal, as the formatting rounds.
    const auto d = static_cast<std::int64_t>(decimos);
    const std::int64_t milesimos = d < 0 ? -((-d + 5) / 10) : (d + 5) / 10;
    return static_cast<double>(milesimos) / 1000.0;
}

double MoedaParaValor5(double valor)
{
    const double decimos = std::nearbyint(valor * 10000.0);
    if (!(std::fabs(decimos) < kDecimosMilesimosExatos))
        return StrToFloatDef(FormatFloat(QStringLiteral("0.00000"), decimos / 10000.0), 0.0);
    // Five decimals keep the four of the amount; a zero reads back without its sign.
    const auto d = static_cast<std::int64_t>(decimos);
    return static_cast<double>(d) / 10000.0;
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
