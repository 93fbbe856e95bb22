/*
 * Builds the SQL Server forms of the program's statements and checks the names, XML paths and
 * types that go into them, since these are pasted into the SQL and cannot travel as parameters. A
 * bad one raises EErroBanco before any text is returned. Statements and parameter values pass
 * through unchanged, because callers already write SQL Server's language. No method keeps state,
 * so calls may come in any order.
 */
#include "platform/db/TDialetoSqlServer.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"

#include <QRegularExpression>

namespace {
const QRegularExpression& InicioSelect()
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*SELECT\\s+(DISTINCT\\s+)?"), QRegularExpression::CaseInsensitiveOption);
    return re;
}
} // namespace

QString TrocaCodificacaoXml(const QString& xml, const QString& de, const QString& para)
{
    // Text without a declaration, or whose declaration is not closed, comes back untouched; blanks
    // before it count as no declaration.
    if (!xml.startsWith(QLatin1String("<?xml")))
        return xml;
    const int fim = xml.indexOf(QLatin1String("?>"));
    if (fim < 0)
        return xml;
    QString declaracao = xml.left(fim);
    // The quote is captured and reused, so encoding='utf-8' becomes encoding='UTF-16'; an encoding
    // other than de stays. Only the declaration is searched, so the same words in the document
    // body are kept.
    const QRegularExpression re(
        QStringLiteral("encoding\\s*=\\s*([\"'])") + QRegularExpression::escape(de) + QStringLiteral("\\1"),
        QRegularExpression::CaseInsensitiveOption);
    declaracao.replace(re, QStringLiteral("encoding=\\1") + para + QStringLiteral("\\1"));
    return declaracao + xml.mid(fim);
}

void ValidaCaminhoXml(const QString& caminho)
{
    // Quotes and brackets are outside the set, so a path cannot close the SQL literal it is pasted
    // into; an empty path fails as well.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_/@*:.]+$"));
    if (!re.match(caminho).hasMatch())
        throw EErroBanco(QStringLiteral("Caminho XML inválido: ") + caminho);
}

QString TDialetoSqlServer::PrimeirasLinhas(const QString& select, int linhas) const
{
    // "SELECT DISTINCT nome FROM t" with 5 rows gives "SELECT DISTINCT TOP 5 nome FROM t", as TOP
    // must follow DISTINCT. A text that does not open with SELECT returns without a limit.
    const auto m = InicioSelect().match(select);
    if (!m.hasMatch())
        return select;
    return select.left(m.capturedEnd()) + QStringLiteral("TOP %1 ").arg(linhas) + select.mid(m.capturedEnd());
}

QString TDialetoSqlServer::NuloComo(const QString& expressao, const QString& padrao) const
{
    return QStringLiteral("ISNULL(%1, %2)").arg(expressao, padrao);
}

QString TDialetoSqlServer::DataServidor() const
{
    return QStringLiteral("GETDATE()");
}

QString TDialetoSqlServer::NomeQualificado(const QString& banco, const QString& tabela) const
{
    if (!NomeSqlValido(banco) || !NomeSqlValido(tabela))
        throw EErroBanco(QStringLiteral("Nome inválido: ") + banco + QLatin1Char('.') + tabela);
    return banco + QStringLiteral(".dbo.") + tabela;
}

QString TDialetoSqlServer::ValorXml(const QString& coluna, const QString& caminho, const QString& tipo) const
{
    ValidaCaminhoXml(caminho);
    if (!NomeSqlValido(coluna))
        throw EErroBanco(QStringLiteral("Nome inválido: ") + coluna);
    // Every element step in any namespace, so that documents with and without the NF-e namespace answer.
    QStringList passos = caminho.split(QLatin1Char('/'));
    for (QString& passo : passos) {
        if (!passo.isEmpty() && !passo.startsWith(QLatin1Char('@')) && !passo.contains(QLatin1Char(':'))
            && passo != QLatin1String("*"))
            passo = QStringLiteral("*:") + passo;
    }
    // Accepts "int", "varchar(50)" and "decimal(15,2)"; "varchar(max)" is refused, as only digits
    // may stand in the parentheses.
    static const QRegularExpression tipoValido(QStringLiteral("^[A-Za-z]+(\\(\\d+(,\\d+)?\\))?$"));
    if (!tipoValido.match(tipo).hasMatch())
        throw EErroBanco(QStringLiteral("Tipo inválido: ") + tipo);
    // value() demands a single node, so the path is wrapped and [1] takes the first match.
    return QStringLiteral("%1.value('(%2)[1]', '%3')").arg(coluna, passos.join(QLatin1Char('/')), tipo);
}

QString TDialetoSqlServer::XmlParaBanco(const QString& xml) const
{
    // SQL Server refuses to convert a Unicode string to xml when its declaration says UTF-8.
    return TrocaCodificacaoXml(xml, QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
}

QString TDialetoSqlServer::XmlDoBanco(const QString& xml) const
{
    return TrocaCodificacaoXml(xml, QStringLiteral("UTF-16"), QStringLiteral("UTF-8"));
}

QString TDialetoSqlServer::TraduzComando(const QString& sql, const QString&) const
{
    return sql;
}

QStringList TDialetoSqlServer::ComandosSeguintes(const QString&) const
{
    return {};
}

QStringList TDialetoSqlServer::BancosCitados(const QString&) const
{
    return {};
}

QStringList TDialetoSqlServer::DivideScript(const QString& script) const
{
    return DivideLotes(script);
}

QVariant TDialetoSqlServer::ValorParametro(const QVariant& valor) const
{
    return valor;
}

QString TDialetoSqlServer::SqlTabelaExiste() const
{
    return QStringLiteral("SELECT NAME FROM SYSOBJECTS WHERE NAME = :psTabela");
}

QString TDialetoSqlServer::SqlColuna() const
{
    return QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                          "WHERE TABLE_NAME = :psTabela AND COLUMN_NAME = :psColuna");
}

int TDialetoSqlServer::LarguraColuna(const QVariant& tipoOuLargura) const
{
    bool ok = false;
    const int largura = tipoOuLargura.toInt(&ok);
    // A typed null can convert to 0 with ok set, so it is tested apart; the catalogue's own -1 for
    // max passes through.
    return ok && !tipoOuLargura.isNull() ? largura : -1;
}

QString TDialetoSqlServer::SqlChavePrimaria() const
{
    return QStringLiteral(
        "SELECT K.COLUMN_NAME FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS T "
        "INNER JOIN INFORMATION_SCHEMA.KEY_COLUMN_USAGE K ON K.CONSTRAINT_NAME = T.CONSTRAINT_NAME "
        "AND K.TABLE_NAME = T.TABLE_NAME "
        "WHERE T.CONSTRAINT_TYPE = 'PRIMARY KEY' AND T.TABLE_NAME = :psTabela ORDER BY K.ORDINAL_POSITION");
}

QString TDialetoSqlServer::SqlUltimoId() const
{
    return QStringLiteral("SELECT @@IDENTITY");
}

QString TDialetoSqlServer::SqlBancoExiste() const
{
    return QStringLiteral("SELECT NAME FROM SYS.DATABASES WHERE NAME = :psBanco");
}

QString TDialetoSqlServer::SqlTamanhoColuna() const
{
    return QStringLiteral("SELECT C.NAME, C.LENGTH FROM SYSCOLUMNS C INNER JOIN SYSOBJECTS O ON O.ID = C.ID "
                          "WHERE O.NAME = :psTabela AND C.NAME = :psColuna");
}

int TDialetoSqlServer::TamanhoColuna(const QVariant& tamanhoOuTipo) const
{
    bool ok = false;
    const int tamanho = tamanhoOuTipo.toInt(&ok);
    return ok ? tamanho : -1;
}

QString TDialetoSqlServer::SqlCriaBanco(const QString& banco, const QString& pasta) const
{
    // Inside the brackets of CREATE DATABASE the name is not escaped, so it is checked first; the
    // folder appears only inside literals, where its quotes are doubled.
    if (!NomeSqlValido(banco))
        throw EErroBanco(QStringLiteral("Nome de banco de dados inválido: ") + banco);
    auto literal = [](QString texto) {
        return QStringLiteral("N'") + texto.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    return QStringLiteral(
        "IF NOT EXISTS (SELECT NAME FROM SYS.DATABASES WHERE NAME = %1) "
        "CREATE DATABASE [%2] ON PRIMARY (NAME = %3, FILENAME = %4) LOG ON (NAME = %5, FILENAME = %6)")
        .arg(literal(banco), banco, literal(banco), literal(pasta + banco + QStringLiteral(".mdf")),
            literal(banco + QStringLiteral("_log")), literal(pasta + banco + QStringLiteral("_log.ldf")));
}
