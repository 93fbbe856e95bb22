#pragma once
// A value handed to the tag writer, as the message writers have it: nothing, a text, an integer, a
// floating-point number, an exact decimal (a scaled integer, as the fixed-point amounts of the
// document model hold them), a Boolean, a date-time or a time. The writer renders it by the
// field's type.

#include <QDateTime>
#include <QString>
#include <QTime>

#include <type_traits>
#include <variant>

class TValorCampo {
public:
    struct TDecimal {
        qint64 Escalado = 0; // the value times 10^Casas
        int Casas = 0;
    };

    TValorCampo() = default;
    TValorCampo(const QString& texto)
        : valor_(texto)
    {
    }
    TValorCampo(const char* texto)
        : valor_(QString::fromUtf8(texto))
    {
    }
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    TValorCampo(T inteiro)
        : valor_(static_cast<qint64>(inteiro))
    {
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    TValorCampo(T numero)
        : valor_(static_cast<double>(numero))
    {
    }
    TValorCampo(bool logico)
        : valor_(logico)
    {
    }
    TValorCampo(const QDateTime& momento)
        : valor_(momento)
    {
    }
    TValorCampo(const QDate& data)
        : valor_(data.isValid() ? QDateTime(data, QTime(0, 0)) : QDateTime())
    {
    }
    TValorCampo(const QTime& hora)
        : valor_(hora)
    {
    }
    static TValorCampo Decimal(qint64 escalado, int casas);

    bool Atribuido() const { return !std::holds_alternative<std::monostate>(valor_); }

    // The value as the caller gave it, as text (Brazilian number and date formats).
    QString Texto() const;
    // An integer: false when the value is not one (a text that is no integer, a fraction, out of range).
    bool Inteiro(qint64& inteiro) const;
    // The value with `casas` decimals, rounded half away from zero on its decimal value, with "." as
    // separator and without thousands separators; false when the value is not a number ("0" then).
    bool DecimalComCasas(int casas, QString& texto) const;
    // The date-time of a date field; null for the zero date (30/12/1899 or none). A text that is no
    // date raises std::invalid_argument.
    QDateTime DataHora() const;
    QTime Hora() const;
    bool Logico() const;

private:
    std::variant<std::monostate, QString, qint64, double, TDecimal, bool, QDateTime, QTime> valor_;
};
