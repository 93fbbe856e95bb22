#include "payments/tef/TVEZuInformacao.h"

#include "core/RotinasTexto.h"
#include "platform/os/FormatoRegional.h"
#include "platform/os/Relogio.h"

#include <cmath>
#include <cstdlib>

namespace {

int Numero(const QString& texto, int inicio, int tamanho)
{
    return texto.mid(inicio, tamanho).toInt();
}

QDate DataDe(int dia, int mes, int ano)
{
    const QDate data(ano, mes, dia);
    return data.isValid() ? data : QDate();
}

QTime HoraDe(int hora, int minuto, int segundo)
{
    const QTime valor(hora, minuto, segundo);
    return valor.isValid() ? valor : QTime();
}

QDateTime Junta(const QDate& data, const QTime& hora)
{
    if (!data.isValid() || !hora.isValid())
        return {};
    return QDateTime(data, hora);
}

QString Dois(int valor)
{
    return QString::number(valor).rightJustified(2, QLatin1Char('0'));
}

} // namespace

double NumeroDigitado(const QString& texto, double padrao)
{
    const QString numero = texto.trimmed();
    double valor = padrao;
    if (TryStrToFloat(numero, valor))
        return valor;
    bool ok = false;
    valor = numero.toDouble(&ok);
    return ok ? valor : padrao;
}

QString TEFLineKey(int numero, int sequencia)
{
    return QString::number(numero).rightJustified(3, QLatin1Char('0')) + QLatin1Char('-')
        + QString::number(sequencia).rightJustified(3, QLatin1Char('0'));
}

void TVEZuInformacao::SetDecimaisFloat(int decimais)
{
    decimais_ = std::abs(decimais);
}

void TVEZuInformacao::SetAsString(const QString& texto)
{
    texto_ = texto;
    tipo_ = tiString;
}

void TVEZuInformacao::SetAsAnsiString(const QString& texto)
{
    texto_ = texto;
    tipo_ = tiAnsiString;
}

bool TVEZuInformacao::AsBoolean() const
{
    return texto_ == QLatin1String("1");
}

void TVEZuInformacao::SetAsBoolean(bool valor)
{
    texto_ = valor ? QStringLiteral("1") : QStringLiteral("0");
    tipo_ = tiBoolean;
}

int TVEZuInformacao::AsInteger() const
{
    return texto_.trimmed().toInt();
}

void TVEZuInformacao::SetAsInteger(int valor)
{
    texto_ = valor == 0 ? QString() : QString::number(valor);
    tipo_ = tiInteger;
}

qint64 TVEZuInformacao::AsInt64() const
{
    return texto_.trimmed().toLongLong();
}

void TVEZuInformacao::SetAsInt64(qint64 valor)
{
    texto_ = valor == 0 ? QString() : QString::number(valor);
    tipo_ = tiInt64;
}

double TVEZuInformacao::AsFloat() const
{
    QString texto = texto_.trimmed();
    texto.remove(QLatin1Char(',')).remove(QLatin1Char('.'));
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok)
        return 0.0;
    return valor / std::pow(10.0, decimais_);
}

void TVEZuInformacao::SetAsFloat(double valor)
{
    tipo_ = tiFloat;
    // Rounded half away from zero on the value's decimal form, as the amounts are typed.
    const double escalado = QString::number(valor * std::pow(10.0, decimais_), 'g', 15).toDouble();
    const qint64 inteiro = std::llround(escalado);
    if (inteiro == 0) {
        texto_.clear();
        return;
    }
    const QString digitos = QString::number(inteiro < 0 ? -inteiro : inteiro).rightJustified(3, QLatin1Char('0'));
    texto_ = inteiro < 0 ? QLatin1Char('-') + digitos : digitos;
}

QDate TVEZuInformacao::AsDate() const
{
    const QString d = SoNumeros(texto_);
    if (d.size() == 6)
        return DataDe(Numero(d, 0, 2), Numero(d, 2, 2), Hoje().year() / 100 * 100 + Numero(d, 4, 2));
    if (d.size() == 8)
        return DataDe(Numero(d, 0, 2), Numero(d, 2, 2), Numero(d, 4, 4));
    return {};
}

void TVEZuInformacao::SetAsDate(const QDate& data)
{
    tipo_ = tiDate;
    texto_ = data.isValid() ? Dois(data.day()) + Dois(data.month()) + QString::number(data.year()) : QString();
}

QTime TVEZuInformacao::AsTime() const
{
    const QString d = SoNumeros(texto_);
    if (d.size() != 6)
        return {};
    return HoraDe(Numero(d, 0, 2), Numero(d, 2, 2), Numero(d, 4, 2));
}

void TVEZuInformacao::SetAsTime(const QTime& hora)
{
    tipo_ = tiTime;
    texto_ = hora.isValid() ? Dois(hora.hour()) + Dois(hora.minute()) + Dois(hora.second()) : QString();
}

QDateTime TVEZuInformacao::AsTimeStamp() const
{
    const QString d = SoNumeros(texto_);
    if (d.size() != 10)
        return {};
    return Junta(DataDe(Numero(d, 0, 2), Numero(d, 2, 2), Hoje().year()),
        HoraDe(Numero(d, 4, 2), Numero(d, 6, 2), Numero(d, 8, 2)));
}

void TVEZuInformacao::SetAsTimeStamp(const QDateTime& momento)
{
    tipo_ = tiDateTime;
    texto_ = momento.isValid() ? Dois(momento.date().day()) + Dois(momento.date().month()) + Dois(momento.time().hour())
            + Dois(momento.time().minute()) + Dois(momento.time().second())
                               : QString();
}

QDateTime TVEZuInformacao::AsTimeStampSQL() const
{
    const QString d = SoNumeros(texto_);
    if (d.size() != 14)
        return {};
    return Junta(DataDe(Numero(d, 6, 2), Numero(d, 4, 2), Numero(d, 0, 4)),
        HoraDe(Numero(d, 8, 2), Numero(d, 10, 2), Numero(d, 12, 2)));
}

void TVEZuInformacao::SetAsTimeStampSQL(const QDateTime& momento)
{
    tipo_ = tiDateTime;
    texto_ = momento.isValid()
        ? QString::number(momento.date().year()) + Dois(momento.date().month()) + Dois(momento.date().day())
            + Dois(momento.time().hour()) + Dois(momento.time().minute()) + Dois(momento.time().second())
        : QString();
}
