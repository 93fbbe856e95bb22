/*
 * Converts a value held in a variant to the text, integer, decimal, date, time or Boolean the
 * caller asks for. Decimals take one of two routes: EscaladoComCasas rounds scaled integers in
 * 64-bit arithmetic, fed directly or by DoubleComCasas from a double's digits, and what it
 * declines goes to Arredonda, which works on digit strings, or to FormatFloat for doubles. The
 * routes must agree in rounding and in dropping the sign of zero, since the size of the value
 * alone decides which one runs. Number conversions report failure by returning false; date and
 * time conversions throw std::invalid_argument.
 */
#include "fiscal/model/TValorCampo.h"

#include "fiscal/model/TextoFiscal.h"
#include "platform/os/FormatoRegional.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

// DataHora gives a null date-time for any moment on this day, even one with a time of day:
// "30/12/1899 10:00:00" comes back null.
const QDate kDataZero(1899, 12, 30);

// A decimal number as a sign and its digits around the point.
struct TNumeroDecimal {
    bool negativo = false;
    // Digits only, without sign; empty for a text such as ",5", which Arredonda reads as 0.
    QString inteiro;
    QString fracao;
};

// Reads an optional sign, digits and at most one "." or "," followed by digits.
bool LeNumero(const QString& texto, TNumeroDecimal& n)
{
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:[.,](\\d*))?$"));
    const auto m = re.match(texto.trimmed());
    // The pattern alone would accept an empty text, a lone sign or a lone separator, so at least
    // one digit is required. "12," and ",5" pass; "1.234,56" fails because only one separator is
    // allowed.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    n.negativo = m.captured(1) == QLatin1String("-");
    n.inteiro = m.captured(2);
    n.fracao = m.captured(3);
    return true;
}

TNumeroDecimal DeEscalado(qint64 escalado, int casas)
{
    TNumeroDecimal n;
    n.negativo = escalado < 0;
    // The sign is removed from the text rather than by negating the number, since the smallest
    // qint64 has no positive counterpart.
    QString digitos = QString::number(escalado).remove('-');
    if (casas > 0) {
        // Pads so that one digit is left before the point: 5 with 2 decimals becomes 005, split
        // into 0 and 05.
        if (digitos.size() <= casas)
            digitos.prepend(QString(casas - digitos.size() + 1, '0'));
        n.inteiro = digitos.left(digitos.size() - casas);
        n.fracao = digitos.right(casas);
    } else {
        n.inteiro = digitos;
    }
    return n;
}

// Rounds half away from zero to `casas` decimals, exactly on the digits.
QString Arredonda(const TNumeroDecimal& n, int casas)
{
    QString digitos = (n.inteiro.isEmpty() ? QStringLiteral("0") : n.inteiro);
    const qsizetype tamanhoInteiro = digitos.size();
    QString fracao = n.fracao;
    // The first dropped digit settles the rounding, because the digits are exact: 1.2349 to 2
    // decimals looks at the 4 and stays 1.23, while 1.235 goes up to 1.24.
    const bool sobe = fracao.size() > casas && fracao.at(casas) >= '5';
    fracao = fracao.left(casas).leftJustified(casas, '0');
    digitos += fracao;
    qsizetype pontoInteiro = tamanhoInteiro;
    if (sobe) {
        qsizetype i = digitos.size() - 1;
        // Carries through trailing nines. 9.995 to 2 decimals starts as 999, turns into 000 and
        // gets a leading 1; the point then moves one place right, giving 10.00.
        while (i >= 0 && digitos.at(i) == '9')
            digitos[i--] = '0';
        if (i >= 0)
            digitos[i] = QChar(digitos.at(i).unicode() + 1);
        else {
            digitos.prepend('1');
            ++pontoInteiro;
        }
    }
    QString inteiro = digitos.left(pontoInteiro);
    while (inteiro.size() > 1 && inteiro.startsWith('0'))
        inteiro.remove(0, 1);
    QString resultado = casas > 0 ? inteiro + '.' + digitos.mid(pontoInteiro) : inteiro;
    // Tested after rounding, so that -0.004 to 2 decimals gives 0.00 without a sign.
    bool zero = true;
    for (const QChar c : resultado)
        if (c != '0' && c != '.')
            zero = false;
    return n.negativo && !zero ? '-' + resultado : resultado;
}

QString ZeroComCasas(int casas)
{
    return casas > 0 ? QStringLiteral("0.") + QString(casas, '0') : QStringLiteral("0");
}

// The scaled integer `escalado` (with `origem` decimals) rounded half away from zero to `casas`
// decimals, as Arredonda gives it, worked out on the integer; false when it does not fit in 64 bits.
bool EscaladoComCasas(qint64 escalado, int origem, int casas, QString& texto)
{
    const quint64 potencias[] = { 1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
        100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL,
        100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL };
    constexpr int maiorPotencia = static_cast<int>(std::size(potencias)) - 1;
    // The difference between the two scales indexes the power table, which ends at 10^18. The cap
    // of 40 decimals keeps the output to 41 digits, a point and a sign, within the 64 characters
    // of the buffer.
    if (casas < 0 || origem < 0 || casas > 40 || std::abs(origem - casas) > maiorPotencia)
        return false;
    const bool negativo = escalado < 0;
    // Negated as unsigned, where the magnitude of the smallest qint64, 2^63, still fits; negating
    // it as signed would overflow.
    quint64 valor = negativo ? 0ULL - static_cast<quint64>(escalado) : static_cast<quint64>(escalado);
    if (origem > casas) {
        const quint64 divisor = potencias[origem - casas];
        const quint64 resto = valor % divisor;
        valor /= divisor;
        // The divisor is a power of ten from 10 up, so its half is exact. 12345 with 3 decimals
        // taken to 2 leaves 5 of 10 and gives 1235, that is 12.35. Working on the magnitude makes
        // negative halves round away from zero too.
        if (resto >= divisor / 2)
            ++valor;
    } else if (origem < casas) {
        const quint64 fator = potencias[casas - origem];
        // Checked by division before multiplying, because unsigned overflow would wrap silently;
        // on false, DecimalComCasas takes another route.
        if (valor > std::numeric_limits<quint64>::max() / fator)
            return false;
        valor *= fator;
    }
    char digitos[64];
    int fim = static_cast<int>(sizeof digitos);
    int escritos = 0;
    // Noted after rounding and before the loop below, which brings valor down to 0.
    const bool zero = valor == 0;
    // Writes from the last digit backwards and goes on until one digit stands before the point: 5
    // with 2 decimals gives 5, 0, the point and 0, read as 0.05.
    do {
        if (casas > 0 && escritos == casas)
            digitos[--fim] = '.';
        digitos[--fim] = static_cast<char>('0' + valor % 10);
        valor /= 10;
        ++escritos;
    } while (valor > 0 || escritos <= casas);
    if (negativo && !zero)
        digitos[--fim] = '-';
    texto = QString::fromLatin1(digitos + fim, static_cast<qsizetype>(sizeof digitos) - fim);
    return true;
}

// The double's 15 significant digits (those FormatFloat rounds from) as a scaled integer, rounded to
// `casas` decimals on it; false when the value is out of that range (FormatFloat then does it).
bool DoubleComCasas(double valor, int casas, QString& texto)
{
    if (valor == 0.0) {
        texto = ZeroComCasas(casas);
        return true;
    }
    // Cutting to 15 digits first removes binary noise. 1.005 is stored slightly below that value,
    // yet yields 1.00500000000000, mantissa 100500000000000 with 14 decimals, and rounds to 1.01
    // at 2 decimals.
    const QString cientifico = QString::number(std::fabs(valor), 'e', 14); // d.dddddddddddddde±xx
    if (cientifico.size() < 18 || cientifico.at(1) != QLatin1Char('.') || cientifico.at(16) != QLatin1Char('e'))
        return false;
    qint64 mantissa = 0;
    for (qsizetype i = 0; i < 16; ++i) {
        if (i == 1)
            continue;
        const char16_t c = cientifico.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        mantissa = mantissa * 10 + (c - u'0');
    }
    bool ok = false;
    const int expoente = cientifico.mid(17).toInt(&ok);
    // The mantissa has 14 - expoente decimals, which would be negative from 1e15 upwards.
    if (!ok || expoente > 14)
        return false;
    return EscaladoComCasas(valor < 0 ? -mantissa : mantissa, 14 - expoente, casas, texto);
}

QDateTime LeDataHora(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QDateTime();
    QDateTime momento = QDateTime::fromString(t, Qt::ISODate);
    // An invalid QDate makes the QDateTime invalid as well, so a failed attempt falls through to
    // the next format. Only when the last one fails does the text raise.
    if (!momento.isValid())
        momento = QDateTime(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (!momento.isValid())
        momento = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!momento.isValid())
        momento = QDateTime(QDate::fromString(t, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
    if (!momento.isValid())
        throw std::invalid_argument("data inválida: " + t.toStdString());
    return momento;
}

} // namespace

TValorCampo TValorCampo::Decimal(qint64 escalado, int casas)
{
    TValorCampo v;
    v.valor_ = TDecimal { escalado, casas };
    return v;
}

QString TValorCampo::Texto() const
{
    struct TVisitante {
        QString operator()(std::monostate) const { return QString(); }
        QString operator()(const QString& t) const { return t; }
        QString operator()(qint64 i) const { return QString::number(i); }
        QString operator()(double d) const { return FloatToStr(d); }
        QString operator()(const TDecimal& d) const
        {
            TNumeroDecimal n = DeEscalado(d.Escalado, d.Casas);
            // Trailing zeros carry no value here: 1250 with 2 decimals reads 12,5 and 1200 reads
            // 12, without a comma.
            while (n.fracao.endsWith('0'))
                n.fracao.chop(1);
            return (n.negativo ? QStringLiteral("-") : QString()) + n.inteiro
                + (n.fracao.isEmpty() ? QString() : ',' + n.fracao);
        }
        QString operator()(bool b) const { return b ? QStringLiteral("True") : QStringLiteral("False"); }
        QString operator()(const QDateTime& m) const { return m.isValid() ? DateTimeToStr(m) : QString(); }
        QString operator()(const QTime& h) const { return h.isValid() ? TimeToStr(h) : QString(); }
    };
    return std::visit(TVisitante(), valor_);
}

bool TValorCampo::Inteiro(qint64& inteiro) const
{
    inteiro = 0;
    if (const auto* t = std::get_if<QString>(&valor_))
        return LeInteiro(t->trimmed(), true, inteiro) == TLeituraInteiro::Ok;
    if (const auto* i = std::get_if<qint64>(&valor_)) {
        inteiro = *i;
        return true;
    }
    if (const auto* d = std::get_if<double>(&valor_)) {
        // The bound lies just under 2^63, about 9.223e18, beyond which the cast to qint64 would be
        // undefined.
        if (!std::isfinite(*d) || std::trunc(*d) != *d || std::fabs(*d) >= 9.2e18)
            return false;
        inteiro = static_cast<qint64>(*d);
        return true;
    }
    if (const auto* d = std::get_if<TDecimal>(&valor_)) {
        qint64 potencia = 1;
        for (int i = 0; i < d->Casas; ++i)
            potencia *= 10;
        // Any remainder means a fraction: with 2 decimals, 1200 gives 12 but 1250 is refused.
        if (d->Escalado % potencia != 0)
            return false;
        inteiro = d->Escalado / potencia;
        return true;
    }
    return false;
}

bool TValorCampo::DecimalComCasas(int casas, QString& texto) const
{
    TNumeroDecimal n;
    bool numero = true;
    // Text is rounded on its digits by Arredonda, so its length is not bound by 64 bits.
    if (const auto* t = std::get_if<QString>(&valor_))
        numero = LeNumero(*t, n);
    else if (const auto* i = std::get_if<qint64>(&valor_))
        n = DeEscalado(*i, 0);
    else if (const auto* d = std::get_if<TDecimal>(&valor_)) {
        if (EscaladoComCasas(d->Escalado, d->Casas, casas, texto))
            return true;
        // Reached when scaling would not fit in 64 bits or the scales are out of range; the digit
        // strings have no such limit on size.
        n = DeEscalado(d->Escalado, d->Casas);
    } else if (const auto* f = std::get_if<double>(&valor_)) {
        // The number's decimal form with 15 significant digits, rounded there.
        if (!std::isfinite(*f)) {
            numero = false;
        } else if (DoubleComCasas(*f, casas, texto)) {
            return true;
        } else {
            // Takes the doubles DoubleComCasas declines, such as those from 1e15 up. With casas 0
            // the mask still ends in a point, hence the removal that follows.
            texto = FormatFloat(QStringLiteral("0.") + QString(casas, '0'), *f).replace(',', '.');
            if (casas == 0)
                texto.remove('.');
            if (texto.startsWith('-') && QString(texto).remove('-').remove('0').remove('.').isEmpty())
                texto.remove(0, 1); // a value that rounds to zero has no sign
            return true;
        }
    } else if (std::holds_alternative<std::monostate>(valor_))
        n.inteiro = QStringLiteral("0");
    else
        numero = false;
    // The output is filled even on failure, with a zero of the requested decimals. An unset value
    // also gives zero but returns true, so it counts as a number here, unlike in Inteiro.
    texto = numero ? Arredonda(n, casas) : ZeroComCasas(casas);
    return numero;
}

QDateTime TValorCampo::DataHora() const
{
    QDateTime momento;
    if (const auto* m = std::get_if<QDateTime>(&valor_))
        momento = *m;
    else if (const auto* d = std::get_if<double>(&valor_))
        momento = *d == 0 ? QDateTime() : DiasParaDateTime(*d);
    else if (const auto* i = std::get_if<qint64>(&valor_))
        momento = *i == 0 ? QDateTime() : DiasParaDateTime(static_cast<double>(*i));
    else if (const auto* t = std::get_if<QString>(&valor_))
        momento = LeDataHora(*t);
    else if (!std::holds_alternative<std::monostate>(valor_))
        throw std::invalid_argument("valor não é uma data");
    if (!momento.isValid() || momento.date() == kDataZero)
        return QDateTime();
    return momento;
}

QTime TValorCampo::Hora() const
{
    if (const auto* h = std::get_if<QTime>(&valor_))
        return h->isValid() ? *h : QTime(0, 0);
    if (const auto* m = std::get_if<QDateTime>(&valor_))
        return m->isValid() ? m->time() : QTime(0, 0);
    if (const auto* d = std::get_if<double>(&valor_))
        return DiasParaDateTime(*d).time();
    if (const auto* t = std::get_if<QString>(&valor_)) {
        if (t->trimmed().isEmpty())
            return QTime(0, 0);
        // The text must have two digits in each part and include seconds: 08:30:00 is read, 8:30
        // raises. Blank text has already given midnight.
        const QTime hora = QTime::fromString(t->trimmed(), QStringLiteral("hh:mm:ss"));
        if (!hora.isValid())
            throw std::invalid_argument("hora inválida: " + t->toStdString());
        return hora;
    }
    if (std::holds_alternative<std::monostate>(valor_))
        return QTime(0, 0);
    throw std::invalid_argument("valor não é uma hora");
}

bool TValorCampo::Logico() const
{
    if (const auto* b = std::get_if<bool>(&valor_))
        return *b;
    // Text is compared, not parsed as a number, so "2" is false although the integer 2 is true.
    if (const auto* t = std::get_if<QString>(&valor_))
        return t->trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
            || t->trimmed() == QLatin1String("1");
    qint64 inteiro = 0;
    // Whatever Inteiro refuses counts as false: an unset value, a date, a time, or a fraction such
    // as 0.5.
    return Inteiro(inteiro) && inteiro != 0;
}
