/*
 * Turns a column's value into its stamp text and sums a text into its stamp. TextoCampoAutentica
 * picks the reading by the column's kind, and whatever a reading cannot interpret falls back to
 * TextoAutomatico, which goes by the stored type alone. Since the number depends on each
 * character, a change in any format here changes the stamps computed from it.
 */
#include "core/Autentica.h"

#include "platform/db/TCampoBanco.h"
#include "platform/os/CodePage.h"
#include "platform/os/FormatoRegional.h"

#include <QDateTime>

namespace {

bool EhInteiro(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool EhReal(const QVariant& valor)
{
    return valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float;
}

QString TextoAutomatico(const QVariant& valor)
{
    if (EhReal(valor))
        return FloatToStr(valor.toDouble());
    if (EhInteiro(valor))
        return QString::number(valor.toLongLong());
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return DateTimeToStr(valor.toDateTime());
    case QMetaType::QDate:
        return DateToStr(valor.toDate());
    case QMetaType::QTime:
        // A time alone gets day zero of the Delphi calendar, so 08:30 reads "30/12/1899 08:30:00".
        return DateTimeToStr(QDateTime(QDate(1899, 12, 30), valor.toTime()));
    case QMetaType::QByteArray:
        return QString::fromUtf8(valor.toByteArray());
    default:
        return valor.toString();
    }
}

// An amount that an engine handed over as text ("12.50"): read with its decimal point.
QString TextoValor(const QVariant& valor)
{
    if (EhReal(valor) || EhInteiro(valor))
        return TextoAutomatico(valor);
    bool ok = false;
    const double numero = valor.toString().trimmed().toDouble(&ok);
    return ok ? FloatToStr(numero) : TextoAutomatico(valor);
}

QString TextoDataHora(const QVariant& valor)
{
    const QDateTime momento = LeDataHoraBanco(valor);
    return momento.isValid() ? DateTimeToStr(momento) : TextoAutomatico(valor);
}

} // namespace

QString TextoCampoAutentica(const QVariant& valor, TTipoCampoAutentica tipo)
{
    if (valor.isNull())
        return QString();
    switch (tipo) {
    case TTipoCampoAutentica::Valor:
        return TextoValor(valor);
    case TTipoCampoAutentica::Inteiro:
        return EhReal(valor) || EhInteiro(valor) ? TextoAutomatico(valor) : TextoValor(valor);
    case TTipoCampoAutentica::DataHora:
        return TextoDataHora(valor);
    case TTipoCampoAutentica::Texto:
    case TTipoCampoAutentica::Automatico:
        break;
    }
    return TextoAutomatico(valor);
}

int CalculaAutentica(const QString& texto)
{
    // Cut after the conversion, so that the limit counts code page bytes.
    const QByteArray bytes = ParaWindows1252(texto).left(255);
    int soma = 0;
    // The position makes order count: "AB" gives 65 + 2 * 66 = 197, "BA" 196. Without the unsigned
    // cast, bytes above 127 would be negative where char is signed.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        soma += static_cast<unsigned char>(bytes.at(i)) * static_cast<int>(i + 1);
    return soma;
}
