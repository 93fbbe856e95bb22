/*
 * Reads SQL by scanning characters, with no grammar and no engine behind it. TrechosSql cuts a
 * text into code pieces and untouched pieces, and the parameter and statement functions are built
 * on that cut. SimbolosSql is a second, separate scanner that yields typed symbols with their
 * positions, and FechaParenteses walks the list it makes. The two scanners follow the same rules
 * for quotes and comments, so a change to those rules in one has to be made in the other.
 * DivideLotes and NomeSqlValido use neither.
 */
#include "platform/db/AnaliseSql.h"

#include <QRegularExpression>

// The pieces joined in order give back the input character for character, which
// TransformaCodigoSql and DivideComandos rely on. For example, a = 'x' -- y gives the code "a = ",
// the text 'x', the code " " and the comment "-- y".
QList<TTrechoSql> TrechosSql(const QString& sql)
{
    QList<TTrechoSql> trechos;
    QString codigo;
    // Called before each non-code piece and once at the end; two quoted texts side by side get no
    // empty code piece between them.
    auto fechaCodigo = [&] {
        if (!codigo.isEmpty())
            trechos.append({ codigo, true });
        codigo.clear();
    };
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        int fim = -1;
        if (c == '\'' || c == '"' || c == '[') {
            const QChar fecha = c == '[' ? QChar(']') : c;
            int j = i + 1;
            while (j < n) {
                if (sql[j] == fecha) {
                    // In 'it''s' the scan jumps over the pair after "it" and closes at the last
                    // quote.
                    if (fecha != ']' && j + 1 < n && sql[j + 1] == fecha) {
                        j += 2; // a doubled quote stays inside
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote leaves j at n, so the piece is held to the end of the text.
            fim = qMin(j + 1, n);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const int j = sql.indexOf('\n', i);
            // The line break stays with the code that follows, so dropping the comment still
            // leaves the two lines apart.
            fim = j < 0 ? n : j;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int j = sql.indexOf(QStringLiteral("*/"), i + 2);
            fim = j < 0 ? n : j + 2;
        }
        // Still -1 means ordinary code, taken one character at a time. In the other cases fim lies
        // beyond i, so the loop moves on.
        if (fim < 0) {
            codigo += c;
            ++i;
            continue;
        }
        fechaCodigo();
        trechos.append({ sql.mid(i, fim - i), false });
        i = fim;
    }
    fechaCodigo();
    return trechos;
}

QString TransformaCodigoSql(const QString& sql, const std::function<QString(const QString&)>& muda)
{
    QString saida;
    for (const TTrechoSql& t : TrechosSql(sql))
        saida += t.Codigo ? muda(t.Texto) : t.Texto;
    return saida;
}

namespace {
const QRegularExpression& ExpressaoParametro()
{
    // The lookbehind refuses a colon that follows a word character or another colon, so "a::b"
    // holds no parameter.
    static const QRegularExpression re(QStringLiteral("(?<![\\w:]):([A-Za-z_][A-Za-z0-9_]*)"));
    return re;
}
} // namespace

// "a = :x OR b = :x OR c = ':y'" becomes "a = ? OR b = ? OR c = ':y'" with nomes x, x. A repeated
// name is listed again so that the list matches the "?" signs one for one.
QString ParametrosPosicionais(const QString& sql, QStringList& nomes)
{
    nomes.clear();
    // Runs once per code piece: the match offsets are relative to that piece, so ultimo restarts
    // at 0, while nomes keeps growing across pieces.
    return TransformaCodigoSql(sql, [&](const QString& codigo) {
        QString saida;
        qsizetype ultimo = 0;
        auto it = ExpressaoParametro().globalMatch(codigo);
        while (it.hasNext()) {
            const auto m = it.next();
            saida += codigo.mid(ultimo, m.capturedStart() - ultimo) + QLatin1Char('?');
            nomes << m.captured(1);
            ultimo = m.capturedEnd();
        }
        return saida + codigo.mid(ultimo);
    });
}

// Uses the positional conversion for its list of names alone. ":A, :b, :a" gives A and b, the
// spelling of the first use being kept.
QStringList NomesParametros(const QString& sql)
{
    QStringList todos;
    ParametrosPosicionais(sql, todos);
    QStringList distintos;
    for (const QString& nome : todos) {
        if (!distintos.contains(nome, Qt::CaseInsensitive))
            distintos << nome;
    }
    return distintos;
}

// `atual` lives across pieces because one statement may hold several: in "x = 'a;b'; y" the quoted
// ";" is added whole and only the second one splits.
QStringList DivideComandos(const QString& script)
{
    QStringList comandos;
    QString atual;
    for (const TTrechoSql& t : TrechosSql(script)) {
        if (!t.Codigo) {
            atual += t.Texto;
            continue;
        }
        // The first part continues the current statement; each later part was preceded by a ";"
        // and so starts a new one.
        const QStringList partes = t.Texto.split(QLatin1Char(';'));
        for (int i = 0; i < partes.size(); ++i) {
            if (i > 0) {
                comandos << atual;
                atual.clear();
            }
            atual += partes[i];
        }
    }
    // The last statement needs no ";". After a closing ";" this adds an empty one, dropped below.
    comandos << atual;
    // Comments are left out (some drivers read a ";" inside them); blank statements run nothing.
    QStringList naoVazios;
    for (const QString& c : comandos) {
        QString semComentario;
        // A quoted piece starts with its quote or bracket, so testing the first two characters is
        // enough to tell comments apart, even for '--x'.
        for (const TTrechoSql& t : TrechosSql(c)) {
            if (t.Codigo || !(t.Texto.startsWith(QLatin1String("--")) || t.Texto.startsWith(QLatin1String("/*"))))
                semComentario += t.Texto;
        }
        if (!semComentario.trimmed().isEmpty())
            naoVazios << semComentario.trimmed();
    }
    return naoVazios;
}

QStringList DivideLotes(const QString& script)
{
    // Multiline mode makes the anchors match at each line, and \s also takes in neighbouring blank
    // lines. "go" splits; "GO 5" does not.
    static const QRegularExpression go(QStringLiteral("^\\s*GO\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    QStringList lotes;
    for (const QString& lote : script.split(go)) {
        if (!lote.trimmed().isEmpty())
            lotes << lote.trimmed();
    }
    return lotes;
}

bool NomeSqlValido(const QString& nome)
{
    // A letter or "_", then letters, digits or "_": at most 128 ASCII characters. Checked at every
    // column of every write, so by hand rather than by a pattern.
    if (nome.isEmpty() || nome.size() > 128)
        return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t c = nome.at(i).unicode();
        // Compared by ASCII ranges because QChar's own letter test would also accept accented
        // letters.
        const bool letra = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!letra && (i == 0 || c < u'0' || c > u'9'))
            return false;
    }
    return true;
}

bool TSimboloSql::Eh(const char* palavra) const
{
    // The type test keeps the quoted text 'select' or the name [select] from passing for the
    // keyword.
    return Tipo == Palavra && Texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
}

namespace {
bool InicioPalavra(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('@') || c == QLatin1Char('#');
}
bool ContinuaPalavra(QChar c)
{
    // "$" may continue a word but not start one; in front it becomes a sign of its own.
    return InicioPalavra(c) || c.isDigit() || c == QLatin1Char('$');
}
} // namespace

// Inicio and Fim refer to the original text, quotes and prefix included, while Texto holds the
// bare value: N'it''s' at position 0 gives Inicio 0, Fim 8 and Texto it's.
QList<TSimboloSql> SimbolosSql(const QString& sql)
{
    QList<TSimboloSql> simbolos;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const int fim = sql.indexOf(QLatin1Char('\n'), i);
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const int fim = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
            continue;
        }
        TSimboloSql s;
        s.Inicio = i;
        // Index of the opening quote, or -1. The N prefix has to be tested before the word branch,
        // which would otherwise take the N as a word by itself.
        int aspa = -1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('['))
            aspa = i;
        else if ((c == QLatin1Char('N') || c == QLatin1Char('n')) && i + 1 < n && sql[i + 1] == QLatin1Char('\''))
            aspa = i + 1;
        if (aspa >= 0) {
            const QChar abre = sql[aspa];
            const QChar fecha = abre == QLatin1Char('[') ? QLatin1Char(']') : abre;
            int j = aspa + 1;
            QString valor;
            while (j < n) {
                if (sql[j] == fecha) {
                    if (fecha != QLatin1Char(']') && j + 1 < n && sql[j + 1] == fecha) {
                        valor += fecha;
                        j += 2;
                        continue;
                    }
                    break;
                }
                valor += sql[j];
                ++j;
            }
            s.Tipo = abre == QLatin1Char('\'') ? TSimboloSql::Literal : TSimboloSql::Nome;
            s.Texto = valor;
            i = qMin(j + 1, n);
        } else if (InicioPalavra(c)) {
            int j = i + 1;
            while (j < n && ContinuaPalavra(sql[j]))
                ++j;
            s.Tipo = TSimboloSql::Palavra;
            s.Texto = sql.mid(i, j - i);
            i = j;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql[i + 1].isDigit())) {
            // Takes "12", "1.", ".5" and "2.5e-3" as one number. A leading minus is a separate
            // sign.
            int j = i;
            while (j < n && sql[j].isDigit())
                ++j;
            if (j < n && sql[j] == QLatin1Char('.')) {
                ++j;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            // The exponent is taken only when a digit follows it, with or without a sign; "1e"
            // gives the number 1 and the word e.
            if (j + 1 < n && (sql[j] == QLatin1Char('e') || sql[j] == QLatin1Char('E'))
                && (sql[j + 1].isDigit()
                    || ((sql[j + 1] == QLatin1Char('+') || sql[j + 1] == QLatin1Char('-')) && j + 2 < n
                        && sql[j + 2].isDigit()))) {
                j += 2;
                while (j < n && sql[j].isDigit())
                    ++j;
            }
            s.Tipo = TSimboloSql::Numero;
            s.Texto = sql.mid(i, j - i);
            i = j;
        } else {
            // Signs are not joined: "<=" gives two symbols.
            s.Tipo = TSimboloSql::Sinal;
            s.Texto = QString(c);
            ++i;
        }
        s.Fim = i;
        simbolos.append(s);
    }
    return simbolos;
}

// `abre` must be the index of a "(". For the symbols ( a ( b ) ) and abre 0, the level goes 1, 2,
// 1, 0 and the result is 5.
int FechaParenteses(const QList<TSimboloSql>& simbolos, int abre)
{
    int nivel = 0;
    for (int i = abre; i < simbolos.size(); ++i) {
        // A quoted text holding ")" is a Literal, so it does not disturb the count.
        if (simbolos[i].Tipo != TSimboloSql::Sinal)
            continue;
        if (simbolos[i].Texto == QLatin1String("("))
            ++nivel;
        else if (simbolos[i].Texto == QLatin1String(")") && --nivel == 0)
            return i;
    }
    return -1;
}
