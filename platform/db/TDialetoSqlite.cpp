/*
 * Rewrites statements written for SQL Server into SQLite's form and answers catalogue questions
 * from SQLite's own tables. TraduzComando first reshapes CREATE TABLE, ALTER TABLE ADD and DELETE
 * by symbol positions, then replaces names and functions, and last turns TOP into LIMIT.
 * BancosCitados must read the statement before translation, because it looks for three-part names,
 * which translation removes. TraduzColunaSqlite shapes new column definitions, and LarguraColuna
 * and TamanhoColuna later parse the declared types. Nothing but constant patterns and tables is
 * kept between calls.
 */
#include "platform/db/TDialetoSqlite.h"

#include "platform/db/AnaliseSql.h"
#include "platform/db/EErroBanco.h"
#include "platform/db/TDialetoSqlServer.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

namespace {

using QRE = QRegularExpression;
constexpr auto CI = QRegularExpression::CaseInsensitiveOption;

// Same layout as the strftime text used for the server's date, down to milliseconds, so date
// parameters and the current date compare in time order as text.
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

// With catalogue "Loja", "Loja.dbo.cliente" becomes "main.cliente" and "Outro..cliente" becomes
// "Outro.cliente", the name under which that database must be attached. Afterwards a plain
// "dbo.cliente" loses its prefix, and ISNULL and GETDATE get SQLite's equivalents.
QString TraduzCodigo(const QString& codigo, const QString& catalogoAtual)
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
    return c;
}

using TSimbolos = QList<TSimboloSql>;

// The bounds test lets callers look before the start or past the end, as with i - 2 or i + 1, and
// get false.
bool EhSinal(const TSimbolos& s, int i, const char* sinal)
{
    return i >= 0 && i < s.size() && s[i].Tipo == TSimboloSql::Sinal && s[i].Texto == QLatin1String(sinal);
}

bool EhPalavra(const TSimbolos& s, int i, const char* palavra)
{
    return i >= 0 && i < s.size() && s[i].Eh(palavra);
}

// The text from symbol `de` to symbol `ate` (exclusive).
QString Trecho(const QString& sql, const TSimbolos& s, int de, int ate)
{
    if (de >= ate)
        return QString();
    return sql.mid(s[de].Inicio, s[ate - 1].Fim - s[de].Inicio);
}

// The text with the symbols from `de` to `ate` (exclusive) and the blanks after them taken out.
QString SemSimbolos(const QString& sql, const TSimbolos& s, int de, int ate)
{
    const int fim = ate < s.size() ? s[ate].Inicio : s.last().Fim;
    return sql.left(s[de].Inicio) + sql.mid(fim);
}

// The items of the parenthesised list that opens at `abre` and closes at `fecha`, as symbol ranges.
QList<QPair<int, int>> ItensLista(const TSimbolos& s, int abre, int fecha)
{
    QList<QPair<int, int>> itens;
    int inicio = abre + 1;
    int nivel = 0;
    // Only commas at level 0 split: in "(id INT, valor NUMERIC(15,2))" the comma between 15 and 2
    // is at level 1, so there are two items.
    for (int i = abre + 1; i < fecha; ++i) {
        if (EhSinal(s, i, "("))
            ++nivel;
        else if (EhSinal(s, i, ")"))
            --nivel;
        else if (nivel == 0 && EhSinal(s, i, ",")) {
            itens.append({ inicio, i });
            inicio = i + 1;
        }
    }
    if (inicio < fecha)
        itens.append({ inicio, fecha });
    return itens;
}

bool EhRestricao(const TSimboloSql& primeiro)
{
    return primeiro.Eh("CONSTRAINT") || primeiro.Eh("PRIMARY") || primeiro.Eh("UNIQUE") || primeiro.Eh("CHECK")
        || primeiro.Eh("FOREIGN");
}

// The position of "PRIMARY" of a "PRIMARY KEY" in the symbols; -1 when there is none.
int ChavePrimariaEm(const TSimbolos& s)
{
    for (int i = 0; i + 1 < s.size(); ++i) {
        if (s[i].Eh("PRIMARY") && s[i + 1].Eh("KEY"))
            return i;
    }
    return -1;
}

// The text without the words CLUSTERED and NONCLUSTERED.
QString SemAgrupamento(const QString& texto)
{
    QString t = texto;
    const TSimbolos s = SimbolosSql(t);
    // Goes from last to first, because the symbol positions belong to the text before any cut, and
    // a cut shifts only what stands after it.
    for (int i = s.size() - 1; i >= 0; --i) {
        if (s[i].Eh("CLUSTERED") || s[i].Eh("NONCLUSTERED"))
            t = SemSimbolos(t, s, i, i + 1);
    }
    return t.trimmed();
}

// "PRIMARY KEY" of the text turned into "UNIQUE".
QString ChaveComoUnica(const QString& texto)
{
    const TSimbolos s = SimbolosSql(texto);
    const int p = ChavePrimariaEm(s);
    if (p < 0)
        return texto;
    return texto.left(s[p].Inicio) + QStringLiteral("UNIQUE") + texto.mid(s[p + 1].Fim);
}

// The columns of the "PRIMARY KEY (a, b)" of a table constraint.
QStringList ColunasDaChave(const TSimbolos& s)
{
    QStringList colunas;
    int i = ChavePrimariaEm(s);
    if (i < 0)
        return colunas;
    for (i += 2; i < s.size() && !EhSinal(s, i, "("); ++i) { }
    for (++i; i < s.size() && !EhSinal(s, i, ")"); ++i) {
        if (s[i].Tipo == TSimboloSql::Palavra || s[i].Tipo == TSimboloSql::Nome)
            colunas << s[i].Texto;
    }
    return colunas;
}

bool TemIdentidade(const TSimbolos& s)
{
    for (const TSimboloSql& simbolo : s) {
        if (simbolo.Eh("IDENTITY"))
            return true;
    }
    return false;
}

// CREATE TABLE: an identity column becomes SQLite's own row number (INTEGER PRIMARY KEY
// AUTOINCREMENT); the declared key of the table then stays as a unique constraint, unless it is that
// column itself.
QString TraduzCriaTabela(const QString& sql)
{
    const TSimbolos s = SimbolosSql(sql);
    // The search starts after CREATE and TABLE, symbols 0 and 1; a statement without a balanced
    // column list is returned as it came.
    int abre = 2;
    while (abre < s.size() && !EhSinal(s, abre, "("))
        ++abre;
    const int fecha = abre < s.size() ? FechaParenteses(s, abre) : -1;
    if (fecha < 0)
        return sql;
    const auto itens = ItensLista(s, abre, fecha);
    // A first pass finds the identity column, since the items that stand before it are also
    // treated differently once one exists.
    QString identidade;
    for (const auto& [de, ate] : itens) {
        const TSimbolos item = s.mid(de, ate - de);
        if (!EhRestricao(item.first()) && TemIdentidade(item) && identidade.isEmpty())
            identidade = item.first().Texto;
    }
    QStringList saida;
    for (const auto& [de, ate] : itens) {
        const TSimbolos item = s.mid(de, ate - de);
        const QString texto = Trecho(sql, s, de, ate);
        if (EhRestricao(item.first())) {
            if (!identidade.isEmpty() && ChavePrimariaEm(item) >= 0) {
                const QStringList chave = ColunasDaChave(item);
                // The identity column already carries PRIMARY KEY in its new definition, and
                // SQLite accepts one primary key per table, so a key on that column alone is
                // dropped.
                if (chave.size() == 1 && chave.first().compare(identidade, Qt::CaseInsensitive) == 0)
                    continue;
                saida << SemAgrupamento(ChaveComoUnica(texto));
            } else {
                saida << SemAgrupamento(texto);
            }
        } else if (!identidade.isEmpty() && item.first().Texto == identidade && TemIdentidade(item)) {
            // The whole definition is replaced, so "id INT IDENTITY(1,1) NOT NULL" becomes "id
            // INTEGER PRIMARY KEY AUTOINCREMENT"; SQLite allows AUTOINCREMENT only with the exact
            // type INTEGER.
            saida << Trecho(sql, s, de, de + 1) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
        } else {
            saida << TraduzColunaSqlite(identidade.isEmpty() ? texto : ChaveComoUnica(texto));
        }
    }
    return sql.left(s[abre].Fim) + saida.join(QStringLiteral(", ")) + sql.mid(s[fecha].Inicio);
}

// ALTER TABLE t ADD c def: SQLite's ADD COLUMN.
QString TraduzAdicionaColuna(const QString& sql, const TSimbolos& s, int coluna)
{
    // "ALTER TABLE t ADD" is symbols 0 to 3, so s must come from this same sql. "ALTER TABLE t ADD
    // obs VARCHAR(20);" gives "ALTER TABLE t ADD COLUMN obs VARCHAR(20) COLLATE NOCASE".
    int fim = s.size();
    while (fim > coluna && EhSinal(s, fim - 1, ";"))
        --fim;
    return Trecho(sql, s, 0, 4) + QStringLiteral(" COLUMN ") + TraduzColunaSqlite(Trecho(sql, s, coluna, fim));
}

// The symbol where the column of an ALTER TABLE ... ADD begins; -1 for other statements.
int ColunaAdicionada(const TSimbolos& s)
{
    // ADD has to be the fourth symbol, so the table name takes exactly one, and at least two
    // symbols must follow it.
    if (!(EhPalavra(s, 0, "ALTER") && EhPalavra(s, 1, "TABLE") && EhPalavra(s, 3, "ADD")) || s.size() < 6)
        return -1;
    if (EhPalavra(s, 4, "CONSTRAINT"))
        return -1;
    return EhPalavra(s, 4, "COLUMN") ? 5 : 4;
}

// "DELETE t [WHERE ...]", which SQL Server allows without FROM.
QString TraduzExclusao(const QString& sql, const TSimbolos& s)
{
    if (!EhPalavra(s, 0, "DELETE") || s.size() < 2 || EhPalavra(s, 1, "FROM")
        || (s[1].Tipo != TSimboloSql::Palavra && s[1].Tipo != TSimboloSql::Nome))
        return sql;
    int depois = 2;
    while (EhSinal(s, depois, ".") && depois + 1 < s.size())
        depois += 2;
    // "DELETE cliente WHERE id = 1" gets its FROM. Anything other than WHERE, a semicolon or the
    // end after the name leaves the text alone, as in "DELETE c FROM cliente c", where c is an
    // alias.
    if (depois < s.size() && !EhPalavra(s, depois, "WHERE") && !EhSinal(s, depois, ";"))
        return sql;
    return sql.left(s[1].Inicio) + QStringLiteral("FROM ") + sql.mid(s[1].Inicio);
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
    // Without 'localtime' SQLite would give UTC; %f writes the seconds with their milliseconds.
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
    // For "//NFe/infNFe/@Id" the attribute is "Id" and the element "infNFe"; a path made only of
    // an attribute has no element and is refused below.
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
        // The opening tag of nProt has 5 + 2 = 7 characters, so the value starts 7 after the tag's
        // position and runs to the closing tag. Only an opening tag without attributes matches;
        // otherwise the CASE, having no ELSE, gives null.
        const QString inicio = QStringLiteral("instr(%1, %2) + %3").arg(coluna, abre).arg(elemento.size() + 2);
        valor = QStringLiteral("CASE WHEN instr(%1, %2) > 0 THEN substr(%1, %3, instr(substr(%1, %3), %4) - 1) END")
                    .arg(coluna, abre, inicio, fecha);
    } else {
        // The space after the name keeps "infNFe" from matching a longer name such as
        // "infNFeSupl".
        const QString abre = Literal(QLatin1Char('<') + elemento + QLatin1Char(' '));
        const QString marca = Literal(QLatin1Char(' ') + atributo + QStringLiteral("=\""));
        const QString resto = QStringLiteral("substr(%1, instr(%1, %2))").arg(coluna, abre);
        // Searching from the element's tag onward skips the same attribute on earlier elements.
        // For Id the mark is a space, the name, an equals sign and a quote, 2 + 3 = 5 characters,
        // and the value ends at the next quote.
        const QString inicio = QStringLiteral("instr(%1, %2) + %3").arg(resto, marca).arg(atributo.size() + 3);
        valor = QStringLiteral("CASE WHEN instr(%1, %2) > 0 AND instr(%3, %4) > 0 THEN substr(%3, %5, instr(substr(%3, "
                               "%5), '\"') - 1) END")
                    .arg(coluna, abre, resto, marca, inicio);
    }
    // The type is only compared here, not pasted into the text. A CAST of null stays null, and the
    // remaining types return the text uncut.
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
    // A SET that opens the text is a session option, such as "SET NOCOUNT ON"; the SET of an
    // UPDATE is not at the start. The whole text is dropped, so statements must arrive one at a
    // time.
    static const QRE opcaoSessao(QStringLiteral("^\\s*SET\\s+[A-Za-z_]"), CI);
    if (opcaoSessao.match(sql).hasMatch())
        return QString();
    QString texto = sql;
    // The symbols hold positions in sql, so changes of structure come before the replacement of
    // names, which would shift them.
    const TSimbolos simbolos = SimbolosSql(sql);
    if (EhPalavra(simbolos, 0, "CREATE") && EhPalavra(simbolos, 1, "TABLE"))
        texto = TraduzCriaTabela(sql);
    else if (const int coluna = ColunaAdicionada(simbolos); coluna > 0)
        texto = TraduzAdicionaColuna(sql, simbolos, coluna);
    else
        texto = TraduzExclusao(sql, simbolos);
    texto = TransformaCodigoSql(texto, [&](const QString& codigo) { return TraduzCodigo(codigo, catalogoAtual); });

    // "SELECT TOP (5) nome FROM t ORDER BY nome" becomes "SELECT nome FROM t ORDER BY nome LIMIT
    // 5". Only a literal number in the SELECT that opens the text is handled.
    static const QRE topo(QStringLiteral("^(\\s*SELECT\\s+(?:DISTINCT\\s+)?)TOP\\s*\\(?\\s*(\\d+)\\s*\\)?\\s+"), CI);
    const auto m = topo.match(texto);
    if (m.hasMatch()) {
        const QString linhas = m.captured(2);
        texto = m.captured(1) + texto.mid(m.capturedEnd());
        texto = PrimeirasLinhas(texto, linhas.toInt());
    }
    return texto;
}

QStringList TDialetoSqlite::ComandosSeguintes(const QString& sql) const
{
    const TSimbolos s = SimbolosSql(sql);
    const int coluna = ColunaAdicionada(s);
    if (coluna < 0)
        return {};
    bool padrao = false;
    // NOT NULL ends the search: such a column takes the default in existing rows on SQL Server
    // too, so nothing has to follow.
    for (int i = coluna + 1; i < s.size(); ++i) {
        if (s[i].Eh("NOT") && EhPalavra(s, i + 1, "NULL"))
            return {};
        padrao = padrao || s[i].Eh("DEFAULT");
    }
    if (!padrao)
        return {};
    // This clears the column in every row, so it has to run before any row receives a value there.
    // "ALTER TABLE t ADD ativo INT DEFAULT 1" gives "UPDATE t SET ativo = NULL".
    return { QStringLiteral("UPDATE %1 SET %2 = NULL").arg(Trecho(sql, s, 2, 3), Trecho(sql, s, coluna, coluna + 1)) };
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
            // main and temp are SQLite's own schemas and need no attaching. The connection's own
            // catalogue is not filtered out, as this method is not told its name.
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
    // Each batch is split again into single statements, in script order, because TraduzComando
    // judges a text by its first symbols.
    for (const QString& lote : DivideLotes(script))
        comandos << DivideComandos(lote);
    return comandos;
}

QVariant TDialetoSqlite::ValorParametro(const QVariant& valor) const
{
    // Tested first, so that a null date stays null and does not become a text.
    if (valor.isNull())
        return valor;
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor.toDateTime().toString(FormatoData());
    case QMetaType::QDate:
        return QDateTime(valor.toDate(), QTime(0, 0)).toString(FormatoData());
    case QMetaType::QTime:
        // A time alone takes the date 1900-01-01, SQL Server's base date: 14:30 becomes
        // "1900-01-01 14:30:00.000".
        return QDateTime(QDate(1900, 1, 1), valor.toTime()).toString(FormatoData());
    case QMetaType::Bool:
        return valor.toBool() ? 1 : 0;
    default:
        return valor;
    }
}

QString TDialetoSqlite::SqlTabelaExiste() const
{
    // SQLite compares text by exact case unless told otherwise, hence NOCASE for names.
    return QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = :psTabela COLLATE NOCASE");
}

QString TDialetoSqlite::SqlColuna() const
{
    return QStringLiteral("SELECT name, type FROM pragma_table_info(:psTabela) WHERE name = :psColuna COLLATE NOCASE");
}

int TDialetoSqlite::LarguraColuna(const QVariant& tipoOuLargura) const
{
    // Reads the declared type: "NVARCHAR(50)" gives 50. TraduzColunaSqlite writes a max text
    // column without parentheses, so no number is found and the answer is -1.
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

int TDialetoSqlite::TamanhoColuna(const QVariant& tamanhoOuTipo) const
{
    // The bytes that SQL Server's catalogue gives for the declared type.
    static const QRE tipo(QStringLiteral("^\\s*(\\w+)\\s*(?:\\(\\s*(\\w+)\\s*(?:,\\s*\\d+\\s*)?\\))?"), CI);
    const auto m = tipo.match(tamanhoOuTipo.toString());
    if (!m.hasMatch())
        return -1;
    const QString nome = m.captured(1).toLower();
    const QString argumento = m.captured(2);
    bool numero = false;
    const int n = argumento.toInt(&numero);
    if (nome == QLatin1String("varchar") || nome == QLatin1String("char") || nome == QLatin1String("varbinary")
        || nome == QLatin1String("binary"))
        return numero ? n : -1;
    if (nome == QLatin1String("nvarchar") || nome == QLatin1String("nchar"))
        return numero ? 2 * n : -1;
    if (nome == QLatin1String("numeric") || nome == QLatin1String("decimal")) {
        // Storage grows with precision: numeric(15,2) has precision 15 and takes 9 bytes. Without
        // a number SQL Server's default of 18 applies, which is also 9.
        const int precisao = numero ? n : 18;
        return precisao <= 9 ? 5 : precisao <= 19 ? 9 : precisao <= 28 ? 13 : 17;
    }
    // text and ntext answer 16, the size of the pointer kept in the row; a type outside this table
    // gives -1.
    static const QHash<QString, int> fixos = { { QStringLiteral("int"), 4 }, { QStringLiteral("integer"), 4 },
        { QStringLiteral("bigint"), 8 }, { QStringLiteral("smallint"), 2 }, { QStringLiteral("tinyint"), 1 },
        { QStringLiteral("bit"), 1 }, { QStringLiteral("float"), 8 }, { QStringLiteral("real"), 4 },
        { QStringLiteral("money"), 8 }, { QStringLiteral("datetime"), 8 }, { QStringLiteral("date"), 3 },
        { QStringLiteral("text"), 16 }, { QStringLiteral("ntext"), 16 } };
    return fixos.value(nome, -1);
}

QString TDialetoSqlite::SqlCriaBanco(const QString& banco, const QString&) const
{
    if (!NomeSqlValido(banco))
        throw EErroBanco(QStringLiteral("Nome de banco de dados inválido: ") + banco);
    // SQLite has no CREATE DATABASE, so the engine itself cannot run this text; the folder
    // argument is not used.
    return QStringLiteral("CREATE DATABASE ") + banco;
}

// Expects the column name as the first symbol and the type as the second: "obs NVARCHAR(MAX) NULL"
// becomes "obs NVARCHAR COLLATE NOCASE NULL". What follows the type is kept, apart from the
// clustering words.
QString TraduzColunaSqlite(const QString& definicao)
{
    const TSimbolos s = SimbolosSql(definicao);
    if (s.size() < 2 || s[1].Tipo != TSimboloSql::Palavra)
        return SemAgrupamento(definicao);
    int fimTipo = 2;
    bool maximo = false;
    if (EhSinal(s, 2, "(")) {
        const int fecha = FechaParenteses(s, 2);
        if (fecha < 0)
            return definicao;
        for (int i = 3; i < fecha; ++i)
            maximo = maximo || s[i].Eh("MAX");
        fimTipo = fecha + 1;
    }
    bool agrupa = false;
    for (int i = fimTipo; i < s.size(); ++i)
        agrupa = agrupa || s[i].Eh("COLLATE");
    const QString nome = s[1].Texto.toLower();
    QString tipo = Trecho(definicao, s, 1, fimTipo);
    if (nome == QLatin1String("varchar") || nome == QLatin1String("nvarchar") || nome == QLatin1String("char")
        || nome == QLatin1String("nchar") || nome == QLatin1String("text") || nome == QLatin1String("ntext")) {
        // SQLite's grammar takes only numbers in a type's parentheses, so they go together with
        // MAX.
        if (maximo)
            tipo = s[1].Texto;
        // NOCASE gives text the case-insensitive comparison usual on SQL Server; a collation
        // already in the definition is kept and no second one is added.
        if (!agrupa)
            tipo += QStringLiteral(" COLLATE NOCASE");
    }
    const int depois = fimTipo < s.size() ? s[fimTipo].Inicio : definicao.size();
    return SemAgrupamento(definicao.left(s[1].Inicio) + tipo + QLatin1Char(' ') + definicao.mid(depois));
}

// Builds the CREATE TABLE text of the table under novoNome with one column redefined, since SQLite
// cannot change a column's type in place. The new definition comes without the column name: for
// "qtd INT DEFAULT 0" and "NUMERIC(15,3)" the item becomes "qtd NUMERIC(15,3) DEFAULT 0". Nothing
// runs here; an empty result means that the column list or the column was not found.
QString TrocaColunaSqlite(
    const QString& criaTabela, const QString& coluna, const QString& definicao, const QString& novoNome)
{
    const TSimbolos s = SimbolosSql(criaTabela);
    int abre = 2;
    while (abre < s.size() && !EhSinal(s, abre, "("))
        ++abre;
    const int fecha = abre < s.size() ? FechaParenteses(s, abre) : -1;
    if (fecha < 0 || abre < 3)
        return QString();
    QStringList itens;
    bool achou = false;
    for (const auto& [de, ate] : ItensLista(s, abre, fecha)) {
        const QString texto = Trecho(criaTabela, s, de, ate);
        if (EhRestricao(s[de]) || s[de].Texto.compare(coluna, Qt::CaseInsensitive) != 0) {
            itens << texto;
            continue;
        }
        achou = true;
        QString nova = TraduzColunaSqlite(Trecho(criaTabela, s, de, de + 1) + QLatin1Char(' ') + definicao);
        bool temPadrao = false;
        for (const TSimboloSql& simbolo : SimbolosSql(definicao))
            temPadrao = temPadrao || simbolo.Eh("DEFAULT");
        // The old default is carried over unless the new definition brings one, as ALTER COLUMN on
        // SQL Server leaves the default in place.
        for (int i = de; i < ate && !temPadrao; ++i) {
            if (!s[i].Eh("DEFAULT"))
                continue;
            // The default may be one symbol, such as 0, ending at i + 2; an expression in
            // parentheses; or a sign and a number, such as -1, ending at i + 3. An unclosed
            // parenthesis leaves fim at 0 or less, which the test below rejects.
            int fim = i + 2;
            if (EhSinal(s, i + 1, "("))
                fim = FechaParenteses(s, i + 1) + 1;
            else if (EhSinal(s, i + 1, "-") || EhSinal(s, i + 1, "+"))
                fim = i + 3;
            // A named default starts two symbols earlier, so "CONSTRAINT df DEFAULT 0" is taken
            // whole.
            const int inicio = EhPalavra(s, i - 2, "CONSTRAINT") ? i - 2 : i;
            if (fim > inicio && fim <= ate)
                nova += QLatin1Char(' ') + Trecho(criaTabela, s, inicio, fim);
            break;
        }
        itens << nova;
    }
    if (!achou)
        return QString();
    // Everything from symbol 2, the table's name, to the parenthesis gives way to novoNome; what
    // follows the list is kept.
    return criaTabela.left(s[2].Inicio) + novoNome + QStringLiteral(" (") + itens.join(QStringLiteral(", "))
        + criaTabela.mid(s[fecha].Inicio);
}
