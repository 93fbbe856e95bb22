#include "platform/db/TDialetoSqlite.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TDialetoSqlServer.h"

#include <QDateTime>
#include <QRegularExpression>

namespace {

using QRE = QRegularExpression;
constexpr auto CI = QRegularExpression::CaseInsensitiveOption;

const QString& FormatoData()
{
    static const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
    return formato;
}

QString Literal(const QString& texto)
{
    QString t = texto;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// "catalogue.dbo.table" and "catalogue..table".
const QRE& NomeTresPartes()
{
    static const QRE re(QStringLiteral("\\b([A-Za-z_]\\w*)\\s*\\.\\s*(?:dbo)?\\s*\\.\\s*([A-Za-z_]\\w*)"), CI);
    return re;
}

QString TraduzCodigo(const QString& codigo, const QString& catalogoAtual, bool ddl)
{
    QString c = codigo;
    QString saida;
    qsizetype ultimo = 0;
    auto it = NomeTresPartes().globalMatch(c);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString banco = m.captured(1);
        const QString esquema = banco.compare(catalogoAtual, Qt::CaseInsensitive) == 0 ? QStringLiteral("main") : banco;
        saida += c.mid(ultimo, m.capturedStart() - ultimo) + esquema + QLatin1Char('.') + m.captured(2);
        ultimo = m.capturedEnd();
    }
    c = saida + c.mid(ultimo);
    static const QRE dbo(QStringLiteral("(?<![\\w.])dbo\\s*\\.\\s*(?=[A-Za-z_])"), CI);
    c.replace(dbo, QString());
    static const QRE isnull(QStringLiteral("\\bISNULL\\s*\\("), CI);
    c.replace(isnull, QStringLiteral("IFNULL("));
    static const QRE getdate(QStringLiteral("\\bGETDATE\\s*\\(\\s*\\)"), CI);
    c.replace(getdate, QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')"));
    if (ddl) {
        static const QRE textoMax(QStringLiteral("\\b(n?varchar|n?char)\\s*\\(\\s*max\\s*\\)"), CI);
        static const QRE texto(QStringLiteral("\\b(n?varchar|n?char)\\s*\\(\\s*(\\d+)\\s*\\)"), CI);
        static const QRE textoLongo(QStringLiteral("\\b(n?text)\\b(?!\\s+COLLATE)"), CI);
        static const QRE identidadeChave(QStringLiteral("\\b(?:int|integer|bigint)\\s+identity\\s*\\(\\s*\\d+\\s*,\\s*"
                                                        "\\d+\\s*\\)\\s*(?:not\\s+null\\s+)?primary\\s+key"),
            CI);
        static const QRE identidade(QStringLiteral("\\bidentity\\s*\\(\\s*\\d+\\s*,\\s*\\d+\\s*\\)"), CI);
        static const QRE agrupamento(QStringLiteral("\\b(?:NON)?CLUSTERED\\b"), CI);
        c.replace(textoMax, QStringLiteral("\\1 COLLATE NOCASE"));
        c.replace(texto, QStringLiteral("\\1(\\2) COLLATE NOCASE"));
        c.replace(textoLongo, QStringLiteral("\\1 COLLATE NOCASE"));
        c.replace(identidadeChave, QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
        c.replace(identidade, QString());
        c.replace(agrupamento, QString());
    }
    return c;
}

} // namespace

QString TDialetoSqlite::PrimeirasLinhas(const QString& select, int linhas) const
{
    QString s = select.trimmed();
    while (s.endsWith(QLatin1Char(';')))
        s.chop(1);
    return s + QStringLiteral(" LIMIT %1").arg(linhas);
}

QString TDialetoSqlite::NuloComo(const QString& expressao, const QString& padrao) const
{
    return QStringLiteral("IFNULL(%1, %2)").arg(expressao, padrao);
}

QString TDialetoSqlite::DataServidor() const
{
    return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f','now','localtime')");
}

QString TDialetoSqlite::NomeQualificado(const QString& banco, const QString& tabela) const
{
    if (!NomeSqlValido(banco) || !NomeSqlValido(tabela))
        throw EErroBanco(QStringLiteral("Nome inválido: ") + banco + QLatin1Char('.') + tabela);
    return banco + QLatin1Char('.') + tabela;
}

QString TDialetoSqlite::ValorXml(const QString& coluna, const QString& caminho, const QString& tipo) const
{
    ValidaCaminhoXml(caminho);
    if (!NomeSqlValido(coluna))
        throw EErroBanco(QStringLiteral("Nome inválido: ") + coluna);
    // The stored documents name each of their fields once: the value is that of the first element
    // named by the last step (or of its attribute), wherever it stands in the document.
    QStringList passos = caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString atributo;
    if (!passos.isEmpty() && passos.last().startsWith(QLatin1Char('@')))
        atributo = passos.takeLast().mid(1);
    if (passos.isEmpty())
        throw EErroBanco(QStringLiteral("Caminho XML inválido: ") + caminho);
    QString elemento = passos.last();
    if (elemento.contains(QLatin1Char(':')))
        elemento = elemento.section(QLatin1Char(':'), -1);
    QString valor;
    if (atributo.isEmpty()) {
        const QString abre = Literal(QLatin1Char('<') + elemento + QLatin1Char('>'));
        const QString fecha = Literal(QStringLiteral("</") + elemento + QLatin1Char('>'));
        const QString inicio = QStringLiteral("instr(%1, %2) + %3").arg(coluna, abre).arg(elemento.size() + 2);
        valor = QStringLiteral("CASE WHEN instr(%1, %2) > 0 THEN substr(%1, %3, instr(substr(%1, %3), %4) - 1) END")
                    .arg(coluna, abre, inicio, fecha);
    } else {
        const QString abre = Literal(QLatin1Char('<') + elemento + QLatin1Char(' '));
        const QString marca = Literal(QLatin1Char(' ') + atributo + QStringLiteral("=\""));
        const QString resto = QStringLiteral("substr(%1, instr(%1, %2))").arg(coluna, abre);
        const QString inicio = QStringLiteral("instr(%1, %2) + %3").arg(resto, marca).arg(atributo.size() + 3);
        valor = QStringLiteral("CASE WHEN instr(%1, %2) > 0 AND instr(%3, %4) > 0 THEN substr(%3, %5, instr(substr(%3, "
                               "%5), '\"') - 1) END")
                    .arg(coluna, abre, resto, marca, inicio);
    }
    const QString t = tipo.toLower();
    if (t.startsWith(QLatin1String("int")) || t.startsWith(QLatin1String("bigint"))
        || t.startsWith(QLatin1String("smallint")))
        return QStringLiteral("CAST(%1 AS INTEGER)").arg(valor);
    if (t.startsWith(QLatin1String("numeric")) || t.startsWith(QLatin1String("decimal"))
        || t.startsWith(QLatin1String("float")) || t.startsWith(QLatin1String("money")))
        return QStringLiteral("CAST(%1 AS REAL)").arg(valor);
    return valor;
}

QString TDialetoSqlite::TraduzComando(const QString& sql, const QString& catalogoAtual) const
{
    static const QRE opcaoSessao(QStringLiteral("^\\s*SET\\s+[A-Za-z_]"), CI);
    if (opcaoSessao.match(sql).hasMatch())
        return QString();
    static const QRE ddl(QStringLiteral("^\\s*(CREATE|ALTER)\\s+TABLE\\b"), CI);
    const bool ehDdl = ddl.match(sql).hasMatch();
    QString texto
        = TransformaCodigoSql(sql, [&](const QString& codigo) { return TraduzCodigo(codigo, catalogoAtual, ehDdl); });

    static const QRE adicionaColuna(
        QStringLiteral("^(\\s*ALTER\\s+TABLE\\s+[\\w.]+\\s+ADD)\\s+(?!COLUMN\\b|CONSTRAINT\\b)"), CI);
    texto.replace(adicionaColuna, QStringLiteral("\\1 COLUMN "));

    static const QRE topo(QStringLiteral("^(\\s*SELECT\\s+(?:DISTINCT\\s+)?)TOP\\s*\\(?\\s*(\\d+)\\s*\\)?\\s+"), CI);
    const auto m = topo.match(texto);
    if (m.hasMatch()) {
        const QString linhas = m.captured(2);
        texto = m.captured(1) + texto.mid(m.capturedEnd());
        texto = PrimeirasLinhas(texto, linhas.toInt());
    }
    return texto;
}

QStringList TDialetoSqlite::BancosCitados(const QString& sql) const
{
    QStringList bancos;
    for (const TTrechoSql& t : TrechosSql(sql)) {
        if (!t.Codigo)
            continue;
        auto it = NomeTresPartes().globalMatch(t.Texto);
        while (it.hasNext()) {
            const QString banco = it.next().captured(1);
            if (banco.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0
                && banco.compare(QLatin1String("temp"), Qt::CaseInsensitive) != 0
                && !bancos.contains(banco, Qt::CaseInsensitive))
                bancos << banco;
        }
    }
    return bancos;
}

QStringList TDialetoSqlite::DivideScript(const QString& script) const
{
    QStringList comandos;
    for (const QString& lote : DivideLotes(script))
        comandos << DivideComandos(lote);
    return comandos;
}

QVariant TDialetoSqlite::ValorParametro(const QVariant& valor) const
{
    if (valor.isNull())
        return valor;
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(FormatoData());
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0)).toString(FormatoData());
    case QMetaType::QTime:
        return QDateTime(QDate(1900, 1, 1), valor.toTime()).toString(FormatoData());
    case QMetaType::Bool:
        return valor.toBool() ? 1 : 0;
    default:
        return valor;
    }
}

QString TDialetoSqlite::SqlTabelaExiste() const
{
    return QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = :psTabela COLLATE NOCASE");
}

QString TDialetoSqlite::SqlColuna() const
{
    return QStringLiteral("SELECT name, type FROM pragma_table_info(:psTabela) WHERE name = :psColuna COLLATE NOCASE");
}

int TDialetoSqlite::LarguraColuna(const QVariant& tipoOuLargura) const
{
    static const QRE largura(QStringLiteral("^\\s*n?(?:var)?char\\s*\\(\\s*(\\d+)\\s*\\)"), CI);
    const auto m = largura.match(tipoOuLargura.toString());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString TDialetoSqlite::SqlChavePrimaria() const
{
    return QStringLiteral("SELECT name FROM pragma_table_info(:psTabela) WHERE pk > 0 ORDER BY pk");
}

QString TDialetoSqlite::SqlUltimoId() const
{
    return QStringLiteral("SELECT last_insert_rowid()");
}
