#pragma once
// One value of a TEF field file, kept as the text of its line and read or written as a number, a
// flag, a date or a time. Amounts have no separator: 12.5 with 2 decimal digits is "1250".

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The key of a field: its number with at least 3 digits, "-" and its sequence with 3 digits
// (1 and 0 give "001-000"; 1234 and 5 give "1234-005").
QString TEFLineKey(int numero, int sequencia);

// A number typed or answered with a decimal comma or a decimal point (trimmed); `padrao` when the
// text is no number.
double NumeroDigitado(const QString& texto, double padrao);

enum TVEZuTipoInformacao : int {
    tiString,
    tiAnsiString,
    tiBoolean,
    tiInteger,
    tiInt64,
    tiFloat,
    tiDate,
    tiTime,
    tiDateTime,
};

class TVEZuInformacao {
public:
    QString Nome;

    int DecimaisFloat() const { return decimais_; }
    // Stores the absolute value.
    void SetDecimaisFloat(int decimais);
    // The kind last written.
    TVEZuTipoInformacao Tipo() const { return tipo_; }

    QString AsString() const { return texto_; }
    void SetAsString(const QString& texto);
    QString AsAnsiString() const { return texto_; }
    void SetAsAnsiString(const QString& texto);
    // True only for "1"; written as "1" or "0".
    bool AsBoolean() const;
    void SetAsBoolean(bool valor);
    // The trimmed text as a number, 0 when it is none; 0 is written as an empty text.
    int AsInteger() const;
    void SetAsInteger(int valor);
    qint64 AsInt64() const;
    void SetAsInt64(qint64 valor);
    // The digits without "," and ".", divided by 10 to the power of the decimal digits; written as
    // the whole number of hundredths (by default), at least 3 characters; 0 is an empty text.
    double AsFloat() const;
    void SetAsFloat(double valor);
    // DDMMYY (in the current century) or DDMMYYYY; written as DDMMYYYY. Invalid: a null date.
    QDate AsDate() const;
    void SetAsDate(const QDate& data);
    // HHMMSS.
    QTime AsTime() const;
    void SetAsTime(const QTime& hora);
    // DDMMHHMMSS, in the current year.
    QDateTime AsTimeStamp() const;
    void SetAsTimeStamp(const QDateTime& momento);
    // YYYYMMDDHHMMSS.
    QDateTime AsTimeStampSQL() const;
    void SetAsTimeStampSQL(const QDateTime& momento);

private:
    int decimais_ = 2;
    QString texto_;
    TVEZuTipoInformacao tipo_ = tiString;
};
