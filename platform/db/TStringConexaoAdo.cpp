/*
 * The constructor cuts the text into key and value pairs kept in their written order, and the
 * lookups scan that list. StringOdbcSqlServer then builds the driver's string from those pairs:
 * LeServidorSql takes the data source apart, and ValorOdbc puts braces around values that would
 * otherwise break the list. The encryption setting is read from the installation each time the
 * string is built.
 */
#include "platform/db/TStringConexaoAdo.h"

#include "platform/os/ConfigInstalacao.h"

#include <QStringList>

TStringConexaoAdo::TStringConexaoAdo(const QString& texto)
{
    // Items split at ";" outside values quoted with " or '.
    QString item;
    QChar aspas;
    auto guarda = [&] {
        const int igual = item.indexOf(QLatin1Char('='));
        // An item without "=", or with nothing before it, is dropped, so empty pieces such as
        // those from ";;" add nothing. The outer quotes go only when the same mark opens and
        // closes the value.
        if (igual > 0) {
            const QString chave = item.left(igual).trimmed();
            QString valor = item.mid(igual + 1).trimmed();
            if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') && valor.back() == valor.front())
                valor = valor.mid(1, valor.size() - 2);
            itens_.append({ chave, valor });
        }
        item.clear();
    };
    for (const QChar c : texto) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            item += c;
        } else if (c == ';') {
            guarda();
        } else {
            // A quote opens a quoted value only as the first non-blank after "="; elsewhere it is
            // plain text. In Password="a;b";User ID=x the first ";" therefore stays in the
            // password, which is stored as a;b.
            if ((c == '"' || c == '\'') && item.contains(QLatin1Char('='))
                && item.mid(item.indexOf('=') + 1).trimmed().isEmpty())
                aspas = c;
            item += c;
        }
    }
    // The last item needs no ";" after it.
    guarda();
}

QString TStringConexaoAdo::Valor(const QString& chave) const
{
    for (const auto& [k, v] : itens_) {
        if (k.compare(chave, Qt::CaseInsensitive) == 0)
            return v;
    }
    return QString();
}

bool TStringConexaoAdo::Tem(const QString& chave) const
{
    for (const auto& item : itens_) {
        if (item.first.compare(chave, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TServidorSql LeServidorSql(const QString& dataSource)
{
    TServidorSql s;
    QString texto = dataSource.trimmed();
    if (texto.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive))
        texto = texto.mid(4);
    // The port is cut off before the instance, so "tcp:srv\inst,1500" gives host srv, instance
    // inst and port 1500. A port that is not a number reads as 0, the same as none.
    const int virgula = texto.indexOf(QLatin1Char(','));
    if (virgula >= 0) {
        s.Porta = texto.mid(virgula + 1).trimmed().toInt();
        texto = texto.left(virgula);
    }
    const int barra = texto.indexOf(QLatin1Char('\\'));
    if (barra >= 0) {
        s.Instancia = texto.mid(barra + 1).trimmed();
        texto = texto.left(barra);
    }
    s.Host = texto.trimmed();
    const QString h = s.Host.toLower();
    s.Local = h.isEmpty() || h == QLatin1String(".") || h == QLatin1String("(local)") || h == QLatin1String("localhost")
        || h == QLatin1String("127.0.0.1") || h == QLatin1String("::1");
    if (s.Local && (h.isEmpty() || h == QLatin1String(".") || h == QLatin1String("(local)")))
        s.Host = QStringLiteral("localhost");
    return s;
}

QString ValorOdbc(const QString& valor)
{
    static const QString especiais = QStringLiteral(";{}= \t");
    bool precisa = false;
    for (const QChar c : valor)
        precisa = precisa || especiais.contains(c);
    if (!precisa)
        return valor;
    QString v = valor;
    // A closing brace inside the value is doubled so that it does not end the braces early: a}b
    // becomes {a}}b}.
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

QString TStringConexaoAdo::StringOdbcSqlServer(const QString& driver) const
{
    const TServidorSql servidor = LeServidorSql(Servidor());
    QStringList itens;
    itens << QStringLiteral("DRIVER={%1}").arg(driver);
    // An explicit port wins over the instance name, which is then left out; 1433 serves only when
    // neither is given.
    if (servidor.Porta > 0 || servidor.Instancia.isEmpty()) {
        itens << QStringLiteral("SERVER=") + ValorOdbc(servidor.Host);
        itens << QStringLiteral("PORT=%1").arg(servidor.Porta > 0 ? servidor.Porta : 1433);
    } else {
        itens << QStringLiteral("SERVER=") + ValorOdbc(servidor.Host + QLatin1Char('\\') + servidor.Instancia);
    }
    if (!Catalogo().isEmpty())
        itens << QStringLiteral("DATABASE=") + ValorOdbc(Catalogo());
    itens << QStringLiteral("UID=") + ValorOdbc(Usuario());
    itens << QStringLiteral("PWD=") + ValorOdbc(Senha());
    itens << QStringLiteral("TDS_Version=7.4") << QStringLiteral("ClientCharset=UTF-8");
    const QString cripto
        = ValorInstalacao(QStringLiteral("BANCO"), QStringLiteral("Criptografia"), QStringLiteral("require")).trimmed();
    // The default given to ValorInstalacao is repeated here for a setting that comes back blank.
    itens << QStringLiteral("Encryption=") + ValorOdbc(cripto.isEmpty() ? QStringLiteral("require") : cripto);
    return itens.join(QLatin1Char(';')) + QLatin1Char(';');
}
