/*
 * Reads the partners' settings afresh on each call and lets a base address through only when it is
 * https. An address that is refused comes back empty, like one never set, so callers need a single
 * test. The same file masks personal data in JSON before it is logged.
 */
#include "payments/ConfigParceiros.h"

#include "platform/maker/NorvaFls.h"
#include "platform/os/ConfigInstalacao.h"

#include <QRegularExpression>

namespace {

QString Valor(const char* secao, const char* chave)
{
    return ValorInstalacao(QString::fromLatin1(secao), QString::fromLatin1(chave)).trimmed();
}

} // namespace

QString EnderecoParceiro(const QString& endereco, const QString& parceiro)
{
    QString base = endereco.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return QString();
    if (!base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        GravaLog(parceiro + QStringLiteral(": endereço sem https recusado"));
        return QString();
    }
    return base;
}

TConfigCresce ConfigCresceVendas()
{
    TConfigCresce config;
    config.Url = EnderecoParceiro(Valor("CRESCEVENDAS", "Url"), QStringLiteral("Cresce Vendas"));
    config.UrlDemo = EnderecoParceiro(Valor("CRESCEVENDAS", "UrlDemo"), QStringLiteral("Cresce Vendas"));
    config.CnpjDemo = Valor("CRESCEVENDAS", "CnpjDemo");
    config.EmailDemo = Valor("CRESCEVENDAS", "EmailDemo");
    // Read without the trimming that Valor gives the other settings.
    config.TokenDemo = ValorInstalacao(QStringLiteral("CRESCEVENDAS"), QStringLiteral("TokenDemo"));
    return config;
}

QString UrlDotzApi()
{
    return EnderecoParceiro(Valor("DOTZ", "Url"), QStringLiteral("Dotz"));
}

QString UrlFidelimaxApi()
{
    return EnderecoParceiro(Valor("FIDELIMAX", "Url"), QStringLiteral("Fidelimax"));
}

QString TextoLogParceiro(const QString& json)
{
    // Only the value changes, and it becomes a quoted text even where a number stood:
    // {"cpf":123,"points":10} is logged as {"cpf":"***","points":10}. Escaped quotes are matched
    // as part of the value, so it is masked up to its real end.
    static const QRegularExpression pessoal(
        QStringLiteral("(\"(?:registration|cpf|nome|name|email|telefone|telephone|data_nascimento|nascimento|"
                       "userIdentifier)\"\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|[0-9.+-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString texto = json;
    return texto.replace(pessoal, QStringLiteral("\\1\"***\""));
}
