/*
 * Gives typed access to one column through a dataset pointer and a column index. No value is kept
 * here: each read asks the dataset again and each write goes straight to it, so the dataset must
 * outlive the field. The reads accept several stored types, since an engine may hand over a number
 * or a date as text.
 */
#include "platform/db/TCampoBanco.h"

#include "platform/db/TConjuntoDados.h"
#include "platform/os/FormatoRegional.h"

QString TCampoBanco::FieldName() const
{
    return dataset_->FieldNames().value(indice_);
}

QVariant TCampoBanco::Value() const
{
    return dataset_->ValorCampo(indice_);
}

bool TCampoBanco::IsNull() const
{
    return Value().isNull();
}

QString TCampoBanco::AsString() const
{
    const QVariant v = Value();
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return FloatToStr(v.toDouble());
    case QMetaType::QDateTime:
        return DateTimeToStr(v.toDateTime());
    case QMetaType::QDate:
        return DateToStr(v.toDate());
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

int TCampoBanco::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

qint64 TCampoBanco::AsLargeInt() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    bool ok = false;
    const qint64 inteiro = v.toLongLong(&ok);
    if (ok)
        return inteiro;
    // The text "12.7" is no integer, so it is read as a real and cut to 12; text that is no number
    // gives 0.
    const double real = v.toDouble(&ok);
    return ok ? static_cast<qint64>(real) : 0;
}

double TCampoBanco::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double real = v.toDouble(&ok);
    if (ok)
        return real;
    // "12,5" fails the conversion above, which knows only the decimal point, and gets a second try
    // here.
    double comVirgula = 0.0;
    return TryStrToFloat(v.toString(), comVirgula) ? comVirgula : 0.0;
}

QDateTime LeDataHoraBanco(const QVariant& valor)
{
    if (valor.isNull())
        return QDateTime();
    if (valor.typeId() == QMetaType::QDateTime)
        return valor.toDateTime();
    // A date without a time becomes midnight.
    if (valor.typeId() == QMetaType::QDate)
        return QDateTime(valor.toDate(), QTime(0, 0));
    const QString texto = valor.toString().trimmed();
    static const char* const formatos[] = { "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
        "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd", "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy" };
    // A format must match the whole text: "2024-03-05 10:20" fails the first four and is read by
    // the fifth. With slashes the day comes first, so "05/03/2024" is 5 March.
    for (const char* formato : formatos) {
        const QDateTime lido = QDateTime::fromString(texto, QString::fromLatin1(formato));
        if (lido.isValid())
            return lido;
    }
    return QDateTime();
}

QDateTime TCampoBanco::AsDateTime() const
{
    return LeDataHoraBanco(Value());
}

bool TCampoBanco::AsBoolean() const
{
    const QVariant v = Value();
    if (v.isNull())
        return false;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Letter case and outer blanks do not count: " sim " is true. Of the remaining texts, "2" is
    // true, while "0.0" and "N" are false.
    const QString texto = v.toString().trimmed().toUpper();
    if (texto == QLatin1String("T") || texto == QLatin1String("S") || texto == QLatin1String("SIM")
        || texto == QLatin1String("TRUE"))
        return true;
    bool ok = false;
    const double numero = texto.toDouble(&ok);
    return ok && numero != 0.0;
}

void TCampoBanco::SetValue(const QVariant& valor) const
{
    dataset_->DefineValorCampo(indice_, valor);
}
