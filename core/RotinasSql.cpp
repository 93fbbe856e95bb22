#include "core/RotinasSql.h"

#include "platform/db/MotorBanco.h"
#include "platform/os/FormatoRegional.h"

namespace {

QString EntreAspas(const QString& texto)
{
    return u'\'' + texto + u'\'';
}

} // namespace

QString DataSql(const QDate& data)
{
    if (!data.isValid() || data <= QDate(1899, 12, 30))
        return QStringLiteral("Null");
    const bool sqlite = MotorBanco() == TMotorBanco::Sqlite;
    return EntreAspas(data.toString(sqlite ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd/MM/yyyy")));
}

QString DataHoraSql(const QDateTime& momento)
{
    if (!momento.isValid())
        return QStringLiteral("Null");
    const bool sqlite = MotorBanco() == TMotorBanco::Sqlite;
    return EntreAspas(
        momento.toString(sqlite ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

QString ValorSql(double valor)
{
    QString texto = FloatToStr(valor);
    const qsizetype virgula = texto.indexOf(u',');
    if (virgula >= 0)
        texto[virgula] = u'.';
    return texto;
}

QString InteiroSql(qint64 valor)
{
    return QString::number(valor);
}

QString TextoSql(const QString& texto)
{
    QString limpo = texto;
    limpo.remove(u'\'');
    limpo.remove(u',');
    if (limpo.isEmpty())
        limpo = QStringLiteral(" ");
    return EntreAspas(limpo);
}
