#include "platform/os/FormatoRegional.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const QChar kDecimal(',');
const QChar kMilhar('.');

// The decimal digits of |valor| with 15 significant digits: digitos without leading zeros and the
// position of the decimal point counted from the start of digitos (may be negative or beyond).
struct Decimal {
    QString digitos;
    int ponto = 0;
};

Decimal DecompoeValor(double valor)
{
    Decimal d;
    if (valor == 0.0 || !std::isfinite(valor))
        return d;
    const QString cientifico = QString::number(std::fabs(valor), 'e', 14); // d.dddddddddddddde±xx
    const qsizetype e = cientifico.indexOf('e');
    QString mantissa = cientifico.left(e);
    mantissa.remove('.');
    const int expoente = cientifico.mid(e + 1).toInt();
    while (mantissa.endsWith('0'))
        mantissa.chop(1);
    d.digitos = mantissa;
    d.ponto = expoente + 1;
    return d;
}

// Rounds half away from zero at `casas` decimals; gives the integer and the decimal digits.
void ArredondaDecimal(const Decimal& d, int casas, QString& inteiro, QString& fracao)
{
    inteiro.clear();
    fracao.clear();
    if (d.digitos.isEmpty()) {
        fracao = QString(casas, '0');
        return;
    }
    // All digits as one string with the point at `ponto`, padded with zeros on both sides.
    QString todos = d.digitos;
    int ponto = d.ponto;
    if (ponto < 0) {
        todos.prepend(QString(-ponto, '0'));
        ponto = 0;
    }
    if (todos.size() < ponto)
        todos.append(QString(ponto - todos.size(), '0'));
    const int corte = ponto + casas;
    QString mantidos = todos.left(corte);
    if (mantidos.size() < corte)
        mantidos.append(QString(corte - mantidos.size(), '0'));
    const bool sobe = corte < todos.size() && todos.at(corte) >= '5';
    if (sobe) {
        int i = mantidos.size() - 1;
        while (i >= 0 && mantidos.at(i) == '9') {
            mantidos[i] = '0';
            --i;
        }
        if (i >= 0)
            mantidos[i] = QChar(mantidos.at(i).unicode() + 1);
        else {
            mantidos.prepend('1');
            ++ponto;
        }
    }
    inteiro = mantidos.left(ponto);
    fracao = mantidos.mid(ponto);
    while (inteiro.startsWith('0'))
        inteiro.remove(0, 1);
}

QStringList SeparaSecoes(const QString& mascara)
{
    QStringList secoes;
    QString atual;
    QChar aspas;
    for (QChar c : mascara) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
        } else if (c == '"' || c == '\'') {
            aspas = c;
        } else if (c == ';') {
            secoes << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    secoes << atual;
    return secoes;
}

struct Elemento {
    enum Tipo { Zero, Cerquilha, Ponto, Virgula, Literal } tipo;
    QString texto;
};

QVector<Elemento> Elementos(const QString& secao)
{
    QVector<Elemento> elementos;
    for (qsizetype i = 0; i < secao.size(); ++i) {
        const QChar c = secao.at(i);
        if (c == '"' || c == '\'') {
            const qsizetype fim = secao.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? secao.size() : fim;
            elementos.push_back({ Elemento::Literal, secao.mid(i + 1, ate - i - 1) });
            i = ate;
        } else if (c == '0') {
            elementos.push_back({ Elemento::Zero, {} });
        } else if (c == '#') {
            elementos.push_back({ Elemento::Cerquilha, {} });
        } else if (c == '.') {
            elementos.push_back({ Elemento::Ponto, {} });
        } else if (c == ',') {
            elementos.push_back({ Elemento::Virgula, {} });
        } else {
            elementos.push_back({ Elemento::Literal, QString(c) });
        }
    }
    return elementos;
}

struct Forma {
    int casas = 0; // decimal placeholders
    int casasMinimas = 0; // up to the last "0" after the point
    int inteirosMinimos = 0;
    bool milhar = false;
    bool temPonto = false;
    bool temDigito = false;
};

Forma AnalisaForma(const QVector<Elemento>& elementos)
{
    Forma f;
    bool depoisDoPonto = false;
    int primeiroZero = -1;
    int inteiros = 0;
    for (const Elemento& e : elementos) {
        switch (e.tipo) {
        case Elemento::Ponto:
            if (!depoisDoPonto) {
                depoisDoPonto = true;
                f.temPonto = true;
            }
            break;
        case Elemento::Virgula:
            if (!depoisDoPonto)
                f.milhar = true;
            break;
        case Elemento::Zero:
        case Elemento::Cerquilha:
            f.temDigito = true;
            if (depoisDoPonto) {
                ++f.casas;
                if (e.tipo == Elemento::Zero)
                    f.casasMinimas = f.casas;
            } else {
                if (e.tipo == Elemento::Zero && primeiroZero < 0)
                    primeiroZero = inteiros;
                ++inteiros;
            }
            break;
        case Elemento::Literal:
            break;
        }
    }
    f.inteirosMinimos = primeiroZero < 0 ? 0 : inteiros - primeiroZero;
    return f;
}

QString ComMilhar(const QString& inteiro)
{
    QString saida;
    const qsizetype n = inteiro.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            saida += kMilhar;
        saida += inteiro.at(i);
    }
    return saida;
}

QString Monta(const QVector<Elemento>& elementos, const Forma& f, QString inteiro, QString fracao)
{
    while (fracao.size() > f.casasMinimas && fracao.endsWith('0'))
        fracao.chop(1);
    if (inteiro.size() < f.inteirosMinimos)
        inteiro.prepend(QString(f.inteirosMinimos - inteiro.size(), '0'));

    int lugaresInteiros = 0;
    for (const Elemento& e : elementos) {
        if (e.tipo == Elemento::Ponto)
            break;
        if (e.tipo == Elemento::Zero || e.tipo == Elemento::Cerquilha)
            ++lugaresInteiros;
    }

    QString saida;
    bool depoisDoPonto = false;
    int lugar = 0; // integer placeholder being filled, from the left
    int casa = 0; // decimal placeholder being filled
    const QString inteiroFormatado = f.milhar ? ComMilhar(inteiro) : QString();
    for (const Elemento& e : elementos) {
        switch (e.tipo) {
        case Elemento::Literal:
            saida += e.texto;
            break;
        case Elemento::Virgula:
            break;
        case Elemento::Ponto:
            if (!depoisDoPonto) {
                depoisDoPonto = true;
                if (!fracao.isEmpty())
                    saida += kDecimal;
            }
            break;
        case Elemento::Zero:
        case Elemento::Cerquilha:
            if (depoisDoPonto) {
                if (casa < fracao.size())
                    saida += fracao.at(casa);
                ++casa;
            } else if (f.milhar) {
                if (lugar == 0)
                    saida += inteiroFormatado;
                ++lugar;
            } else {
                // Digits fill the placeholders from the right; the first one takes the surplus.
                const int daDireita = lugaresInteiros - lugar; // 1 for the last placeholder
                const qsizetype n = inteiro.size();
                if (lugar == 0) {
                    const qsizetype sobra = n - (lugaresInteiros - 1);
                    if (sobra > 0)
                        saida += inteiro.left(sobra);
                } else if (daDireita <= n) {
                    saida += inteiro.at(n - daDireita);
                }
                ++lugar;
            }
            break;
        }
    }
    return saida;
}

} // namespace

QString FormatFloat(const QString& mascara, double valor)
{
    if (mascara.isEmpty())
        return FloatToStr(valor);
    const QStringList secoes = SeparaSecoes(mascara);
    const QVector<Elemento> primeira = Elementos(secoes.at(0));
    const Forma formaPrimeira = AnalisaForma(primeira);

    QString inteiro, fracao;
    ArredondaDecimal(DecompoeValor(valor), formaPrimeira.casas, inteiro, fracao);
    const bool zero = inteiro.isEmpty()
        && std::none_of(fracao.cbegin(), fracao.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });

    if (zero && secoes.size() >= 3 && !secoes.at(2).isEmpty()) {
        const QVector<Elemento> terceira = Elementos(secoes.at(2));
        const Forma f = AnalisaForma(terceira);
        ArredondaDecimal(Decimal {}, f.casas, inteiro, fracao);
        return Monta(terceira, f, inteiro, fracao);
    }
    if (valor < 0 && !zero && secoes.size() >= 2 && !secoes.at(1).isEmpty()) {
        const QVector<Elemento> segunda = Elementos(secoes.at(1));
        const Forma f = AnalisaForma(segunda);
        ArredondaDecimal(DecompoeValor(valor), f.casas, inteiro, fracao);
        return Monta(segunda, f, inteiro, fracao);
    }
    const QString texto = Monta(primeira, formaPrimeira, inteiro, fracao);
    return (valor < 0 && !zero) ? QStringLiteral("-") + texto : texto;
}

QString FloatToStr(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Decimal d = DecompoeValor(valor);
    if (d.digitos.isEmpty())
        return QStringLiteral("0");
    const QString sinal = valor < 0 ? QStringLiteral("-") : QString();
    const bool cientifico = d.ponto > 15 || std::fabs(valor) < 0.00001;
    if (cientifico) {
        QString texto = sinal + d.digitos.left(1);
        if (d.digitos.size() > 1)
            texto += kDecimal + d.digitos.mid(1);
        const int expoente = d.ponto - 1;
        // The general format writes the exponent bare: "1E20", "1E-6".
        texto += QStringLiteral("E") + QString::number(expoente);
        return texto;
    }
    QString inteiro, fracao;
    if (d.ponto <= 0) {
        inteiro = QStringLiteral("0");
        fracao = QString(-d.ponto, '0') + d.digitos;
    } else if (d.ponto >= d.digitos.size()) {
        inteiro = d.digitos + QString(d.ponto - d.digitos.size(), '0');
    } else {
        inteiro = d.digitos.left(d.ponto);
        fracao = d.digitos.mid(d.ponto);
    }
    return sinal + inteiro + (fracao.isEmpty() ? QString() : QString(kDecimal) + fracao);
}

bool TryStrToFloat(const QString& texto, double& valor)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    const QString limpo = texto.trimmed();
    if (!numero.match(limpo).hasMatch())
        return false;
    QString comPonto = limpo;
    comPonto.replace(kDecimal, '.');
    bool ok = false;
    valor = QLocale::c().toDouble(comPonto, &ok);
    return ok;
}

double StrToFloatDef(const QString& texto, double padrao)
{
    double valor = 0.0;
    return TryStrToFloat(texto, valor) ? valor : padrao;
}

namespace {

const char* const kMesesCurtos[]
    = { "jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez" };
const char* const kMesesLongos[] = { "janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto",
    "setembro", "outubro", "novembro", "dezembro" };
const char* const kDiasCurtos[] = { "seg", "ter", "qua", "qui", "sex", "sáb", "dom" };
const char* const kDiasLongos[]
    = { "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado", "domingo" };

int Repeticoes(const QString& m, qsizetype i, QChar c)
{
    int n = 0;
    while (i + n < m.size() && m.at(i + n).toLower() == c)
        ++n;
    return n;
}

} // namespace

QString FormatDateTime(const QString& mascara, const QDateTime& momento)
{
    const QDate data = momento.date();
    const QTime hora = momento.time();
    QString saida;
    bool depoisDeHora = false;
    for (qsizetype i = 0; i < mascara.size();) {
        const QChar c = mascara.at(i);
        const QChar l = c.toLower();
        if (c == '"' || c == '\'') {
            const qsizetype fim = mascara.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? mascara.size() : fim;
            saida += mascara.mid(i + 1, ate - i - 1);
            i = ate + 1;
            continue;
        }
        if (l == 'd') {
            const int n = Repeticoes(mascara, i, 'd');
            if (n == 1)
                saida += QString::number(data.day());
            else if (n == 2)
                saida += QString::number(data.day()).rightJustified(2, '0');
            else if (n == 3)
                saida += QString::fromUtf8(kDiasCurtos[data.dayOfWeek() - 1]);
            else if (n == 4)
                saida += QString::fromUtf8(kDiasLongos[data.dayOfWeek() - 1]);
            else if (n == 5)
                saida += FormatDateTime(QStringLiteral("dd/mm/yyyy"), momento);
            else
                saida += FormatDateTime(QStringLiteral("dddd, d 'de' mmmm 'de' yyyy"), momento);
            i += n;
            depoisDeHora = false;
            continue;
        }
        if (l == 'm') {
            const int n = Repeticoes(mascara, i, 'm');
            if (depoisDeHora && n <= 2) {
                saida
                    += n == 1 ? QString::number(hora.minute()) : QString::number(hora.minute()).rightJustified(2, '0');
            } else if (n == 1)
                saida += QString::number(data.month());
            else if (n == 2)
                saida += QString::number(data.month()).rightJustified(2, '0');
            else if (n == 3)
                saida += QString::fromUtf8(kMesesCurtos[data.month() - 1]);
            else
                saida += QString::fromUtf8(kMesesLongos[data.month() - 1]);
            i += n;
            depoisDeHora = false;
            continue;
        }
        if (l == 'y') {
            const int n = Repeticoes(mascara, i, 'y');
            saida += n <= 2 ? QString::number(data.year() % 100).rightJustified(2, '0')
                            : QString::number(data.year()).rightJustified(4, '0');
            i += n;
            continue;
        }
        if (l == 'h') {
            const int n = Repeticoes(mascara, i, 'h');
            saida += n == 1 ? QString::number(hora.hour()) : QString::number(hora.hour()).rightJustified(2, '0');
            i += n;
            depoisDeHora = true;
            continue;
        }
        if (l == 'n') {
            const int n = Repeticoes(mascara, i, 'n');
            saida += n == 1 ? QString::number(hora.minute()) : QString::number(hora.minute()).rightJustified(2, '0');
            i += n;
            continue;
        }
        if (l == 's') {
            const int n = Repeticoes(mascara, i, 's');
            saida += n == 1 ? QString::number(hora.second()) : QString::number(hora.second()).rightJustified(2, '0');
            i += n;
            continue;
        }
        if (l == 'z') {
            const int n = Repeticoes(mascara, i, 'z');
            saida += n >= 3 ? QString::number(hora.msec()).rightJustified(3, '0') : QString::number(hora.msec());
            i += n;
            continue;
        }
        saida += c; // "/" and ":" are the Brazilian separators themselves
        ++i;
    }
    return saida;
}

QString DateToStr(const QDate& data)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(data, QTime(0, 0)));
}

QString TimeToStr(const QTime& hora)
{
    return FormatDateTime(QStringLiteral("hh:nn:ss"), QDateTime(QDate(2000, 1, 1), hora));
}

QString DateTimeToStr(const QDateTime& momento)
{
    if (momento.time() == QTime(0, 0))
        return DateToStr(momento.date());
    return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), momento);
}

double DateTimeParaDias(const QDateTime& momento)
{
    if (!momento.isValid())
        return 0.0;
    static const QDate base(1899, 12, 30);
    const double dias = static_cast<double>(base.daysTo(momento.date()));
    const double fracao = momento.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the base date the fraction still counts forward from midnight.
    return dias >= 0 ? dias + fracao : dias - fracao;
}

QDateTime DiasParaDateTime(double dias)
{
    static const QDate base(1899, 12, 30);
    const double inteiro = std::trunc(dias);
    const double fracao = std::fabs(dias - inteiro);
    const qint64 ms = std::llround(fracao * 86400000.0);
    QDateTime momento(base.addDays(static_cast<qint64>(inteiro)), QTime(0, 0));
    return momento.addMSecs(ms);
}
